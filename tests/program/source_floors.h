// The floors of the product's folders, shared by the checks that read the
// sources as text. A file includes headers of its own folder and of lower
// floors, never of a higher floor nor of another folder on its own: the
// platform at the bottom, ZEL above it, the program's folders above ZEL with
// its main window on top.
#pragma once
#include <map>
#include <string>

// The floor of each folder (or file) below the source root; a new folder of
// the program or of ZEL is given its place here.
inline const std::map<std::string, int> kFloors = {
    {"platform", 0},
    // The two window systems; nothing below them knows which one runs.
    {"platform/qt", 1},
    {"platform/without_qt", 1},
    {"library/foundation", 2},
    {"library/reporting", 3},
    {"library/services", 3},
    {"library/zel.h", 4},  // includes every header of ZEL
    {"program/records", 5},
    {"program/advancement/rules", 6},
    {"program/shared", 7},
    {"program/advancement", 8},
    {"program/activities", 9},
    {"program/reports", 10},
    {"program/members", 11},
    {"program/database", 12},
    {"program/scouts", 13},
    {"program/adults", 13},
    {"program/administration", 13},
    {"program/communication", 13},
    {"program/exchange", 13},
    {"program/frame", 14},
    {"program/main.cpp", 15},
};

// The folder of a path below the source root that has a floor: the longest
// leading part of it that the table names; empty when none does.
inline std::string FolderOf(const std::string& path) {
  for (std::string part = path;; part = part.substr(0, part.rfind('/'))) {
    if (kFloors.count(part)) return part;
    if (part.find('/') == std::string::npos) return {};
  }
}
