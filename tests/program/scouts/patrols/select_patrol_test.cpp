// The patrol chooser: "Unassigned" and the named patrols; Cancel gives 24.
#include <gtest/gtest.h>

#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/scouts/select_patrol.h"
#include "tests/program/scouts/patrols/patrols_fixture.h"

namespace {

// Checks that the patrol chooser returns a patrol number and not a list position. Each script is
// registered before SelectPatrol opens the dialog, and the result is compared once it has closed.
class SelectPatrolTest : public PatrolsTest {};

TEST_F(SelectPatrolTest, OffersTheNamedPatrolsAndGivesTheChosenNumber) {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Patrol Assignment");
    EXPECT_EQ(user.Text(CGetSelection::IDC_UPPER), "\nSelect Patrol");
    EXPECT_EQ(user.Text(IDOK), "Select");
    EXPECT_EQ(user.Items(CGetSelection::IDC_LIST),
              (std::vector<CString>{"Eagles\t", "Hawks\t", "Owls\t", "Unassigned\t"}));
    // Unassigned is selected at the start. The trailing tab belongs to the row text, so Choose
    // needs it as well.
    EXPECT_EQ(user.Selection(CGetSelection::IDC_LIST), "Unassigned\t");
    user.Choose(CGetSelection::IDC_LIST, "Hawks\t");
    user.Click(IDOK);
  });
  // Hawks is the second row but patrol 5.
  EXPECT_EQ(SelectPatrol(), 5);
}

TEST_F(SelectPatrolTest, WithoutNamedPatrolsOnlyUnassignedIsOfferedAndCancelGives24) {
  // No patrol has a name here, not even 24, and the list still offers Unassigned.
  WriteUnit(3, {}, {});
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(CGetSelection::IDC_LIST), std::vector<CString>{"Unassigned\t"});
    EXPECT_EQ(user.Text(CGetSelection::IDC_SECOND), "Cancel");
    user.Click(CGetSelection::IDC_SECOND);
  });
  EXPECT_EQ(SelectPatrol(), UNIT_NO_PATROL);
}

}  // namespace
