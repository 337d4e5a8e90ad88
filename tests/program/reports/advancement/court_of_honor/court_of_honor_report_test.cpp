// The Court of Honor/4403 dialog over the report unit: the list by recipient
// and by award with its marks and legend, the awards summary, the 4403 in
// three copies, the counselors' worksheet, the checks of OK and the options
// it keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/reports/advancement/rep_court_of_honor_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_COURT = 2701, IDC_OA = 2702, IDC_TRAINING = 2704, IDC_STARS = 2705, IDC_BY_AWARD = 2708,
               IDC_SUMMARY = 2709, IDC_ITEM_NUMBERS = 2710, IDC_4403 = 2711, IDC_SCOUTNET = 2712,
               IDC_PAPER_ONLY = 2713, IDC_THREE_COPIES = 2714, IDC_CARD_LABELS = 2716, IDC_WORKSHEET = 2718, IDC_MERIT_BADGES = 2719,
               IDC_NOT_PRESENTED = 2723, IDC_ADULTS = 1510, IDC_UNIT_NUMBER = 2725, IDC_START = 2726, IDC_END = 2727;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/court_of_honor/goldens/") + name + ".txt";
}

class CourtOfHonorTest : public CourtOfHonorUnitTest {
 protected:
  // Runs the dialog: choose sets the choices, then OK shows the report,
  // whose page dump is returned.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepCourtOfHonor>([&](CHeadlessUser& user) {
      user.Click(IDC_PAPER_ONLY);
      user.Type(IDC_END, "05/31/2024");
      // The labels for the official cards follow the report in a run of their own.
      if (user.Checked(IDC_CARD_LABELS)) user.Click(IDC_CARD_LABELS);
      choose(user);
      QueueMessageBoxAnswer(IDNO);  // the flags stay as they are
    });
  }
};

TEST_F(CourtOfHonorTest, ByRecipientWithSummaryAndThreeCopies) {
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_START), "01/01/24");  // the day after the last run
    EXPECT_EQ(user.Checked(IDC_COURT), 1);
    EXPECT_EQ(user.Checked(IDC_THREE_COPIES), 1);
  });
  report_test::ExpectGoldenAt(Golden("by_recipient"), dump);
}

TEST_F(CourtOfHonorTest, ByAwardWithOneCopyAndTheWorksheet) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_AWARD);
    user.Click(IDC_SUMMARY);
    EXPECT_FALSE(user.IsEnabled(IDC_ITEM_NUMBERS));
    user.Click(IDC_THREE_COPIES);
    user.Click(IDC_WORKSHEET);
  });
  report_test::ExpectGoldenAt(Golden("by_award"), dump);
}

// Order of the Arrow, training and special awards of scouts and adults, in
// the list only; then the same unit with only what is not yet presented.
TEST_F(CourtOfHonorTest, HonorsTrainingAndAdultAwardsWithoutThe4403) {
  ASSERT_TRUE(ScoutOA.Read(kScout));
  CopyText(ScoutOA.OrdealDate, "20240201");
  ASSERT_TRUE(ScoutOA.Write(kScout));
  ASSERT_TRUE(Advancement.Read(kStar));
  CopyText(Advancement.TrainingName[0], "Swim Safety");
  CopyText(Advancement.TrainingDate[0], "20240120");
  ASSERT_TRUE(Advancement.Write(kStar, CString(), true));
  ASSERT_TRUE(AdultData.Read(0));
  CopyText(AdultData.AwardName[0], "District Award of Merit");
  CopyText(AdultData.AwardDate[0], "20240305");
  CopyText(AdultData.TrainingCode[0], "Y01");
  CopyText(AdultData.TrainingDate[0], "20240110");
  ASSERT_TRUE(AdultData.Write(0));
  ASSERT_TRUE(AdultOA.Read(0));
  CopyText(AdultOA.OrdealDate, "20100101");
  CopyText(AdultOA.VigilDate, "20240401");
  ASSERT_TRUE(AdultOA.Write(0));
  const auto onlyTheList = [](CHeadlessUser& user) {
    user.Click(IDC_SUMMARY);
    user.Click(IDC_4403);
    user.Click(IDC_MERIT_BADGES);
    user.Choose(IDC_ADULTS, " All Adults");
  };
  report_test::ExpectGoldenAt(Golden("honors_training_adults"), Report(onlyTheList));
  report_test::ExpectGoldenAt(Golden("not_presented"), Report([&](CHeadlessUser& user) {
                                onlyTheList(user);
                                user.Click(IDC_NOT_PRESENTED);
                                EXPECT_FALSE(user.IsEnabled(IDC_OA));
                              }));
}

// The update pass sets the flags of exactly the awards the report listed,
// writes the records and prints nothing.
TEST_F(CourtOfHonorTest, TheUpdatePassFlagsTheListedAwards) {
  COH_CHOICES choices;
  choices.period.start = "20240101";
  choices.period.end = "20240531";
  choices.period.updatePass = true;
  COH_TABLES tables;
  ASSERT_TRUE(BuildCourtOfHonorReport(choices, tables));
  ASSERT_TRUE(Advancement.Read(kStar));
  EXPECT_EQ(Advancement.Badge[10].Reported + Advancement.Badge[10].Presented, 2);
  EXPECT_EQ(Advancement.RankReported[STAR_SLOT] + Advancement.RankPresented[STAR_SLOT], 2);  // "R"
  EXPECT_EQ(Advancement.AwardPresented[0], 1);  // Mile Swim
  EXPECT_EQ(Advancement.AwardPresented[1], 0);  // never the Arrow of Light
  ASSERT_TRUE(Advancement.Read(kPalm));
  EXPECT_EQ(Advancement.RankPresented[EAGLE_SLOT], 1);  // "P": presented now
  EXPECT_EQ(Advancement.RankReported[1] + Advancement.RankPresented[1], 1);  // presented before: untouched
  // An award from before the member joined is off the 4403 but counts as
  // reported once the run is final, so later runs do not list it again.
  ASSERT_TRUE(Advancement.Read(kAllPalms));
  EXPECT_EQ(Advancement.RankReported[EAGLE_SLOT], 1);
}

TEST_F(CourtOfHonorTest, EnablingRules) {
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_COURT);
    EXPECT_FALSE(user.IsEnabled(IDC_OA));
    EXPECT_FALSE(user.IsEnabled(IDC_BY_AWARD));
    EXPECT_EQ(user.Checked(IDC_OA), 0);
    user.Click(IDC_COURT);
    EXPECT_TRUE(user.IsEnabled(IDC_OA));
    user.Click(IDC_NOT_PRESENTED);
    EXPECT_EQ(user.Text(IDC_START), "");
    EXPECT_EQ(user.Text(IDC_END), "06/01/24");  // today
    EXPECT_FALSE(user.IsEnabled(IDC_START));
    EXPECT_FALSE(user.IsEnabled(IDC_TRAINING));
    EXPECT_EQ(user.Checked(IDC_STARS), 0);
    user.Click(IDC_MERIT_BADGES);
    EXPECT_FALSE(user.IsEnabled(IDC_WORKSHEET));
    user.Click(IDC_MERIT_BADGES);
    user.Click(IDC_4403);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTNET));
    EXPECT_FALSE(user.IsEnabled(IDC_THREE_COPIES));
    EXPECT_FALSE(user.IsEnabled(IDC_WORKSHEET));
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
}

TEST_F(CourtOfHonorTest, AnArchiveIsNeverSentToTheCouncil) {
  const int kept = FileSet;
  FileSet = 2;
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_PAPER_ONLY), 1);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTNET));
    user.Click(IDC_4403);
    user.Click(IDC_4403);
    EXPECT_EQ(user.Checked(IDC_PAPER_ONLY), 1);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTNET));
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  FileSet = kept;
}

TEST_F(CourtOfHonorTest, ChecksOfOkLeaveTheDialogOpenAndKeepNothing) {
  MakeScoutNetComplete();
  Preferences.CourtOfHonor.ThreeCopies = 1;
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    const auto refused = [&](const char* text) {
      ClearMessageBoxes();
      QueueMessageBoxAnswer(IDOK);
      user.Click(IDOK);
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << text;
      EXPECT_EQ(RecordedMessageBoxes()[0].text, text);
      EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
      EXPECT_FALSE(user.Ended());
    };
    user.Click(IDC_COURT);
    user.Click(IDC_SUMMARY);
    user.Click(IDC_4403);
    refused("No report selected.");
    user.Click(IDC_4403);
    user.Click(IDC_THREE_COPIES);
    refused("End Date required");
    user.Type(IDC_END, "13/45/2024");
    refused("Invalid date.");
    user.Type(IDC_END, "12/31/2023");
    user.Type(IDC_START, "01/05/2024");
    refused("Ending date earlier than starting date");
    user.Type(IDC_END, "05/31/2024");
    refused("For ScoutNET report, Date Awards Needed is required");
    user.Click(IDC_PAPER_ONLY);
    user.Type(IDC_UNIT_NUMBER, "");
    refused("Unit Number required");
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(Preferences.CourtOfHonor.ThreeCopies, 1);  // only a shown report keeps the options
}

TEST_F(CourtOfHonorTest, OptionsAreKeptOnlyForTheReportsThatRan) {
  Preferences.CourtOfHonor.IncludeOARecognition = 1;
  Report([](CHeadlessUser& user) {
    user.Click(IDC_COURT);  // clears O/A, which is not written back
    user.Click(IDC_THREE_COPIES);
  });
  EXPECT_EQ(Preferences.CourtOfHonor.IncludeOARecognition, 1);
  EXPECT_EQ(Preferences.CourtOfHonor.ThreeCopies, 0);
  EXPECT_EQ(Preferences.CourtOfHonor.ScoutNETChoice, 1);
  EXPECT_STREQ(RecharterInfo.UnitNumber, "123");
  EXPECT_STREQ(RecharterInfo.BoardOfReviewDate, "20240601");
}

}  // namespace

namespace {

class CourtOfHonorLimitTest : public CourtOfHonorTest {
 protected:
  void SetUp() override {
    CourtOfHonorTest::SetUp();
    AddBusyScouts();
  }
};

TEST_F(CourtOfHonorLimitTest, The5001stAwardShowsNoReportAndKeepsNoOption) {
  Preferences.CourtOfHonor.ThreeCopies = 1;
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_PAPER_ONLY);
    user.Type(IDC_END, "05/31/2024");
    user.Click(IDC_THREE_COPIES);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);  // no viewer is expected
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "You have exceeded the maximum number of awards for this report. You should select a smaller time "
              "period and regenerate the report.");
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(Preferences.CourtOfHonor.ThreeCopies, 1);
  EXPECT_EQ(dialog.Awards().rows.size(), static_cast<size_t>(COH_MAX_AWARDS));
}

}  // namespace
