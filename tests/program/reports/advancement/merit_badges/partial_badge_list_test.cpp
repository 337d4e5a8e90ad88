// The Partial Merit Badges List over the report unit with badges: by badge
// as one paragraph of names, by scout with every detail, the blank-line box
// following the grouping and saved off when there are no details.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/report_services.h"
#include "program/reports/advancement/rep_partial_badge_list_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Covers the list of started badges in both groupings and the dialog that chooses between them.
// Two tests fill a choices struct, build the report directly and compare its dump with a golden
// file. The third scripts the dialog and then reads what it left in Preferences. The fixture's
// started badges decide the contents: Baker and Clark share one, while Davis has one of his own.
constexpr UINT IDC_ALL_SCOUTS = 1801, IDC_BY_BADGE = 1803, IDC_DATES = 1804, IDC_REQUIREMENTS = 1805, IDC_REMARKS = 1806,
               IDC_BLANK_LINE = 1807;

std::string PartialListGolden(const char* name) {
  return std::string("tests/program/reports/advancement/merit_badges/goldens/partial_") + name + ".txt";
}

class PartialBadgeListTest : public MeritBadgesTest {
 protected:
  void SetUp() override {
    MeritBadgesTest::SetUp();
    BuildBadgeOrder();  // as the program does when it starts
  }
};

TEST_F(PartialBadgeListTest, ByBadgeWithoutDetailsEachBadgeHasAParagraphOfNames) {
  PARTIAL_BADGE_LIST_CHOICES choices;
  choices.scouts = {kScout, kStar, kPalm};
  choices.groupByBadge = 1;
  // The details are switched off explicitly; the next test sets only the scouts and gets them from
  // the struct's defaults.
  choices.dates = choices.requirements = choices.remarks = 0;
  ASSERT_TRUE(BuildPartialBadgeList(choices));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(PartialListGolden("by_badge_names"), dump);
  // Badge 11 is started by both Baker and Clark, so their names meet in one paragraph, parted by a
  // comma and two spaces.
  EXPECT_NE(dump.find("Baker, Carl,  Clark, Dan"), std::string::npos) << dump;
}

TEST_F(PartialBadgeListTest, ByScoutWithEveryDetail) {
  PARTIAL_BADGE_LIST_CHOICES choices;
  choices.scouts = {kScout, kStar, kPalm};
  ASSERT_TRUE(BuildPartialBadgeList(choices));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(PartialListGolden("by_scout_details"), dump);
  EXPECT_NE(dump.find("(with Reqt's Remaining)"), std::string::npos) << dump;
}

TEST_F(PartialBadgeListTest, TheBlankLineFollowsTheGroupingAndIsSavedOffWithoutDetails) {
  RunReportDialog<CRepPartialBadgeList>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_BLANK_LINE), "Blank line between badges");
    user.Click(IDC_BY_BADGE);
    EXPECT_EQ(user.Text(IDC_BLANK_LINE), "Blank line between scouts");
    // Clicked while the details are still on; the three clicks further down turn them off, and
    // Setting must still end up 0.
    user.Click(IDC_BLANK_LINE);
    user.Click(IDC_ALL_SCOUTS);
    user.Click(IDC_DATES);
    user.Click(IDC_REQUIREMENTS);
    user.Click(IDC_REMARKS);
  });
  EXPECT_EQ(Preferences.PartialBadgeList.Setting, 0);
  EXPECT_EQ(Preferences.PartialBadgeList.OrderChoice, 1);
  EXPECT_EQ(Preferences.PartialBadgeList.ProgressDates, 0);
}

}  // namespace
