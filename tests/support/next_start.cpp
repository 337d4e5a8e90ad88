/*
 * Gathers what the data checks find wrong in a set's files into one text, a line per finding. Both
 * NextStartDamage overloads end in CheckSet, which looks the folder up in the global FileDir, so
 * the folder to be checked must stand there during the call. CompleteActiveSet writes instead: it
 * builds an empty set beside the active folder and copies over the files that are absent.
 */
#include "tests/support/next_start.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "library/foundation/data_location.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;

void Note(CString& found, const CString& file, const CString& problem) {
  if (!found.IsEmpty()) found += "\n";
  found += file + ": " + problem;
}

void CheckSet(int set, CString& found) {
  if (FileExists(DataJournalPath(FileDir[set])))
    Note(found, DataJournalPath(FileDir[set]), "a save was left half-way");
  DATA_DAMAGE damage;
  // A false answer means damage was found; only then are its File and Problem read.
  if (!FindSetDamage(set, &damage)) Note(found, damage.File, damage.Problem);
}

}  // namespace

CString NextStartDamage() {
  CString found;
  CheckSet(kActiveSet, found);
  // An archive whose folder is unnamed, or that CheckVersion turns down, adds no finding.
  if (FileDir[kArchiveSet][0] != '\0' && CheckVersion(FileDir[kArchiveSet], kArchiveSet, false, false))
    CheckSet(kArchiveSet, found);
  return found;
}

CString NextStartDamage(const CString& folder, int set) {
  // The set's check reads its folder from FileDir: lent the one asked for.
  char kept[sizeof FileDir[0]];
  std::memcpy(kept, FileDir[set], sizeof kept);
  std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder.GetString());
  CString found;
  CheckSet(set, found);
  std::memcpy(FileDir[set], kept, sizeof kept);
  return found;
}

void CompleteActiveSet() {
  const CString empty = CString(FileDir[kActiveSet]) + "-empty-set";
  std::error_code error;
  std::filesystem::remove_all(empty.GetString(), error);
  std::filesystem::create_directories(empty.GetString(), error);
  const int open = FileSet;
  // FileSet points at the active set while the empty one is made, then gets its former value back.
  FileSet = kActiveSet;
  if (CreateEmptyDataSet(empty))
    for (const auto& entry : std::filesystem::directory_iterator(empty.GetString(), error)) {
      const std::filesystem::path target = std::filesystem::path(FileDir[kActiveSet]) / entry.path().filename();
      if (!std::filesystem::exists(target, error)) std::filesystem::copy_file(entry.path(), target, error);
    }
  FileSet = open;
  std::filesystem::remove_all(empty.GetString(), error);
}
