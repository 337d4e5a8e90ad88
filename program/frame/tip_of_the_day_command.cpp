// Help > Tip Of The Day..., also posted by the start-up while the preferences
// ask for tips at start: the library's tips dialog on the built-in tips,
// starting where the user stopped last time.
#include "program/frame/tip_of_the_day_command.h"

#include "library/foundation/tip_of_the_day.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "platform/afxwin.h"
#include "program/shared/frame_ids.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kTipLines = 10;

// Every tip but the last ("the tips start over") under its title.
bool BuildTipsReport() {
  CTipOfTheDay tips;
  if (!LoadTips(tips) || !BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Tips of the Day");
  StartPage(0, true);
  char lines[kTipLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kTipLines][REPORT_LINE_CODES] = {};
  for (int tip = 0; tip + 1 < tips.m_nTipCount; ++tip) {
    CopyText(Header.Group, tips.m_Titles[tip]);
    PrintGroup();
    int count = 0;
    BuildParagraph(kTipLines, count, tips.m_Texts[tip], lines, codes, "", 0, 0, false, 0);
    BuildReportLines(lines, codes, count, true);
    BlankLine(1);
  }
  return EndReport(true);
}

}  // namespace

void PrintTips() {
  if (BuildTipsReport()) ShowReport(ID_PRINT_TIPS, true);
}

void ShowTipOfTheDay() {
  CTipOfTheDay tips(9, true, true, "Times New Roman", "Arial", nullptr);
  if (!LoadTips(tips)) return;
  tips.m_nCurrentTip = Preferences.NextTip;
  tips.m_bStartup = Preferences.ShowTips ? 1 : 0;
  tips.DoModal();
  // Both reach the preferences file at shut-down or with the Preferences sheet.
  Preferences.ShowTips = tips.m_bStartup ? 1 : 0;
  Preferences.NextTip = tips.m_nCurrentTip;
  if (tips.m_bPrintRequested) PrintTips();
}
