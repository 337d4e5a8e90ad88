// The Individual History and Individual Progress reports printed into a PDF
// file, read back as a reader sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/records/oa_mos_fund.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"
#include "program/reports/advancement/rep_individual_progress_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Prints the history and progress reports for one scout, Davis, and looks for expected texts in
// the PDF's text. SetUp switches to Qt windows and stores his ScoutOA record before a test builds
// its report. Each builder receives the same kind of scout list and a set of flags, and the
// printed page is then found by its report title.
class IndividualReportsPdf : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    UseQtWindows();
    ASSERT_TRUE(ScoutOA.Create());
    // ScoutOA is a shared global, so it is reset before the write to keep earlier values out of
    // Davis's record.
    ScoutOA.Reset(true);
    ASSERT_TRUE(ScoutOA.Write(kPalm));
    passes_.scouts = {kPalm};
  }
  static void ExpectOnPage(const std::string& page, std::initializer_list<const char*> texts) {
    for (const char* expected : texts) EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  }
  SCOUT_PASSES passes_;
  // One flag for each scout slot, all zero at the start.
  std::vector<char> printed_ = std::vector<char>(250, 0);
};

TEST_F(IndividualReportsPdf, TheRankHistoryStandsInTwoColumnsUnderTheScoutsIdentity) {
  INDIVIDUAL_HISTORY_CHOICES choices;
  choices.omitCompletedDetails = 1;
  choices.palmInProgress = 1;
  ASSERT_TRUE(BuildIndividualHistoryReport(choices, passes_, printed_));
  ExpectOnPage(PrintedReportText("Individual History"),
             {"Individual History Report", "Name:", "Davis, Eli", "Patrol:", "Hawks", "Completed Ranks", "Eagle",
              "01/10/23", "Gold Palm", "Participation", "____________ MB", "Total Nights Camping:"});
  // The flag began at 0, so a 1 shows that the builder recorded Davis as printed.
  EXPECT_EQ(printed_[kPalm], 1);
}

TEST_F(IndividualReportsPdf, TheProgressPageShowsCompletedBesideRemainingItems) {
  INDIVIDUAL_PROGRESS_CHOICES choices;
  ASSERT_TRUE(BuildIndividualProgressReport(choices, passes_, printed_));
  // Davis already holds Eagle, so his next rank is a palm.
  ExpectOnPage(PrintedReportText("Individual Progress"),
             {"Individual Progress Report", "Next Rank: Gold Palm", "Requirements Complete",
              "Requirements Remaining", "Participation", "Demo Leadership", "Advancement Summary"});
}

}  // namespace
