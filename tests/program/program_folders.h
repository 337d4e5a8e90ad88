// The folders below program/ and their floors, shared by the checks that
// read the program's sources as text.
#pragma once
#include <map>
#include <string>

// The floor of each folder below program/; a new folder is given its place here.
inline const std::map<std::string, int> kFloors = {
    {"records", 0},
    {"advancement/rules", 1},
    {"shared", 2},
    {"advancement", 3},
    {"activities", 4},
    {"reports", 5},
    {"members", 6},
    {"database", 7},
    {"scouts", 8},
    {"adults", 8},
    {"administration", 8},
    {"communication", 8},
    {"exchange", 8},
    {"frame", 9},
    {"main.cpp", 10},
};

// The folder of a path below program/: its first part, or its first two
// where those have a floor of their own.
inline std::string FolderOf(const std::string& path) {
  const size_t first = path.find('/');
  if (first == std::string::npos) return path;
  const size_t second = path.find('/', first + 1);
  if (second != std::string::npos && kFloors.count(path.substr(0, second))) return path.substr(0, second);
  return path.substr(0, first);
}
