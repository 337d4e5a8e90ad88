// Help > Tip Of The Day..., also posted by the start-up while the preferences
// ask for tips at start: the library's tips dialog on the built-in tips,
// starting where the user stopped last time.
#include "program/frame/tip_of_the_day_command.h"

#include "library/foundation/tip_of_the_day.h"
#include "program/frame/command_registry.h"
#include "program/records/preferences.h"

void ShowTipOfTheDay() {
  CTipOfTheDay tips(9, true, true, "Times New Roman", "Arial", nullptr);
  if (!LoadTips(tips)) return;
  tips.m_nCurrentTip = Preferences.NextTip;
  tips.m_bStartup = Preferences.ShowTips ? 1 : 0;
  tips.DoModal();
  // Both reach the preferences file at shut-down or with the Preferences sheet.
  Preferences.ShowTips = tips.m_bStartup ? 1 : 0;
  Preferences.NextTip = tips.m_nCurrentTip;
  if (tips.m_bPrintRequested) ShowNotAvailable("Print all 'Tips of the Day'");
}
