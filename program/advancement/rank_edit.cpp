/*
 * Gives the rank, palm and badge dialogs their common steps for storing flags, accepting date
 * texts, cancelling and picking a badge, working on the scout record held in Advancement.
 */
#include "program/advancement/rank_edit.h"

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "program/advancement/rp_check_boxes.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/record_text.h"

void StoreBadgeRP(int badge, int reported, int presented) {
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) return;
  StoreRPFlags(true, reported, presented, Advancement.Badge[badge].Reported, Advancement.Badge[badge].Presented);
}

bool IsStoredDateForm(const CString& text) {
  if (text.IsEmpty()) return true;
  // A date of another length is refused here even where IsDateText accepts it.
  if (IsDateText(text)) return text.GetLength() == 8;
  for (const char* word : CDate8::Text)
    if (text == word) return true;
  return false;
}

bool CancelRecordChanges(bool changed, int scout, const std::function<void()>& save) {
  if (!changed) return true;
  if (ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
    // save decides itself whether the dialog closes, so the false below keeps the caller from
    // ending it a second time.
    save();
    return false;
  }
  // The dialog may have changed the record in memory, so reading it again drops those changes.
  Advancement.Read(scout);
  return true;
}

int ChosenUnusedBadge(CListBox& badges) {
  const int selected = badges.GetCurSel();
  if (selected < 0) {
    Message("No badge selected.", "Info");
    return 0;
  }
  const int badge = static_cast<int>(badges.GetItemData(selected));
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES || !CheckBadgeUnused(badge, true)) return 0;
  return badge;
}
