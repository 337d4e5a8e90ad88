// The Eagle Honor Roll report: by name double spaced, by date grouped by
// year, the count note, and the check box whose label follows the order.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/rep_eagle_honor_roll_dlg.h"
#include "tests/program/reports/advancement/application_aids/application_fixture.h"

namespace {

// Runs the Eagle Honor Roll dialog through a scripted user and checks the report it builds. The
// fixture loads three Eagles, a test picks the order and the spacing box in the script, and the
// resulting dump is compared with a golden file or searched for its line count. The legend and the
// preferences are read from globals after the run, so a report has to come first.
constexpr UINT IDC_BY_NAME = 1700, IDC_BY_DATE = 1701, IDC_SPACING = 1533;

class EagleHonorRollTest : public ApplicationAidTest {
 protected:
  void SetUp() override {
    ApplicationAidTest::SetUp();
    // The entries go in neither by name nor with distinct years. By name they run Abbott, Miller,
    // Young; by date Young, Abbott, Miller, with the first two sharing 1985, so a mixed-up order
    // or a missing year group shows.
    EagleHonorRoll.Reset();
    ASSERT_TRUE(EagleHonorRoll.Add("Young", "Adam", "19850615"));
    ASSERT_TRUE(EagleHonorRoll.Add("Abbott", "Carl", "19851101"));
    ASSERT_TRUE(EagleHonorRoll.Add("Miller", "Ben", "19900301"));
  }
  static std::string Roll(const std::function<void(CHeadlessUser&)>& choose) {
    return Report<CRepEagleHonorRoll>(choose);
  }
};

TEST_F(EagleHonorRollTest, ByNameDoubleSpaced) {
  const std::string dump = Roll([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_BY_NAME), BST_CHECKED);
    EXPECT_EQ(user.Text(IDC_SPACING), "Double space");
    EXPECT_EQ(user.Checked(IDC_SPACING), BST_CHECKED);
  });
  report_test::ExpectGoldenAt(Golden("honor_roll_by_name"), dump);
  EXPECT_STREQ(::Report.Legend, "( 3 Eagles since original charter )");
}

TEST_F(EagleHonorRollTest, ByDateGroupedByYear) {
  const std::string dump = Roll([](CHeadlessUser& user) { user.Click(IDC_BY_DATE); });
  report_test::ExpectGoldenAt(Golden("honor_roll_by_date"), dump);
  EXPECT_EQ(Preferences.EagleHonorRollReport.OrderChoice, 1);
  EXPECT_EQ(Preferences.EagleHonorRollReport.Setting, 1);
}

TEST_F(EagleHonorRollTest, WithoutTheBoxNoEmptyLines) {
  for (UINT order : {IDC_BY_NAME, IDC_BY_DATE}) {
    const std::string dump = Roll([order](CHeadlessUser& user) {
      user.Click(order);
      // A click toggles the box, and the first pass may leave its state in the preferences, so the
      // second pass must look before it clicks.
      if (user.Checked(IDC_SPACING) == BST_CHECKED) user.Click(IDC_SPACING);
    });
    // Six heading lines, then the three entries alone.
    EXPECT_NE(dump.find(", 9 lines,"), std::string::npos) << dump;
  }
}

TEST_F(EagleHonorRollTest, OneEagleIsCountedInTheSingular) {
  // Removing index 0 twice takes the three entries down to one, whichever that is.
  ASSERT_TRUE(EagleHonorRoll.Remove(0));
  ASSERT_TRUE(EagleHonorRoll.Remove(0));
  Roll([](CHeadlessUser&) {});
  EXPECT_STREQ(::Report.Legend, "( 1 Eagle since original charter )");
}

TEST_F(EagleHonorRollTest, TheOrderChangesOnlyTheLabelOfTheBox) {
  // The script is registered before DoModal, which runs it. Cancel ends the dialog without a
  // report.
  ExpectDialog(CRepEagleHonorRoll::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_SPACING);
    user.Click(IDC_BY_DATE);
    EXPECT_EQ(user.Text(IDC_SPACING), "Group by year");
    EXPECT_EQ(user.Checked(IDC_SPACING), BST_UNCHECKED);
    user.Click(IDC_BY_NAME);
    EXPECT_EQ(user.Text(IDC_SPACING), "Double space");
    EXPECT_EQ(user.Checked(IDC_SPACING), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepEagleHonorRoll dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
