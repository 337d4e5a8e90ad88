#include "program/advancement/rules/badge_placement.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

int WorkBadges[WORK_ENTRIES + 1];
char WorkBadgeDates[WORK_ENTRIES + 1][9];

namespace {

struct TRIAL_COUNTS {
  int required = 0;  // RequiredCount
  int counted = 0;   // CountedRequired
};

// The record and the work list as they were before the trials.
struct PLACEMENT_COPY {
  ADVANCEMENT record;
  int badges[WORK_ENTRIES + 1];
  char dates[WORK_ENTRIES + 1][9];
};

void SaveForTrials(PLACEMENT_COPY& copy) {
  copy.record = Advancement;
  std::memcpy(copy.badges, WorkBadges, sizeof WorkBadges);
  std::memcpy(copy.dates, WorkBadgeDates, sizeof WorkBadgeDates);
}

void RestoreAfterTrial(const PLACEMENT_COPY& copy) {
  static_cast<ADVANCEMENT&>(Advancement) = copy.record;
  std::memcpy(WorkBadges, copy.badges, sizeof WorkBadges);
  std::memcpy(WorkBadgeDates, copy.dates, sizeof WorkBadgeDates);
}

// Places the slot's badges under epoch; a placement that had to raise the
// epoch counts nothing. trial is left as the trial left it.
TRIAL_COUNTS TryEpoch(int slot, int epoch, int& trial, const PLACEMENT_COPY& copy) {
  TRIAL_COUNTS counts;
  trial = epoch;
  if (!PlaceSlotBadges(slot, trial)) {
    SelectRulesEpoch(slot, trial);
    counts = {RequiredCount, CountedRequired};
  }
  RestoreAfterTrial(copy);
  return counts;
}

// Star and Life take the earliest epoch that completes them, else the one
// with the most required badges (ties to the later); a later epoch for Eagle
// needs one more required badge, so it must bring at least one more.
int ChooseEpoch(int slot, const TRIAL_COUNTS (&c)[3]) {
  if (slot == STAR_SLOT || slot == LIFE_SLOT) {
    const int need = slot == STAR_SLOT ? 4 : 7;
    if (c[0].required >= need) return 0;
    if (c[1].required >= need) return 1;
    int choice = c[1].required >= c[0].required ? 1 : 0;
    if (c[2].required >= c[1].required && c[2].required >= c[0].required) choice = 2;
    return choice;
  }
  if (slot == EAGLE_SLOT) {
    int choice = c[1].counted >= c[0].counted + 1 ? 1 : 0;
    if (c[2].counted >= c[1].counted && c[2].counted >= c[0].counted + 1) choice = 2;
    return choice;
  }
  return 0;
}

// Star <= Life <= Eagle.
void KeepEpochOrder() {
  Advancement.LifeRules = std::max(Advancement.LifeRules, Advancement.StarRules);
  Advancement.EagleRules = std::max(Advancement.EagleRules, Advancement.LifeRules);
}

// A rank without badges takes the epoch of its dates alone.
void SetEpochFromDates(int slot, int from) {
  if (Advancement.BadgeNumber[AdvancementDefinitions().RankFirstSlot[slot]] != 0) return;
  int epoch = from;
  SelectRulesEpoch(slot, epoch);
  RankEpoch(slot) = epoch;
}

// The scout whose record is placed, not the index's current one: group
// credit and the imports place scout after scout by record number.
void MarkScoutChanged() {
  if (AdvancementScout < 0 || AdvancementScout >= SCOUT_SLOTS) return;
  ScoutIndex.Changed[0][AdvancementScout] = 1;
  ScoutIndex.Changed[1][AdvancementScout] = 1;
}

int PlacedSlot(int badge) {
  int map[201];
  BuildBadgeSlotMap(map);
  return badge > 0 && badge <= 200 ? map[badge] : 0;
}

}  // namespace

bool AssignBadgesToRanks(int badge, const CString& date, int slot, int excludedEpoch, bool notify) {
  if (NextSlot > LAST_SLOT) return false;
  if (badge < 0 || badge >= CAdvancementDefinitions::BADGES || (badge && PlacedSlot(badge))) return false;
  ClearWorkList();
  RefreshSlotDates();

  int start = 0;
  if (Advancement.ManualPlacement) {
    slot = std::max(slot, STAR_SLOT);
    if (slot <= HighestRank) slot = HighestRank + 1;
    if (slot > LAST_SLOT) return false;
    UnplaceBadges(badge, date, slot);
    start = slot;
  } else {
    UnplaceBadges(badge, date, 0);
    start = std::max(NextSlot, STAR_SLOT);
  }

  const int noted[3] = {Advancement.StarRules, Advancement.LifeRules, Advancement.EagleRules};
  int epoch = 0;
  for (int s = start; s <= LAST_SLOT && CompactWorkList() > 0; ++s) {
    SelectRulesEpoch(s, epoch);
    PlaceBadgesForEpoch(s, epoch, excludedEpoch);
    if (s <= EAGLE_SLOT) RankEpoch(s) = epoch;
    KeepEpochOrder();
  }
  if (notify && slot >= STAR_SLOT && slot <= EAGLE_SLOT && RankEpoch(slot) != noted[slot - STAR_SLOT])
    ShowPlacementNotice(2, 0, slot);

  SetEpochFromDates(STAR_SLOT, 0);
  SetEpochFromDates(LIFE_SLOT, Advancement.StarRules);
  SetEpochFromDates(EAGLE_SLOT, Advancement.LifeRules);
  KeepEpochOrder();

  if (badge && slot && notify) {
    const int placed = PlacedSlot(badge);
    if (placed != slot) ShowPlacementNotice(1, badge, placed);
  }
  // By hand the slots above are placed again one by one.
  if (Advancement.ManualPlacement) AssignBadgesToRanks(0, CString(), slot + 1, 0, notify);
  return true;
}

bool PlaceBadgesForEpoch(int slot, int& epoch, int excludedEpoch) {
  const int before = epoch;
  // With the rules off every epoch places alike: nothing to try.
  if (slot <= EAGLE_SLOT && epoch != 2 && !Advancement.RulesDisabled) {
    PLACEMENT_COPY copy;
    SaveForTrials(copy);
    TRIAL_COUNTS counts[3];
    int trial = epoch;
    if (epoch == 0) counts[0] = TryEpoch(slot, 0, trial, copy);
    if (trial <= 1 && excludedEpoch != 1) counts[1] = TryEpoch(slot, 1, trial, copy);
    if (trial <= 2 && excludedEpoch != 1 && excludedEpoch != 2) counts[2] = TryEpoch(slot, 2, trial, copy);
    epoch = ChooseEpoch(slot, counts);
  }
  PlaceSlotBadges(slot, epoch);
  return epoch != before;
}

bool PlaceSlotBadges(int slot, int& epoch) {
  int current = epoch;
  int n = CompactWorkList();
  for (int i = 1; i <= n && CountOpenPositions(slot) > 0; ++i) {
    if (!WorkBadges[i]) continue;
    SelectRulesEpoch(slot, current);
    const int kind = ClassifyEagleBadge(WorkBadges[i], current);
    // Electives and filled choices go to Eagle and the palms only where no
    // required badge is still needed.
    const bool take = kind == EAGLE_REQUIRED ||
                      (kind == REQUIRED_CHOICE_FILLED && (slot == STAR_SLOT || slot == LIFE_SLOT)) || !RequiredOnly;
    if (!take) continue;
    PlaceBadgeInSlot(slot, WorkBadges[i], WorkBadgeDates[i]);
    WorkBadges[i] = 0;
    CopyText(WorkBadgeDates[i], "");
    // A higher epoch counts the badges differently: the slot starts over.
    // The epoch only rises, so this happens at most twice.
    if (SelectRulesEpoch(slot, current)) {
      UnplaceBadges(0, CString(), slot);
      n = CompactWorkList();
      i = 0;
    }
  }
  if (current == epoch) return false;
  epoch = current;
  return true;
}

void UnplaceBadges(int badge, const CString& date, int slot) {
  int next = 1;  // the search for a free entry goes on from the last one filled
  auto put = [&next](int number, const char* when) {
    while (next <= WORK_ENTRIES && WorkBadges[next]) ++next;
    if (next > WORK_ENTRIES) return false;
    WorkBadges[next] = number;
    CopyText(WorkBadgeDates[next], when);
    return true;
  };
  int first = BADGE_PLACES, last = -1;
  if (slot != 0) {
    const int s = std::max(slot, STAR_SLOT);
    if (s <= LAST_SLOT) {
      first = AdvancementDefinitions().RankFirstSlot[s];
      last = AdvancementDefinitions().RankLastSlot[s];
    }
  } else {
    first = NextSlot < STAR_SLOT ? 0 : NextSlot > LAST_SLOT ? BADGE_PLACES : AdvancementDefinitions().RankFirstSlot[NextSlot];
    last = BADGE_PLACES - 1;
  }
  for (int p = first; p <= last; ++p) {
    if (!Advancement.BadgeNumber[p] || !put(Advancement.BadgeNumber[p], Advancement.BadgeDate[p])) continue;
    Advancement.BadgeNumber[p] = 0;
    CopyText(Advancement.BadgeDate[p], "");
  }
  // With every position taken a new badge finds no room, as it would find no position.
  if (badge) put(badge, date);
  SortWorkList();
}

int CompactWorkList() {
  int n = 0;
  for (int i = 1; i <= WORK_ENTRIES; ++i) {
    if (!WorkBadges[i]) continue;
    if (++n != i) {
      WorkBadges[n] = WorkBadges[i];
      std::memcpy(WorkBadgeDates[n], WorkBadgeDates[i], sizeof WorkBadgeDates[n]);
      WorkBadges[i] = 0;
      CopyText(WorkBadgeDates[i], "");
    }
  }
  return n;
}

// By date text without regard to case, undated badges first, equal dates in
// their order: the order of the library's bubble sort, reached without its
// n-squared compares, since every placement sorts again.
void SortWorkList() {
  const int n = CompactWorkList();
  struct ENTRY {
    int badge;
    char date[9];
  };
  ENTRY entries[WORK_ENTRIES];
  for (int i = 0; i < n; ++i) {
    entries[i].badge = WorkBadges[i + 1];
    std::memcpy(entries[i].date, WorkBadgeDates[i + 1], sizeof entries[i].date);
  }
  std::stable_sort(entries, entries + n,
                   [](const ENTRY& a, const ENTRY& b) { return StringAscending(b.date, a.date, false); });
  for (int i = 0; i < n; ++i) {
    WorkBadges[i + 1] = entries[i].badge;
    std::memcpy(WorkBadgeDates[i + 1], entries[i].date, sizeof entries[i].date);
  }
}

void ClearWorkList() {
  std::memset(WorkBadges, 0, sizeof WorkBadges);
  std::memset(WorkBadgeDates, 0, sizeof WorkBadgeDates);
}

void PlaceBadgeInSlot(int slot, int badge, const char* date) {
  if (Advancement.RemovePartialBadge(badge)) MarkScoutChanged();
  if (slot < STAR_SLOT || slot > LAST_SLOT) return;
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p)
    if (Advancement.BadgeNumber[p] == 0) {
      Advancement.BadgeNumber[p] = badge;
      CopyText(Advancement.BadgeDate[p], date);
      return;
    }
}

void ShowPlacementNotice(int kind, int badge, int slot) {
  if (Advancement.RulesDisabled && kind != 1) return;
  if (kind == 1) {
    const char* name = badge > 0 && badge < CAdvancementDefinitions::BADGES ? AdvancementDefinitions().BadgeName[badge] : "";
    const char* slotName = slot >= 0 && slot <= LAST_SLOT ? AdvancementDefinitions().RankName[slot] : "";
    FormatMessageA("%s has been moved to %s.", "Info", name, slotName);
  } else {
    Message("This scout's Eagle Merit Badge rules status has changed. Merit badges may have been adjusted accordingly.",
            "Info");
  }
}
