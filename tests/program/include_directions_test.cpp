// The product's folders form floors (source_floors.h), the platform at the
// bottom and the program's main window on top: a file includes headers of its
// own folder and of the floors below it, never of a higher floor nor of
// another folder on its own. A folder reaches a higher one or one beside it
// only through a call it is handed (a registered handler or opener), so a
// reader sees which way a change travels. Includes are read as the compiler
// reads them, however they are spelled.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/program/source_floors.h"
#include "tests/program/source_text.h"

namespace {

namespace fs = std::filesystem;

// The folders whose source files the last three tests read. A header from elsewhere, such as
// tests/ or converter/, can still turn up as the target of an include and is then judged by
// IncludeFault.
const std::vector<std::string> kFlooredFolders = {"platform", "library", "program"};

// An include after its spelling has been settled to one file of the tree. Both paths are written
// from the source root, so FolderOf can be asked about either and the two folders compared.
struct RESOLVED_INCLUDE {
  std::string file;    // below the source root
  int line;
  std::string header;  // below the source root
};

// Keeps the order of the includes in the file. The caller says through exists which paths are
// files: the case tables pass a small made-up tree, the checks of the real sources pass InTree.
// That keeps the cases independent of what the product's folders hold.
std::vector<RESOLVED_INCLUDE> ResolvedIncludes(const source_text::FILE_TEXT& file,
                                               const std::function<bool(const std::string&)>& exists) {
  std::vector<RESOLVED_INCLUDE> resolved;
  for (const source_text::INCLUDE& include : source_text::IncludesIn(file)) {
    const std::string header = source_text::ResolveInclude(file.path, include, exists);
    // An empty result means that no file of the tree answers to the include, as with <string> or a
    // generated a.moc, so it is left out and has no floor to be judged by.
    if (!header.empty()) resolved.push_back({file.path, include.line, header});
  }
  return resolved;
}

// The exists of the real sources. The same headers are asked for by many files and by more than
// one test, so each answer, also a negative one, is kept for the rest of the run and the disk is
// asked once for each path. A file added or removed meanwhile is not noticed.
bool InTree(const std::string& path) {
  static std::map<std::string, bool> seen;
  const auto found = seen.find(path);
  return found != seen.end() ? found->second : (seen[path] = fs::is_regular_file(fs::path(QV_SOURCE_DIR) / path));
}

// What is wrong with an include, empty when nothing is.
std::string IncludeFault(const RESOLVED_INCLUDE& include) {
  const std::string from = FolderOf(include.file), to = FolderOf(include.header);
  if (from.empty()) return {};  // the floor test names the file
  // The start shared by the messages below, for example "program/records/a.cpp:1 (program/records)
  // includes program/frame/main_frame.h". The case table matches parts of this wording, so a
  // change here has to be made there too.
  const std::string where = include.file + ":" + std::to_string(include.line) + " (" + from + ") includes " +
                            include.header;
  // Has to come before the floors are looked up, because at() throws for a folder that kFloors
  // does not hold.
  if (to.empty()) return where + ", which has no floor of the product";
  const int fromFloor = kFloors.at(from), toFloor = kFloors.at(to);
  if (toFloor > fromFloor) return where + " of the higher " + to;
  // Equal floors are a fault only between different folders: program/scouts may include its own
  // headers but not those of program/adults. An include of a lower floor passes both tests and
  // ends in the empty result.
  if (from != to && toFloor == fromFloor) return where + " of " + to + " beside it";
  return {};
}

// One message for each offending include, in the order of the file; an empty list means that the
// file keeps the rule.
std::vector<std::string> IncludeFaults(const source_text::FILE_TEXT& file,
                                       const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> faults;
  for (const RESOLVED_INCLUDE& include : ResolvedIncludes(file, exists))
    if (std::string fault = IncludeFault(include); !fault.empty()) faults.push_back(fault);
  return faults;
}

TEST(ProgramIncludeDirections, IncludesAreResolvedAsTheCompilerResolvesThem) {
  // Two headers end in frame/main_frame.h, so the cases can tell a search beside the including
  // file from one at the root: "frame/main_frame.h" written in program/records must give
  // program/records/frame/main_frame.h and not the one in program/frame.
  const std::set<std::string> tree = {"program/frame/main_frame.h", "program/records/frame/main_frame.h",
                                      "library/foundation/messages.h", "program/records/scout_data.h"};
  const auto exists = [&](const std::string& path) { return tree.count(path) != 0; };
  struct {
    const char* file;
    const char* text;
    // The expected headers in the order of the includes; empty where the include must be dropped.
    std::vector<std::string> headers;
  } const cases[] = {
      {"program/shared/a.cpp", "#include \"program/frame/main_frame.h\"\n", {"program/frame/main_frame.h"}},
      {"program/shared/a.cpp", "  #include \"program/frame/main_frame.h\"\n", {"program/frame/main_frame.h"}},
      {"program/shared/a.cpp", "#  include \"program/frame/main_frame.h\"\n", {"program/frame/main_frame.h"}},
      {"program/shared/a.cpp", "\t# include <program/frame/main_frame.h>\n", {"program/frame/main_frame.h"}},
      {"program/shared/a.cpp", "#include\"program/frame/../frame/main_frame.h\"\n", {"program/frame/main_frame.h"}},
      // Beside the including file, which comes before the include root.
      {"program/shared/a.cpp", "#include \"../frame/main_frame.h\"\n", {"program/frame/main_frame.h"}},
      {"program/frame/a.cpp", "#include \"main_frame.h\"\n", {"program/frame/main_frame.h"}},
      {"program/records/a.cpp", "#include \"frame/main_frame.h\"\n", {"program/records/frame/main_frame.h"}},
      {"program/records/a.cpp", "#include \"scout_data.h\"\n#include \"../../library/foundation/messages.h\"\n",
       {"program/records/scout_data.h", "library/foundation/messages.h"}},
      // Angle brackets search the include root only.
      {"program/frame/a.cpp", "#include <main_frame.h>\n", {}},
      // Neither a comment nor a system or generated header.
      {"program/shared/a.cpp", "// #include \"program/frame/main_frame.h\"\n", {}},
      {"program/shared/a.cpp", "/*\n#include \"program/frame/main_frame.h\"\n*/\n", {}},
      {"program/shared/a.cpp", "#include <string>\n#include \"a.moc\"\n#include \"../../../main_frame.h\"\n", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> headers;
    for (const RESOLVED_INCLUDE& include : ResolvedIncludes({c.file, c.text}, exists))
      headers.push_back(include.header);
    // Compares whole lists, so a missing, an extra or a misplaced header fails the case.
    EXPECT_EQ(headers, c.headers) << c.file << ": " << c.text;
  }
}

// Runs IncludeFaults on made-up files against the real floors of kFloors, so moving a folder to
// another floor can change what these cases expect.
TEST(ProgramIncludeDirections, EveryOffendingIncludeIsNamed) {
  const std::set<std::string> tree = {"program/frame/main_frame.h",  "program/adults/adult_dlg.h",
                                      "program/records/scout_data.h", "library/services/mail.h",
                                      "library/reporting/page.h",    "library/foundation/messages.h",
                                      "platform/qt/qt_window.h",     "platform/window.h",
                                      "tests/support/test_support.h", "converter/app/convert.h"};
  const auto exists = [&](const std::string& path) { return tree.count(path) != 0; };
  struct {
    const char* file;
    const char* text;
    const char* fault;  // a part of the one fault named; nullptr when none is
  } const cases[] = {
      {"program/records/a.cpp", "namespace {\n  #include \"program/frame/main_frame.h\"\n}\n", "of the higher program/frame"},
      {"program/records/a.cpp", "#include \"../frame/main_frame.h\"\n", "a.cpp:1 (program/records) includes program/frame"},
      {"program/scouts/a.cpp", "#include \"../adults/adult_dlg.h\"\n", "of program/adults beside it"},
      {"program/scouts/a.cpp", "# include <program/adults/adult_dlg.h>\n", "of program/adults beside it"},
      {"library/reporting/a.cpp", "#include \"library/services/mail.h\"\n", "of library/services beside it"},
      {"library/reporting/a.cpp", "#include \"../services/mail.h\"\n", "of library/services beside it"},
      {"library/foundation/a.h", "#include \"library/reporting/page.h\"\n", "of the higher library/reporting"},
      {"library/foundation/a.h", "#include \"program/records/scout_data.h\"\n", "of the higher program/records"},
      {"platform/a.cpp", "#include \"library/foundation/messages.h\"\n", "of the higher library/foundation"},
      {"platform/a.cpp", "#include \"qt/qt_window.h\"\n", "of the higher platform/qt"},
      {"library/services/a.cpp", "#include \"tests/support/test_support.h\"\n", "which has no floor"},
      {"program/records/a.cpp", "#include \"converter/app/convert.h\"\n", "which has no floor"},
      // Down a floor or within a folder.
      {"program/frame/a.cpp", "#include \"main_frame.h\"\n", nullptr},
      {"program/main.cpp", "#include \"program/frame/main_frame.h\"\n", nullptr},
      {"program/scouts/a.cpp", "#include \"library/services/mail.h\"\n#include \"../records/scout_data.h\"\n", nullptr},
      {"platform/qt/a.cpp", "#include \"../window.h\"\n#include \"qt_window.h\"\n", nullptr},
      {"library/services/a.cpp", "#include \"../foundation/messages.h\"\n", nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> faults = IncludeFaults({c.file, c.text}, exists);
    if (!c.fault) {
      // The message is built only when the expectation fails, and then the list has a first
      // element for front() to read.
      EXPECT_TRUE(faults.empty()) << c.file << ": " << c.text << faults.front();
      continue;
    }
    // Stops the test on a wrong count, since the next line reads faults[0].
    ASSERT_EQ(faults.size(), 1u) << c.file << ": " << c.text;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

// IncludeFault passes over a file whose folder has no floor, so such a file is caught here
// instead.
TEST(ProgramIncludeDirections, EveryFolderHasItsFloor) {
  std::set<std::string> folders;
  for (const source_text::FILE_TEXT& file : source_text::SourceFiles(kFlooredFolders)) {
    folders.insert(FolderOf(file.path));
    if (FolderOf(file.path).empty()) ADD_FAILURE() << file.path << " has no floor in tests/program/source_floors.h";
  }
  // Guards against a walk that finds few or no files, which would let the loop above pass without
  // checking anything.
  EXPECT_GT(folders.size(), 15u);
}

// Compares folder names and not floors, so it holds whatever number a folder has in kFloors. Apart
// from the folder itself, program/main.cpp alone may include from program/frame.
TEST(ProgramIncludeDirections, OnlyTheMainWindowIncludesItsHeaders) {
  for (const source_text::FILE_TEXT& file : source_text::SourceFiles(kFlooredFolders))
    for (const RESOLVED_INCLUDE& include : ResolvedIncludes(file, InTree))
      if (FolderOf(include.header) == "program/frame" && FolderOf(file.path) != "program/frame" &&
          file.path != "program/main.cpp")
        ADD_FAILURE() << file.path << " includes " << include.header << " of the main window";
}

TEST(ProgramIncludeDirections, NoFileIncludesAHigherFloorOrAFolderBesideIt) {
  size_t includes = 0;
  for (const source_text::FILE_TEXT& file : source_text::SourceFiles(kFlooredFolders)) {
    // Counted apart from the faults, because includes that fail to resolve yield no fault either.
    includes += ResolvedIncludes(file, InTree).size();
    for (const std::string& fault : IncludeFaults(file, InTree)) ADD_FAILURE() << fault;
  }
  // A reader or resolver that stopped recognizing includes would report no faults; this lower
  // bound makes the test fail then.
  EXPECT_GT(includes, 3000u);
}

}  // namespace
