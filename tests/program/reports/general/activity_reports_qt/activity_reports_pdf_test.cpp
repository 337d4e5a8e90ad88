// The activity reports printed into PDF files and read back as a reader
// sees them (the first page of each).
#include <gtest/gtest.h>

#include <string>

#include "program/records/member_filters.h"
#include "program/reports/general/activities_by_type_report.h"
#include "program/reports/general/activity_list_report.h"
#include "program/reports/general/activity_totals_report.h"
#include "program/reports/general/attendance_matrix_report.h"
#include "program/reports/general/backpacking_summary_report.h"
#include "program/reports/general/individual_activity_report.h"
#include "program/reports/general/individual_participation_report.h"
#include "program/reports/general/participation_summary_report.h"
#include "program/reports/general/unit_calendar_report.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Builds nine activity reports over two March 2024 activities, prints each one and searches the
// text read back for a few telling pieces. Both fixtures store the activities, mark attendance by
// the slots AddActivity returned, then select all scouts and adults in the filters. The builders
// share one report, so each Build call is followed by its own PrintedReportText before the next
// one starts.
class ActivityReportsPdf : public ActivityReportTest {
 protected:
  void SetUp() override {
    ActivityReportTest::SetUp();
    // Amounts are in tenths: 25 is the 2.5 nights looked for under Camping Activities.
    const int camp = AddActivity({"20240302", "Camping", "Troop", 25, true});
    const int hike = AddActivity({"20240309", "Hiking", "Troop", 55});
    ASSERT_TRUE(Activity.Write());
    // Marker('X') stands for plain attendance, while kStar's 15 is a partial amount, the 1.5
    // looked for in the matrix.
    Mark(camp, {{kScout, Marker('X')}, {kStar, 15}}, {{kPat, Marker('X')}});
    Mark(hike, {{kScout, Marker('X')}});
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
};

// Pieces are searched one by one, so their order in the text doesn't matter, and a short one such
// as "2.5" could also match inside a longer number. A miss prints the piece and the whole text,
// and the search goes on.
void ExpectText(const std::string& text, std::initializer_list<const char*> expected) {
  for (const char* piece : expected) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST_F(ActivityReportsPdf, TheThreeReportsCanBeRead) {
  UseQtWindows();
  ATTENDANCE_MATRIX_CHOICES matrix;
  matrix.types.items = {"Camping", "Hiking"};
  matrix.types.chosen = {true, true};
  matrix.vertical = false;
  matrix.totals = true;
  matrix.adults = true;
  ASSERT_TRUE(BuildAttendanceMatrix(matrix));
  ExpectText(PrintedReportText("Attendance Matrix"),
             {"Troop 123 Attendance Matrix", "Baker, Carl", "Total Attendance:", "1.5"});

  ACTIVITIES_BY_TYPE_CHOICES byType;
  // Only the campout is of this type, so the heading counts 1 Activity though two are stored.
  byType.type = kCamping;
  byType.scoutMatrix = byType.grandTotal = true;
  ASSERT_TRUE(BuildActivitiesByType(byType));
  ExpectText(PrintedReportText("Activities by Type"),
             {"All Levels - Camping Activities", "( 1 Activity; *Cabin Camp )", "Camping*", "Nights", "2.5"});

  PARTICIPATION_CHOICES summary;
  summary.mode = SCOUT_PERCENTAGES;
  // There is one activity of each type and kScout attended both, so his share of each is 1 / 100%.
  summary.types = {kCamping, kHiking};
  summary.summary = true;
  ASSERT_TRUE(BuildParticipationSummary(summary));
  ExpectText(PrintedReportText("Participation Summary"),
             {"Scout Participation Summary", "# / Percent", "1 / 100%", "Unit Summary:"});
}

class ActivityListsPdf : public ActivityReportTest {
 protected:
  void SetUp() override {
    ActivityReportTest::SetUp();
    ASSERT_TRUE(ActivityDesc.Create());
    m_camp = AddActivity({"20240302", "Camping", "Troop", 25, true, true, true});
    // Dated a day after the campout's start, the hike comes second in date order, hence the number
    // in "Hiking (2)".
    m_hike = AddActivity({"20240303", "Hiking", "Troop", 55, false, true, true});
    for (int slot : {m_camp, m_hike}) ASSERT_TRUE(ActivityDesc.Write(slot));
    ASSERT_TRUE(Activity.Write());
    Mark(m_camp, {{kScout, Marker('X')}, {kStar, 15}}, {{kPat, Marker('X')}});
    Mark(m_hike, {{kScout, Marker('X')}});
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
  void TearDown() override {
    ActivityDesc.Reset();
    ActivityReportTest::TearDown();
  }
  int m_camp = 0, m_hike = 0;
};

TEST_F(ActivityListsPdf, TheSixReportsCanBeRead) {
  UseQtWindows();
  ACTIVITY_LIST_CHOICES list;
  list.types = {kCamping, kHiking};
  ASSERT_TRUE(BuildActivityList(list));
  ExpectText(PrintedReportText("Activity List"), {"All Levels - Activity List", "Camping*", "Totals:"});

  ACTIVITY_TOTALS_CHOICES totals;
  totals.types = {kCamping, kHiking};
  totals.cabinChoice = totals.cabinCamping = true;
  ASSERT_TRUE(BuildActivityTotals(totals));
  ExpectText(PrintedReportText("Activity Totals"), {"Scout Activity Totals", "Nights*", "Baker, Carl", "2.5"});

  // The choices stay at their defaults; the 5.5 looked for is the hike's 55 in tenths.
  BACKPACKING_CHOICES backpacking;
  ASSERT_TRUE(BuildBackpackingSummary(backpacking));
  ExpectText(PrintedReportText("Backpacking Summary"), {"Backpacking Summary", "Events", "5.5"});

  INDIVIDUAL_ACTIVITY_CHOICES pages;
  // Pages are chosen by slot, not by type. kScout and kStar make the 2 Scouts Attended; kPat is
  // marked among the adults and isn't counted.
  pages.activities = {m_camp};
  ASSERT_TRUE(BuildIndividualActivity(pages));
  ExpectText(PrintedReportText("Individual Activity"), {"Individual Activity Report", "2 Scouts Attended"});

  INDIVIDUAL_PARTICIPATION_CHOICES participation;
  participation.members = {kScout};
  participation.types = {kCamping, kHiking};
  ASSERT_TRUE(BuildIndividualParticipation(participation));
  ExpectText(PrintedReportText("Individual Participation"),
             {"Scout Individual Participation Report", "Baker, Carl", "# / Nights"});

  UNIT_CALENDAR_CHOICES calendar;
  calendar.types = {kCamping, kHiking};
  calendar.description = false;
  ASSERT_TRUE(BuildUnitCalendar(calendar));
  ExpectText(PrintedReportText("Unit Calendar"), {"Troop 123 Calendar - March 2024", "Saturday", "Hiking (2)"});
}

}  // namespace
