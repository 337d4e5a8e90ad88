// Beside its dialog rather than in the rules engine, which the converter
// links without any dialog.
#include "program/advancement/badge_completion.h"

#include "library/foundation/get_date_dlg.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"

bool AskBadgeCompletion(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk) {
  if (IsOutdatedBadge(badge, true)) return false;
  if (!Preferences.PromptForCounselor) {
    if (date[0] && !alwaysAsk) return true;
    const char* name = badge > 0 && badge < CAdvancementDefinitions::BADGES ? AdvancementDefinitions.BadgeName[badge] : "";
    return GetDate(date, name, "", true);
  }
  CMeritBadgeDetailsDlg dlg(badge, date, counselorName, counselorID);
  return dlg.DoModal() == IDOK;
}
