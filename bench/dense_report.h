// A dense report for the output benchmarks: pages of 60 lines, each a name,
// six numbers and a rule, every page's numbers different; the page file is
// kept in the folder and saved reports go there as "dense".
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "library/foundation/globals.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

inline void WriteDenseReport(const CBenchFolder& folder, int pages) {
  folder.HoldReports();
  StartDefaultReport(1, 0, 0);
  for (int page = 0; page < pages; ++page) {
    std::memset(&Page, 0, sizeof Page);
    Page.Widest = GetPageWidth(100, true);
    for (int line = 0; line < 60; ++line) {
      std::string text = "Member " + std::to_string(page * 60 + line) + " of Troop 14";
      int i = 0;
      Page.Codes[line][i++] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 220);
      for (int column = 0; column < 6; ++column) {
        text += "\t" + std::to_string(1000 + page * 13 + line * 37 + column * 101);
        Page.Codes[line][i++] = LayoutCode(CODE_TEXT, column % 3 == 2 ? TEXT_CENTER : TEXT_RIGHT, BODY_FONT, 80);
      }
      text += "\t";
      Page.Codes[line][i++] = LayoutCode(CODE_GRAPHIC, RULE_BOTTOM, 1, 0);
      std::snprintf(Page.Text[line], REPORT_LINE_CHARS, "%s", text.c_str());
    }
    Page.Lines = Page.DataEnd = 60;
    Page.HasData = true;
    Page.BeginsSection = page == 0;
    ReportFile(1, page);
  }
  Report.WidestLine = GetPageWidth(100, true);
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.Path().c_str());
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "dense");
}
