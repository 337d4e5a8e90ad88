// Adults having or needing an award or a course over the fixture's adults:
// the search key and date rules as a table, the "#" of the newest
// completion against a golden, and the contact step reaching exactly the
// adults of the last report with the user's filter back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless.h"
#include "program/communication/send_email_dlg.h"
#include "program/records/member_filters.h"
#include "program/reports/general/rep_adult_awards_training_dlg.h"
#include "program/reports/general/rep_adult_labels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_NEEDING_COURSE = 3247, IDC_ITEMS = 1962, IDC_OTHER = 2161, IDC_RETRAINING = 2488,
               IDC_CUT_OFF = 3248, IDC_CONTACT = 1378, IDC_LABELS = 1380, IDC_CREDITED = 1420;

class AdultAwardsTrainingTest : public AdultReportsTest {
 protected:
  void SetUp() override {
    AdultReportsTest::SetUp();
    AdultFilter.Select(0);  // "Adult Leaders": Adams, Baker, Dunn
  }

  // The initials of the adults listed, in index order; "-" when none.
  static std::string Listed(const ADULT_AWARDS_CHOICES& choices, unsigned char (&flags)[ADULT_SLOTS]) {
    if (!BuildAdultAwardsTraining(choices, flags)) return "-";
    const std::string dump = report_test::Dump();
    std::string initials;
    for (const char* name : {"Adams, Pat", "Baker, Kim", "Carter, Lou", "Dunn, Max"})
      if (dump.find(std::string("\"") + name + "\"") != std::string::npos) initials += name[0];
    return initials;
  }
};

TEST_F(AdultAwardsTrainingTest, KeysAndDateRulesFindTheAdults) {
  const CString a01Text = UserList.GetTrainingNameAt(UserList.FindTraining("A01"), true, false);
  const CString a01ByCode = UserList.GetTrainingNameAt(UserList.FindTraining("A01"), true, true);
  const struct {
    int type;
    CString item;
    int dateRule;
    const char* credited;
    bool retraining;
    const char* cutOff;
    const char* listed;
  } cases[] = {
      {ADULT_HAVING_COURSE, "A01", CREDITED_AFTER, "", false, "", "AB"},  // bare code, empty date: all
      {ADULT_HAVING_COURSE, "a01", CREDITED_AFTER, "", false, "", "AB"},  // codes without regard to case
      {ADULT_HAVING_COURSE, a01Text, CREDITED_AFTER, "", false, "", "AB"},
      {ADULT_HAVING_COURSE, a01ByCode, CREDITED_AFTER, "", false, "", "AB"},
      {ADULT_HAVING_COURSE, "A01", CREDITED_AFTER, "20190301", false, "", "AB"},  // on the day counts
      {ADULT_HAVING_COURSE, "A01", CREDITED_AFTER, "20190302", false, "", "B"},
      {ADULT_HAVING_COURSE, "A01", CREDITED_ON, "20220101", false, "", "B"},
      {ADULT_HAVING_COURSE, "A01", CREDITED_ON, "20220102", false, "", "-"},
      {ADULT_NEEDING_COURSE, "A01", -1, "", false, "", "D"},
      // Baker took Y01 before the cut-off and again after it: the latest decides.
      {ADULT_NEEDING_COURSE, "Y01", -1, "", true, "20210101", "AD"},
      {ADULT_NEEDING_COURSE, "Y01", -1, "", true, "20240101", "ABD"},
      {ADULT_NEEDING_COURSE, "Y01", -1, "", false, "", "D"},
      {ADULT_HAVING_AWARD, "silver beaver", -1, "", false, "", "A"},
      {ADULT_NEEDING_AWARD, "Silver Beaver", -1, "", false, "", "BD"},
  };
  for (const auto& c : cases) {
    ADULT_AWARDS_CHOICES choices;
    choices.type = c.type;
    choices.item = c.item;
    choices.dateRule = c.dateRule;
    choices.credited = c.credited;
    choices.retraining = c.retraining;
    choices.cutOff = c.cutOff;
    unsigned char flags[ADULT_SLOTS];
    std::memset(flags, 7, sizeof flags);
    if (std::strcmp(c.listed, "-") == 0) QueueMessageBoxAnswer(IDOK);  // "No data qualifies for this report."
    const std::string listed = Listed(choices, flags);
    EXPECT_EQ(listed, c.listed) << c.item.GetString() << " type " << c.type << " " << c.credited << c.cutOff;
    if (listed == "-") continue;
    const bool needing = c.type >= ADULT_NEEDING_AWARD;
    for (int slot : {ADAMS, BAKER, DUNN}) {
      const bool shown = listed.find("ABCD"[slot]) != std::string::npos;
      EXPECT_EQ(flags[slot], needing && shown ? 1 : 0) << c.item.GetString() << " slot " << slot;
    }
    EXPECT_EQ(flags[CARTER], 0);
  }
}

// Baker's Y01 of 2020 has expired, his renewal of 2023 has not: no "#";
// Adams's only one has. The columns, positions and legend as laid out.
TEST_F(AdultAwardsTrainingTest, TheMarkFollowsTheNewestCompletion) {
  ADULT_AWARDS_CHOICES choices;
  choices.type = ADULT_HAVING_COURSE;
  choices.item = "Y01";
  choices.dateRule = CREDITED_AFTER;
  unsigned char flags[ADULT_SLOTS];
  ASSERT_TRUE(BuildAdultAwardsTraining(choices, flags));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("\"01/01/18#\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"01/01/23\""), std::string::npos) << dump;
  EXPECT_STREQ(::Report.Legend, "( # Training Course Expired )");
  report_test::ExpectGoldenAt(Golden("awards_having_course"), dump);
}

TEST_F(AdultAwardsTrainingTest, NeedingWithRetrainingShowsTheCutOffAndPositionDates) {
  ADULT_AWARDS_CHOICES choices;
  choices.type = ADULT_NEEDING_COURSE;
  choices.item = "Y01";
  choices.retraining = true;
  choices.cutOff = "20210101";
  unsigned char flags[ADULT_SLOTS];
  ASSERT_TRUE(BuildAdultAwardsTraining(choices, flags));
  EXPECT_STREQ(Header.Subtitle, "Y01 (includes training before 01/01/21)");
  report_test::ExpectGoldenAt(Golden("awards_needing_retraining"), report_test::Dump());
}

// A second report while the dialog stays open: its contact reaches only its
// own adults, through e-mail and then labels, and the user's filter (here
// "Adult Leaders") is the filter again after each.
TEST_F(AdultAwardsTrainingTest, ContactReachesExactlyTheAdultsOfTheLastReport) {
  ExpectDialog(CRepAdultAwardsTraining::IDD, [&](CHeadlessUser& user) {
    const CAdultFilter users = AdultFilter;
    user.Click(IDC_NEEDING_COURSE);
    EXPECT_FALSE(user.IsEnabled(IDC_CREDITED));
    user.Type(IDC_OTHER, "Y01");
    user.Click(IDC_RETRAINING);
    user.Type(IDC_CUT_OFF, "01/01/21");
    user.Click(IDC_CONTACT);
    ExpectReportViewer([] {});
    ExpectDialog(CSendEmailDlg::IDD, [](CHeadlessUser& email) {
      EXPECT_EQ(email.Text(CSendEmailDlg::IDC_SUBJECT), "BSA Training - Y01");
      EXPECT_TRUE(AdultFilter.Passes(ADAMS, false));
      EXPECT_FALSE(AdultFilter.Passes(BAKER, false));
      EXPECT_FALSE(AdultFilter.Passes(CARTER, false));
      EXPECT_TRUE(AdultFilter.Passes(DUNN, false));
      EXPECT_STREQ(AdultFilter.GroupNames, "TempAdultNeedingTraining");
      email.Click(IDCANCEL);
    });
    user.Click(IDOK);
    EXPECT_EQ(std::memcmp(&AdultFilter, &users, sizeof users), 0);

    user.Type(IDC_OTHER, "");
    user.Click(IDC_RETRAINING);
    const CString a01 = UserList.GetTrainingNameAt(UserList.FindTraining("A01"), true, false);
    user.Choose(IDC_ITEMS, a01);
    user.Click(IDC_LABELS);
    ExpectReportViewer([] {});
    ExpectDialog(CRepAdultLabels::IDD, [](CHeadlessUser& labels) {
      for (int slot : {ADAMS, BAKER, CARTER}) EXPECT_FALSE(AdultFilter.Passes(slot, false)) << slot;
      EXPECT_TRUE(AdultFilter.Passes(DUNN, false));
      labels.Click(IDCANCEL);
    });
    user.Click(IDOK);
    EXPECT_EQ(std::memcmp(&AdultFilter, &users, sizeof users), 0);
    user.Click(IDCANCEL);
  });
  CRepAdultAwardsTraining dialog(nullptr);
  dialog.DoModal();
}

// A course that runs out sets the cut-off two years back from today; only
// the needing-a-course type offers retraining and contact.
TEST_F(AdultAwardsTrainingTest, RetrainingTakesTheCoursesDefaultCutOff) {
  ExpectDialog(CRepAdultAwardsTraining::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(3461));  // "Sort by code" only for courses
    EXPECT_FALSE(user.IsEnabled(IDC_RETRAINING));
    user.Click(IDC_NEEDING_COURSE);
    EXPECT_TRUE(user.IsVisible(3461));
    EXPECT_FALSE(user.IsEnabled(IDC_CUT_OFF));
    user.Click(IDC_RETRAINING);
    user.Choose(IDC_ITEMS, UserList.GetTrainingNameAt(UserList.FindTraining("Y01"), true, false));
    EXPECT_EQ(user.Text(IDC_CUT_OFF), "11/14/21");
    EXPECT_FALSE(user.IsEnabled(IDC_LABELS));
    user.Click(IDC_CONTACT);
    EXPECT_EQ(user.Checked(1379), BST_CHECKED);  // e-mail first
    user.Click(1728);  // back to having an award: every course choice cleared
    EXPECT_EQ(user.Checked(IDC_RETRAINING), BST_UNCHECKED);
    EXPECT_EQ(user.Text(IDC_CUT_OFF), "");
    EXPECT_EQ(user.Checked(IDC_CONTACT), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepAdultAwardsTraining dialog(nullptr);
  dialog.DoModal();
}

TEST_F(AdultAwardsTrainingTest, NothingChosenAndAMissingDateAreRefused) {
  ExpectDialog(CRepAdultAwardsTraining::IDD, [&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(3246);  // having a course
    user.Click(1422);  // credited on, no date
    user.Type(IDC_OTHER, "A01");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepAdultAwardsTraining dialog(nullptr);
  dialog.DoModal();
  const auto& boxes = RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "No Award selected.");
  EXPECT_NE(boxes[1].text.Find("Date"), -1) << boxes[1].text.GetString();
}

}  // namespace
