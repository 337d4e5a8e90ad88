#include "tests/support/next_start.h"

#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/records/data_checks.h"
#include "program/records/record_catalogue.h"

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
  if (!FindSetDamage(set, &damage)) Note(found, damage.File, damage.Problem);
}

}  // namespace

CString NextStartDamage() {
  CString found;
  CheckSet(kActiveSet, found);
  if (FileDir[kArchiveSet][0] != '\0' && CheckVersion(FileDir[kArchiveSet], kArchiveSet, false, false))
    CheckSet(kArchiveSet, found);
  return found;
}

void CompleteActiveSet() {
  for (const DATA_FILE& row : DataFileCatalogue) {
    if (row.InFileSet[0] || !row.InFileSet[kActiveSet]) continue;
    for (const char* name : {row.FileName, row.AdultFileName}) {
      if (!name) continue;
      const CString path = BuildPath(name, CString(), kActiveSet);
      if (FileExists(path)) continue;
      CFile file;
      const std::string record(row.RecordBytes, '\0');
      if (file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        file.Write(record.data(), static_cast<UINT>(record.size()));
    }
  }
}
