// The O/A Membership report over the report unit: who is listed (members,
// the newly elected, active members), the entry lines and the count note as
// page dumps, and the dialog's birth date boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_mos_membership_dlg.h"
#include "program/reports/members/rep_oa_membership_dlg.h"
#include "tests/program/reports/members/oa_reports/oa_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Stores O/A and Mic-O-Say records that put the members into different classes, then checks who
// the two membership reports list, how the count note reads and how the dialog's boxes depend on
// each other. The reports go by entries in ScoutIndex and AdultIndex as well as by the records, so
// the fixtures keep both in step: the O/A one sets the flags by hand, the Mic-O-Say one takes each
// level from the record it has just written. Tests either drive a dialog through a script or call
// the builder with choices directly.
constexpr UINT IDC_SCOUT_DOB = 2573, IDC_ADULT_DOB = 1044, IDC_NEWLY_ELECTED = 1785, IDC_ACTIVE_ONLY = 1769,
               IDC_ALL_PHONES = 1790;

std::string MembershipGolden(const char* name) {
  return std::string("tests/program/reports/members/oa_reports/goldens/") + name + ".txt";
}

// Clark is an active member with honours, a position, phones and e-mail;
// Davis has a Vigil but is not active; Baker was elected without an Ordeal.
// The three adults are active members.
class OAMembershipTest : public OAReportsTest {
 protected:
  void SetUp() override {
    OAReportsTest::SetUp();
    EditOA(ScoutOA, kStar, [] {
      CopyText(ScoutOA.ElectionDate, "20230115");
      CopyText(ScoutOA.OrdealDate, "20230520");
      CopyText(ScoutOA.BrotherhoodDate, "20240210");
      CopyText(ScoutOA.Position, "Chapter Chief");
    });
    EditOA(ScoutOA, kPalm, [] {
      CopyText(ScoutOA.ElectionDate, "20210115");
      CopyText(ScoutOA.OrdealDate, "20210520");
      CopyText(ScoutOA.BrotherhoodDate, OA_COMPLETE);
      CopyText(ScoutOA.VigilDate, "20231001");
    });
    // An election date with no Ordeal Date and no OAFlag makes Baker newly elected, to be listed
    // only when that choice is on.
    EditOA(ScoutOA, kScout, [] { CopyText(ScoutOA.ElectionDate, "20240405"); });
    // OAValue marks the active member: Clark gets both flag and value, Davis just the flag, and so
    // Davis falls out of the active-only report.
    ScoutIndex.OAFlag[kStar] = ScoutIndex.OAValue[kStar] = 1;
    ScoutIndex.OAFlag[kPalm] = 1;
    GiveHomePhone(kStar, 3, 7, "555-0101");
    EditScout(kStar, [] {
      ScoutData.Phone[0].Type = 3;
      CopyText(ScoutData.Phone[0].Number, "555-0177");
      CopyText(ScoutData.Email1, "dan@example.org");
    });
    for (int adult = 0; adult < 3; ++adult) {
      EditOA(AdultOA, adult, [] {
        CopyText(AdultOA.ElectionDate, "20150301");
        CopyText(AdultOA.OrdealDate, "20150501");
      });
      AdultIndex.OAFlag[adult] = AdultIndex.OAValue[adult] = 1;
      AdultIndex.LeaderReports[adult] = 1;
    }
    // Writes adult 1 a second time with all fields, so the dates are there whether or not EditOA
    // starts from an empty record.
    EditOA(AdultOA, 1, [] {
      CopyText(AdultOA.ElectionDate, "20150301");
      CopyText(AdultOA.OrdealDate, "20150501");
      CopyText(AdultOA.Position, "Lodge Adviser");
    });
    EditAdult(1, [] {
      AdultData.Phone[2].Type = 1;
      CopyText(AdultData.Phone[2].Number, "555-0188");
      CopyText(AdultData.Email2, "kim@example.org");
    });
  }
};

TEST_F(OAMembershipTest, ActiveMembersWithScoutBirthDatesAndAllPhones) {
  const std::string dump = RunReportDialog<CRepOAMembership>([](CHeadlessUser& user) {
    user.Click(IDC_SCOUT_DOB);
    user.Click(IDC_ACTIVE_ONLY);
    user.Click(IDC_ALL_PHONES);
  });
  report_test::ExpectGoldenAt(MembershipGolden("membership_active"), dump);
  // Clark is the one active scout, which also shows the singular Scout in the count note.
  EXPECT_STREQ(::Report.Legend, "( 1 Scout  3 Adults )");
  EXPECT_EQ(Preferences.OAMembership.ScoutBirthDate, 1);
  EXPECT_EQ(Preferences.OAMembership.Setting, 1);
}

TEST_F(OAMembershipTest, TheNewlyElectedAreListedOnlyWhenAsked) {
  // Builds the report once and tells, in this order, whether Baker, Clark and Davis appear. Each
  // call replaces the global report, so the legend is checked right after its own call.
  const auto scoutsListed = [](bool newlyElected) {
    OA_MEMBERSHIP_CHOICES choices;
    choices.includeAdults = 0;
    choices.newlyElected = newlyElected;
    EXPECT_TRUE(BuildOAMembershipReport(choices));
    const std::string dump = report_test::Dump();
    return std::vector<bool>{dump.find("Baker, Carl") != std::string::npos,
                             dump.find("Clark, Dan") != std::string::npos,
                             dump.find("Davis, Eli") != std::string::npos};
  };
  EXPECT_EQ(scoutsListed(false), (std::vector<bool>{false, true, true}));
  EXPECT_STREQ(::Report.Legend, "( 2 Scouts )");
  EXPECT_EQ(scoutsListed(true), (std::vector<bool>{true, true, true}));
  EXPECT_STREQ(::Report.Legend, "( 3 Scouts )");
}

TEST_F(OAMembershipTest, ALeftOutKindTakesNoBirthDates) {
  ExpectDialog(CRepOAMembership::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_SCOUT_DOB));
    user.Click(IDC_SCOUT_DOB);
    user.Click(IDC_ADULT_DOB);
    // Leaving the scouts out clears and disables their birth date box and does not touch the
    // adults' one. Bringing them back enables the box but does not restore the check, so the user
    // has to choose it again.
    user.Click(IDC_INCLUDE_SCOUTS);
    EXPECT_EQ(user.Checked(IDC_SCOUT_DOB), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUT_DOB));
    EXPECT_EQ(user.Checked(IDC_ADULT_DOB), BST_CHECKED);
    user.Click(IDC_INCLUDE_SCOUTS);
    EXPECT_EQ(user.Checked(IDC_SCOUT_DOB), BST_UNCHECKED);
    EXPECT_TRUE(user.IsEnabled(IDC_SCOUT_DOB));
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_DOB));
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  CRepOAMembership dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No members selected for report."});
}

TEST_F(OAMembershipTest, AnAdultsOnlyReportWithDoubleSpaceOff) {
  const std::string dump = RunReportDialog<CRepOAMembership>([](CHeadlessUser& user) {
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_ADULT_DOB);
    user.Click(IDC_DOUBLE_SPACE);
    user.Click(IDC_NEWLY_ELECTED);
  });
  report_test::ExpectGoldenAt(MembershipGolden("membership_adults"), dump);
  // With no scouts the note drops their half instead of showing a count of 0.
  EXPECT_STREQ(::Report.Legend, "( 3 Adults )");
}

}  // namespace

namespace {

constexpr UINT IDC_FOXMEN = 1781, IDC_BY_GROUP = 2392;

// Mic-O-Say members: Evans has a "Chief" paint; Clark (Brave and Warrior)
// and Carter are Hard-Way Warriors, Davis (Warrior only) an Honorary
// Warrior with an undated paint; Baker (scout) is a Foxman; Kim Baker an
// Honored Woman and Pat Adams a Brave. Nobody is of the Tribal Council.
class MicOSayMembershipTest : public OAReportsTest {
 protected:
  void SetUp() override {
    OAReportsTest::SetUp();
    ASSERT_TRUE(ScoutMOS.Create());
    ASSERT_TRUE(AdultMOS.Create());
    // Evans is given no honour date, so his place in the report comes from the responsibility
    // title alone.
    EditMOS(ScoutMOS, kAllPalms, [](CMOS& mos) { CopyText(mos.Responsibility, "Assistant Chief"); });
    EditMOS(ScoutMOS, kStar, [](CMOS& mos) {
      CopyText(mos.BraveDate, "20220715");
      CopyText(mos.WarriorDate, "20230715");
      CopyText(mos.Responsibility, "Fire Tender");
      CopyText(mos.ResponsibilityDate, "20230801");
      CopyText(mos.TribalName, "Running Fox");
    });
    EditMOS(ScoutMOS, kPalm, [](CMOS& mos) {
      // With the same WarriorDate as Clark but no BraveDate, Davis falls into another group,
      // Honorary instead of Hard-Way.
      CopyText(mos.WarriorDate, "20230715");
      CopyText(mos.Responsibility, "Drum Keeper");
    });
    EditMOS(ScoutMOS, kScout, [](CMOS& mos) { CopyText(mos.FoxmanDate, "20230715"); });
    EditMOS(AdultMOS, 0, [](CMOS& mos) { CopyText(mos.BraveDate, "20100715"); });
    EditMOS(AdultMOS, 1, [](CMOS& mos) { CopyText(mos.HonoredWomanDate, "20120715"); });
    EditMOS(AdultMOS, 2, [](CMOS& mos) {
      CopyText(mos.BraveDate, "20050715");
      CopyText(mos.WarriorDate, "20060715");
    });
    for (int k = 0; k < 3; ++k) AdultIndex.LeaderReports[k] = 1;
  }

  // Writes the record and keeps its level in the index, as saving it does.
  static void EditMOS(CMOS& mos, int slot, void (*edit)(CMOS&)) {
    mos.Reset(true);
    // The record is handed to the callback, so lambdas without captures serve scouts and adults
    // alike.
    edit(mos);
    // On a failed write ASSERT returns from here, and the index keeps its old level instead of one
    // that was not stored. After a good write, a Kind other than 0 selects the adults' index.
    ASSERT_TRUE(mos.Write(slot));
    (mos.Kind ? AdultIndex.MOSLevel : ScoutIndex.MOSLevel)[slot] = mos.GetLevel();
  }
};

TEST_F(MicOSayMembershipTest, ScoutsThenAdultsWithoutFoxmen) {
  const std::string dump = RunReportDialog<CRepMicOSayMembership>([](CHeadlessUser& user) {
    user.Click(IDC_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(MembershipGolden("mos_alphabetical"), dump);
  // Foxmen are left out unless asked for: Carl Baker is the one Foxman, so 3 of the 4 scouts
  // remain.
  EXPECT_EQ(dump.find("Baker, Carl"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "( 3 Scouts  3 Adults )");
}

TEST_F(MicOSayMembershipTest, ByGroupFromTheChieftainsToTheFoxmen) {
  const std::string dump = RunReportDialog<CRepMicOSayMembership>([](CHeadlessUser& user) {
    user.Click(IDC_BY_GROUP);
    user.Click(IDC_FOXMEN);
    user.Click(IDC_SCOUT_DOB);
  });
  report_test::ExpectGoldenAt(MembershipGolden("mos_by_group"), dump);
  // The Foxmen box brings Baker in, which raises the scouts from 3 to 4; the adults stay at 3
  // because none of them is a Foxman.
  EXPECT_STREQ(::Report.Legend, "( 4 Scouts  3 Adults )");
  EXPECT_EQ(Preferences.MOSMembership.OrderChoice, 1);
  EXPECT_EQ(Preferences.MOSMembership.Setting, 1);
}

// Calls the builder without the dialog, to show that grouping does not bring the left out scouts
// back into the lines or the count.
TEST_F(MicOSayMembershipTest, ByGroupWithoutScoutsCountsOnlyAdults) {
  MOS_MEMBERSHIP_CHOICES choices;
  choices.includeScouts = 0;
  choices.byGroup = 1;
  ASSERT_TRUE(BuildMicOSayMembershipReport(choices));
  EXPECT_EQ(report_test::Dump().find("Clark"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "( 3 Adults )");
}

}  // namespace
