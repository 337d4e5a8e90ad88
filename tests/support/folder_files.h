// What a folder holds, for tests of the commands that read it.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/afx.h"
#include "tests/support/test_support.h"

// Every entry below the folder by relative path (work folders included),
// a folder as "<folder>".
inline std::map<std::string, std::string> EveryEntryBelow(const CString& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder.GetString()))
    entries[e.path().lexically_relative(folder.GetString()).string()] =
        e.is_directory() ? "<folder>" : ReadBytes(e.path().c_str());
  return entries;
}
