// The Participation Summary in its six modes over one troop, the rules of
// attended, excused and low attendance, the paper and the dialog's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "program/reports/general/participation_summary_report.h"
#include "program/reports/general/rep_participation_summary_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace participation_summary {

// Runs the participation summary for scouts and adults as amounts, ratios and percentages. The
// setup stores five activities and arranges joining dates, a rank date and marks so that
// particular members hit particular rules; the tests then vary the choices and read single cells
// or whole golden files. A cell gives the times attended, followed by an amount, the number
// expected or a percent, depending on the mode. The setup works on global records, and the
// low-attendance percent is changed by a test between builds, so it must be set before the build
// that uses it.
constexpr UINT IDC_SCOUT_RATIOS = 2069, IDC_SCOUT_PERCENTAGES = 2070, IDC_ADULT_AMOUNTS = 2071;
constexpr UINT IDC_SINCE_JOINED = 1162, IDC_SINCE_RANK = 1163, IDC_MEMBERS = 1508, IDC_BY_PATROL = 1719;
constexpr UINT IDC_SEPARATE_PAGES = 2616, IDC_TYPES = 1962, IDC_START = 3176, IDC_PRIOR_TOTALS = 2376;
constexpr UINT IDC_SUMMARY = 3203, IDC_UNIT_TOTALS = 3205, IDC_MEMBER_TOTALS = 3206;

class ParticipationTest : public ActivityReportTest {
 protected:
  // Three campouts, a hike and a service project between January and
  // March; Adams joined on February 1, Clark made his last rank on January
  // 15, Baker joined on New Year's day; Camping wants 50 percent.
  void SetUp() override {
    ActivityReportTest::SetUp();
    const int camp1 = AddActivity({"20240105", "Camping", "Troop", 20});
    const int hike = AddActivity({"20240110", "Hiking", "Troop", 50});
    const int camp2 = AddActivity({"20240201", "Camping", "Patrol", 10});
    const int service = AddActivity({"20240215", "Serv Proj", "Troop", 30});
    const int camp3 = AddActivity({"20240301", "Camping", "Troop", 20});
    ASSERT_TRUE(Activity.Write());
    Joined(kNew, "20240201");
    Joined(kScout, "20240101");
    CopyText(ScoutIndex.RankDate[kStar], "20240115");
    Mark(camp1, {{kScout, 20}, {kStar, Marker('X')}}, {{kPat, Marker('X')}});
    Mark(hike, {{kScout, Marker('X')}, {kPalm, Marker('*')}}, {{kPat, 45}});
    Mark(camp2, {{kNew, Marker('X')}, {kScout, Marker('X')}, {kStar, Marker('X')}}, {{kKim, Marker('X')}});
    Mark(service, {{kScout, 25}, {kPalm, Marker('*')}});
    // A marker "0" counts as attended with an amount of nothing, while "*" excuses the scout.
    // Clark therefore has three campouts but no nights from this one.
    Mark(camp3, {{kScout, Marker('*')}, {kStar, Marker('0')}}, {{kPat, Marker('X')}});
    UserList.ActivityMinPercent[kCamping] = 50;
    ActivityTotals.ScoutPrior[kScout][kCamping] = 30;
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
  // The ASSERT macros need a function returning void, and a failure in one leaves only this
  // helper, not the setup that called it.
  static void Joined(int slot, const char* date) {
    ASSERT_TRUE(ScoutData.Read(slot));
    CopyText(ScoutData.JoinedDate, date);
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  static PARTICIPATION_CHOICES Choices(int mode) {
    PARTICIPATION_CHOICES c;
    c.mode = mode;
    c.types = {kCamping, kHiking, kService};
    c.summary = true;
    return c;
  }
  // The choices come in by value, so a test can go on changing and reusing its own record whatever
  // the build does to the copy.
  static std::string Build(PARTICIPATION_CHOICES c) {
    EXPECT_TRUE(BuildParticipationSummary(c));
    return report_test::Dump();
  }
};

TEST_F(ParticipationTest, EveryModeOverOneTroop) {
  // The scout percentages appear twice, counted since joining and since the last rank; the other
  // modes run once.
  const struct {
    int mode;
    const char* golden;
    bool memberTotals;
    bool sinceLastRank;
  } modes[] = {
      {SCOUT_AMOUNTS, "participation_scout_amounts.txt", false, false},
      {SCOUT_RATIOS, "participation_scout_ratios.txt", false, false},
      {SCOUT_PERCENTAGES, "participation_scout_percentages.txt", false, false},
      {SCOUT_PERCENTAGES, "participation_scout_percentages_rank.txt", false, true},
      {ADULT_AMOUNTS, "participation_adult_amounts.txt", true, false},
      {ADULT_RATIOS, "participation_adult_ratios.txt", false, false},
      {ADULT_PERCENTAGES, "participation_adult_percentages.txt", false, false},
  };
  for (const auto& mode : modes) {
    PARTICIPATION_CHOICES c = Choices(mode.mode);
    c.memberTotals = mode.memberTotals;
    c.sinceLastRank = mode.sinceLastRank;
    // The ratio modes run without a summary, as the dialog also demands.
    c.summary = mode.mode != SCOUT_RATIOS && mode.mode != ADULT_RATIOS;
    c.byPatrol = mode.mode == SCOUT_PERCENTAGES;
    // Separate pages are tried in the last-rank run alone, where grouping by patrol is on as well.
    c.separatePages = mode.sinceLastRank;
    c.priorTotals = mode.mode == SCOUT_AMOUNTS;
    report_test::ExpectGoldenAt(kActivityGoldens + mode.golden, Build(c));
    // The legend belongs to the scout percentages. The adult runs after them expect it empty, so a
    // build must not leave it behind for the next one.
    EXPECT_STREQ(Report.Legend, mode.mode == SCOUT_PERCENTAGES ? "( * Low attendance)" : "") << mode.golden;
  }
}

// What one member's line shows for Camping in a mode; the line is the one
// that begins with the name.
std::string CampingCell(const std::string& dump, const char* name) {
  const size_t line = dump.find("\"" + std::string(name) + "\"");
  if (line == std::string::npos) return "(no line)";
  // Takes the first cell after the name, which is Camping because the choices list that type
  // first.
  const size_t start = dump.find("center f0 12col \"", line);
  const size_t from = start + std::string("center f0 12col \"").size();
  // Cuts from behind the opening quote to the closing one, so a low mark inside the cell, as in "1
  // / 50% *", is kept.
  return dump.substr(from, dump.find('"', from) - from);
}

// The cells follow from the setup's three campouts. Adams joined on February 1, so two are
// expected and he went to one: 1 / 2, or 50%. Baker went to two and is excused from the third: 2 /
// 2. Clark went to three, of which two fall after his rank date of January 15.
TEST_F(ParticipationTest, AttendedExcusedAndLowAttendance) {
  const struct {
    const char* what;
    int mode;
    bool sinceLastRank;
    int minPercent;
    const char* name;
    const char* cell;
  } cases[] = {
      // Adams joined after the first campout: it does not count against him.
      {"joined later, ratio", SCOUT_RATIOS, false, 50, "Adams, Ben", "1 / 2"},
      {"joined later, percent", SCOUT_PERCENTAGES, false, 50, "Adams, Ben", "1 / 50%"},
      // Exactly the low-attendance percent is no mark; one below is.
      {"at the low mark", SCOUT_PERCENTAGES, false, 50, "Adams, Ben", "1 / 50%"},
      {"one below it", SCOUT_PERCENTAGES, false, 51, "Adams, Ben", "1 / 50% *"},
      // "*" excuses: Baker's third campout is not expected of him.
      {"not expected", SCOUT_RATIOS, false, 50, "Baker, Carl", "2 / 2"},
      // Before his last rank Clark's campout counts neither way.
      {"since the last rank", SCOUT_PERCENTAGES, true, 50, "Clark, Dan", "2 / 100%"},
      {"since joining", SCOUT_PERCENTAGES, false, 50, "Clark, Dan", "3 / 100%"},
      // An adult who joined later.
      {"adult joined later", ADULT_RATIOS, false, 50, "Baker, Kim", "1 / 3"},
  };
  for (const auto& rule : cases) {
    // Overrides the 50 of the setup for this case; 51 is what turns the same 50% into a marked
    // one.
    UserList.ActivityMinPercent[kCamping] = rule.minPercent;
    PARTICIPATION_CHOICES c = Choices(rule.mode);
    c.sinceLastRank = rule.sinceLastRank;
    // Keeps members without any attendance in the table, so a wrongly counted member shows a wrong
    // cell and not a missing line.
    c.zeroAttendance = true;
    c.summary = false;
    EXPECT_EQ(CampingCell(Build(c), rule.name), rule.cell) << rule.what;
  }
}

TEST_F(ParticipationTest, EveryActivityExcusedIsNoneOfNoneAndAZeroInTheAverage) {
  // Davis was expected at no hike: 0 of 0, 0 percent, and that 0 still
  // brings the hikers' average down.
  PARTICIPATION_CHOICES c = Choices(SCOUT_RATIOS);
  c.types = {kHiking};
  // Davis has no attendance at the hike, only an excuse, so without this choice he could be left
  // off the list.
  c.zeroAttendance = true;
  c.summary = false;
  std::string dump = Build(c);
  EXPECT_NE(dump.find("\"Davis, Eli\" | center f0 12col \"0 / 0\""), std::string::npos) << dump;
  // The same record is used again, now with the summary on, because the average is printed in that
  // line.
  c.mode = SCOUT_PERCENTAGES;
  c.summary = true;
  dump = Build(c);
  EXPECT_NE(dump.find("\"Davis, Eli\" | center f0 12col \"0 / 0%\""), std::string::npos) << dump;
  // Baker 100, the four others 0: (100 + 0 + 0 + 0 + 0 + 0) / 6.
  EXPECT_NE(dump.find("\"Unit Summary:\" | center f0 12col \"1 / 17%\""), std::string::npos) << dump;
}

TEST_F(ParticipationTest, SevenTypesStayPortraitEightGoLandscape) {
  const char* more[] = {"Biking", "Canoeing", "Climbing", "Fishing"};
  // Slots 4 to 7 get names, so index 7, added later, is the eighth type.
  for (int k = 0; k < 4; ++k) CopyText(UserList.ActivityType[4 + k], more[k]);
  PARTICIPATION_CHOICES c = Choices(SCOUT_AMOUNTS);
  c.types = {0, 1, 2, 3, 4, 5, 6};
  Build(c);
  EXPECT_EQ(Report.Orientation, 1);
  c.types.push_back(7);
  Build(c);
  EXPECT_EQ(Report.Orientation, 2);
  // Still eight types; the portrait choice alone keeps the paper upright.
  c.portrait = true;
  Build(c);
  EXPECT_EQ(Report.Orientation, 1);
}

TEST_F(ParticipationTest, APriorTotalOfNothingAddsNoPlus) {
  PARTICIPATION_CHOICES c = Choices(SCOUT_AMOUNTS);
  c.priorTotals = true;
  const std::string dump = Build(c);
  // Baker's two campouts give 2 + 1 nights and his prior 30 tenths another 3, so 6; the plus tells
  // that prior nights are in the sum.
  EXPECT_EQ(CampingCell(dump, "Baker, Carl"), "2+ / 6");
  // Clark has nothing prior, so no plus. His nights are 2 + 1 + 0, the last from the "0" mark.
  EXPECT_EQ(CampingCell(dump, "Clark, Dan"), "3 / 3");
}

TEST_F(ParticipationTest, TheDialogsModesAndTheirRules) {
  std::string dump;
  ExpectDialog(CRepParticipationSummary::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_MEMBERS), " All Scouts");
    EXPECT_FALSE(user.IsEnabled(IDC_SINCE_JOINED));
    EXPECT_EQ(user.Checked(IDC_SUMMARY), 1);
    EXPECT_EQ(user.Checked(IDC_UNIT_TOTALS), 1);
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Made here so that it can be found again after the summary has been cleared and ticked once
    // more.
    user.Click(IDC_MEMBER_TOTALS);
    user.Click(IDC_PRIOR_TOTALS);
    EXPECT_FALSE(user.IsEnabled(IDC_START));
    // Ratios allow neither a summary nor prior totals. Both are cleared, and with the prior totals
    // gone the dates open again.
    user.Click(IDC_SCOUT_RATIOS);
    EXPECT_EQ(user.Checked(IDC_SUMMARY), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_SUMMARY));
    EXPECT_EQ(user.Checked(IDC_PRIOR_TOTALS), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_PRIOR_TOTALS));
    EXPECT_TRUE(user.IsEnabled(IDC_START));
    user.Click(IDC_SCOUT_PERCENTAGES);
    // The first switch to percentages picks since joining; in the amounts mode the pair was
    // disabled.
    EXPECT_EQ(user.Checked(IDC_SINCE_JOINED), 1);
    EXPECT_FALSE(user.IsEnabled(IDC_UNIT_TOTALS));
    user.Click(IDC_SINCE_RANK);
    user.Click(IDC_BY_PATROL);
    // Separate pages depend on grouping by patrol, so the box opens only after that click.
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Moving to the adults must undo what applies to scouts: the patrol grouping and the since
    // choice are cleared and disabled, and the member list changes over.
    user.Click(IDC_ADULT_AMOUNTS);
    EXPECT_EQ(user.Selection(IDC_MEMBERS), "Adult Leaders");
    EXPECT_EQ(user.Checked(IDC_BY_PATROL), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_BY_PATROL));
    EXPECT_EQ(user.Checked(IDC_SINCE_JOINED), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_SINCE_RANK));
    EXPECT_EQ(user.Checked(IDC_SUMMARY), 0) << "cleared by the ratios";
    EXPECT_FALSE(user.IsEnabled(IDC_MEMBER_TOTALS));
    // Ticking the summary restores the totals choice from before the ratios, not the unit totals
    // the dialog opened with.
    user.Click(IDC_SUMMARY);
    EXPECT_EQ(user.Checked(IDC_MEMBER_TOTALS), 1) << "the last totals choice";
    // No type is chosen yet, so the first OK is refused and the dialog stays open with its other
    // settings.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_TYPES, 0);
    user.Choose(IDC_MEMBERS, " All Adults");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepParticipationSummary dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Type selected."}));
  EXPECT_NE(dump.find("\"All Levels - Adult Participation Summary\""), std::string::npos) << dump;
  // The member totals brought back by the summary box reach the printed report.
  EXPECT_NE(dump.find("\"Adult Totals:\""), std::string::npos) << dump;
  EXPECT_EQ(Preferences.ParticipationSummary.UnitTotalsChoice, 1);
  EXPECT_EQ(Preferences.ParticipationSummary.IncludeSummary, 1);
}

}  // namespace participation_summary
