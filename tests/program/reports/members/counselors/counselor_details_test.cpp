// The Detailed Listing, the personal data forms and the training status as
// page dumps, the badge columns and the training selection as tables, and
// the dialogs' member lists and date check.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/user_list.h"
#include "program/reports/members/counselor_details.h"
#include "program/reports/members/rep_counselor_dlgs.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/members/counselors/counselor_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

std::string DetailGolden(const char* name) {
  return std::string("tests/program/reports/members/counselors/goldens/") + name + ".txt";
}

// Checks the layout arithmetic alone, without building a report. Badges fill one column downwards
// before the next begins, so the rows are the count divided by four, rounded up, and a cell holds
// slot column * rows + row, or -1 once that reaches the count. Five badges give 2 rows, and the
// first row reads 0, 2, 4 and -1, since 3 * 2 + 0 = 6 is past the end.
TEST(CounselorBadgeColumns, BadgesReadDownFourColumns) {
  struct Case {
    int badges, rows;
    std::vector<int> firstRow;
  };
  const Case cases[] = {
      {1, 1, {0, -1, -1, -1}}, {4, 1, {0, 1, 2, 3}}, {5, 2, {0, 2, 4, -1}},
      {9, 3, {0, 3, 6, -1}},   {136, 34, {0, 34, 68, 102}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BadgeRows(c.badges), c.rows) << c.badges;
    std::vector<int> row;
    for (int column = 0; column < 4; ++column) row.push_back(BadgeSlotAt(c.badges, 0, column));
    EXPECT_EQ(row, c.firstRow) << c.badges;
  }
  // Nine badges: the last row holds the third, sixth and ninth.
  EXPECT_EQ(BadgeSlotAt(9, 2, 2), 8);
  EXPECT_EQ(BadgeSlotAt(9, 2, 3), -1);
}

class CounselorDetailsTest : public CounselorReportTest {};

// The script only looks at the controls, so the report rests on the choices the dialog opens with.
// Jones is inactive, which leaves Adler, Irving and Kent for the legend's count of 3.
TEST_F(CounselorDetailsTest, TheDetailedListingOfTheActiveCounselors) {
  // Adler's Bird Study, behind an empty first slot, is listed too.
  const std::string dump = RunReportDialog<CRepCounselorsDetailedListing>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), "Active Counselors");
    EXPECT_EQ(user.Checked(IDC_DATES), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_REMARKS), BST_CHECKED);
  });
  report_test::ExpectGoldenAt(DetailGolden("detailed"), dump);
  EXPECT_STREQ(Report.Legend, "( 3 Counselors )");
  // Finding the badge right after the row's blank lead cell shows that Adler's empty slot 0 takes
  // up no cell of its own.
  EXPECT_NE(dump.find("left f0 2col \"\" | left f0 22col \"Bird Study\""), std::string::npos) << dump;
}

TEST_F(CounselorDetailsTest, HiddenPhonesAndEmailPrintAsStarsAndOneCounselorIsSingular) {
  Preferences.HiddenFields.HidePhones = 1;
  Preferences.HiddenFields.HideEmail = 1;
  const std::string dump = RunReportDialog<CRepCounselorsDetailedListing>([](CHeadlessUser& user) {
    user.Choose(IDC_COUNSELORS, " All Counselors");
    // Both boxes start checked, so one click each turns dates and remarks off, and Setting is
    // expected to be 0 below.
    user.Click(IDC_DATES);
    user.Click(IDC_REMARKS);
  });
  report_test::ExpectGoldenAt(DetailGolden("detailed_hidden"), dump);
  EXPECT_EQ(dump.find("example.org"), std::string::npos);
  EXPECT_EQ(Preferences.CounselorsDetailed.Setting, 0);

  RunReportDialog<CRepCounselorsDetailedListing>(
      [](CHeadlessUser& user) { user.Choose(IDC_COUNSELORS, "Inactive Counselors"); });
  EXPECT_STREQ(Report.Legend, "( 1 Counselor )");
}

TEST_F(CounselorDetailsTest, ACounselorOfEveryBadgeTakesThirtyFourRows) {
  RecordImage all = Counselor("Lee", "Long", {});
  // Badge numbers start at 1, as 0 marks an empty slot. Each slot takes 4 bytes, so slot k lies 4
  // * k bytes in and holds badge k + 1.
  for (int k = 0; k < MBC_BADGES; ++k) all.Int(kMBCBadges + 4 * k, k + 1);
  // Record slot 4 is the first after the fixture's four (0 to 3), so Long joins them instead of
  // replacing one.
  PutMBC(all, 4, "Long", "Lee");
  const std::string dump = RunReportDialog<CRepCounselorsDetailedListing>([](CHeadlessUser& user) {
    user.Choose(IDC_COUNSELORS, " All Counselors");
    user.Click(IDC_DATES);
    user.Click(IDC_REMARKS);
  });
  report_test::ExpectGoldenAt(DetailGolden("detailed_all_badges"), dump);
  // Matches the blank lead cell together with the first badge column, hence once per badge row
  // whatever the other columns hold. Irving's nine badges make 3 rows, and Adler, Jones and Kent
  // have one each, so the sum is 40.
  const std::regex badgeRow("left f0 2col \"\" \\| left f0 22col \"[^\"]+\"");
  EXPECT_EQ(std::distance(std::sregex_iterator(dump.begin(), dump.end(), badgeRow), std::sregex_iterator()),
            34 + 1 + 3 + 1 + 1);  // Long's rows, Adler's, Irving's, Jones's, Kent's
}

TEST_F(CounselorDetailsTest, PersonalDataFormsOnePagePerChosenCounselor) {
  const std::string dump = RunReportDialog<CRepMBCPersonalData>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), "Active Counselors");
    // The lines follow the index positions (Adler 1, Irving 2, Kent 4), not the record slots,
    // where Irving comes first.
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Adler,   Amy", "Irving,   Ida", "Kent,   Ken"}));
    user.Click(IDC_SELECT_ALL);
  });
  report_test::ExpectGoldenAt(DetailGolden("personal_data"), dump);
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "MBCPD");
}

TEST_F(CounselorDetailsTest, PersonalDataNeedsAChosenCounselor) {
  ExpectDialog(CRepMBCPersonalData::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_COUNSELORS, "Inactive Counselors");
    EXPECT_EQ(user.Items(IDC_LIST), std::vector<CString>{"Jones,   Jay"});
    user.ToggleItem(IDC_LIST, 0);  // the only line was chosen
    // The answer is set before the click because OK raises the message box. The refusal leaves the
    // dialog open, so the script has to cancel it.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepMBCPersonalData dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No MBCs selected."});
}

TEST_F(CounselorDetailsTest, TrainingStatusMarksYouthProtectionBeforeTheCutoff) {
  // Youth protection stays valid two years: the cut-off is 06/01/2022.
  const int course = UserList.FindTraining("Y01");
  ASSERT_GE(course, 0);
  // Set before the dialog opens, since the date it offers is counted back from this validity.
  UserList.TrainingYears[course] = 2;
  const std::string dump = RunReportDialog<CRepCounselorTrainingStatus>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), " All Counselors");
    EXPECT_FALSE(user.IsEnabled(IDC_DATE));
    user.Click(IDC_RETRAINING);
    EXPECT_TRUE(user.IsEnabled(IDC_DATE));
    EXPECT_EQ(user.Text(IDC_DATE), "06/01/22");
    // One day later than the date offered, which puts Irving's 06/01/22 just before the cut-off,
    // so the page carries a mark.
    user.Type(IDC_DATE, "06/02/22");
    user.Click(IDC_EMAIL);
  });
  report_test::ExpectGoldenAt(DetailGolden("training"), dump);
  EXPECT_STREQ(Report.Legend, "( # Training prior to 06/02/22 )");
}

// Calls the builder directly, once per case. A counselor is listed when the youth protection date
// is missing or, with retraining on, lies strictly before the cut-off; fullyTrained adds everyone
// else. Irving's 20220601 is left out at cut-off 20220601 and listed at 20220602.
TEST_F(CounselorDetailsTest, TrainingStatusListsOnlyWhoLacksTraining) {
  struct Case {
    int fullyTrained, retraining;
    const char* cutoff;
    std::vector<const char*> listed;
  };
  // Irving's youth protection is of 06/01/2022, Adler's of 03/01/2024;
  // Jones has no dates, Kent no youth protection.
  const Case cases[] = {
      {0, 0, "", {"Jones", "Kent"}},
      {0, 1, "20220601", {"Jones", "Kent"}},  // equal to the cut-off: not due
      {0, 1, "20220602", {"Irving", "Jones", "Kent"}},
      {1, 0, "", {"Adler", "Irving", "Jones", "Kent"}},
  };
  for (const Case& c : cases) {
    COUNSELOR_TRAINING_CHOICES choices;
    choices.fullyTrained = c.fullyTrained;
    choices.retraining = c.retraining;
    choices.cutoff = c.cutoff;
    ASSERT_TRUE(BuildCounselorTrainingReport(choices));
    const std::string dump = report_test::Dump();
    for (const char* name : {"Adler", "Irving", "Jones", "Kent"}) {
      const bool expected = std::find(c.listed.begin(), c.listed.end(), std::string(name)) != c.listed.end();
      EXPECT_EQ(dump.find(name) != std::string::npos, expected) << name << " cut-off " << c.cutoff;
    }
    // Only Irving's youth protection lies before the later cut-off.
    const bool marked = c.cutoff == std::string("20220602");
    // The first check rules out a mark anywhere in the other cases; the second ties the mark to
    // Irving's date.
    EXPECT_EQ(dump.find("#\"") != std::string::npos, marked) << c.cutoff;
    EXPECT_EQ(dump.find("06/01/22#\"") != std::string::npos, marked) << c.cutoff;
  }
}

// With a validity of 0 years there is nothing to count back from, so the date field stays empty.
// OK then raises the message, keeps the dialog open and moves the focus to the date.
TEST_F(CounselorDetailsTest, RetrainingWithoutACourseValidityNeedsATypedDate) {
  const int course = UserList.FindTraining("Y01");
  ASSERT_GE(course, 0);
  UserList.TrainingYears[course] = 0;
  ExpectDialog(CRepCounselorTrainingStatus::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_RETRAINING);
    EXPECT_EQ(user.Text(IDC_DATE), "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.FocusId(), IDC_DATE);
    user.Click(IDC_RETRAINING);
    EXPECT_FALSE(user.IsEnabled(IDC_DATE));
    user.Click(IDCANCEL);
  });
  CRepCounselorTrainingStatus dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Date required"});
  EXPECT_EQ(Preferences.CounselorTraining.YPTRetraining, 0);
}

}  // namespace
