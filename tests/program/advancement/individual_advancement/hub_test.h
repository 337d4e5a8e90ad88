// Individual Advancement run headlessly over the scouts of hub_fixture.h,
// and the ids of its template.
#pragma once
#include <utility>

#include "program/advancement/individual_advancement_dlg.h"
#include "tests/program/advancement/hub_fixture.h"

namespace hub {
constexpr int SELECTION = 1001, SCOUTS = 1002, PREVIOUS = 1003, NEXT = 1004;
constexpr int NAME = 1010, RANK = 1011, PATROL = 1012, POSITION1 = 1013, POSITION2 = 1014, AGE = 1015;
constexpr int PHOTO = 1020, DEFAULT_PICTURE = 1021;
constexpr int BOY_SCOUTS = 1025, VARSITY = 1026, VENTURING = 1027, SEA_SCOUTS = 1028;
constexpr int AWARDS = 1030, ADVANCEMENT = 1031;
constexpr int PERSONAL_DATA = 1040, SPECIAL_AWARDS = 1041, LEADERSHIP = 1042, TRAINING = 1043, DUTY_TO_GOD = 1044;
constexpr int INACTIVE = 1050, MANUAL = 1051, RULES_DISABLED = 1052, SHOW_RULES_SWITCH = 1053;
constexpr int BOY_SCOUT = 1060, VARSITY_BOX = 1061, VENTURER = 1062, SEA_SCOUT_BOX = 1063;
constexpr int HELP = 16000;
}  // namespace hub

class HubDialogTest : public HubTest {
 protected:
  // Runs the hub as the menu does (all scouts) unless told otherwise; it
  // always ends with the cancel result.
  static void RunHub(DialogScript script, int selection = -1, bool fromScoutSheet = false) {
    ExpectDialog(CIndividualAdvancementDlg::IDD, std::move(script));
    CIndividualAdvancementDlg dlg(selection, fromScoutSheet, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
};
