// A free function is declared in a header of the folder that defines it, so
// a reader finds its body where its declaration points: in the program, in
// ZEL and in the platform alike. A lower floor that needs a function of a
// higher one is handed it (ConnectProgramParts) instead of declaring it for
// itself.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/source_floors.h"
#include "tests/program/source_text.h"

namespace {

// The name a statement at namespace scope gives a free function
// ("Type Name(...)"), empty when it is none: a variable, a type, a member
// function (qualified), an operator, a function pointer or a macro.
std::string FreeFunctionName(const std::string& statement) {
  int angles = 0;
  size_t open = std::string::npos;
  for (size_t i = 0; i < statement.size() && open == std::string::npos; ++i) {
    if (statement[i] == '<') ++angles;
    else if (statement[i] == '>') --angles;
    else if (statement[i] == '=' && angles == 0) return {};
    else if (statement[i] == '(' && angles == 0) open = i;
  }
  if (open == std::string::npos) return {};
  size_t end = open;
  while (end > 0 && std::isspace(static_cast<unsigned char>(statement[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && source_text::IsIdentifierChar(statement[begin - 1])) --begin;
  const std::string name = statement.substr(begin, end - begin);
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return {};
  if (begin >= 2 && statement.compare(begin - 2, 2, "::") == 0) return {};
  std::istringstream before(statement.substr(0, begin));
  std::string word;
  std::vector<std::string> words;
  while (before >> word) words.push_back(word);
  if (words.empty()) return {};  // a macro call
  static const std::set<std::string> kNotFunctions = {"typedef", "using", "friend", "return", "static",
                                                      "static_assert", "operator", "class", "struct", "enum",
                                                      "namespace", "decltype", "sizeof"};
  for (const std::string& w : words)
    if (kNotFunctions.count(w)) return {};
  if (kNotFunctions.count(name)) return {};
  return name;
}

enum class Found { kDeclaration, kDefinition };

// Calls found(name, kind) for each free function a source declares or
// defines at namespace scope, outside unnamed namespaces.
void ScanFreeFunctions(const source_text::FILE_TEXT& file, const std::function<void(const std::string&, Found)>& found) {
  source_text::ScanPieces(file, [&](const source_text::PIECE& piece) {
    if (piece.kind == source_text::PIECE::kType || !piece.owner.empty() || piece.unnamed) return;
    const std::string name = FreeFunctionName(piece.head);
    if (name.empty()) return;
    found(name, piece.kind == source_text::PIECE::kFunction ? Found::kDefinition : Found::kDeclaration);
  });
}

struct PLACE {
  std::string folder;
  std::string file;  // below the source root
};

// Whether a definition in `defining` serves a declaration in `declaring`:
// each window system defines what the platform declares of it.
bool Serves(const std::string& defining, const std::string& declaring) {
  return defining == declaring ||
         (declaring == "platform" && (defining == "platform/qt" || defining == "platform/without_qt"));
}

// "Name is declared in ... but defined in ..." for each function a header
// declares whose definitions all lie in other folders.
std::vector<std::string> DeclarationFaults(const std::vector<source_text::FILE_TEXT>& files) {
  std::map<std::string, std::vector<PLACE>> declared, defined;
  for (const source_text::FILE_TEXT& file : files) {
    const bool header = file.path.size() > 2 && file.path.compare(file.path.size() - 2, 2, ".h") == 0;
    ScanFreeFunctions(file, [&](const std::string& name, Found kind) {
      if (kind == Found::kDefinition) defined[name].push_back({FolderOf(file.path), file.path});
      else if (header) declared[name].push_back({FolderOf(file.path), file.path});
    });
  }
  std::vector<std::string> faults;
  for (const auto& [name, declarations] : declared) {
    const auto definitions = defined.find(name);
    if (definitions == defined.end()) continue;  // a template, or a function of a system library
    for (const PLACE& declaration : declarations) {
      bool here = false;
      for (const PLACE& definition : definitions->second) here |= Serves(definition.folder, declaration.folder);
      if (here) continue;
      for (const PLACE& definition : definitions->second)
        faults.push_back(name + " is declared in " + declaration.file + " (" + declaration.folder +
                         ") but defined in " + definition.file + " (" + definition.folder + ")");
    }
  }
  return faults;
}

TEST(ProgramDeclarations, FreeFunctionNamesAreFound) {
  const std::string source =
      "#include \"x.h\"\n"
      "// void Commented(int);\n"
      "int Declared(const CString& a,\n    int b = 0);\n"
      "extern int Variable;\n"
      "void (*Pointer)(int);\n"
      "std::function<void(int)> Returned();\n"
      "BEGIN_MESSAGE_MAP(CDlg, CDialog)\n  ON_BN_CLICKED(1, &CDlg::OnOne)\nEND_MESSAGE_MAP()\n"
      "namespace {\nvoid Hidden() {}\n}  // namespace\n"
      "namespace outer {\nbool Defined(int a) { return a > 0; }\n}\n"
      "void CDlg::Member() { if (x) { y(); } }\n"
      "class CType { void Method(); };\n"
      "static void Internal() {}\n"
      "template <class T>\nT Picked(T a) {\n  return a;\n}\n";
  std::vector<std::string> declared, defined;
  ScanFreeFunctions({"a.h", source}, [&](const std::string& name, Found kind) {
    (kind == Found::kDeclaration ? declared : defined).push_back(name);
  });
  EXPECT_EQ(declared, (std::vector<std::string>{"Declared", "Returned"}));
  EXPECT_EQ(defined, (std::vector<std::string>{"Defined", "Picked"}));
}

TEST(ProgramDeclarations, AFunctionDeclaredAwayFromItsDefinitionIsNamed) {
  struct {
    const char* what;
    std::vector<source_text::FILE_TEXT> files;
    const char* fault;  // a part of the one fault named; nullptr when none is
  } const cases[] = {
      {"a library header declaring a program function",
       {{"library/foundation/a.h", "void OpenSheet(int member);\n"},
        {"program/scouts/b.cpp", "void OpenSheet(int member) {}\n"}},
       "OpenSheet is declared in library/foundation/a.h (library/foundation) but defined in program/scouts/b.cpp"},
      {"a platform header declaring a program function",
       {{"platform/a.h", "namespace qv {\nbool Check();\n}\n"}, {"program/frame/b.cpp", "bool Check() { return true; }\n"}},
       "defined in program/frame/b.cpp (program/frame)"},
      {"a lower floor declaring a higher one's function",
       {{"program/records/a.h", "  int Count(const CString& a,\n            int b);\n"},
        {"program/reports/b.cpp", "int Count(const CString& a, int b) {\n  return 0;\n}\n"}},
       "(program/records) but defined in program/reports/b.cpp"},
      {"a folder declaring one beside it",
       {{"library/reporting/a.h", "void Mail();\n"}, {"library/services/b.cpp", "void Mail() {}\n"}},
       "(library/reporting) but defined in library/services/b.cpp"},
      {"declared beside its definition", {{"program/frame/a.h", "void Go();\n"}, {"program/frame/a.cpp", "void Go() {}\n"}},
       nullptr},
      {"a window system defining the platform's function",
       {{"platform/a.h", "void Beep(int);\n"}, {"platform/qt/b.cpp", "void Beep(int) {}\n"},
        {"platform/without_qt/c.cpp", "void Beep(int) {}\n"}},
       nullptr},
      {"a declaration in a source, or a member, or in an unnamed namespace",
       {{"program/records/a.cpp", "void Go();\n"}, {"program/records/b.h", "struct S { void Go(); };\nnamespace {\nvoid Go();\n}\n"},
        {"program/frame/c.cpp", "void Go() {}\n"}},
       nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> faults = DeclarationFaults(c.files);
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
  }
}

TEST(ProgramDeclarations, EachFunctionIsDeclaredInTheFolderThatDefinesIt) {
  const std::vector<source_text::FILE_TEXT>& files = source_text::SourceFiles({"platform", "library", "program"});
  ASSERT_GT(files.size(), 1000u);
  size_t declarations = 0, definitions = 0;
  for (const source_text::FILE_TEXT& file : files)
    ScanFreeFunctions(file, [&](const std::string&, Found kind) { ++(kind == Found::kDefinition ? definitions : declarations); });
  EXPECT_GT(declarations, 1500u);
  EXPECT_GT(definitions, 1500u);
  for (const std::string& fault : DeclarationFaults(files)) ADD_FAILURE() << fault;
}

}  // namespace
