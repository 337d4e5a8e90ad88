// The step from the Kestrane edition to the 2005 edition: one data set (the
// active data or one archive) of Kestrane files in a folder becomes the 2005
// files of the open file set, area by area.
#pragma once
#include <algorithm>
#include <cstdio>

#include "converter/app/seen_records.h"
#include "converter/models/edition2005/layouts05.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "library/foundation/progress_bar.h"
#include "platform/afx.h"

// status: 1 active, 2 archive; -1 when the run is to stop. False when an
// area failed or the run was stopped.
bool ConvertKETo2005(CString folder, int& status, CProgressBar* progress);

// The areas, in the order the step runs them; false when the area failed.
bool CheckMasterSystemKE(const CString& folder, int& status);
bool ConvertUnitInfoKE(const CString& folder);
bool ConvertRecharterInfoKE(const CString& folder);
bool ConvertUserListKE(const CString& folder);
bool ConvertScoutsKE(const CString& folder);
bool ConvertAdultsKE(const CString& folder);
bool ConvertCounselorsKE(const CString& folder);
bool ConvertContactsKE(const CString& folder);
bool ConvertActivitiesKE(const CString& folder);

void ConvertVehicleKE(VEHICLE& target, VEHICLE_KE source);
// One side of a Kestrane activity time ("7-9", "1900-2100", "10:30am-"):
// "h:mm" into time (6 bytes) and the morning flag; nothing for a side
// without digits.
void SplitActivityTime(char* time, int& morning, const char* timeKE, bool start);

// "TrainingError.txt" in the program folder, created by the first line of a
// run; nameWritten tells whether the adult's name heads its lines already.
// Nothing in an archive. A log that cannot be opened is told once.
struct TRAINING_LOG {
  FILE* file = nullptr;
  bool refused = false;
};
void LogTrainingMismatch(TRAINING_LOG& log, bool& nameWritten, const CString& adult, const CString& course,
                         const CString& date);
constexpr const char* kTrainingLogName = "TrainingError.txt";

// What the areas share: which record numbers the members used, so that the
// numbers between them are written as empty records. Record 0 counts as the
// highest when none was seen: it is always written.
class CSeenRecords : public CSeenRecordSet {
 public:
  CSeenRecords() : CSeenRecordSet(1000, 0) {}
};

// Each record a Kestrane index lists (its count held to the file's records),
// in the index's order: marked in seen, then convert(record). False at the
// first record outside the file or the first convert that fails.
template <class IndexKE, class Convert>
bool ConvertListedKE(const IndexKE& index, int records, CSeenRecords& seen, Convert convert) {
  const int count = std::clamp<int>(index.Count, 0, records);
  for (int position = 1; position <= count; ++position) {
    const int record = index.Order[position];
    if (record < 0 || record >= records) return false;
    seen.Mark(record);
    if (!convert(record)) return false;
  }
  return true;
}
