// Nothing registers itself while a program loads: every part is connected by
// a call of ConnectProgramParts or ConnectConverterParts, so a reader follows
// it from main. The runners of those lists see any registry filled at load;
// this check names the forms that run a call for its effect alone, wherever
// they are written: a function run by the loader, and a namespace-scope
// flag or number set by a call ("const bool done = (Connect(), true);",
// "const UINT id = RegisterWindowMessage(...);").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "file:line: text" of every line of the product's sources (and of the build's
// generated code) that runs a call while the program loads.
std::vector<std::string> CallsRunAtLoad() {
  const std::regex loaderRuns(R"(__attribute__\s*\(\(\s*constructor|gnu::constructor|\.init_array)");
  // Unindented: at namespace scope in this code's layout.
  const std::regex flagSetByCall(
      R"(^(?:(?:static|const|inline|volatile)\s+)*(?:bool|int|unsigned|UINT|size_t|auto)\s+\w+\s*=\s*\(*\s*[A-Za-z_][\w:]*\s*\()");
  std::vector<std::string> found;
  for (const char* folder : {"platform", "library", "program", "converter", "cmake"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".cmake") continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (line.find("constexpr") != std::string::npos) continue;
        if (std::regex_search(line, loaderRuns) || std::regex_search(line, flagSetByCall))
          found.push_back(entry.path().lexically_relative(QV_SOURCE_DIR).generic_string() + ":" +
                          std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(LoadTimeRegistration, NoSourceRunsACallWhileTheProgramLoads) {
  for (const std::string& line : CallsRunAtLoad())
    ADD_FAILURE() << line << "\n  call it from ConnectProgramParts or ConnectConverterParts instead";
}

}  // namespace
