/*
 * Fills empty requirement dates in the shared Advancement record from birth date, awards, activity
 * totals and credited position time, and derives a conservation award, Sea Scout dates and program
 * flags. FillDerivedRankDates drives the first part: it reads ScoutData, offers each candidate
 * date to a CDerivedDates object, and re-places badges and saves only if something was stored.
 * RemainingTimeInRank and PositionTimeDate supply the position date from the periods in ScoutData,
 * so that must hold the same scout as Advancement. Dates are YYYYMMDD text, which lets strcmp
 * order them by time.
 */
#include "program/advancement/rules/derived_dates.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kAdvancementArea = 2;
// Requirement entries filled from other data.
constexpr int kScoutStart = 0, kSecondClassActivities = 30, kFirstClassActivities = 53;
constexpr int kSecondClassService = 38, kStarService = 78, kLifeService = 84;
// The position-of-responsibility entries of Star, Life and Eagle.
constexpr int kPositionEntry[3] = {79, 85, 90};
constexpr int kSwimming = 14, kLifesaving = 9;
// The order matters to CheckWorldConservationAward: the first two are both required, the last two
// are alternatives.
constexpr int kConservationBadges[4] = {4, 7, 51, 106};

bool Empty(const char* entry) { return entry[0] == 0; }

// The earlier of two dates, or the one present.
CString EarlierDate(const CString& a, const CString& b) {
  // Text that is not a date never wins, so a missing date cannot pass for the earliest one; with
  // neither valid the result is empty.
  if (!IsDateText(a)) return IsDateText(b) ? b : CString();
  if (!IsDateText(b)) return a;
  return std::strcmp(a, b) <= 0 ? a : b;
}

// Plain text order suffices here, because an empty string sorts below any date.
CString LaterDate(const CString& a, const CString& b) { return std::strcmp(a, b) >= 0 ? a : b; }

// Time in rank before the next rank's be-active requirement: none below Star.
int BeActiveMonths(int nextSlot) {
  if (nextSlot == STAR_SLOT) return 4;
  if (nextSlot == LIFE_SLOT || nextSlot == EAGLE_SLOT) return 6;
  if (nextSlot > EAGLE_SLOT && nextSlot <= LAST_SLOT) return 3;
  return 0;  // with every slot complete there is no next requirement to fill
}

// The date of the last award named "Arrow of Light".
CString ArrowOfLightDate() {
  CString date;
  for (int i = 0; i < SCOUT_AWARDS; ++i)
    if (SameText(FieldText(Advancement.AwardName[i]), "Arrow of Light")) date = FieldText(Advancement.AwardDate[i]);
  return date;
}

// Gathers the fills for one scout and remembers whether any took effect, which decides later
// whether the record is saved. With marks false the fills still happen but ScoutIndex stays
// untouched.
class CDerivedDates {
 public:
  CDerivedDates(int scout, bool marks) : scout_(scout), marks_(marks) {}
  // Stores the date into an empty entry; true when it did.
  bool Fill(int entry, const CString& date, bool progress) {
    // A date already in the record is kept, so repeated runs change nothing and hand-entered dates
    // survive.
    if (entry < 0 || entry >= RANK_REQUIREMENTS || !Empty(Advancement.RequirementDate[entry]) || date.IsEmpty())
      return false;
    CopyText(Advancement.RequirementDate[entry], date);
    filled_ = true;
    if (progress) Mark(0);
    return true;
  }
  void Mark(int report) const {
    if (marks_ && scout_ >= 0 && scout_ < SCOUT_SLOTS) ScoutIndex.Changed[report][scout_] = 1;
  }
  bool Filled() const { return filled_; }

 private:
  int scout_;
  bool marks_;
  bool filled_ = false;
};

struct PERIOD {
  CString start, end;
};

// Periods of credited service, sorted by start date because PositionTimeDate merges them in a
// single forward pass. A history entry without an end date, like a position still held, runs to
// asOf.
std::vector<PERIOD> CreditedPeriods(const CString& asOf) {
  std::vector<PERIOD> periods;
  for (int i = 0; i < SCOUT_HISTORY; ++i)
    if (ScoutData.HistoryTitle[i][0] && ScoutData.HistoryCredit[i]) {
      const CString end = FieldText(ScoutData.HistoryTo[i]);
      periods.push_back({FieldText(ScoutData.HistoryFrom[i]), end.IsEmpty() ? asOf : end});
    }
  for (int i = 0; i < SCOUT_POSITIONS; ++i)
    if (ScoutData.PositionTitle[i][0] && ScoutData.PositionCredit[i])
      periods.push_back({FieldText(ScoutData.PositionDate[i]), asOf});
  std::stable_sort(periods.begin(), periods.end(),
                   [](const PERIOD& a, const PERIOD& b) { return std::strcmp(a.start, b.start) < 0; });
  return periods;
}

}  // namespace

// Advancement must already hold this scout's record, since only ScoutData is read here. With an
// as-of date the filled dates stay in memory and nothing is written.
bool FillDerivedRankDates(int scout, bool reassignBadges, const CString& asOfDate, const CString& folder) {
  FindHighestRank();
  const CString asOf = asOfDate.IsEmpty() ? GetTodaysDate(false) : asOfDate;
  ScoutData.Read(scout, folder);
  // The index in memory is the open set's: only its own scouts are marked.
  const bool openSet = IsOpenSetFolder(folder);
  CDerivedDates derived(scout, openSet);

  // The Scout rank starts with the Arrow of Light or at 11.
  CString eleventh = CDate.AddTime(FieldText(ScoutData.BirthDate), 132, 0);
  // 132 months is the 11th birthday; one still ahead of asOf is dropped, so that only a past Arrow
  // of Light or birthday can start the rank.
  if (!IsDateText(eleventh) || std::strcmp(eleventh, asOf) > 0) eleventh.Empty();
  derived.Fill(kScoutStart, EarlierDate(ArrowOfLightDate(), eleventh), HighestRank == 0);

  // ActivityTotals is indexed by scout and has its own limit, separate from the SCOUT_SLOTS limit
  // of ScoutIndex.
  if (scout >= 0 && scout < ATTEND_SCOUTS) {
    derived.Fill(kSecondClassActivities, FieldText(ActivityTotals.SecondClassDate[scout]), HighestRank == 2);
    derived.Fill(kFirstClassActivities, FieldText(ActivityTotals.FirstClassDate[scout]), HighestRank == 3);
    const CString service = FieldText(ActivityTotals.ServiceDate[scout]);
    // One service date feeds a single entry, chosen by the rank being worked on, so the same hours
    // are not credited to several ranks in one call.
    if (HighestRank < 3)
      derived.Fill(kSecondClassService, service, HighestRank == 2);
    else if (NextSlot == STAR_SLOT)
      derived.Fill(kStarService, service, true);
    else if (NextSlot == LIFE_SLOT)
      derived.Fill(kLifeService, service, true);
  }

  // Be active: the time since the highest rank, never while marked inactive
  // nor for a record of an archive.
  const int months = BeActiveMonths(NextSlot);
  if (!Advancement.Inactive && months > 0 && FileSet == 1 && openSet && IsDateText(RankDatesTable[HighestSlot])) {
    const CString due = CDate.AddTime(FieldText(RankDatesTable[HighestSlot]), months, 0);
    // Only a waiting time that has already run out is stored. With the last rank dated 20240115
    // and Life next, due is 20240715, and nothing is filled before that day.
    if (std::strcmp(due, asOf) <= 0) derived.Fill(AdvancementDefinitions().RankFirstReq[NextSlot], due, true);
  }

  char served[9] = {};
  RemainingTimeInRank(scout, served, asOf);
  // served stays empty unless the position time is complete, so the returned number of days is not
  // needed here.
  if (served[0] && NextSlot >= STAR_SLOT && NextSlot <= EAGLE_SLOT)
    derived.Fill(kPositionEntry[NextSlot - STAR_SLOT], served, true);

  if (derived.Filled() && DBAccess.HasAccess(kAdvancementArea, false) && asOfDate.IsEmpty()) {
    // New requirement dates can move a rank's expected date and with it its rules epoch, so the
    // badges are placed again before the record is written. Manual placement is left as it is.
    if (reassignBadges && !Advancement.ManualPlacement) AssignBadgesToRanks(0, CString(), 0, 0, true);
    derived.Mark(1);
    // Back where the record came from, never into another set.
    Advancement.Write(scout, folder);
    if (openSet) ScoutIndex.Write();
  }
  return derived.Filled();
}

int PositionRequirementEntry(int slot) {
  return slot >= STAR_SLOT && slot <= EAGLE_SLOT ? kPositionEntry[slot - STAR_SLOT] : -1;
}

int ServiceRequirementEntry(int slot) {
  if (slot == 3) return kSecondClassService;
  if (slot == STAR_SLOT) return kStarService;
  return slot == LIFE_SLOT ? kLifeService : -1;
}

// Measures from the scout's rank date in ScoutIndex, while the entry to fill is checked in
// Advancement. A return of 0 has two meanings, and only out tells them apart: a date when the time
// is served, empty when the question does not apply.
int RemainingTimeInRank(int scout, char out[9], const CString& asOfDate) {
  out[0] = 0;
  if (scout < 0 || scout >= SCOUT_SLOTS) return 0;
  const int next = ScoutIndex.Rank[scout] + 1;
  if (next < STAR_SLOT || next > EAGLE_SLOT || !Empty(Advancement.RequirementDate[kPositionEntry[next - STAR_SLOT]]))
    return 0;
  const int months = next == STAR_SLOT ? 4 : 6;
  const CString asOf = asOfDate.IsEmpty() ? GetTodaysDate(false) : asOfDate;
  CString runStart, runEnd;
  char result[9] = {};
  if (PositionTimeDate(FieldText(ScoutIndex.RankDate[scout]), months, runStart, runEnd, result, asOf)) {
    std::memcpy(out, result, 9);
    return 0;
  }
  // PositionTimeDate returned the days served as one unbroken run ending at runEnd, so adding the
  // months gives the completion date. Service from 20240101, seen on 20240301 for Star, projects
  // to 20240501, which leaves 61 days.
  const CString projected = CDate.AddTime(runStart, months, 0);
  if (std::strcmp(projected, runEnd) > 0 || std::strcmp(projected, asOf) > 0)
    return CDate.ComputeDays(asOf, projected);
  std::strncpy(out, projected, 8);
  out[8] = 0;
  return 0;
}

// Overlapping periods count their common days once; after a gap the run
// starts again from the days already served.
bool PositionTimeDate(const CString& from, int months, CString& runStart, CString& runEnd, char result[9],
                      const CString& asOfDate) {
  const CString asOf = asOfDate.IsEmpty() ? GetTodaysDate(false) : asOfDate;
  int served = 0;
  runStart.Empty();
  runEnd.Empty();
  for (const PERIOD& period : CreditedPeriods(asOf)) {
    const CString end = EarlierDate(period.end, asOf);
    if (runEnd.IsEmpty()) {
      // Periods that ended by the from date are skipped, and one that spans it counts only from
      // that date.
      if (std::strcmp(from, end) < 0) {
        runStart = LaterDate(period.start, from);
        runEnd = end;
      }
    } else if (std::strcmp(runEnd, end) < 0) {
      if (std::strcmp(period.start, runEnd) > 0) {
        served += CDate.ComputeDays(runStart, runEnd);
        // Turns the days of all runs so far into one run ending at runEnd, so that the requirement
        // can be tested in calendar months.
        runStart = CDate.SubtractTime(runEnd, 0, served);
        const CString done = CDate.AddTime(runStart, months, 0);
        if (std::strcmp(done, runEnd) <= 0 && std::strcmp(done, asOf) <= 0) {
          std::strncpy(result, done, 8);
          result[8] = 0;
          return true;
        }
        runStart = period.start;
      }
      runEnd = end;
    }
  }
  if (!runEnd.IsEmpty()) served += CDate.ComputeDays(runStart, runEnd);
  // Without any service the run is empty and ends at asOf, so a projection asks for the full
  // months from then.
  if (runEnd.IsEmpty()) runEnd = asOf;
  runStart = CDate.SubtractTime(runEnd, 0, served);
  return false;
}

// Replaces the record in Advancement with the given scout's. Does nothing while the first Sea
// Scout requirement is empty; a badge the scout lacks leaves its SeaScout date as it was.
void SyncSeaScoutBadgeDates(int scout, const CString& folder) {
  if (!SeaScout.RequirementDate[0][0]) return;
  if (!Advancement.Read(scout, folder, true, false)) return;
  for (int p = 0; p < BADGE_PLACES; ++p) {
    if (Advancement.BadgeNumber[p] == kSwimming)
      CopyText(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], Advancement.BadgeDate[p]);
    if (Advancement.BadgeNumber[p] == kLifesaving)
      CopyText(SeaScout.RequirementDate[SEA_SCOUT_LIFESAVING], Advancement.BadgeDate[p]);
  }
}

void WorldConservationBadgeDates(char out[4][9]) {
  for (int i = 0; i < 4; ++i) {
    out[i][0] = 0;
    for (int p = 0; p < BADGE_PLACES; ++p)
      if (Advancement.BadgeNumber[p] == kConservationBadges[i]) {
        CopyText(out[i], Advancement.BadgeDate[p]);
        break;
      }
  }
}

void CheckWorldConservationAward(int scout) {
  // Comparing the first 13 characters without regard to case also catches longer spellings of the
  // award, so it is not added twice.
  for (const auto& name : Advancement.AwardName)
    if (CompareNoCase1252(FieldText(name).Left(13), "World Conserv") == 0) return;
  char dates[4][9];
  WorldConservationBadgeDates(dates);
  // Either of the last two will do; the earlier one counts.
  const CString conservation = EarlierDate(dates[2], dates[3]);
  if (!IsDateText(dates[0]) || !IsDateText(dates[1]) || conservation.IsEmpty()) return;
  // The award dates from the last badge it needed: 20230110, 20230605 and the earlier of 20230901
  // and 20240201 give 20230901.
  const CString date = LaterDate(LaterDate(dates[0], dates[1]), conservation);

  CString text;
  const bool known = scout >= 0 && scout < SCOUT_SLOTS;
  text.Format("%s %s has completed the World Conservation award on %s.\n\nYou can generate an award application "
              "for him through the Reports>Awards/Advancement menu.",
              known ? FieldText(ScoutIndex.FirstName[scout]) : CString(),
              known ? FieldText(ScoutIndex.LastName[scout]) : CString(), CDate.Display(date, false, 0));
  if (!Advancement.AddAward("World Conservation", date, 0))
    text += "\n\nThis scout's special awards file is currently full. Unable to add World Conservation.";
  Message(text, "Info");
}

// Sex 1 is handled first and ignores force. For the others, existing flags stop the defaults
// unless force is set, and force adds flags without clearing old ones.
void SetDefaultPrograms(bool force) {
  CScoutData& scout = ScoutData;
  if (scout.Sex == 1) {
    scout.BoyScout = 0;
    scout.Varsity = 0;
    if (!scout.SeaScout) scout.Venturer = 1;
    return;
  }
  if (!force && (scout.BoyScout || scout.Varsity || scout.Venturer || scout.SeaScout)) return;
  scout.BoyScout = 1;
  if (UnitInfo.LDSUnit) {
    // In these units age decides and UnitLevel is not consulted: 16 and over adds Venturer, 14 and
    // 15 add Varsity, and younger scouts keep BoyScout alone.
    const int age = CDate.ComputeYears(FieldText(scout.BirthDate), GetTodaysDate(false));
    if (age >= 16)
      scout.Venturer = 1;
    else if (age >= 14)
      scout.Varsity = 1;
    return;
  }
  switch (UnitInfo.UnitLevel) {
    case 1: scout.Varsity = 1; break;   // team
    case 3: scout.Venturer = 1; break;  // crew
    case 4: scout.SeaScout = 1; break;  // ship
    default: break;
  }
}
