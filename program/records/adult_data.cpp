/*
 * Keeps one adult's record in memory and adjusts it on its way from and to the file. Reading fills
 * in a class 2 physical value that depends on age and may add training dates from the linked
 * counselor record; writing takes the age-based value out for the moment of storing. Leadership,
 * awards and training are fixed-size arrays inside the record, and changes to them reach the file
 * only with the next Write.
 */
#include "program/records/adult_data.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/sorting.h"
#include "program/records/mbc_data.h"
#include "program/records/record_lists.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

CAdultData AdultData;

namespace {

// Adults of this age or older need no class 2 physical.
constexpr int kNoClass2PhysicalAge = 40;

}  // namespace

void CAdultData::Reset() {
  std::memset(static_cast<ADULT_DATA*>(this), 0, sizeof(ADULT_DATA));
  RelativeLink = -1;
  POCLink = -1;
  MBCLink = -1;
  // Must follow the memset, which leaves every patrol at 0 rather than NO_PATROL.
  ClearPositions();
  Version = kCurrentRecordVersion;
}

void CAdultData::ClearPositions() {
  std::memset(PositionCode, 0, sizeof PositionCode);
  std::memset(PositionTitle, 0, sizeof PositionTitle);
  std::memset(PositionDate, 0, sizeof PositionDate);
  for (int32_t& patrol : PositionPatrol) patrol = NO_PATROL;
}

void CAdultData::AddLeadership(int positionCode, const CString& from, const CString& to, bool announce) {
  History().Add(UserList.AdultPositionName(positionCode), 0, from, to, announce);
}

void CAdultData::RemoveLeadership(int entry) { History().Remove(entry); }

// Built anew for each call from this record's three history arrays.
CLeadershipHistory<ADULT_HISTORY, 20> CAdultData::History() { return {HistoryName, HistoryFrom, HistoryTo, nullptr}; }

bool CAdultData::AddAward(const CString& name, const CString& date, int presented) {
  return AddListEntry(AwardName, AwardDate, AwardPresented, name, date, presented);
}

int CAdultData::CountAwards() const { return CountListEntries(AwardName); }

bool CAdultData::HasAward(const CString& name, const CString& date) const {
  return HasListEntry(AwardName, AwardDate, name, date);
}

bool CAdultData::AddTraining(const CString& code, const CString& date) {
  // The last element tells whether the list is full, which relies on the sort below leaving free
  // entries at the end.
  const int last = ADULT_TRAINING - 1;
  if (TrainingCode[last][0]) return false;
  CopyText(TrainingCode[last], code);
  CopyText(TrainingDate[last], date);
  // Courses are listed by what the user reads: name, then code.
  char shown[ADULT_TRAINING][64] = {};
  const CTrainingNames names(UserList, true, false);
  for (int i = 0; i < ADULT_TRAINING; ++i) CopyText(shown[i], names.Of(TrainingCode[i]));
  // Dates and codes are passed along with the names so that each course keeps its own date. The
  // names are only a local sort key and are not stored.
  MultipleSort(ADULT_TRAINING, shown, sizeof shown[0], StringAscendingCompact, TrainingDate, sizeof TrainingDate[0],
               StringDescending, TrainingCode, sizeof TrainingCode[0], nullptr);
  return true;
}

bool CAdultData::NeedsNoClass2Physical() const {
  return CDate.ComputeYears(BirthDate, GetTodaysDate(false)) >= kNoClass2PhysicalAge;
}

int CAdultData::CountTraining() const { return CountListEntries(TrainingCode); }

bool CAdultData::HasTraining(const CString& code, const CString& date) const {
  return HasListEntry(TrainingCode, TrainingDate, code, date);
}

bool CAdultData::Read(int record, const CString& folder, bool reconcile) {
  if (!CMemberRecordFile::Read(record, folder)) return false;
  if (!Class2Physical[0] && NeedsNoClass2Physical()) CopyText(Class2Physical, kClass2NotNeeded);
  if (reconcile && MBCLink != -1) {
    CMBCData counselor;
    // A counselor record that cannot be read is passed over, and the adult's own read still
    // succeeds.
    if (counselor.Read(MBCLink, folder, false)) {
      ReconcileTraining("D76", counselor.OrientationDate);
      ReconcileTraining("Y01", counselor.YouthProtectionDate);
    }
  }
  return true;
}

bool CAdultData::Write(int record, const CString& folder) {
  // The age is tested too, so "N/A" in the record of an adult of 35 is stored as it stands.
  const bool shown = std::strcmp(Class2Physical, kClass2NotNeeded) == 0 && NeedsNoClass2Physical();
  if (shown) std::memset(Class2Physical, 0, sizeof Class2Physical);
  const bool written = CMemberRecordFile::Write(record, folder);
  // Put back whether or not the write succeeded, so the record in memory looks the same after
  // saving as before.
  if (shown) CopyText(Class2Physical, kClass2NotNeeded);
  return written;
}

// Adds the counselor's date for the course unless the adult already holds
// that course on the same or a later date. Nothing is written here: the
// entry is saved when the caller writes the adult.
void CAdultData::ReconcileTraining(const char* code, const char* counselorDate) {
  if (!counselorDate[0]) return;
  const char* latest = nullptr;
  for (int i = 0; i < ADULT_TRAINING; ++i)
    if (SameText(TrainingCode[i], code) &&
        (!latest || CompareNoCase1252(TrainingDate[i], latest, sizeof TrainingDate[i]) > 0))
      latest = TrainingDate[i];
  // Dates compare as text, which needs the year first. With 20100301 held, a counselor date of
  // 20120115 is added beside it; an equal or earlier one changes nothing.
  if (!latest || CompareNoCase1252(latest, counselorDate, sizeof TrainingDate[0]) < 0) AddTraining(code, counselorDate);
}
