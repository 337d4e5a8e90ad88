// The Sea Scout history and the Denali matrix printed into PDF files, read
// back as a reader sees them.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_program_awards_dlg.h"
#include "tests/program/reports/advancement/program_awards/program_awards_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Builds each report straight from its choices, prints it to a PDF under a given name and searches
// the text read back for strings a reader must find. Both tests switch to Qt windows before they
// build and print. The search is by substring, so it proves that a text was printed but not where
// on the page.
class ProgramAwardsPdf : public ProgramAwardsTest {};

TEST_F(ProgramAwardsPdf, TheSeaScoutHistoryCanBeRead) {
  UseQtWindows();
  ASSERT_TRUE(BuildSeaScoutHistory({kStar}));
  const std::string page = PrintedReportText("Sea Scout History");
  // An empty page stops the test here, so a failed print gives one failure instead of one for each
  // expected text.
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Sea Scout History Report", "Clark, Dan", "Apprentice", "Quartermaster",
                               "Ship Admission Ceremony", "Waived", "__/__/__"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(ProgramAwardsPdf, TheDenaliMatrixCanBeRead) {
  UseQtWindows();
  AWARD_MATRIX_CHOICES choices;
  choices.award = 2;
  choices.heads = HEADS_HORIZONTAL;
  ASSERT_TRUE(BuildAwardMatrix(VarsityAwards(), choices));
  const std::string page = PrintedReportText("Denali Matrix");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Varsity Award Matrix", "Denali Award", "Davis, Eli", "Board of Review"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
