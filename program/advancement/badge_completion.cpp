// Beside its dialog rather than in the rules engine, which the converter
// links without any dialog.
#include "program/advancement/badge_completion.h"

#include "library/foundation/get_date_dlg.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

// The question about a discontinued badge comes first, so a user who declines there is never asked
// for a date or counselor.
bool AskBadgeCompletion(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk) {
  if (IsOutdatedBadge(badge, true)) return false;
  return AskCompletionDetails(badge, date, counselorName, counselorID, alwaysAsk);
}

bool AskCompletionDetails(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk) {
  if (!Preferences.PromptForCounselor) {
    // A date the caller already holds is accepted without a prompt unless alwaysAsk is set; the
    // counselor buffers stay untouched on this path.
    if (date[0] && !alwaysAsk) return true;
    // A number outside 1 to BADGES - 1 gives an empty title instead of reading past the name
    // table.
    const char* name = badge > 0 && badge < CAdvancementDefinitions::BADGES ? AdvancementDefinitions().BadgeName[badge] : "";
    return GetDate(date, name, "", true);
  }
  CMeritBadgeDetailsDlg dlg(badge, date, counselorName, counselorID);
  return dlg.DoModal() == IDOK;
}

REDATE_RESULT RedateBadge(int position, int stashSlot, int placeSlot, bool rankContext, int scout,
                          const std::function<void()>& storeEdits) {
  const int badge = Advancement.BadgeNumber[position];
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) return REDATE_CANCELLED;
  BADGE_STATUS& details = Advancement.Badge[badge];
  char date[9] = {};
  CopyText(date, Advancement.BadgeDate[position]);
  if (!AskBadgeCompletion(badge, date, details.Counselor, details.CounselorID, true)) return REDATE_CANCELLED;
  // Runs only once the prompt is accepted, so a cancel leaves the caller's edits out of the
  // record, and before the stash and the new placement, so both work on them.
  storeEdits();
  char saved[CAdvancementDefinitions::RANK_SLOTS][9];
  StashBoardOfReviewDates(stashSlot, saved);
  CopyText(Advancement.BadgeDate[position], date);
  AssignBadgesToRanks(0, CString(), placeSlot, 0, true);
  if (placeSlot) {
    // Maps a badge number to the slot it landed in, 0 for none. With placeSlot 5 and map[badge] 6
    // the user is told of the move; with 5 or 0 nothing is shown.
    int map[201];
    BuildBadgeSlotMap(map);
    if (map[badge] != 0 && map[badge] != placeSlot) ShowPlacementNotice(1, badge, map[badge]);
  }
  if (RestoreBoardOfReviewDates(stashSlot, saved, rankContext)) return REDATE_PLACED;
  // Reading the record back drops the edits storeEdits put in as well as the new date.
  Advancement.Read(scout);
  return REDATE_DISCARDED;
}
