// The O/A Eligibility report with its election form and an O/A member sheet
// printed into PDF files and read back as a reader sees them: the eight
// columns of the list, shrunk to the page, the form on a page of its own,
// and the sheet's labels beside their values.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/reports/members/oa_eligibility_report.h"
#include "program/reports/members/rep_oa_member_dlg.h"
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

TEST_F(OAReportsPdf, AnAdultsMemberSheet) {
  UseQtWindows();
  EditOA(AdultOA, 2, [] {
    CopyText(AdultOA.ElectionDate, "20150301");
    CopyText(AdultOA.OrdealDate, "20150501");
    CopyText(AdultOA.HistoryPosition[0], "Chapter Adviser");
    CopyText(AdultOA.HistoryFrom[0], "20160101");
  });
  EditAdult(2, [] {
    CopyText(AdultData.BirthDate, "19950101");
    AdultData.HighestRank = 7;
    CopyText(AdultData.EagleDate, "20120815");
  });
  ASSERT_TRUE(BuildOAMemberReport(true, {2}));
  const std::string text = PrintedReportText("OA Member");
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(std::regex_search(text, std::regex("Adult O/A Individual Member"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Address: +12 Oak Lane +Home Phone: +555-1212"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Highest Scout Rank: +Eagle +Eagle Date: +08/15/12"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Election: +03/01/15 +Callout:"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Chapter Adviser +01/01/16"))) << text;
}

}  // namespace
