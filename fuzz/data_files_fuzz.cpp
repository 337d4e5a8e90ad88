// Every record file of a data set as read from disk, member files and
// one-record files alike. The first byte picks the file; the rest replaces
// it in a sound empty set. Whatever it holds, the start-up's check must not
// fail on it, and a file the check passes must read whole: every record in
// its range reads without a fatal error, and the fields the program reads
// back from the one-record files stay inside their arrays.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/frame/program_parts.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/db_access.h"
#include "program/records/record_file.h"
#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

struct SET_FILE {
  const DATA_FILE* Row;
  int Kind;
  CString Path;
  std::string Sound;  // the file as a new set has it
};

// The files of the active set, made once.
std::vector<SET_FILE>& SetFiles() {
  static std::vector<SET_FILE> files = [] {
    std::vector<SET_FILE> made;
    if (!CreateEmptyDataSet(FileDir[1])) std::abort();
    for (const DATA_FILE& row : DataFileCatalogue) {
      if (row.InFileSet[0] || !row.InFileSet[1]) continue;
      for (int kind = 0; kind < (row.AdultFileName ? 2 : 1); ++kind) {
        const CString path = BuildPath(kind ? row.AdultFileName : row.FileName, CString(), 1);
        made.push_back({&row, kind, path, ReadWhole(path)});
      }
    }
    return made;
  }();
  return files;
}

// What the program reads back from the one-record files it interprets.
void UseOneRecordFiles() {
  if (DBAccess.Read()) {
    DBAccess.IsAdministrator();
    DBAccess.VerifyPassword(CString());
    for (int area = -1; area <= ACCESS_AREAS + 1; ++area) DBAccess.HasAccess(area, true);
    for (int slot = -1; slot <= ACCESS_COLUMNS; ++slot) DBAccess.GetPassword(slot);
  }
  if (UserList.Read()) {
    UserList.AnyTrainingExpires();
    for (int slot = -1; slot <= TRAINING_COURSES; ++slot) UserList.GetTrainingNameAt(slot, true, false);
    for (int slot = -1; slot <= POSITION_SLOTS; ++slot) {
      UserList.ScoutPositionName(slot);
      UserList.AdultPositionName(slot);
    }
    UserList.GetActivityUnit("Camping");
  }
  if (ActivityTotals.Read()) ActivityTotals.FindCategory("Camping");
  UnitInfo.Read();
  RecharterInfo.Read();
  TourPermit.Read();
  EagleHonorRoll.Read();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp(ConnectProgramParts);
  std::vector<SET_FILE>& files = SetFiles();
  const SET_FILE& file = files[data[0] % files.size()];
  WriteInput(file.Path, data + 1, size - 1);

  DATA_DAMAGE damage;
  if (FindDataDamage(CString(), &damage)) {
    const size_t records = (size - 1) / file.Row->RecordBytes;
    std::string record(file.Row->RecordBytes, '\0');
    for (size_t n = 0; n < records; ++n)
      if (!ReadDataRecord(*file.Row, file.Kind, record.data(), static_cast<int>(n), CString()) && !DataFilesDamaged)
        std::abort();
    if (!DataFilesDamaged) UseOneRecordFiles();
  } else if (damage.File.IsEmpty() || damage.Problem.IsEmpty()) {
    std::abort();
  }
  WriteInput(file.Path, reinterpret_cast<const uint8_t*>(file.Sound.data()), file.Sound.size());
  FuzzCleanUp();
  return 0;
}
