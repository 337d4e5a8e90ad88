// Lists of the chosen members: the scouts' user-defined fields and remarks,
// and the years of service of scouts and adult leaders on a status date.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/reports/members/rep_scout_user_fields_dlg.h"
#include "program/reports/members/rep_service_years_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Tests two lists of members, the scouts' user-defined fields and the years of service. SetUp
// gives one scout a household phone, addresses, a remark, field values and a joining date, and one
// adult two service dates. Field labels live in UnitInfo and decide which boxes the first dialog
// enables, so a test sets them before opening it. Results are checked in golden dumps, the
// report's legend and Preferences.
constexpr UINT IDC_USER_SCOUTS = 1508, IDC_FIRST_TEXT = 3220, IDC_FIRST_CHECK = 1284, IDC_REMARKS = 2411,
               IDC_EMAIL = 1780, IDC_TITLE = 3229;
constexpr UINT IDC_INCLUDE_SCOUTS = 2581, IDC_SERVICE_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059,
               IDC_SERVICE_ADULTS = 1510, IDC_STATUS_DATE = 1456;

std::string MemberGolden(const char* name) {
  return std::string("tests/program/reports/members/member_lists/goldens/") + name + ".txt";
}

class MemberListsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Baker's household has a phone; the other scouts have no household.
    ParentData.Reset();
    // Only the phone is filled in, and the household is stored as record 0, which the scout below
    // refers to.
    ParentData.HomePhone.Type = 1;
    CopyText(ParentData.HomePhone.Number, "555-0123");
    ASSERT_TRUE(ParentData.Write(0));
    ASSERT_TRUE(ScoutData.Read(kScout));
    ScoutData.FamilyRecord = 0;
    CopyText(ScoutData.Email1, "carl@example.org");
    CopyText(ScoutData.Email2, "bakers@example.org");
    CopyText(ScoutData.Remarks, "Needs a ride to campouts.");
    CopyText(ScoutData.Other.Text[0], "Large");
    // Index 2 is the third check box, the one chosen in the test of a single box.
    ScoutData.Other.Check[2] = 1;
    CopyText(ScoutData.JoinedDate, "20200915");
    ASSERT_TRUE(ScoutData.Write(kScout));
    // Reads the adult first, so that writing back changes nothing but the two dates.
    ASSERT_TRUE(AdultData.Read(0));
    CopyText(AdultData.LeaderDate, "20100301");
    CopyText(AdultData.JoinedDate, "20100301");
    ASSERT_TRUE(AdultData.Write(0));
  }
};

TEST_F(MemberListsTest, AUnitWithoutFieldsStillListsNamesPhonesAndRemarks) {
  const std::string dump = RunReportDialog<CRepScoutUserFields>([](CHeadlessUser& user) {
    // The four text and four check controls have consecutive ids, 3220 to 3223 and 1284 to 1287.
    // No labels are defined here, so all eight must be disabled.
    for (UINT field = 0; field < 4; ++field) {
      EXPECT_FALSE(user.IsEnabled(IDC_FIRST_TEXT + field));
      EXPECT_FALSE(user.IsEnabled(IDC_FIRST_CHECK + field));
    }
    EXPECT_EQ(user.Selection(IDC_USER_SCOUTS), " All Scouts");
    EXPECT_EQ(user.Checked(IDC_EMAIL), BST_CHECKED);
    user.Click(IDC_REMARKS);
    // A title of blanks only; the golden file holds the heading that results.
    user.Type(IDC_TITLE, "   ");
  });
  report_test::ExpectGoldenAt(MemberGolden("user_fields_none_defined"), dump);
  // The legend counts all six scouts, including those with no phone, address or remark.
  EXPECT_STREQ(::Report.Legend, "( 6 Scouts )");
  EXPECT_EQ(Preferences.ScoutUserFields.Remarks, 1);
}

TEST_F(MemberListsTest, OnlyCheckBoxThreeUnderItsLabel) {
  CopyText(UnitInfo.ScoutFieldLabels.Text[0], "Shirt Size");
  CopyText(UnitInfo.ScoutFieldLabels.Check[2], "Swim Test");
  const std::string dump = RunReportDialog<CRepScoutUserFields>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_FIRST_TEXT), "Shirt Size");
    EXPECT_TRUE(user.IsEnabled(IDC_FIRST_TEXT));
    EXPECT_EQ(user.Text(IDC_FIRST_CHECK + 2), "Swim Test");
    // The second check box has no label and stays disabled, although its neighbour has one.
    EXPECT_FALSE(user.IsEnabled(IDC_FIRST_CHECK + 1));
    user.Click(IDC_FIRST_CHECK + 2);
    user.Click(IDC_EMAIL);
    // Typed with blanks at both ends, to pin how the title appears in the report.
    user.Type(IDC_TITLE, " Swim Check ");
  });
  report_test::ExpectGoldenAt(MemberGolden("user_fields_check_box_3"), dump);
  EXPECT_EQ(Preferences.ScoutUserFields.CheckBox[2], 1);
  EXPECT_EQ(Preferences.ScoutUserFields.IncludeEmail, 0);
}

TEST_F(MemberListsTest, ServiceYearsOnTheStatusDate) {
  const std::string dump = RunReportDialog<CRepServiceYears>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_STATUS_DATE), "06/01/24");
    EXPECT_EQ(user.Selection(IDC_SERVICE_ADULTS), "Adult Leaders");
    // The new date passes an anniversary. Joined on 09/15/20, the scout has completed three years
    // on 06/01/24 but four on 12/31/24, so a report that ignored the typed date would differ.
    user.Type(IDC_STATUS_DATE, "12/31/24");
    user.Choose(IDC_SERVICE_ADULTS, " All Adults");
  });
  report_test::ExpectGoldenAt(MemberGolden("service_years"), dump);
}

TEST_F(MemberListsTest, ServiceYearsKindsTurnOffAndNeitherIsRefused) {
  ExpectDialog(CRepServiceYears::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_INCLUDE_SCOUTS);
    EXPECT_FALSE(user.IsEnabled(IDC_SERVICE_SCOUTS));
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_SERVICE_ADULTS));
    // Turning the adults off also moves their selection from the adult leaders to all adults.
    EXPECT_EQ(user.Selection(IDC_SERVICE_ADULTS), " All Adults");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The second OK is tried with no members and an empty date, and must be refused as well.
    user.Type(IDC_STATUS_DATE, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepServiceYears(nullptr).DoModal();
  const std::vector<std::string> lines = MessageBoxLines();
  // Checked with ASSERT because lines[0] is read next; only the first message is compared word for
  // word.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Info: No members selected for report.");
}

}  // namespace
