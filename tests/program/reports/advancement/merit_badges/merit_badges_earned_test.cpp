// The Merit Badges Earned report over the report unit with badges: the three
// orders with a period and counselors as page dumps, a list that moves to a
// new page under its heading again, and the period's bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/advancement/rep_merit_badges_earned_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Checks the earned-badges report by two routes. Most tests hand a script of clicks and typed
// dates to a headless user who plays it in the modal dialog, then compare the resulting text dump
// with a golden file and look at the saved Preferences. The tests for the period's bounds and for
// a list longer than a page fill a choices struct, call BuildMeritBadgesEarned directly and search
// the dump themselves. What they expect follows from the badge dates the fixture stores.
constexpr UINT IDC_SCOUT_LIST = 1740, IDC_SELECT_ALL = 1741, IDC_CHRONOLOGICAL = 1743, IDC_BY_RANK = 1744,
               IDC_FROM = 1745, IDC_TO = 1746, IDC_COUNSELORS = 1747, IDC_SCOUT_PER_PAGE = 1748;

std::string EarnedGolden(const char* name) {
  return std::string("tests/program/reports/advancement/merit_badges/goldens/earned_") + name + ".txt";
}

class MeritBadgesEarnedTest : public MeritBadgesTest {
 protected:
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepMeritBadgesEarned>(choose);
  }

  // Clark and Davis in place of the current scout, Adams.
  static void ChooseHawks(CHeadlessUser& user) {
    // ToggleItem flips an entry, so this relies on entry 0 being selected when the dialog opens. A
    // second call would flip back to {0} and fail the check below.
    for (int entry : {0, 2, 3}) user.ToggleItem(IDC_SCOUT_LIST, entry);
    EXPECT_EQ(SelectedEntries(user, IDC_SCOUT_LIST), (std::vector<int>{2, 3}));
  }
};

TEST_F(MeritBadgesEarnedTest, AlphabeticallyWithinAPeriodWithCounselors) {
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(SelectedEntries(user, IDC_SCOUT_LIST), (std::vector<int>{0}));  // the current scout
    ChooseHawks(user);
    // Davis has two badges dated on this first day and two from 2018 that drop out, leaving 21 of
    // his 23. Clark keeps three of four, since 06/02/23 is a day past the end.
    user.Type(IDC_FROM, "06/10/19");
    user.Type(IDC_TO, "06/01/23");
    user.Click(IDC_COUNSELORS);
  });
  report_test::ExpectGoldenAt(EarnedGolden("alphabetical_period_counselors"), dump);
  EXPECT_EQ(Preferences.MeritBadgesEarned.Setting, 1);
}

TEST_F(MeritBadgesEarnedTest, ChronologicallyUpToADateBadgesOfOneDateInSlotOrder) {
  const std::string dump = Report([](CHeadlessUser& user) {
    ChooseHawks(user);
    user.Click(IDC_CHRONOLOGICAL);
    // With no start date, ten of Davis's badges qualify, from 09/20/18 to 10/12/20. Clark's four
    // are all from 2023.
    user.Type(IDC_TO, "12/31/20");
    user.Click(IDC_COUNSELORS);
  });
  report_test::ExpectGoldenAt(EarnedGolden("chronological_to_counselors"), dump);
  // Entered First Aid, then Camping, both on 06/10/19.
  EXPECT_LT(dump.find("First Aid"), dump.find("Camping*")) << dump;
  EXPECT_EQ(Preferences.MeritBadgesEarned.OrderChoice, 1);
}

TEST_F(MeritBadgesEarnedTest, GroupedByRankOnPagesOfTheirOwn) {
  const std::string dump = Report([](CHeadlessUser& user) {
    ChooseHawks(user);
    // Typed before the rank order is chosen, so that the click has a date to empty. Afterwards the
    // field is disabled.
    user.Type(IDC_FROM, "05/01/23");
    user.Click(IDC_BY_RANK);
    EXPECT_EQ(user.Text(IDC_FROM), "");
    EXPECT_FALSE(user.IsEnabled(IDC_FROM));
    EXPECT_FALSE(user.IsEnabled(IDC_TO));
    user.Click(IDC_SCOUT_PER_PAGE);
  });
  report_test::ExpectGoldenAt(EarnedGolden("by_rank_pages"), dump);
}

TEST_F(MeritBadgesEarnedTest, GroupedByRankWithCounselorsHeadsEachGroupOnALineOfItsOwn) {
  const std::string dump = Report([](CHeadlessUser& user) {
    ChooseHawks(user);
    user.Click(IDC_BY_RANK);
    user.Click(IDC_COUNSELORS);
  });
  report_test::ExpectGoldenAt(EarnedGolden("by_rank_counselors"), dump);
  EXPECT_EQ(Preferences.MeritBadgesEarned.OrderChoice, 2);
}

TEST_F(MeritBadgesEarnedTest, AListThatDoesNotFitMovesToANewPageUnderItsHeadingAgain) {
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_SELECT_ALL); });
  report_test::ExpectGoldenAt(EarnedGolden("list_moves"), dump);
}

TEST_F(MeritBadgesEarnedTest, NoBadgeWithinThePeriodIsNoReport) {
  ExpectDialog(CRepMeritBadgesEarned::IDD, [](CHeadlessUser& user) {
    ChooseHawks(user);
    // One day after Clark's latest badge, 06/02/23; Davis's latest is 04/15/23.
    user.Type(IDC_FROM, "06/03/23");
    user.Type(IDC_TO, "12/31/23");
    // The answer is queued first because the message box opens during the click on OK.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // The refusal leaves the dialog open, so the script has to cancel it for DoModal to return.
    user.Click(IDCANCEL);
  });
  CRepMeritBadgesEarned dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No data qualifies for this report."}));
}

TEST_F(MeritBadgesEarnedTest, ThePeriodIncludesBothBoundsAndTheTotalCountsOnlyItsBadges) {
  MERIT_BADGES_EARNED_CHOICES choices;
  choices.scouts = {kStar};
  // The choices take dates as YYYYMMDD, as the records store them. Clark's badges of 04/30/23 and
  // 06/02/23 miss the period by one day at either end.
  choices.from = "20230501";
  choices.to = "20230601";
  ASSERT_TRUE(BuildMeritBadgesEarned(choices));
  const std::string dump = report_test::Dump();
  // The quotes around 2 match a whole cell, not a digit inside a date.
  for (const char* listed : {"Camping*", "First Aid*", "\"2\""})
    EXPECT_NE(dump.find(listed), std::string::npos) << listed;
  for (const char* left : {"Swimming", "Art"}) EXPECT_EQ(dump.find(left), std::string::npos) << left;
}

}  // namespace

namespace {

// Evans's 136 badges under their 26 groups, two across, take more than a
// page: a list whose heading already stands at the top of a page starts
// there rather than leaving that page with the heading alone.
TEST_F(MeritBadgesEarnedTest, AListLongerThanAPageStartsUnderItsHeadingAtTheTopOfAPage) {
  MERIT_BADGES_EARNED_CHOICES choices;
  choices.scouts = {kAllPalms};
  choices.listMode = EARNED_BY_RANK;
  ASSERT_TRUE(BuildMeritBadgesEarned(choices));
  const std::string dump = report_test::Dump();
  const size_t second = dump.find("page 2 of");
  // The later checks use this offset as the page border. With npos, finding the headings before it
  // would prove nothing, and substr would throw.
  ASSERT_NE(second, std::string::npos) << dump;
  EXPECT_LT(dump.find("\"Evans, Fred\""), second);
  EXPECT_LT(dump.find("\"Star\""), second) << dump.substr(0, second);
  EXPECT_NE(dump.find("\"Evans, Fred (cont)\"", second), std::string::npos) << dump.substr(second, 600);
}

}  // namespace
