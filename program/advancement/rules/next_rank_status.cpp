// The status of a scout's next rank for the reports and the handheld transfer.
#include <algorithm>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

namespace {

constexpr int kServiceNeeded = 60;  // tenths of an hour for Star and Life
constexpr int kSecondClassActivities = 30, kFirstClassActivities = 53;  // entries of the activity requirements

// The caller's two line arrays and their counters, with the mode that decides what goes where.
// Mode 0 puts short labels of open items in the open list. Mode 1 puts each entry, dated or not,
// in the done list and uses blank open lines as a mere count. Mode 2 puts dated entries in done
// and describes the others in open.
struct StatusLists {
  int* doneCount;
  char (*done)[60];
  int* openCount;
  char (*open)[60];
  int mode;

  template <typename... Args>
  void Done(const char* format, Args... args) {
    Add(done, *doneCount, format, args...);
  }
  template <typename... Args>
  void Open(const char* format, Args... args) {
    Add(open, *openCount, format, args...);
  }
  template <typename... Args>
  static void Add(char (*lines)[60], int& count, const char* format, Args... args) {
    // Lines beyond the capacity are dropped silently, so the count never exceeds kStatusListLines
    // and the arrays are not overrun.
    if (count >= kStatusListLines) return;
    CString line;
    line.Format(format, args...);
    CopyText(lines[count++], 60, line);
  }
  CString Shown(const char* date) const { return CDate8().Display(date, false, mode == 1 ? 1 : 0); }
};

const char* EntryDate(int entry) { return Advancement.RequirementDate[entry]; }

// Compact labels of Scout to First Class by distance from the last entry.
const char* EarlyCompactLabel(int slot, int fromEnd) {
  // Distance from the end is used because the closing entries are found there whatever the length
  // of the rank's run. A null result makes the caller fall back on the full title.
  if (fromEnd == 0) return slot == 1 ? "SC" : "BR";
  if (slot == 1) return nullptr;
  if (fromEnd == 1) return "SC";
  if ((slot < 4 && fromEnd == 2) || (slot == 4 && fromEnd == 4)) return "SS";
  return nullptr;
}

// True for the same entries that EarlyCompactLabel has a label for. In mode 1 they may be undated
// without holding back the ready result.
bool EarlyClosingEntry(int slot, int fromEnd) {
  if (slot == 1) return fromEnd == 0;
  if (slot < 4) return fromEnd <= 2;
  return fromEnd == 0 || fromEnd == 1 || fromEnd == 4;
}

// "2a.\tActivity Reqt (1 more / 2 camp)" for the activity requirements.
void ActivityRequirement(StatusLists& lists, const char* number, int campouts, int activities, int scout) {
  const int campoutsDone = ActivityTotals.CreditedCampouts[scout];
  const int activitiesDone = ActivityTotals.CreditedActivities[scout];
  // The larger shortfall decides. With 2 campouts and 5 activities required and 1 and 3 credited,
  // the shortfalls are 1 and 2, and the text reads "(2 more / 1 camp)".
  const int more = std::max(campouts - campoutsDone, activities - activitiesDone);
  CString line;
  line.Format("%s\tActivity Reqt (%d more", number, more);
  if (campoutsDone < campouts) line.AppendFormat(" / %d camp", campouts - campoutsDone);
  lists.Open("%s)", static_cast<const char*>(line));
}

// Fills the lists for a rank below Star. The result can turn false only in mode 1; in the other
// modes it stays true and BuildNextRankStatus does not use it.
bool EarlyRankStatus(StatusLists& lists, int slot, int scout) {
  const int first = AdvancementDefinitions().RankFirstReq[slot];
  const int last = AdvancementDefinitions().RankLastReq[slot];
  bool ready = true;
  for (int e = first; e <= last; ++e) {
    const char* label = AdvancementDefinitions().RankReqTitle[e];
    const bool dated = EntryDate(e)[0] != 0;
    const int fromEnd = last - e;
    if (lists.mode == 0) {
      const char* compact = EarlyCompactLabel(slot, fromEnd);
      if (!dated) lists.Open("%s", compact ? compact : label);
    } else if (lists.mode == 1) {
      lists.Done("%s\t%s", label, static_cast<const char*>(lists.Shown(EntryDate(e))));
      if (!dated && !EarlyClosingEntry(slot, fromEnd)) {
        // The text is empty because only the growth of the open count matters in this mode.
        lists.Open("%s", "");
        ready = false;
      }
    } else if (dated) {
      lists.Done("%s\t%s", label, static_cast<const char*>(lists.Shown(EntryDate(e))));
    } else if (e == kSecondClassActivities) {
      ActivityRequirement(lists, "2a.", 2, 5, scout);
    } else if (e == kFirstClassActivities) {
      ActivityRequirement(lists, "3.", 3, 10, scout);
    } else {
      lists.Open("%s", label);
    }
  }
  return ready;
}

// Indexed by the distance from the rank's first entry. Position and project change places between
// the first two tables, which is why OpenLaterEntry tests different indexes for Eagle than for
// Star and Life.
const char* const kStarLifeLabels[] = {"P", "SS", "Svc Proj", "Pos'n", "SC", "BR"};
const char* const kEagleLabels[] = {"P", "SS", "Pos'n", "Eagle Proj", "SC", "BR"};
const char* const kPalmLabels[] = {"P", "SS", "Demo Ldrshp", "SC", "BR"};

// These months match MonthsAfterPreviousRank of the import check; if they differed, a date
// reported here as due could be erased there.
int ParticipationMonths(int slot) {
  if (slot == STAR_SLOT) return 4;
  return slot <= EAGLE_SLOT ? 6 : 3;
}

// Merit badges of the slot: what is open and still needed, and the badges
// in its positions. Returns the Eagle-required badges still needed.
int BadgeStatus(StatusLists& lists, int slot, int map[201], bool& ready) {
  int open = 0;
  bool electivesFull = false;
  const int epoch = RankEpoch(slot);
  // Must run before the lines below, which use the map's companions open, RequiredCount and
  // CountedRequired.
  CountEagleBadges(slot, map, epoch, open, electivesFull);
  int needed = 0;
  if (open > 0) {
    // A Star scout with 3 required badges counted still needs 1 of the 4. Palms have no case and
    // keep 0, and a surplus is raised to 0 so that no negative number is shown.
    if (slot == STAR_SLOT) needed = 4 - RequiredCount;
    else if (slot == LIFE_SLOT) needed = 7 - RequiredCount;
    else if (slot == EAGLE_SLOT) needed = (epoch == 0 ? 11 : 12) - CountedRequired;
    if (needed < 0 || Advancement.RulesDisabled) needed = 0;
    if (lists.mode == 0) {
      if (needed) lists.Open("%d MB (%d ER)", open, needed);
      else lists.Open("%d MB", open);
    } else if (lists.mode == 2) {
      if (needed) lists.Open("-\t%d Merit Badge%s (**%d Eagle Reqd)", open, open == 1 ? "" : "s", needed);
      else lists.Open("-\t%d Merit Badge%s", open, open == 1 ? "" : "s");
    } else {
      lists.Open("%s", "");
      ready = false;
    }
  }
  if (lists.mode == 0) return needed;
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
    const int badge = Advancement.BadgeNumber[p];
    // Mode 2 leaves empty positions out, while mode 1 prints them with a line to write on.
    if (lists.mode == 2 && badge == 0) continue;
    lists.Done("-\t%s MB\t%s", badge ? AdvancementDefinitions().BadgeName[badge] : "_______________",
               static_cast<const char*>(lists.Shown(Advancement.BadgeDate[p])));
  }
  return needed;
}

// The text of an open entry from the service project on, in mode 2. The
// hours or days still missing are told only while some are; once served,
// only the label is left, as for participation.
void OpenLaterEntry(StatusLists& lists, int slot, int k, const char* label, int scout) {
  const bool starOrLife = slot == STAR_SLOT || slot == LIFE_SLOT;
  if (starOrLife && k == 2) {
    // Both values are tenths of an hour, so a remainder of exactly 10 is one hour and takes the
    // singular below.
    const int missing = kServiceNeeded - ActivityTotals.ServiceTowardRank[scout];
    if (missing > 0) {
      lists.Open("-\t%s (%s more hour%s)", label, static_cast<const char*>(CAmount.Display(missing, true)),
                 missing == 10 ? "" : "s");
      return;
    }
  } else if ((starOrLife && k == 3) || (slot == EAGLE_SLOT && k == 2)) {
    char served[9] = {};
    const int days = RemainingTimeInRank(scout, served, CString());
    if (days > 0) {
      lists.Open("-\tPos'n of Resp (%d more day%s)", days, days == 1 ? "" : "s");
      return;
    }
  }
  lists.Open("-\t%s", label);
}

int HigherRankStatus(StatusLists& lists, int slot, int map[201], int scout, bool& ready) {
  const int first = AdvancementDefinitions().RankFirstReq[slot];
  const int count = AdvancementDefinitions().RankLastReq[slot] - first + 1;
  // The palms share the first palm's labels.
  const int labelFirst = slot > EAGLE_SLOT ? AdvancementDefinitions().RankFirstReq[EAGLE_SLOT + 1] : first;
  const char* const* compact = slot > EAGLE_SLOT ? kPalmLabels : slot == EAGLE_SLOT ? kEagleLabels : kStarLifeLabels;
  const CString today = GetTodaysDate(false);
  int needed = 0;
  for (int k = 0; k < count; ++k) {
    // The badge lines are placed between the second and third entries, so they follow
    // participation and spirit in both lists. This is also the one place where the result gets its
    // value.
    if (k == 2) needed = BadgeStatus(lists, slot, map, ready);
    const int entry = first + k;
    // The bound keeps the label index inside the title table; an entry beyond it gets an empty
    // label.
    const char* label = labelFirst + k < CAdvancementDefinitions::RANK_TITLES
                            ? AdvancementDefinitions().RankReqTitle[labelFirst + k]
                            : "";
    const bool dated = EntryDate(entry)[0] != 0;
    if (lists.mode == 0) {
      if (!dated) lists.Open("%s", compact[k]);
      continue;
    }
    if (lists.mode == 1 || dated) lists.Done("-\t%s\t%s", label, static_cast<const char*>(lists.Shown(EntryDate(entry))));
    if (dated) continue;
    if (lists.mode == 1) {
      // Participation holds back the ready result for each of these ranks, the third and fourth
      // entries only up to Eagle. The remaining entries may still be open.
      if (k == 0 || (slot <= EAGLE_SLOT && (k == 2 || k == 3))) ready = false;
      continue;
    }
    if (k >= 2) {
      OpenLaterEntry(lists, slot, k, label, scout);
      continue;
    }
    CDate8 date;
    const char* previous = RankDatesTable[slot - 1];
    // Only participation has a countdown, and only from a real date. After 20240110 the four
    // months for Star end on 20240510.
    const int days = k == 0 && IsDateText(previous)
                         ? date.ComputeDays(today, date.AddTime(previous, ParticipationMonths(slot), 0))
                         : 0;
    // Once the due date has passed only the label is left.
    if (days > 0)
      lists.Open("-\t%s (%d more day%s)", label, days, days == 1 ? "" : "s");
    else
      lists.Open("-\t%s", label);
  }
  return needed;
}

}  // namespace

// make_unique zeroes the array, so each line starts as an empty string. The size is the same limit
// that StatusLists::Add enforces.
std::unique_ptr<char[][60]> NewStatusLines() { return std::make_unique<char[][60]>(kStatusListLines); }

// Works on the scout already loaded in Advancement, with RankDatesTable and ActivityTotals up to
// date; scout serves to look up the totals. The result depends on the mode: 1 or 0 for ready in
// mode 1, otherwise the number of Eagle-required badges still needed.
int BuildNextRankStatus(int slot, int map[201], int* doneCount, StatusLines done, int* openCount, StatusLines open,
                        int mode, int scout) {
  *doneCount = *openCount = 0;
  StatusLists lists{doneCount, done, openCount, open, mode};
  bool ready = true;
  int needed = 0;
  if (slot < STAR_SLOT) {
    // The early ranks need no badges for their status, but the caller's map is filled here as it
    // is for the higher ranks.
    BuildBadgeSlotMap(map);
    ready = EarlyRankStatus(lists, slot, scout);
  } else {
    needed = HigherRankStatus(lists, slot, map, scout, ready);
  }
  return mode == 1 ? (ready ? 1 : 0) : needed;
}
