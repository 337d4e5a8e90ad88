// The Individual O/A Member sheets: a scout's and two adults' sheets as page
// dumps (five address lines, phones beside them, a history entry without a
// position left out, "Election" or "Recommended" by age), and the dialog's
// list of Order of the Arrow members of the chosen kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_mos_member_dlg.h"
#include "program/reports/members/rep_oa_member_dlg.h"
#include "tests/program/reports/members/oa_reports/oa_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Fills O/A and Mic-O-Say records for scouts and adults, then checks the member sheets against
// golden page dumps and the dialogs' member lists against names. The sheets are built for slot
// numbers given directly, while the lists follow flags and levels in ScoutIndex and AdultIndex,
// which the fixtures set by hand beside the records. MicOSayMemberTest builds on OAMemberTest and
// reuses the addresses, phones and positions stored there, so a change to those can touch the
// goldens of both kinds of sheet.
constexpr UINT IDC_KIND_SCOUTS = 1970, IDC_KIND_ADULTS = 1972, IDC_MEMBER_LIST = 1962;

std::vector<std::string> ListItems(const CHeadlessUser& user) {
  std::vector<std::string> items;
  for (const CString& item : user.Items(IDC_MEMBER_LIST)) items.emplace_back(item.GetString());
  return items;
}

std::string MemberGolden(const char* name) {
  return std::string("tests/program/reports/members/oa_reports/goldens/") + name + ".txt";
}

// Sets just the fields it names, so the caller passes a record whose other history fields are
// empty. The third entry follows the left out one and has no end date, which gives the sheets both
// a gap in the middle and an open-ended position.
void FillHistory(COA& oa) {
  CopyText(oa.HistoryPosition[0], "Chapter Secretary");
  CopyText(oa.HistoryFrom[0], "20220101");
  CopyText(oa.HistoryTo[0], "20221231");
  // Dates without a position are left out.
  CopyText(oa.HistoryFrom[1], "20230101");
  CopyText(oa.HistoryTo[1], "20230601");
  CopyText(oa.HistoryPosition[2], "Chapter Chief");
  CopyText(oa.HistoryFrom[2], "20230601");
}

// Clark has every O/A field, a family address of two street lines, two
// e-mail addresses and both phones; Baker has only an Ordeal Date. Kim
// (born 1970) was recommended; Lou, an Eagle, was elected at 20.
class OAMemberTest : public OAReportsTest {
 protected:
  void SetUp() override {
    OAReportsTest::SetUp();
    EditOA(ScoutOA, kStar, [] {
      CopyText(ScoutOA.ElectionDate, "20230115");
      CopyText(ScoutOA.CallOutDate, "20230301");
      CopyText(ScoutOA.OrdealDate, "20230520");
      // A date field may hold this marker in place of a yyyymmdd date, so the sheet also has to
      // print an honour that has no day.
      CopyText(ScoutOA.BrotherhoodDate, OA_COMPLETE);
      CopyText(ScoutOA.VigilDate, "20240210");
      CopyText(ScoutOA.VigilName, "Swift Arrow");
      CopyText(ScoutOA.Remarks, "Lodge dance team");
      CopyText(ScoutOA.Position, "Chapter Chief");
      CopyText(ScoutOA.PositionDate, "20230601");
      ScoutOA.Active = 1;
      FillHistory(ScoutOA);
    });
    EditOA(ScoutOA, kScout, [] { CopyText(ScoutOA.OrdealDate, "20240520"); });
    ScoutIndex.OAFlag[kStar] = ScoutIndex.OAFlag[kScout] = 1;
    CopyText(ScoutIndex.RankDate[kStar], "20231115");
    GiveHomePhone(kStar, 3, 7, "555-0101");
    // Adds the address to the family that GiveHomePhone left in the ParentData buffer, then stores
    // it under the same number 3 that was passed above; a read or reset in between would change
    // what is written.
    SetAddress(ParentData.HomeAddress, "4 Elm Street", "Apt 2", "Oldtown");
    ASSERT_TRUE(ParentData.Write(3));
    EditScout(kStar, [] {
      ScoutData.Phone[0].Type = 3;
      CopyText(ScoutData.Phone[0].Number, "555-0177");
      ScoutData.Phone[1].Type = 4;
      CopyText(ScoutData.Phone[1].Number, "555-0178");
      CopyText(ScoutData.Email1, "dan@example.org");
      CopyText(ScoutData.Email2, "dan.clark@example.net");
      CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
      CopyText(ScoutData.PositionDate[0], "20240101");
    });

    EditOA(AdultOA, 1, [] {
      CopyText(AdultOA.ElectionDate, "20150301");
      CopyText(AdultOA.OrdealDate, "20150501");
      CopyText(AdultOA.Position, "Lodge Adviser");
      FillHistory(AdultOA);
    });
    EditOA(AdultOA, 2, [] {
      CopyText(AdultOA.ElectionDate, "20150301");
      CopyText(AdultOA.OrdealDate, "20150501");
    });
    AdultIndex.OAFlag[1] = AdultIndex.OAFlag[2] = 1;
    // Adult 0 is made a leader too but gets no OAFlag, so the missing name in the dialog's list
    // shows that being a leader is not enough.
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = AdultIndex.LeaderReports[2] = 1;
    EditAdult(1, [] {
      CopyText(AdultData.HomeAddress.Line2, "Suite 5");
      // k runs from 1 to 3 and gives the numbers 555-0201 to 555-0203 with types 1 to 3; Phone[0]
      // is left alone.
      for (int k = 1; k < 4; ++k) {
        AdultData.Phone[k].Type = static_cast<int16_t>(k);
        CopyText(AdultData.Phone[k].Number, "555-020" + CString(static_cast<char>('0' + k)));
      }
      CopyText(AdultData.Email1, "kim@example.org");
      CopyText(AdultData.Email2, "kim.baker@example.net");
      AdultData.HighestRank = 5;
      CopyText(AdultData.PositionTitle[0], "Scoutmaster");
      CopyText(AdultData.PositionDate[0], "20200101");
    });
    EditAdult(2, [] {
      // Makes Lou 20 on the election date of 1 March 2015, when Kim, born in 1970, is well past
      // that age. The same date is therefore labelled Election on Lou's sheet and Recommended on
      // Kim's.
      CopyText(AdultData.BirthDate, "19950101");
      AdultData.HighestRank = 7;
      CopyText(AdultData.EagleDate, "20120815");
    });
  }
};

TEST_F(OAMemberTest, TheScoutSheets) {
  ASSERT_TRUE(BuildOAMemberReport(false, {kStar, kScout}));
  report_test::ExpectGoldenAt(MemberGolden("member_scouts"), report_test::Dump());
  EXPECT_STREQ(::Report.OutputName, "OA_SCT");
}

TEST_F(OAMemberTest, TheAdultSheets) {
  ASSERT_TRUE(BuildOAMemberReport(true, {1, 2}));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(MemberGolden("member_adults"), dump);
  EXPECT_STREQ(::Report.OutputName, "OA_ADLT");
  EXPECT_NE(dump.find("\"Recommended:\" | left f0 20col \"03/01/15\""), std::string::npos);
  EXPECT_NE(dump.find("\"Election:\" | left f0 20col \"03/01/15\""), std::string::npos);
}

TEST_F(OAMemberTest, TheListOffersTheKindsOrderOfTheArrowMembers) {
  ExpectDialog(CRepOAMember::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(ListItems(user), (std::vector<std::string>{"Baker, Carl", "Clark, Dan"}));
    user.Click(IDC_KIND_ADULTS);
    EXPECT_EQ(ListItems(user), (std::vector<std::string>{"Baker, Kim", "Carter, Lou"}));
    user.Click(IDC_KIND_SCOUTS);
    // Back at the scouts there are still two entries, so a change of kind replaces the list and
    // does not add to it.
    EXPECT_EQ(ListItems(user).size(), 2u);
    user.Click(IDCANCEL);
  });
  CRepOAMember dialog(nullptr, 0);
  dialog.DoModal();
}

TEST_F(OAMemberTest, WithoutOrderOfTheArrowAdultsNothingIsChosen) {
  // Clearing the flags is enough to empty the list, though both adults' O/A records are still
  // stored.
  AdultIndex.OAFlag[1] = AdultIndex.OAFlag[2] = 0;
  ExpectDialog(CRepOAMember::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(ListItems(user).empty());
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  CRepOAMember dialog(nullptr, 1);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Members selected."});
}

}  // namespace

namespace {

// The same members' Mic-O-Say records: Clark a Hard-Way Warrior of the
// Tribal Council with a paint history, Kim a Brave, Lou a Foxman with the
// summer camps the totals counted.
class MicOSayMemberTest : public OAMemberTest {
 protected:
  void SetUp() override {
    OAMemberTest::SetUp();
    ASSERT_TRUE(ScoutMOS.Create());
    ASSERT_TRUE(AdultMOS.Create());
    EditMOS(ScoutMOS, kStar, [] {
      CopyText(ScoutMOS.FoxmanDate, "20220715");
      CopyText(ScoutMOS.BraveDate, "20230715");
      CopyText(ScoutMOS.WarriorDate, "20240601");
      CopyText(ScoutMOS.TribalName, "Running Fox");
      CopyText(ScoutMOS.Responsibility, "Drum Keeper");
      CopyText(ScoutMOS.ResponsibilityDate, "20230801");
      ScoutMOS.TribalCouncil = 1;
      CopyText(ScoutMOS.PaintHistory[0], "Fire Tender");
      CopyText(ScoutMOS.PaintDate[0], "20220801");
      // A date without a paint is left out.
      CopyText(ScoutMOS.PaintDate[1], "20221001");
      CopyText(ScoutMOS.PaintHistory[2], "Drum Keeper");
    });
    EditMOS(AdultMOS, 1, [] {
      CopyText(AdultMOS.FoxmanDate, "20150715");
      CopyText(AdultMOS.BraveDate, "20160715");
      CopyText(AdultMOS.TribalName, "Quiet Owl");
    });
    EditMOS(AdultMOS, 2, [] { CopyText(AdultMOS.FoxmanDate, "20230715"); });
    // Levels are set by hand, as EditMOS in this fixture stores only the record. Carl Baker is
    // given none, which is why the scouts' list offers Clark alone.
    ScoutIndex.MOSLevel[kStar] = 6;
    AdultIndex.MOSLevel[1] = 2;
    AdultIndex.MOSLevel[2] = 1;
    ActivityTotals.SummerCamps[kStar] = 3;
    ActivityTotals.AdultSummerCamps[1] = 2;
    EditScout(kStar, [] { CopyText(ScoutData.Grade, "8"); });
  }

  // The callback edits the global ScoutMOS or AdultMOS, so it must touch the same record that is
  // passed as mos. Reset comes first to keep fields of the previous slot out of the next one.
  static void EditMOS(CMOS& mos, int slot, const std::function<void()>& edit) {
    mos.Reset(true);
    edit();
    ASSERT_TRUE(mos.Write(slot));
  }
};

TEST_F(MicOSayMemberTest, TheScoutSheetShowsFourAddressLines) {
  ASSERT_TRUE(BuildMicOSayMemberReport(false, {kStar}));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(MemberGolden("mos_member_scout"), dump);
  EXPECT_STREQ(::Report.OutputName, "MOS_SCT");
  // Clark has five lines for the address block: two street lines, the town and two e-mail
  // addresses. This sheet shows four, so the second e-mail is the one dropped.
  EXPECT_EQ(dump.find("dan.clark@example.net"), std::string::npos);
}

TEST_F(MicOSayMemberTest, TheAdultSheets) {
  ASSERT_TRUE(BuildMicOSayMemberReport(true, {1, 2}));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(MemberGolden("mos_member_adults"), dump);
  EXPECT_STREQ(::Report.OutputName, "MOS_ADLT");
  EXPECT_NE(dump.find("kim.baker@example.net"), std::string::npos);
}

TEST_F(MicOSayMemberTest, TheListOffersMembersWithALevel) {
  ExpectDialog(CRepMicOSayMember::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(ListItems(user), (std::vector<std::string>{"Clark, Dan"}));
    user.Click(IDC_KIND_ADULTS);
    EXPECT_EQ(ListItems(user), (std::vector<std::string>{"Baker, Kim", "Carter, Lou"}));
    user.Click(IDCANCEL);
  });
  CRepMicOSayMember dialog(nullptr, 0);
  dialog.DoModal();
}

}  // namespace
