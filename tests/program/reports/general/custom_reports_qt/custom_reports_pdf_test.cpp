// A custom report of scouts printed into a PDF file, read back as a reader
// sees it: the three header rows, a three-line address and the rank groups.
#include <gtest/gtest.h>

#include <string>

#include "program/records/parent_data.h"
#include "program/records/scout_data.h"
#include "program/reports/general/custom_report.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class CustomReportsPdf : public ReportUnitTest {};

TEST_F(CustomReportsPdf, ScoutsByRankCanBeRead) {
  UseQtWindows();
  ParentData.Reset();
  SetAddress(ParentData.HomeAddress, "5 Elm St", "Unit 2", "Oldtown");
  SetPerson(ParentData.Parent[0], "Ann", "Adams");
  ASSERT_TRUE(ParentData.Write(0));
  ASSERT_TRUE(ScoutData.Read(kNew));
  ScoutData.FamilyRecord = 0;
  ASSERT_TRUE(ScoutData.Write(kNew));
  ScoutIndex.Rank[kPalm] = 7;
  CUSTOM_REPORT_CHOICES choices;
  choices.title = "Rank and Address";
  const int lineOne[] = {1, 2, 30, 38, 11};  // Name, Home Address, Current Rank, Parent #1 Full Name, Email 1
  for (int c = 0; c < 5; ++c) choices.fields[0][c] = lineOne[c];
  choices.fields[1][0] = 14;  // DOB
  choices.fields[1][1] = choices.fields[2][1] = 2;
  choices.fields[1][2] = 31;  // Date of Rank
  choices.sort = CUSTOM_BY_RANK;
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  EXPECT_EQ(::Report.PageWidth, 1100);  // 30 + 30 + 15 + 30 + 30
  const std::string page = PrintedReportText("Custom Scouts");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Rank and Address", "Current Rank", "Date of Rank", "Home Address",
                               "Parent #1 Full Name", "Adams, Ben", "5 Elm St", "Unit 2", "Oldtown VA 22901",
                               "Ann Adams", "Eagle", "Davis, Eli", "03/15/13"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
