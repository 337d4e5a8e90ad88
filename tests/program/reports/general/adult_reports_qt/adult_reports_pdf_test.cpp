// Adult Personal Data, Training Status Details and the user-defined fields printed into PDF files,
// read back as a reader sees them.
#include <gtest/gtest.h>

#include <string>

#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/unit_info.h"
#include "program/reports/general/rep_adult_awards_training_dlg.h"
#include "program/reports/general/rep_adult_personal_data_dlg.h"
#include "program/reports/general/rep_adult_user_fields_dlg.h"
#include "program/reports/general/rep_general_purpose_worksheet_dlg.h"
#include "program/reports/general/rep_training_status_details_dlg.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Each test switches to Qt windows, builds one report and then searches the text PrintedReportText
// gives back for it. Expected strings are looked up one by one, so the tests hold the wording on
// the page but not its order or position.
class AdultReportsPdf : public AdultReportsTest {};

TEST_F(AdultReportsPdf, PersonalDataFirstPageCanBeRead) {
  UseQtWindows();
  // The adult to print is passed in the call itself, so this test makes no AdultFilter selection
  // as the ones for the other reports do.
  ASSERT_TRUE(BuildAdultPersonalData({ADAMS}));
  const std::string page = PrintedReportText("Adult Personal Data");
  // Stops here when no text came back, so an empty page gives one failure instead of one for each
  // expected string.
  ASSERT_FALSE(page.empty());
  // EXPECT rather than ASSERT in the loop lets one run name every missing string, each with the
  // whole page text to compare against.
  for (const char* expected : {"Troop 123 Adult Personal Data", "Pat Adams (Patty)", "BSA ID#:", "123-45-6789",
                               "Eagle Date:", "05/12/88", "Apt 4", "Committee Member", "Leadership History",
                               "(H) 555-7000", "Bee sting kit in the car", "Prior Service:", "Drives the trailer."})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(AdultReportsPdf, StatusDetailsCanBeRead) {
  UseQtWindows();
  AdultFilter.Select(0);
  ASSERT_TRUE(BuildTrainingStatusDetails({1, 1, 1, 0}));
  const std::string page = PrintedReportText("Training Status Details");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Troop 123 - Training Status Details", "CC / MC", "Dunn, Max&", "Troop Committee",
                               "Trained Percentage:", "33%", "Fast Start", "YPT not completed"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

// The Crew has nobody: its page still prints its title and headers.
TEST_F(AdultReportsPdf, StatusDetailsOfACombinedUnitPrintAnEmptySection) {
  UseQtWindows();
  // With LDSUnit set, one build must give a section for Troop, Team and Crew, each titled with its
  // own unit name.
  UnitInfo.LDSUnit = 1;
  SetLdsGroupMember(MEMBER_ADULT, ADAMS, "Troop", true);
  ASSERT_TRUE(BuildTrainingStatusDetails({0, 0, 0, 0}));
  // All three titles are sought in this one string, so it has to hold the text of every section
  // and not just the first.
  const std::string pages = PrintedReportText("Combined Status Details", 3);
  for (const char* expected : {"Troop 123 - Training Status Details", "Team 123 - Training Status Details",
                               "Crew 123 - Training Status Details", "Venture"})
    EXPECT_NE(pages.find(expected), std::string::npos) << expected << "\n" << pages;
}

TEST_F(AdultReportsPdf, UserFieldsCanBeRead) {
  UseQtWindows();
  AdultFilter.Select(0);
  // The label's index must match the one set in choices.check below: "Driver" in Check[1] is
  // printed as "Driver:" because check[1] is chosen.
  CopyText(UnitInfo.AdultFieldLabels.Check[1], "Driver");
  USER_FIELDS_CHOICES choices;
  choices.check[1] = choices.remarks = 1;
  ASSERT_TRUE(BuildAdultUserFieldsReport(choices));
  const std::string page = PrintedReportText("Adult User Fields");
  for (const char* expected : {"Troop 123 Adult Selected Remarks", "Adams, Pat", "pat@work.example", "Driver:",
                               "Remarks:", "Drives the trailer."})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(AdultReportsPdf, AwardsTrainingCanBeRead) {
  UseQtWindows();
  AdultFilter.Select(0);
  ADULT_AWARDS_CHOICES choices;
  choices.type = ADULT_NEEDING_COURSE;
  choices.item = "Y01";
  choices.retraining = true;
  // Year, month and day without separators; the heading shows it as 01/01/21, next to the course
  // code from item.
  choices.cutOff = "20210101";
  // The build call takes this array as its second argument; the test checks only the printed page
  // and does not look at the entries.
  unsigned char listed[ADULT_SLOTS];
  ASSERT_TRUE(BuildAdultAwardsTraining(choices, listed));
  const std::string page = PrintedReportText("Adult Awards Training");
  for (const char* expected : {"Adults Needing Training Course", "Y01 (includes training before 01/01/21)",
                               "Leadership Posn(s)", "Adams, Pat", "Committee Member", "01/10/19", "Dunn, Max",
                               "( # Training Course Expired )"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

// Ten columns in landscape, the fourth ruled to the end of the line.
TEST_F(AdultReportsPdf, WorksheetFitsItsPage) {
  UseQtWindows();
  AdultFilter.Select(0);
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Home Phone";
  choices.items[0] = 1;
  choices.headings[1] = "Age";
  choices.items[1] = 6;
  // This column gets a heading only; its item keeps the default.
  choices.headings[2] = "Paid";
  choices.headings[3] = "Notes";
  choices.items[3] = WORKSHEET_REST_OF_LINE;
  // Counted from zero, so 3 is the fourth column, "Notes". It must name the same column whose item
  // is WORKSHEET_REST_OF_LINE; moving the ruled column means changing both.
  choices.restOfLine = 3;
  choices.columns = -1;
  choices.includeEmail = 1;
  ASSERT_TRUE(BuildAdultWorksheet(choices));
  const std::string page = PrintedReportText("Adult Worksheet");
  for (const char* expected : {"Troop 123 Adult General Purpose Worksheet", "Home Phone", "Notes", "Adams, Pat",
                               "53", "pat@work.example", "( 3 Adults )"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
