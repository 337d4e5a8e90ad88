// Individual Advancement's "Duty To God Award" button opens the sheet for
// the scout shown, and the hub holds what the sheet wrote afterwards.
#include <gtest/gtest.h>

#include "program/advancement/duty_to_god_dlg.h"
#include "program/records/unit_info.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"

namespace {

class DutyToGodButton : public HubDialogTest {};

TEST_F(DutyToGodButton, OpensTheSheetForTheScoutShown) {
  Scout("Adams", "Al");
  Scout("Baker", "Bo");
  WriteScouts();
  UnitInfo.LDSUnit = 1;
  RunHub([](CHeadlessUser& user) {
    user.Click(hub::NEXT);
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Caption(), "Duty To God - " + ScoutIndex.GetName(SlotOf("Baker"), false));
      sheet.ClickItemCheck(CDutyToGodPage::IDC_CHECKLIST, 2);
      sheet.Click(IDOK);
    });
    user.Click(hub::DUTY_TO_GOD);
    EXPECT_EQ(ScoutIndex.CurRec(), SlotOf("Baker"));
    EXPECT_EQ(DutyToGod.DeaconFlags[2], 1);
    user.Click(IDCANCEL);
  });
  CDutyToGod stored;
  ASSERT_TRUE(stored.Read(SlotOf("Baker")));
  EXPECT_EQ(stored.DeaconFlags[2], 1);
  ASSERT_TRUE(stored.Read(SlotOf("Adams")));
  EXPECT_EQ(stored.DeaconFlags[2], 0);
}

}  // namespace
