// What the rank dialogs show from the engine state: the Eagle-required note,
// the rank categories, the checks of a badge about to be added and the list
// of badges to choose from.
#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"

namespace {

// Indexed by the rules epoch, 0 to 2.
const char* const kCategoryName[3] = {"Pre-Family Life", "Old Rules", "Current Rules"};

// The category of one of Star, Life and Eagle with its expected date. A rank
// with no date at all comes under the rules a date of today would give it.
CString RankCategory(int slot, const CString& estimate) {
  // A rank already reached shows no category, only its date.
  if (HighestRank >= slot) return CString();
  int epoch = RankEpoch(slot);
  if (estimate.IsEmpty()) epoch = EpochForDate(GetTodaysDate(false), epoch);
  return kCategoryName[epoch >= 0 && epoch <= 2 ? epoch : 2];
}

// Badges 12 and 13 count in every epoch but 2. They are tested first because the range 1 to 14
// below would otherwise let them through.
bool IsRequiredCandidate(int badge, int epoch) {
  if (badge == 12 || badge == 13) return epoch != 2;
  return (badge >= 1 && badge <= 14) || badge == 39 || badge == 61 || badge == 129;
}

// Serves both the list box and the combo box. The badge number is kept as item data because
// unnamed and omitted badges are skipped, so a row's index does not tell which badge it shows.
template <class List>
void FillBadges(List& list, bool omitPlaced) {
  int map[201];
  BuildBadgeSlotMap(map);
  const bool omit = omitPlaced && Preferences.OmitCompletedBadges;
  list.ResetContent();
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    const char* name = AdvancementDefinitions().BadgeName[badge];
    if (!name[0] || (omit && map[badge])) continue;
    const int index = list.AddString(name);
    if (index >= 0) list.SetItemData(index, static_cast<DWORD_PTR>(badge));
  }
}

}  // namespace

namespace {

// The Eagle-required badges the open positions of CurrentRankSlot must still
// take, and how many positions are open.
int EagleBadgesNeeded(int& open) {
  const int slot = CurrentRankSlot;
  const int epoch = RankEpoch(slot);
  int map[201];
  bool full = false;
  // Run for the engine totals read below, RequiredOnly, RequiredCount and CountedRequired, which
  // must belong to this slot and epoch. Its own open count is replaced by the next line.
  CountEagleBadges(slot, map, epoch, open, full);
  open = CountOpenPositions(slot);
  if (open <= 0) return 0;
  int needed = open;
  // Star asks for 4 and Life for 7 required badges in total, so Life with 5 needs 2 more. From
  // Eagle on the total is 11 in epoch 0 and 12 later, measured against CountedRequired, which
  // leaves out choice duplicates.
  if (!RequiredOnly) {
    if (slot <= STAR_SLOT)
      needed = 4 - RequiredCount;
    else if (slot == LIFE_SLOT)
      needed = 7 - RequiredCount;
    else
      needed = (epoch == 0 ? 11 : 12) - CountedRequired;
  }
  // A scout ahead of the total gives a negative number, such as 7 - 8 at Life, which means nothing
  // is missing.
  return needed < 0 ? 0 : needed;
}

}  // namespace

int EagleBadgesStillNeeded() {
  int open = 0;
  const int needed = EagleBadgesNeeded(open);
  return Advancement.RulesDisabled ? 0 : needed;
}

CString EagleBadgeRuleNote(bool shortForm) {
  int open = 0;
  const int needed = EagleBadgesNeeded(open);
  if (Advancement.RulesDisabled) return shortForm ? CString() : CString("NOTE: Eagle MB rules checking has been disabled");
  // Tested after the disabled case, so the long note about disabled rules appears even when the
  // slot is full.
  if (open <= 0) return CString();
  CString note;
  // With 2 needed and 3 open the short form reads "(2 more Eagle MBs req'd)" and the long one
  // "NOTE: 2 of 3 MBs remaining must be Eagle-req'd". The plural follows needed in the first and
  // open in the second.
  if (shortForm)
    note.Format("(%d more Eagle MB%s req'd)", needed, needed == 1 ? "" : "s");
  else
    note.Format("NOTE: %d of %d MB%s remaining must be Eagle-req'd", needed, open, open == 1 ? "" : "s");
  return note;
}

void ShowRankCategories() {
  CString text;
  for (int slot = STAR_SLOT; slot <= EAGLE_SLOT; ++slot) {
    // Starts empty for each rank, so one rank's date cannot carry over into the next.
    CString estimate;
    EstimateRankDate(slot, estimate);
    text.AppendFormat(slot == STAR_SLOT   ? "Star Category:\t%s     %s"
                      : slot == LIFE_SLOT ? "\nLife Category:\t%s     %s"
                                          : "\nEagle Category:\t%s     %s",
                      CDate.Display(estimate, false, 0), RankCategory(slot, estimate));
  }
  Message(text, "Current Rank Categories");
}

bool CheckBadgeUnused(int badge, bool showMessage) {
  int map[201];
  BuildBadgeSlotMap(map);
  // A number outside 1 to 200 has no place in the map and is reported as unused.
  const int slot = badge > 0 && badge <= 200 ? map[badge] : 0;
  if (slot == 0) return true;
  if (showMessage)
    FormatMessageA("%s has already been used for %s.", "Info", AdvancementDefinitions().BadgeName[badge],
                   AdvancementDefinitions().RankName[slot]);
  return false;
}

bool CheckRequiredBadgeChoice(int badge, int epoch) {
  if (!IsRequiredCandidate(badge, epoch)) {
    Message("Next badge must be Eagle required.", "Info");
    return false;
  }
  // Only Eagle refuses a second badge from the same choice; other slots accept any candidate.
  if (CurrentRankSlot != EAGLE_SLOT) return true;
  // Badge 14 belongs to the swimming choice in epoch 2 and to the fitness choice before it. In
  // epoch 2, with 39 filling the swimming choice, 61 is refused.
  const bool conflict = ((badge == 6 || badge == 9) && EmergencyGroupBadge) ||
                        (epoch == 2 && (badge == 14 || badge == 39 || badge == 61) && SwimmingGroupBadge) ||
                        (epoch <= 1 && (badge == 10 || badge == 13 || badge == 14) && FitnessGroupBadge);
  if (!conflict) return true;
  Message("Cannot be counted as Eagle req'd.  Scout has already completed a badge from this category.", "Info");
  return false;
}

// The list keeps its first visible entry across the refill.
void FillBadgeList(CListBox& list, bool omitPlaced) {
  // Read before the refill, which empties the list.
  const int top = list.GetTopIndex();
  FillBadges(list, omitPlaced);
  if (top > 0) list.SetTopIndex(top);
}

void FillBadgeList(CComboBox& list, bool omitPlaced) { FillBadges(list, omitPlaced); }

// True means the badge should not be added: without ask because its name ends in '#', with ask
// because the user also declined.
bool IsOutdatedBadge(int badge, bool ask) {
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) return false;
  const char* name = AdvancementDefinitions().BadgeName[badge];
  const size_t length = strnlen(name, sizeof AdvancementDefinitions().BadgeName[badge]);
  if (length == 0 || name[length - 1] != '#') return false;
  if (!ask) return true;
  return !YesNo("Outdated Badge - Add anyway?", "Outdated Merit Badge", true);
}
