#include "program/administration/member_archiving.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/statistics.h"
#include "library/foundation/string_utils.h"
#include "platform/files.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;
// Totals that travel with the member into the target set's totals.
const char* const kKeptCategories[] = {"Camping", "Hiking", "Serv Proj"};
constexpr int kKept = 3;

std::vector<CString>& CopiedFiles() {
  static std::vector<CString> files;
  return files;
}

// The member's place in the attendance records and his totals.
struct MEMBER {
  bool scout;
  int slot;
  int attendIndex;
  int32_t* totals;  // one per category, in the open set's totals
  int32_t* cabin;   // a scout's cabin nights, null for an adult
};

MEMBER ScoutMember(int slot) {
  return {true, slot, slot, ActivityTotals.ScoutPrior[slot], &ActivityTotals.PriorCabinNights[slot]};
}
MEMBER AdultMember(int slot) {
  return {false, slot, ATTEND_SCOUTS + slot, ActivityTotals.AdultPrior[slot], nullptr};
}

// What the member's totals were at the start of the copy and become in the
// archive: his own plus what he attended (only into an archive).
struct TOTALS {
  int32_t category[ACTIVITY_CATEGORIES];
  int32_t cabin;
};

// The attendance file's text; folds what he attended and what counts into
// totals. False when an attendance record could not be read.
bool AttendanceText(const MEMBER& member, bool archive, TOTALS& totals, std::string& text) {
  std::memcpy(totals.category, member.totals, sizeof totals.category);
  totals.cabin = member.cabin ? *member.cabin : 0;
  char line[128];
  std::snprintf(line, sizeof line, "%d", member.scout ? totals.cabin : 0);
  text = line;
  for (int c = 0; c < ACTIVITY_CATEGORIES; ++c)
    if (ActivityTotals.Category[c][0]) {
      std::snprintf(line, sizeof line, "\t%s,%d", FieldText(ActivityTotals.Category[c]).GetString(),
                    totals.category[c]);
      text += line;
    }
  text += "\n";
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int a = Activity.Order[p];
    if (!CActivity::ValidSlot(a) || !Attend.Read(a)) return false;
    const int value = Attend.Value[member.attendIndex];
    if (!MemberAttended(value)) continue;
    const CString type = FieldText(Activity.Type[a]);
    std::snprintf(line, sizeof line, "%d\t%s\t%s\t%d\t%d\n", a,
                  archive ? FieldText(Activity.Date[a]).GetString() : "Transfer", type.GetString(),
                  Activity.Amount[a], value);
    text += line;
    const int category = ActivityTotals.FindCategory(Activity.Type[a]);
    if (!archive || category < 0) continue;
    const int amount = value < 0 ? Activity.Amount[a] : value;
    totals.category[category] += amount;
    if (member.scout && type == "Camping" && Activity.CabinCamp[a]) totals.cabin += amount;
  }
  return true;
}

// Appends the unit to a prior-units table (when it has room) and empties
// the start date. The council column holds 3 characters.
template <int N>
void AddPriorUnit(char (&from)[N][9], char (&to)[N][9], char (&unit)[N][5], char (&level)[N][9],
                  char (&council)[N][4], char (&start)[9], const LEAVING& leaving) {
  int k = 0;
  if (start[0] && FindEmpty(from, 9, N, k)) {
    CopyText(from[k], start);
    CopyText(to[k], leaving.dateLeft);
    CopyText(unit[k], leaving.unitNumber);
    CopyText(level[k], leaving.unitLevel);
    CopyText(council[k], leaving.councilNumber.Left(3));
  }
  start[0] = '\0';
}

void MoveScoutPositionsToHistory(const CString& dateLeft) {
  for (int i = 0; i < SCOUT_POSITIONS; ++i)
    if (ScoutData.PositionCode[i] != 0)
      ScoutData.AddLeadership(ScoutData.PositionCode[i], ScoutData.PositionCredit[i],
                              FieldText(ScoutData.PositionDate[i]), dateLeft, false);
  std::memset(ScoutData.PositionCode, 0, sizeof ScoutData.PositionCode);
  std::memset(ScoutData.PositionCredit, 0, sizeof ScoutData.PositionCredit);
  std::memset(ScoutData.PositionTitle, 0, sizeof ScoutData.PositionTitle);
  std::memset(ScoutData.PositionDate, 0, sizeof ScoutData.PositionDate);
}

void MoveAdultPositionsToHistory(const CString& dateLeft) {
  for (int i = 0; i < ADULT_POSITIONS; ++i)
    if (AdultData.PositionCode[i] != 0)
      AdultData.AddLeadership(AdultData.PositionCode[i], FieldText(AdultData.PositionDate[i]), dateLeft, false);
  AdultData.ClearPositions();
}

// A new family in the target set holding only the scout.
bool WriteNewFamily(int newSlot) {
  const int family = ParentIndex.Add();
  if (family < 0) return false;
  ParentData.ClearScouts();
  ParentData.AddScout(newSlot);
  ParentData.OwnRecord = family;
  for (FAMILY_PERSON* person : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate})
    person->AdultLink = person->POCLink = person->MBCLink = -1;
  ScoutData.FamilyRecord = family;
  return ParentData.Write(family) && ParentIndex.Write();
}

bool WriteScoutRecords(int newSlot) {
  return WriteNewFamily(newSlot) && ScoutData.Write(newSlot) && Advancement.Write(newSlot) &&
         Varsity.Write(newSlot) && Venture.Write(newSlot) && SeaScout.Write(newSlot) && DutyToGod.Write(newSlot) &&
         ScoutFund.Write(newSlot) && ScoutOA.Write(newSlot) && ScoutMOS.Write(newSlot) && ScoutIndex.Write();
}

bool WriteAdultRecords(int newSlot) {
  AdultData.RelativeLink = AdultData.POCLink = AdultData.MBCLink = -1;
  return AdultData.Write(newSlot) && AdultFund.Write(newSlot) && AdultOA.Write(newSlot) &&
         AdultMOS.Write(newSlot) && AdultIndex.Write();
}

// The totals of Camping, Hiking and Serv Proj (and a scout's cabin nights)
// in the active set, by name, so they land on the same names in the target.
struct KEPT_TOTALS {
  int32_t category[kKept];
  int32_t cabin;
};

KEPT_TOTALS KeptTotals(const TOTALS& totals) {
  KEPT_TOTALS kept{};
  for (int k = 0; k < kKept; ++k) {
    const int c = ActivityTotals.FindCategory(kKeptCategories[k]);
    kept.category[k] = c >= 0 ? totals.category[c] : 0;
  }
  kept.cabin = totals.cabin;
  return kept;
}

// The new slot's kept totals; its other categories stay as the set has them.
bool WriteKeptTotals(const MEMBER& member, const KEPT_TOTALS& kept) {
  for (int k = 0; k < kKept; ++k) {
    const int c = ActivityTotals.FindCategory(kKeptCategories[k]);
    if (c >= 0) member.totals[c] = kept.category[k];
  }
  if (member.cabin) *member.cabin = kept.cabin;
  return ActivityTotals.Write();
}

// Puts the attendance text into the open set's folder under the member's
// slot. Without room the member goes without it; a failed write fails the
// copy, so that his attendance is not lost with the delete.
bool PutAttendanceFile(const MEMBER& member, const std::string& text) {
  CString name;
  name.Format("%sAttend%03d%s", member.scout ? "Scout" : "Adult", member.slot, FileExt[FileSet]);
  const CString path = JoinPath(FileDir[FileSet], name);
  CFile::Remove(path);
  if (!CheckDiskSpace(static_cast<int64_t>(text.size()), FileDir[FileSet])) return true;
  if (!WriteFileAtomically(path, text.data(), text.size())) return false;
  CopiedFiles().push_back(path);
  return true;
}

// What both copies share once the member's records are ready: the switch,
// the index entry, the records, totals, attendance and photo, the switch back.
template <class AddToIndex, class WriteRecords>
bool CopyToSet(int set, const MEMBER& member, int photoType, AddToIndex addToIndex, WriteRecords writeRecords) {
  TOTALS totals{};
  std::string attendance;
  if (!AttendanceText(member, set == kArchiveSet, totals, attendance)) return false;
  const KEPT_TOTALS kept = KeptTotals(totals);
  if (!SwitchFileSet(set)) return false;
  const int position = addToIndex();
  if (position == 0) {
    SwitchFileSet(kActiveSet);
    return false;
  }
  const int newSlot = member.scout ? ScoutIndex.Order[position] : AdultIndex.Order[position];
  const MEMBER target = member.scout ? ScoutMember(newSlot) : AdultMember(newSlot);
  const char* prefix = member.scout ? "Scout" : "Adult";
  const bool written =
      writeRecords(newSlot) && WriteKeptTotals(target, kept) && PutAttendanceFile(target, attendance);
  if (written) CopyMemberPhoto(prefix, photoType, member.slot, prefix, newSlot);
  return SwitchFileSet(kActiveSet) && written;
}

}  // namespace

bool ReadScoutRecords(int slot) {
  return ScoutData.Read(slot) &&
         (ScoutData.FamilyRecord < 0 || ScoutData.FamilyRecord >= FAMILY_RECORDS ||
          ParentData.Read(ScoutData.FamilyRecord)) &&
         Advancement.Read(slot) && Varsity.Read(slot) && Venture.Read(slot) && SeaScout.Read(slot) &&
         DutyToGod.Read(slot) && ScoutFund.Read(slot) && ScoutOA.Read(slot) && ScoutMOS.Read(slot);
}

bool ReadAdultRecords(int slot) {
  return AdultData.Read(slot, CString(), false) && AdultFund.Read(slot) && AdultOA.Read(slot) &&
         AdultMOS.Read(slot);
}

void RemoveCopiedFiles() {
  for (const CString& path : CopiedFiles()) CFile::Remove(path);
  CopiedFiles().clear();
}

void ForgetCopiedFiles() { CopiedFiles().clear(); }

int CopyMemberPhoto(const char* fromPrefix, int type, int fromSlot, const char* toPrefix, int toSlot) {
  return CopyPhotoFile(GetPhotoPath(type, fromPrefix, fromSlot, kActiveSet), toPrefix, toSlot);
}

int CopyPhotoFile(const CString& photo, const char* toPrefix, int toSlot) {
  if (photo.IsEmpty() || !FileExists(photo)) return PICTURE_NONE;
  char source[260] = {};
  std::snprintf(source, sizeof source, "%s", photo.GetString());
  const int stored = SavePhoto(source, toPrefix, toSlot);
  if (stored != PICTURE_NONE) CopiedFiles().push_back(GetPhotoPath(stored, toPrefix, toSlot, FileSet));
  return stored;
}

bool CopyScoutToFileSet(int set, int slot, const LEAVING& leaving, bool withPhoto) {
  AddPriorUnit(ScoutData.PriorFrom, ScoutData.PriorTo, ScoutData.PriorUnit, ScoutData.PriorLevel,
               ScoutData.PriorCouncil, ScoutData.JoinedDate, leaving);
  MoveScoutPositionsToHistory(leaving.dateLeft);
  const FULL_NAME& name = ScoutData.Name;
  return CopyToSet(
      set, ScoutMember(slot), withPhoto ? ScoutData.PhotoNumber : PICTURE_NONE,
      [&] { return ScoutIndex.Add(name.Last, ListedFirstName(name, FormalNameOnReports), name.Initial, name.Suffix, false, -1); },
      WriteScoutRecords);
}

bool CopyAdultToFileSet(int set, int slot, const LEAVING& leaving, bool withPhoto) {
  AddPriorUnit(AdultData.PriorFrom, AdultData.PriorTo, AdultData.PriorUnit, AdultData.PriorLevel,
               AdultData.PriorCouncil, AdultData.LeaderDate, leaving);
  AdultData.JoinedDate[0] = '\0';
  MoveAdultPositionsToHistory(leaving.dateLeft);
  const FULL_NAME& name = AdultData.Name;
  return CopyToSet(
      set, AdultMember(slot), withPhoto ? AdultData.PhotoNumber : PICTURE_NONE,
      [&] { return AdultIndex.Add(name.Last, ListedFirstName(name, FormalNameOnReports), name.Initial, name.Suffix, false, -1); },
      WriteAdultRecords);
}
