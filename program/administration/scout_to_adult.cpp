/*
 * Turns the scout held in the global record objects into an adult of the active set. The adult
 * record is filled first, because the index entry takes its name from it; the index then gives the
 * slot under which the records, photo and attendance are stored.
 */
#include "program/administration/scout_to_adult.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/record_formatters.h"
#include "program/administration/member_archiving.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

// The scout's Eagle date in his requirement-date list.
constexpr int kEagleDateEntry = 93;
// Each date takes 9 bytes, so entry 93 starts 93 * 9 = 837 bytes into the list, which itself
// starts at 7336. A shifted layout stops the build here.
static_assert(offsetof(ADVANCEMENT, RequirementDate) + kEagleDateEntry * 9 == 8173);
// The emergency contact, doctor, insurance and health block, the same in both.
constexpr size_t kHealthBlock = 2128;
static_assert(offsetof(SCOUT_DATA, EmergencyContact) == 1364 && offsetof(ADULT_DATA, EmergencyContact1) == 8176);
// The block covers bytes 1364 to 3491 of the scout and 8176 to 10303 of the adult. It must end
// before Remarks in both, or the single memcpy in FillAdultFromScout would run into that field.
static_assert(offsetof(SCOUT_DATA, EmergencyContact) + kHealthBlock <= offsetof(SCOUT_DATA, Remarks) &&
              offsetof(ADULT_DATA, EmergencyContact1) + kHealthBlock <= offsetof(ADULT_DATA, Remarks));

// Copies raw bytes between fields whose types may differ but whose sizes must match, so a resized
// field fails to compile instead of being cut or overrun.
template <class To, class From>
void CopyField(To& to, const From& from) {
  static_assert(sizeof to == sizeof from, "fields of one kind");
  std::memcpy(&to, &from, sizeof to);
}

void FillAdultFromScout(int scoutSlot, const CString& becameLeader) {
  const CScoutData& s = ScoutData;
  CAdultData& a = AdultData;
  a.Reset();
  CopyField(a.Name, s.Name);
  CopyField(a.BSAID, s.BSAID);
  CopyField(a.HomeAddress, ParentData.HomeAddress);
  CopyField(a.MailAddress, ParentData.MailAddress);
  // The family's home phone takes the first place, so the scout's own two numbers each move up by
  // one.
  CopyField(a.Phone[0], ParentData.HomePhone);
  CopyField(a.Phone[1], s.Phone[0]);
  CopyField(a.Phone[2], s.Phone[1]);
  CopyField(a.Email1, s.Email1);
  CopyField(a.Email2, s.Email2);
  CopyField(a.BirthDate, s.BirthDate);
  CopyField(a.SSN, s.SSN);
  a.Sex = s.Sex;
  CopyField(a.JoinedDate, s.JoinedDate);
  std::memcpy(a.EmergencyContact1, s.EmergencyContact, kHealthBlock);
  CopyField(a.Remarks, s.Remarks);
  CopyField(a.EagleDate, Advancement.RequirementDate[kEagleDateEntry]);
  a.HighestRank = ScoutIndex.Rank[scoutSlot];
  CopyText(a.LeaderDate, becameLeader);
  a.LeaderReports = 1;
  a.RelativeLink = a.POCLink = a.MBCLink = -1;
}

// The scout's O/A, Mic-O-Say and fundraiser records, as the adult's.
void CopyCompanionRecords() {
  // The cast copies just the part that scout and adult records share. Kind is set after each copy,
  // so the copy cannot overwrite it.
  static_cast<OA_RECORD&>(AdultOA) = ScoutOA;
  AdultOA.Kind = 1;
  static_cast<MOS_RECORD&>(AdultMOS) = ScoutMOS;
  AdultMOS.Kind = 1;
  static_cast<FUND_RECORD&>(AdultFund) = ScoutFund;
  AdultFund.Kind = 1;
}

bool TransferAttendance(int scoutSlot, int adultSlot) {
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int a = Activity.Order[p];
    if (!CActivity::ValidSlot(a) || !Attend.Read(a)) return false;
    // One array holds both groups for an activity, with the adults starting at ATTEND_SCOUTS. The
    // scout's own entry stays as it was.
    Attend.Value[ATTEND_SCOUTS + adultSlot] = Attend.Value[scoutSlot];
    if (!Attend.Write(a)) return false;
  }
  std::memcpy(ActivityTotals.AdultPrior[adultSlot], ActivityTotals.ScoutPrior[scoutSlot],
              sizeof ActivityTotals.AdultPrior[adultSlot]);
  return ActivityTotals.Write();
}

}  // namespace

bool MakeAdultFromScout(int scoutSlot, const CString& becameLeader, bool transferAttendance) {
  FillAdultFromScout(scoutSlot, becameLeader);
  const FULL_NAME& name = AdultData.Name;
  const int position = AdultIndex.Add(name.Last, ListedFirstName(name, FormalNameOnReports),
                                      name.Initial, name.Suffix, true, -1);
  // Listed positions start at 1, so 0 means that the name was not added. Nothing has been written
  // by then, although AdultData is already filled.
  if (position == 0) return true;
  const int adultSlot = AdultIndex.Order[position];
  AdultIndex.LeaderReports[adultSlot] = 1;
  CopyCompanionRecords();
  AdultData.PhotoNumber = CopyMemberPhoto("Scout", ScoutData.PhotoNumber, scoutSlot, "Adult", adultSlot);
  if (!AdultData.Write(adultSlot) || !AdultFund.Write(adultSlot) || !AdultOA.Write(adultSlot) ||
      !AdultMOS.Write(adultSlot) || !AdultIndex.Write())
    return false;
  // This must come before the transfer: clearing the slot's activities afterwards would undo the
  // attendance just copied.
  ClearAdultActivities(adultSlot);
  return !transferAttendance || TransferAttendance(scoutSlot, adultSlot);
}
