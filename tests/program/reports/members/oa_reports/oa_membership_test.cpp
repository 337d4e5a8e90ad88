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
#include "program/reports/members/rep_oa_membership_dlg.h"
#include "tests/program/reports/members/oa_reports/oa_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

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
    EditOA(ScoutOA, kScout, [] { CopyText(ScoutOA.ElectionDate, "20240405"); });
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
  EXPECT_STREQ(::Report.Legend, "( 1 Scout  3 Adults )");
  EXPECT_EQ(Preferences.OAMembership.ScoutBirthDate, 1);
  EXPECT_EQ(Preferences.OAMembership.Setting, 1);
}

TEST_F(OAMembershipTest, TheNewlyElectedAreListedOnlyWhenAsked) {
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
  EXPECT_STREQ(::Report.Legend, "( 3 Adults )");
}

}  // namespace
