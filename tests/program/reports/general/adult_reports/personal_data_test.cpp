// Adult Personal Data over the fixture's adults: every block against the
// golden, the addressees of each adult's pages, the same adults with every
// hidden-field preference on, and the dialog's adult list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/general/rep_adult_personal_data_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_LIST = 1962, IDC_SELECT_ALL = 3451;

using AdultPersonalDataTest = AdultReportsTest;

TEST_F(AdultPersonalDataTest, EveryBlockOfTwoAdultsMatchesTheGolden) {
  ASSERT_TRUE(BuildAdultPersonalData({ADAMS, BAKER}));
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "APD");
  report_test::ExpectGoldenAt(Golden("personal_data"), report_test::Dump());
}

TEST_F(AdultPersonalDataTest, HiddenFieldsMaskEveryProtectedValue) {
  Preferences.HiddenFields = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_TRUE(BuildAdultPersonalData({ADAMS, BAKER}));
  const std::string dump = report_test::Dump();
  // What the pages print; the member line names the saved and mailed files only.
  std::string printed;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);)
    if (line.find("  member:") != 0) printed += line + "\n";
  for (const char* shown : {"123-45-6789", "D1234567", "555-1212", "555-3000", "pat@example.org", "Bee sting",
                            "lower bunk", "Drives the trailer", "01/01/70", "Patty", "Adams, Pat", "Lee"})
    EXPECT_EQ(printed.find(shown), std::string::npos) << shown;
  report_test::ExpectGoldenAt(Golden("personal_data_hidden"), dump);
}

TEST_F(AdultPersonalDataTest, TheDialogListsTheLeadersAndBuildsTheChosenOnes) {
  std::string dump;
  ExpectDialog(CRepAdultPersonalData::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Adams,   Pat", "Baker,   Kim", "Dunn,   Max"}));
    user.Choose(IDC_ADULTS, "Non-Leaders");
    EXPECT_EQ(user.Items(IDC_LIST), std::vector<CString>{"Carter,   Lou"});
    user.Choose(IDC_ADULTS, "Adult Leaders");
    user.Click(IDC_SELECT_ALL);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepAdultPersonalData dialog(nullptr);
  dialog.DoModal();
  // Each adult's section begins with the adult's name.
  const size_t adams = dump.find("Adams"), baker = dump.find("Baker"), dunn = dump.find("Dunn");
  EXPECT_LT(adams, baker);
  EXPECT_LT(baker, dunn);
  EXPECT_NE(dunn, std::string::npos);
}

// The list names the adults as stored: the hidden-field rules are for the
// pages, not for choosing whom to print.
TEST_F(AdultPersonalDataTest, TheDialogListsStoredNamesWhileNamesAreHidden) {
  Preferences.HiddenFields = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ExpectDialog(CRepAdultPersonalData::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Adams,   Pat", "Baker,   Kim", "Dunn,   Max"}));
    user.Click(IDCANCEL);
  });
  CRepAdultPersonalData dialog(nullptr);
  dialog.DoModal();
}

TEST_F(AdultPersonalDataTest, NoAdultChosenSaysSoAndBuildsNothing) {
  ExpectDialog(CRepAdultPersonalData::IDD, [&](CHeadlessUser& user) {
    user.Choose(IDC_ADULTS, "Non-Leaders");
    user.ToggleItem(IDC_LIST, 0);  // the current adult was chosen; now none is
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepAdultPersonalData dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Adults selected."});
}

}  // namespace
