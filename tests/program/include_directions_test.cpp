// The program's folders form floors, the main window on top: a file includes
// headers of its own folder and of the floors below it, never of a higher
// floor nor of another folder on its own. A folder reaches a higher one or
// one beside it only through a call it is handed (a registered handler or
// opener), so a reader sees which way a change travels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/program/program_folders.h"

namespace {

namespace fs = std::filesystem;

struct INCLUDE {
  std::string file;    // below program/
  std::string header;  // below program/
};

std::vector<INCLUDE> ProgramIncludes(std::set<std::string>& folders) {
  const fs::path root = fs::path(QV_SOURCE_DIR) / "program";
  std::vector<INCLUDE> includes;
  const std::string prefix = "#include \"program/";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    folders.insert(FolderOf(file));
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(prefix, 0) != 0) continue;
      const size_t end = line.find('"', prefix.size());
      includes.push_back({file, line.substr(prefix.size(), end - prefix.size())});
    }
  }
  return includes;
}

TEST(ProgramIncludeDirections, EveryFolderHasItsFloor) {
  std::set<std::string> folders;
  ProgramIncludes(folders);
  ASSERT_GT(folders.size(), 10u);
  for (const std::string& folder : folders)
    if (!kFloors.count(folder))
      ADD_FAILURE() << "program/" << folder << " has no floor in the table of this test";
}

TEST(ProgramIncludeDirections, OnlyTheMainWindowIncludesItsHeaders) {
  std::set<std::string> folders;
  for (const INCLUDE& include : ProgramIncludes(folders))
    if (FolderOf(include.header) == "frame" && FolderOf(include.file) != "frame" && include.file != "main.cpp")
      ADD_FAILURE() << "program/" << include.file << " includes program/" << include.header
                    << " of the main window";
}

TEST(ProgramIncludeDirections, NoFloorIncludesAHigherOne) {
  std::set<std::string> folders;
  const std::vector<INCLUDE> includes = ProgramIncludes(folders);
  ASSERT_GT(includes.size(), 1000u);
  for (const INCLUDE& include : includes) {
    const auto from = kFloors.find(FolderOf(include.file));
    const auto to = kFloors.find(FolderOf(include.header));
    if (from == kFloors.end() || to == kFloors.end()) continue;  // the folder test names it
    if (to->second > from->second)
      ADD_FAILURE() << "program/" << include.file << " (" << from->first << ") includes program/" << include.header
                    << " of the higher " << to->first;
  }
}

TEST(ProgramIncludeDirections, NoFolderIncludesOneBesideIt) {
  std::set<std::string> folders;
  for (const INCLUDE& include : ProgramIncludes(folders)) {
    const auto from = kFloors.find(FolderOf(include.file));
    const auto to = kFloors.find(FolderOf(include.header));
    if (from == kFloors.end() || to == kFloors.end()) continue;
    if (from != to && to->second == from->second)
      ADD_FAILURE() << "program/" << include.file << " (" << from->first << ") includes program/" << include.header
                    << " of " << to->first << " beside it";
  }
}

}  // namespace
