/*
 * Prints the named POC categories of the user list as centred lines on one report, each followed
 * by a blank line.
 */
#include "program/reports/members/poc_categories_report.h"

#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/report_start.h"

bool BuildPOCCategoriesReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "POC Categories");
  Header.TitleBlanks = 2;
  StartPage(0, true);
  char line[1][REPORT_LINE_CHARS] = {};
  int32_t codes[1][REPORT_LINE_CODES] = {};
  for (const auto& category : UserList.POCCategory) {
    CString name = FieldText(category);
    // Trim changes name itself, so outer blanks are not printed and a name of blanks alone is
    // skipped.
    if (name.Trim().IsEmpty()) continue;
    CopyText(line[0], name);
    codes[0][0] = LayoutCode(CODE_TEXT, TEXT_CENTER, BODY_FONT, GetPageWidth(100, true));
    BuildReportLines(line, codes, 1, true);
    BlankLine(1);
  }
  return EndReport(true);
}
