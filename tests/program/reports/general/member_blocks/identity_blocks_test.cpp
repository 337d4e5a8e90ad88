// The identity blocks of a scout and an adult and the unit leader's
// letterhead, laid out on a report page and compared with their goldens.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_start.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Lays out blocks for scouts and adults of the report unit and compares the page, as text, with a
// stored golden or with one expected line. The builders take a record number and work through the
// global records, so each test writes its data to ScoutData, AdultData or UnitInfo before it
// begins the report. The page is dumped after EndReport. SetUp gives the scout kStar a family, one
// position and a rank, which single tests then extend.
class IdentityBlockTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    ParentData.Reset();
    ParentData.HomePhone.Type = 7;  // "Home Phone"
    CopyText(ParentData.HomePhone.AreaCode, "434");
    CopyText(ParentData.HomePhone.Number, "555-4000");
    ASSERT_TRUE(ParentData.Write(0));
    ASSERT_TRUE(ScoutData.Read(kStar));
    // Points the scout at parent record 0, written just above, so that the home phone 434 555-4000
    // is the one looked up for him.
    ScoutData.FamilyRecord = 0;
    CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
    CopyText(ScoutData.PositionDate[0], "20230901");
    CopyText(ScoutData.JoinedDate, "20210315");
    ASSERT_TRUE(ScoutData.Write(kStar));
    // Rank and rank date are set in the index and not in the record written above, so they need
    // their own lines here.
    ScoutIndex.Rank[kStar] = 5;
    CopyText(ScoutIndex.RankDate[kStar], "20231115");
  }

  static std::string Golden(const char* name) {
    return std::string("tests/program/reports/general/member_blocks/goldens/") + name + ".txt";
  }
};

TEST_F(IdentityBlockTest, AScoutWithOnePositionTakesFourLines) {
  ASSERT_TRUE(BeginReport(false, 0, 0));
  StartPage(0, true);
  ASSERT_TRUE(BuildScoutIdentityBlock(kStar, true, 1, ""));
  EndReport(false);
  report_test::ExpectGoldenAt(Golden("scout_four_lines"), report_test::Dump());
}

TEST_F(IdentityBlockTest, ASecondPositionAddsAFifthLine) {
  // Loads the record again so that the Write below keeps what SetUp stored, the first position
  // included.
  ASSERT_TRUE(ScoutData.Read(kStar));
  CopyText(ScoutData.PositionTitle[1], "Den Chief");
  CopyText(ScoutData.PositionDate[1], "20240110");
  ASSERT_TRUE(ScoutData.Write(kStar));
  ASSERT_TRUE(BeginReport(false, 0, 0));
  StartPage(0, true);
  ASSERT_TRUE(BuildScoutIdentityBlock(kStar, false, 0, "Crew:"));
  EndReport(false);
  report_test::ExpectGoldenAt(Golden("scout_five_lines"), report_test::Dump());
}

TEST_F(IdentityBlockTest, AScoutWithoutAFamilyRecordHasAnEmptyPhone) {
  ASSERT_TRUE(BeginReport(false, 0, 0));
  StartPage(0, true);
  ASSERT_TRUE(BuildScoutIdentityBlock(kScout, false, 0, ""));  // family -1
  // SetUp left 555-4000 in this same global record. An empty number shows that the phone of
  // another family does not linger for a scout who has none.
  EXPECT_EQ(ParentData.HomePhone.Number, std::string());
  EXPECT_TRUE(EndReport(false));
}

TEST_F(IdentityBlockTest, AScoutWithoutAPatrolHasAnEmptyLabelCell) {
  // With a name in the slot for no patrol, the empty cell cannot come from a blank table entry.
  CopyText(UnitInfo.PatrolName[UNIT_NO_PATROL], "No Patrol");
  ASSERT_TRUE(BeginReport(false, 0, 0));
  StartPage(0, true);
  ASSERT_TRUE(BuildScoutIdentityBlock(kAllPalms, false, 0, ""));
  EndReport(false);
  // All three cells of the line must be there, though empty, with their widths of 55, 17 and 18
  // columns kept.
  EXPECT_NE(report_test::Dump().find("   3: left f0 55col \"\" | left f1 17col \"\" | left f0 18col \"\""), std::string::npos) << report_test::Dump();
}

TEST_F(IdentityBlockTest, AnAdultWithTwoPositionsTakesThreeLinesAndTheBlank) {
  ASSERT_TRUE(AdultData.Read(0));
  CopyText(AdultData.PositionTitle[0], "Scoutmaster");
  CopyText(AdultData.PositionDate[0], "20200101");
  CopyText(AdultData.PositionTitle[1], "Merit Badge Counselor");
  CopyText(AdultData.PositionDate[1], "20210601");
  CopyText(AdultData.JoinedDate, "20190901");
  ASSERT_TRUE(AdultData.Write(0));
  ASSERT_TRUE(BeginReport(false, 0, 0));
  StartPage(0, true);
  ASSERT_TRUE(BuildAdultIdentityBlock(0, 1));
  EndReport(false);
  report_test::ExpectGoldenAt(Golden("adult_three_lines"), report_test::Dump());
}

TEST_F(IdentityBlockTest, TheLetterheadHoldsTitleEmailsAndPhoneButNoWebSite) {
  // A web site is stored so that its absence from the golden means something.
  CopyText(UnitInfo.Website, "www.troop123.org");
  ASSERT_TRUE(AdultData.Read(1));
  // Unit kind 0, asked for below, goes with position code 10, as kind 3 goes with 13 in the next
  // test. The code sits in the third slot, so the search has to look past the first.
  AdultData.PositionCode[2] = 10;
  CopyText(AdultData.Email1, "kim@example.org");
  CopyText(AdultData.Email2, "kb@example.org");
  ASSERT_TRUE(AdultData.Write(1));
  AdultOA.Reset(true);
  CopyText(AdultOA.OrdealDate, "20100505");
  ASSERT_TRUE(AdultOA.Write(1));
  ASSERT_TRUE(BeginReport(false, 0, 0));
  CopyText(Header.Title, "Troop 123 Letter");
  // Fills the letterhead lines in Header, so it comes before the page that shows them is started.
  ASSERT_TRUE(AdultNameAndPhone(0, true, true, true));
  StartPage(0, true);
  report_test::Lines().Add("Dear parents,", {1050}).Build();
  EndReport(false);
  EXPECT_STREQ(Header.Letterhead[3], "(H) 555-1212");
  report_test::ExpectGoldenAt(Golden("letterhead_two_emails"), report_test::Dump());
}

TEST_F(IdentityBlockTest, NoLeaderOfTheUnitKindClearsTheLetterhead) {
  ASSERT_TRUE(BeginReport(false, 0, 0));
  // Set beforehand, so that the false found below can only come from the failed search.
  Header.PrintLetterhead = true;
  EXPECT_FALSE(AdultNameAndPhone(3, true, false, false));  // no adult holds code 13
  EXPECT_FALSE(Header.PrintLetterhead);
  EXPECT_EQ(AdultData.Name.First, std::string("Lou"));  // the last adult read stays loaded
  EndReport(false);
}

}  // namespace
