// The attendance matrix, activities by type and the participation summary
// printed into PDF files and read back as a reader sees them (the first
// page of each).
#include <gtest/gtest.h>

#include <string>

#include "program/records/member_filters.h"
#include "program/reports/general/activities_by_type_report.h"
#include "program/reports/general/attendance_matrix_report.h"
#include "program/reports/general/participation_summary_report.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class ActivityReportsPdf : public ActivityReportTest {
 protected:
  void SetUp() override {
    ActivityReportTest::SetUp();
    const int camp = AddActivity({"20240302", "Camping", "Troop", 25, true});
    const int hike = AddActivity({"20240309", "Hiking", "Troop", 55});
    ASSERT_TRUE(Activity.Write());
    Mark(camp, {{kScout, Marker('X')}, {kStar, 15}}, {{kPat, Marker('X')}});
    Mark(hike, {{kScout, Marker('X')}});
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
};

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
  byType.type = kCamping;
  byType.scoutMatrix = byType.grandTotal = true;
  ASSERT_TRUE(BuildActivitiesByType(byType));
  ExpectText(PrintedReportText("Activities by Type"),
             {"All Levels - Camping Activities", "( 1 Activity; *Cabin Camp )", "Camping*", "Nights", "2.5"});

  PARTICIPATION_CHOICES summary;
  summary.mode = SCOUT_PERCENTAGES;
  summary.types = {kCamping, kHiking};
  summary.summary = true;
  ASSERT_TRUE(BuildParticipationSummary(summary));
  ExpectText(PrintedReportText("Participation Summary"),
             {"Scout Participation Summary", "# / Percent", "1 / 100%", "Unit Summary:"});
}

}  // namespace
