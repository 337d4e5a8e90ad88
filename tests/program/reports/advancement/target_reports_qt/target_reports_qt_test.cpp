// The target reports on real windows: the Target First Class dialog names the
// skill group picked in its caption, and the Target Eagle table printed into
// a PDF file reads back with its rank heads, marks and note.
#include <gtest/gtest.h>

#include <string>

#include "platform/afxwin.h"
#include "program/reports/advancement/rep_target_eagle_dlg.h"
#include "program/reports/advancement/rep_target_first_class_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

constexpr UINT IDC_OUTDOOR = 2162, IDC_TENDERFOOT = 3216;

class TargetReportsQt : public MeritBadgesTest {
 protected:
  void SetUp() override {
    UseQtWindows();
    MeritBadgesTest::SetUp();
  }
};

CString Caption(HWND h) {
  CString text;
  CWnd::FromHandle(h)->GetWindowText(text);
  return text;
}

TEST_F(TargetReportsQt, TheCaptionNamesTheRequirementGroup) {
  CRepTargetFirstClass dialog(nullptr);
  WhenDialogShows(CRepTargetFirstClass::IDD, [](HWND h) {
    EXPECT_EQ(Caption(h), "Target First Class");
    ClickOn(h, IDC_OUTDOOR);
    EXPECT_TRUE(WaitUntil([h] { return Caption(h) == "Target First Class (Outdoor Skills Reqt's)"; })) << Caption(h);
    Screenshot(h, "target_first_class_outdoor");
    ClickOn(h, IDC_TENDERFOOT);
    EXPECT_TRUE(WaitUntil([h] { return Caption(h) == "Target First Class"; })) << Caption(h);
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(TargetReportsQt, TheTargetEagleTableCanBeRead) {
  TARGET_EAGLE_CHOICES choices;
  choices.belowFirstClass = 1;
  ASSERT_TRUE(BuildTargetEagle(choices));
  const std::string page = PrintedReportText("Target Eagle");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Target Eagle", "Star", "Life", "Eagle", "#Clark, Dan (Star)", "Evans, Fred (Eagle)",
                               "Legend:", "Months to Age 18", "#Eagle Rules Disabled )"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
