// The adults' user-defined fields report over the fixture's adults: only
// ticked fields under the unit's labels, a field without a label never
// printed, the remarks, the e-mail lines and the count note.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/reports/general/rep_adult_user_fields_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_TITLE = 3229, IDC_FIRST_TEXT = 3220, IDC_FIRST_CHECK = 1284, IDC_REMARKS = 2411,
               IDC_EMAIL = 1780;

class AdultUserFieldsTest : public AdultReportsTest {
 protected:
  void SetUp() override {
    AdultReportsTest::SetUp();
    CopyText(UnitInfo.AdultFieldLabels.Text[0], "Shirt Size");
    CopyText(UnitInfo.AdultFieldLabels.Text[2], "Tent");
    CopyText(UnitInfo.AdultFieldLabels.Check[1], "Driver");
    ASSERT_TRUE(AdultData.Read(ADAMS));
    CopyText(AdultData.OtherFields.Text[0], "XL");
    CopyText(AdultData.OtherFields.Text[1], "never printed");  // no label
    CopyText(AdultData.OtherFields.Text[2], "Blue two-man");
    AdultData.OtherFields.Check[0] = 1;  // no label
    AdultData.OtherFields.Check[1] = 1;
    ASSERT_TRUE(AdultData.Write(ADAMS));
  }
};

TEST_F(AdultUserFieldsTest, TickedLabelledFieldsRemarksAndEmail) {
  const std::string dump = RunReportDialog<CRepAdultUserFields>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    EXPECT_EQ(user.Text(IDC_FIRST_TEXT), "Shirt Size");
    EXPECT_FALSE(user.IsEnabled(IDC_FIRST_TEXT + 1));
    EXPECT_FALSE(user.IsEnabled(IDC_FIRST_CHECK));
    EXPECT_EQ(user.Text(IDC_FIRST_CHECK + 1), "Driver");
    EXPECT_EQ(user.Checked(IDC_EMAIL), BST_CHECKED);
    for (UINT id : {IDC_FIRST_TEXT, IDC_FIRST_TEXT + 2, IDC_FIRST_CHECK + 1, IDC_REMARKS}) user.Click(id);
    user.Type(IDC_TITLE, "   ");  // blank: the unit's own title
  });
  report_test::ExpectGoldenAt(Golden("user_fields"), dump);
  EXPECT_EQ(dump.find("never printed"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "( 3 Adults )");
  EXPECT_EQ(Preferences.AdultUserFields.TextField[2], 1);
  EXPECT_EQ(Preferences.AdultUserFields.CheckBox[1], 1);
  EXPECT_EQ(Preferences.AdultUserFields.Remarks, 1);
  EXPECT_EQ(Preferences.AdultUserFields.IncludeEmail, 1);
}

// One adult: the count note has no plural; a typed title stands as typed.
TEST_F(AdultUserFieldsTest, OneAdultUnderATypedTitle) {
  const std::string dump = RunReportDialog<CRepAdultUserFields>([](CHeadlessUser& user) {
    user.Choose(IDC_ADULTS, "Non-Leaders");
    user.Type(IDC_TITLE, " Carpool ");
  });
  EXPECT_NE(dump.find("\" Carpool \""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Carter, Lou"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "( 1 Adult )");
}

// The remarks share the block's ten lines: after the name, the second e-mail
// and three field lines, five lines of remarks are left.
TEST_F(AdultUserFieldsTest, RemarksFillTheBlockUpToItsTenthLine) {
  ASSERT_TRUE(AdultData.Read(ADAMS));
  CopyText(AdultData.Remarks, "r1\r\nr2\r\nr3\r\nr4\r\nr5\r\nr6\r\nr7\r\nr8");
  ASSERT_TRUE(AdultData.Write(ADAMS));
  AdultFilter.Select(0);
  USER_FIELDS_CHOICES choices;
  choices.text[0] = choices.text[2] = choices.check[1] = choices.remarks = 1;
  choices.doubleSpace = 0;
  ASSERT_TRUE(BuildAdultUserFieldsReport(choices));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("\"r5\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("\"r6\""), std::string::npos) << dump;
}

}  // namespace
