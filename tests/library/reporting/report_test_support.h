// Shared by the report engine's tests: a report on short pages with the
// built-in fonts, builders' line arrays, and golden page dumps.
//
// Goldens live in <subject>/goldens/<name>.txt beside each runner's tests,
// as qv_pagedump prints the page file. When a change of the layout (or of
// text measurement) is intended, rewrite them with
//   QV_UPDATE_GOLDENS=1 build/tests/library_reporting_<subject>_tests
// and read the difference before committing it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "library/foundation/globals.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "tests/support/test_support.h"
#include "tools/page_dump/page_dump.h"

namespace report_test {

// A label report more than one label across asks where on the sheet to
// start: the first label.
inline void AcceptLabelStart() {
  ExpectDialog(16046, [](CHeadlessUser& user) { user.Click(IDOK); });
}

// Call StartPage after setting the headings, as builders do.
// Pages 3.8 inches high: 17 body lines of 17 units fit in the 300 units
// left inside the margins, so goldens stay short.
constexpr int kShortPage = 380;

inline void StartShortReport(bool numberPages = true) {
  SetTestClock(1700000000);  // 11/14/23 in the tests' time zone
  FileDir[0][0] = 0;
  ASSERT_TRUE(StartDefaultReport(0, 0, 0));
  Report.PageHeight = kShortPage;
  Report.NumberPages = numberPages;
}

// A builder's arrays, as report builders keep them.
struct Lines {
  char text[REPORT_PAGE_LINES][REPORT_LINE_CHARS] = {};
  int32_t codes[REPORT_PAGE_LINES][REPORT_LINE_CODES] = {};
  int count = 0;

  Lines& Add(const char* line, std::initializer_list<int32_t> fieldCodes) {
    std::snprintf(text[count], REPORT_LINE_CHARS, "%s", line);
    int i = 0;
    for (int32_t c : fieldCodes) codes[count][i++] = c;
    ++count;
    return *this;
  }
  // One body line: a name and a right-aligned number.
  Lines& Body(int n) {
    char line[64];
    std::snprintf(line, sizeof line, "Member %d\t%d", n, n * 10);
    return Add(line, {LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 400), LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 320)});
  }
  int Build(bool data = true) {
    const int added = BuildReportLines(text, codes, count, data);
    count = 0;
    return added;
  }
};

inline void AddBodyLines(int from, int to) {
  for (int n = from; n <= to; ++n) Lines().Body(n).Build();
}

inline std::string Dump() { return DumpPageFile(Report.FilePath); }

// A golden dump at a path from the source folder (report tests outside the
// engine's keep theirs beside them).
inline void ExpectGoldenAt(const std::string& sourcePath, const std::string& dump) {
  const std::string path = std::string(QV_SOURCE_DIR) + "/" + sourcePath;
  if (std::getenv("QV_UPDATE_GOLDENS")) {
    ASSERT_TRUE(WriteBytes(path.c_str(), dump)) << path;
    return;
  }
  EXPECT_EQ(dump, ReadBytes(path.c_str())) << "golden " << path << " (QV_UPDATE_GOLDENS=1 rewrites it)";
}

inline void ExpectGolden(const char* name, const std::string& dump, const char* subject = "composition") {
  ExpectGoldenAt(std::string("tests/library/reporting/") + subject + "/goldens/" + name + ".txt", dump);
}

}  // namespace report_test
