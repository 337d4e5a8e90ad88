// The Outdoor/Ranger matrix, a Venturing history and the Gold details
// printed into PDF files, read back as a reader sees them.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_venturing_dlg.h"
#include "tests/program/reports/advancement/venturing_awards/venturing_awards_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Builds three Venturing reports directly from choices, without a dialog, prints them to PDF and
// searches the text read back. Each build leaves its result in shared report state that
// PrintedReportText then prints, so a report has to be printed before the next one is built.
class VenturingAwardsPdf : public VenturingAwardsTest {};

TEST_F(VenturingAwardsPdf, TheOutdoorRangerMatrixCanBeRead) {
  UseQtWindows();
  AWARD_MATRIX_CHOICES choices;
  // The choice takes the fixture's award number, 3, and not the position in the dialog's list.
  choices.award = OUTDOOR;
  ASSERT_TRUE(BuildAwardMatrix(VenturingAwards(), choices));
  const std::string page = PrintedReportText("Outdoor Matrix");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Venturing Award Matrix", "Brnz Awd-Outdoor/Ranger", "Davis, Eli", "Electives",
                               "Ranger Completed"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(VenturingAwardsPdf, TheHistoryAndTheGoldDetailsCanBeRead) {
  UseQtWindows();
  VENTURING_HISTORY_CHOICES choices;
  // Awards are chosen by setting their entries in an array indexed by award number.
  for (int award : {OUTDOOR, GOLD}) choices.award[award] = 1;
  ASSERT_TRUE(BuildVenturingHistory({kPalm}, choices));
  const std::string history = PrintedReportText("Venturing History");
  // Davis's Gold lines are all dated, while Outdoor still has open ones, such as its first
  // elective, to give the blank date.
  for (const char* expected : {"Individual History Report", "Davis, Eli", "Brnz Awd-Outdoor/Ranger",
                               "Venture Gold Award", "Standard First Aid", "__/__/__"})
    EXPECT_NE(history.find(expected), std::string::npos) << expected << "\n" << history;

  ASSERT_TRUE(BuildVenturingGoldDetails({kPalm}));
  const std::string gold = PrintedReportText("Gold Details");
  for (const char* expected : {"Venturing Gold Details", "(Where applicable, open sub-requirements are listed)",
                               "Gold Earned:", "12 Months Tenure"})
    EXPECT_NE(gold.find(expected), std::string::npos) << expected << "\n" << gold;
}

}  // namespace
