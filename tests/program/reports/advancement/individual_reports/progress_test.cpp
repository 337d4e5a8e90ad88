// The Individual Progress report: the completed and open items side by side,
// the warning of the 18th birthday in the subtitle, and the choices the
// dialog remembers.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_individual_progress_dlg.h"
#include "tests/program/reports/advancement/individual_reports/individual_fixture.h"

namespace {

constexpr UINT IDC_SUMMARY = 1760, IDC_INCLUDE_REMARKS = 1761;

class IndividualProgressTest : public IndividualReportTest<CRepIndividualProgress> {};

// Today is 06/01/2024.
TEST_F(IndividualProgressTest, TheMonthsToAge18ShowWithin24MonthsOfHisBirthday) {
  const struct {
    const char* born;
    const char* subtitle;
  } cases[] = {
      {"20080501", "Next Rank: Star   (23 months to age 18)"},  // 16 years 1 month: 193 months
      {"20080601", "Next Rank: Star   (24 months to age 18)"},
      {"20070115", "Next Rank: Star   (8 months to age 18)"},  // 208 whole months old
      {"20080701", "Next Rank: Star"},                          // 15 years 11 months
      {"20060601", "Next Rank: Star   (0 months to age 18)"},   // 18 today
      {"20030101", "Next Rank: Star   (0 months to age 18)"},
      {"", "Next Rank: Star"},
  };
  for (const auto& c : cases) EXPECT_STREQ(NextRankSubtitle("Star", c.born), c.subtitle) << c.born;
}

TEST_F(IndividualProgressTest, ThreeCompletedAndFiveOpenItemsTakeFiveRows) {
  ChangeAdvancement(kNew, [] {
    CompleteRanksThrough(4, "20230601");
    DateEntries(STAR_SLOT, 0, 1, "20240301");
    PutBadges(STAR_SLOT, {{1, "20240210"}});
  });
  Pick(kNew);
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_SUMMARY);
    user.Click(IDC_PARTIAL);
    EXPECT_FALSE(user.IsEnabled(IDC_PROGRESS_DATES));
  });
  report_test::ExpectGoldenAt("tests/program/reports/advancement/individual_reports/goldens/progress_three_five.txt",
                              dump);
  EXPECT_NE(dump.find("Requirements Complete"), std::string::npos);
  EXPECT_EQ(Preferences.IndividualProgress.AdvancementSummary, 0);
  EXPECT_EQ(Preferences.IndividualProgress.PartialBadges, 0);
  EXPECT_EQ(Preferences.IndividualProgress.ProgressDates, 0);
  EXPECT_EQ(Preferences.IndividualProgress.IncludeRemarks, 1);
}

// Past the last palm there is no next rank to work on: the page holds his
// identity and summary, and no requirement columns.
TEST_F(IndividualProgressTest, AScoutPastTheLastPalmHasNoNextRank) {
  Pick(kAllPalms);
  const std::string dump = Report([](CHeadlessUser&) {});
  EXPECT_NE(dump.find("\"Next Rank:    (7 months to age 18)\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Advancement Summary"), std::string::npos);
  EXPECT_EQ(dump.find("\"-\""), std::string::npos);
}

TEST_F(IndividualProgressTest, RememberedChoicesAreShownAgainAndPartialBadgesRuleTheirOptions) {
  Preferences.IndividualProgress = {0, 1, 0, 1, 1, 1, 2};
  ExpectDialog(CRepIndividualProgress::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_SUMMARY), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_INCLUDE_REMARKS), BST_CHECKED);
    // Without partial badges their three options are off and cannot be chosen.
    EXPECT_EQ(user.Checked(IDC_PROGRESS_DATES), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_REQUIREMENTS));
    EXPECT_TRUE(user.IsEnabled(IDC_RANKS));
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    user.Click(IDC_PARTIAL);
    EXPECT_TRUE(user.IsEnabled(IDC_PARTIAL_REMARKS));
    user.Click(IDCANCEL);
  });
  CRepIndividualProgress dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
