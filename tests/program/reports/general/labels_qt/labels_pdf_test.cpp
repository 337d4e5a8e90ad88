// Scout mailing labels printed into a PDF file, read back as a reader sees
// them: three labels across the first row of the sheet.
#include <gtest/gtest.h>

#include <string>

#include "program/records/record_text.h"
#include "program/reports/general/rep_scout_labels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class LabelsPdf : public ReportUnitTest {};

TEST_F(LabelsPdf, PrintedToPdfTheLabelsStandSideBySide) {
  ParentData.Reset();
  CopyText(ParentData.HomeAddress.Line1, "1 Elm St");
  CopyText(ParentData.HomeAddress.City, "Oldtown");
  ASSERT_TRUE(ParentData.Write(0));
  for (int slot : {int{kNew}, int{kScout}, int{kStar}}) {
    ASSERT_TRUE(ScoutData.Read(slot));
    ScoutData.FamilyRecord = 0;
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  Preferences.ScoutLabels = {};
  CRepScoutLabels dialog(nullptr);
  report_test::AcceptLabelStart();
  ASSERT_TRUE(dialog.BuildReport());  // headless: the label start dialog is answered
  UseQtWindows();

  const std::string page = PrintedReportText("Scout Labels");
  ASSERT_FALSE(page.empty());
  const size_t names = page.find("Ben Adams");
  ASSERT_NE(names, std::string::npos) << page;
  const std::string firstRow = page.substr(names, page.find('\n', names) - names);
  EXPECT_NE(firstRow.find("Carl Baker"), std::string::npos) << page;
  EXPECT_NE(firstRow.find("Dan Clark"), std::string::npos) << page;
  EXPECT_NE(page.find("1 Elm St"), std::string::npos) << page;
}

}  // namespace
