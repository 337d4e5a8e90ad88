// The two-page report that saved-report tests write in every format.
#pragma once
#include <cstdio>

#include "library/reporting/report_units.h"
#include "tests/library/reporting/drawing/report_pages_test.h"

namespace saved_sample {

using drawing_test::AddLine;

inline constexpr const char* kTricky = "<b>{\\x}&";

// Two pages: title, column headers, then members with a right-aligned count;
// the second page repeats the headings.
inline void WriteTwoPageSample() {
  report_test::StartShortReport();
  std::snprintf(Report.Name, sizeof Report.Name, "Troop Roster");
  std::snprintf(Report.ProductName, sizeof Report.ProductName, "Quorvane");
  std::snprintf(Report.DocumentTitle, sizeof Report.DocumentTitle, "Troop Roster");
  const char* members[2][2] = {{"Adams, Ann", kTricky}, {"Zo\xEB Baker", "Carter, Cal"}};
  for (int page = 0; page < 2; ++page) {
    drawing_test::NewPage();
    AddLine({{"Troop Roster", LayoutCode(CODE_TEXT, TEXT_CENTER, TITLE_FONT, GetPageWidth(100, true))}});
    AddLine({{"Member", LayoutCode(CODE_TEXT, TEXT_LEFT, COLUMN_FONT, 200)},
             {"Nights", LayoutCode(CODE_TEXT, TEXT_RIGHT, COLUMN_FONT, 80)}});
    Page.FirstData = 2;
    Page.BeginsSection = page == 0;
    for (int m = 0; m < 2; ++m) {
      char nights[8];
      std::snprintf(nights, sizeof nights, "%d", 42 + page * 10 + m);
      AddLine({{members[page][m], LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 200)},
               {nights, LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 80)}});
    }
    drawing_test::WritePage(page);
  }
  Report.WidestLine = GetPageWidth(100, true);
}

}  // namespace saved_sample
