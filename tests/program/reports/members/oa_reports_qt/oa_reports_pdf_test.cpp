// The O/A Eligibility report with its election form printed into a PDF file
// and read back as a reader sees it: the eight columns of the list, shrunk
// to the page, and the form on a page of its own.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/reports/members/oa_eligibility_report.h"
#include "tests/program/reports/members/oa_reports/oa_reports_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class OAReportsPdf : public OAReportsTest {};

TEST_F(OAReportsPdf, TheListAndTheElectionForm) {
  UseQtWindows();
  SetUpEligibilityUnit();
  OA_ELIGIBILITY_CHOICES choices;
  choices.startDate = "20220601";
  choices.electionForm = 1;
  ASSERT_TRUE(BuildOAEligibilityReport(choices));
  const std::string text = PrintedReportText("OA Eligibility", 2);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(std::regex_search(text, std::regex("Long Term +Total +Excess +Cabin +OA Eligible"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(\*Clark, Dan +14 +Star +Yes +23 +5 +2 +16)"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Baker, Kim +20 +2nd Class +Yes +21 +5 +0 +16"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Eligibility Criteria Used: +Adults under 21"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("_____ +Clark, +Dan +4 Elm Street +Star"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Number of members eligible: +1"))) << text;
}

}  // namespace
