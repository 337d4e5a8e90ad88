// A small sound unit (three members of each kind, three activities) made
// once in the active folder, and put back whole after each input that may
// have changed it, so that every input meets the same unit.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/records/data_sets.h"
#include "fuzz/fuzz_support.h"

// The unit's files by name, as made.
inline const std::map<std::string, std::string>& SoundUnitFiles() {
  static const std::map<std::string, std::string> files = [] {
    const CString folder = FileDir[1];
    UNIT_SAMPLE_SIZE size;
    size.Scouts = size.Adults = size.Contacts = size.Counselors = size.Activities = 3;
    size.Fundraisers = 1;
    if (!WriteUnitSample(folder, 7, size)) std::abort();
    std::map<std::string, std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
      if (entry.is_regular_file()) made[entry.path().filename().string()] = ReadWhole(entry.path().c_str());
    return made;
  }();
  return files;
}

// The active folder holds the unit's files again and nothing else; the unit
// is the open set, read afresh.
inline void PutBackSoundUnit() {
  const CString folder = FileDir[1];
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), error))
    if (!SoundUnitFiles().count(entry.path().filename().string())) std::filesystem::remove_all(entry.path(), error);
  for (const auto& [name, bytes] : SoundUnitFiles())
    if (ReadWhole(JoinPath(folder, name.c_str())) != bytes &&
        !WriteInput(JoinPath(folder, name.c_str()), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
      std::abort();
  FileSet = 1;
  ReadOpenSet();
}
