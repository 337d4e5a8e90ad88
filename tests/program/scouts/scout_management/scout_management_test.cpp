// Scout Management: the list by selection with its title, the buttons a
// list without scouts leaves usable, and the dialogs it opens on the
// selected scout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/advancement/mic_o_say_dlg.h"
#include "program/advancement/oa_dlg.h"
#include "program/shared/command_registry.h"
#include "program/records/preferences.h"
#include "program/scouts/leadership_dlg.h"
#include "program/scouts/scout_management_dlg.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"
#include "tests/support/test_support.h"

namespace {

using M = CScoutManagementDlg;

// Inherits the scout sheet's data set, so a test begins with files that exist but hold no scout.
// PutTroop adds two scouts where needed, and Run opens the dialog by its menu command and plays
// the script in it.
class ScoutManagement : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    // Shows the Mic-O-Say button by default; the one test about the preference turns it off again
    // before it opens the dialog.
    Preferences.IncludeMicOSay = 1;
  }
  // A troop with the Eagles (patrol 3): Sam in it, Tom without a patrol.
  void PutTroop() {
    // The inherited set-up leaves a crew, which has no patrols, so the unit must become a troop
    // before patrol names matter.
    UnitInfo.UnitLevel = kTroop;
    CopyText(UnitInfo.PatrolName[3], "Eagles");
    CopyText(UnitInfo.PatrolName[UNIT_NO_PATROL], "Unassigned");
    // The links run both ways: family 0 lists slots 0 and 1, and each scout put below names family
    // 0.
    PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
    PutScout(Scout("Sam", "Baker", 0), 0);
    PutScout(Scout("Tom", "Baker", 0), 1);
    // Patrol is indexed by scout slot and its value indexes PatrolName, so slot 0 holding 3 makes
    // Sam's row read "Eagles".
    UnitInfo.Patrol[0] = 3;
    UnitInfo.Patrol[1] = UNIT_NO_PATROL;
    ASSERT_TRUE(UnitInfo.Write());
  }
  static void Run(DialogScript script) {
    // The script has to be waiting before the command runs, because the dialog opens and closes
    // inside RunCommandHandler.
    ExpectDialog(M::IDD, std::move(script));
    ASSERT_TRUE(RunCommandHandler(32880));
  }
};

TEST_F(ScoutManagement, AnEmptyUnitLeavesOnlyAddNewHelpAndClose) {
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout Management  (0 scouts)");
    EXPECT_TRUE(user.Items(M::IDC_LIST).empty());
    EXPECT_EQ(user.Selection(M::IDC_SELECTION), " All Scouts");
    // The cast is needed because a braced list in a range-for must have elements of a single type.
    for (UINT id : {M::IDC_ADD_NEW, M::IDC_HELP, static_cast<int>(IDCANCEL), M::IDC_SELECTION})
      EXPECT_TRUE(user.IsEnabled(id)) << id;
    for (UINT id : {M::IDC_DEL_ARCHIVE, static_cast<int>(IDOK), M::IDC_ADVANCEMENT, M::IDC_AWARDS, M::IDC_LEADERSHIP,
                    M::IDC_TRAINING, M::IDC_OA, M::IDC_MIC_O_SAY})
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsVisible(M::IDC_NO_PHOTO));
    EXPECT_FALSE(user.IsVisible(M::IDC_PHOTO));
    user.Click(IDCANCEL);
  });
}

TEST_F(ScoutManagement, ListsTheScoutsOfTheSelectionWithTheirPatrols) {
  PutTroop();
  // Current holds a position in the sorted index, not a slot, so Tom's slot 1 goes through
  // GetIndex first.
  ScoutIndex.Current = ScoutIndex.GetIndex(1);
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout Management  (2 scouts)");
    EXPECT_EQ(user.Items(M::IDC_LIST), (std::vector<CString>{"Baker,   Sam\tEagles", "Baker,   Tom\tUnassigned"}));
    EXPECT_EQ(user.Selection(M::IDC_LIST), "Baker,   Tom\tUnassigned");  // the current scout
    // Choosing a patrol refills the list and the count in the title. Tom, the current scout, drops
    // out, so the selection has to land on Sam.
    user.Choose(M::IDC_SELECTION, "Eagles");
    EXPECT_EQ(user.Caption(), "Scout Management  (1 scout)");
    EXPECT_EQ(user.Items(M::IDC_LIST), std::vector<CString>{"Baker,   Sam\tEagles"});
    EXPECT_EQ(user.Selection(M::IDC_LIST), "Baker,   Sam\tEagles");  // Tom is not listed
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(ScoutFilter.Passes(1, false), false);  // the selection outlives the dialog
}

TEST_F(ScoutManagement, MicOSayFollowsThePreference) {
  PutTroop();
  // Set before Run, as the script only looks at buttons already laid out. The OA check shows that
  // the preference hides one button and not its neighbour.
  Preferences.IncludeMicOSay = 0;
  Run([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(M::IDC_MIC_O_SAY));
    EXPECT_TRUE(user.IsVisible(M::IDC_OA));
    user.Click(IDCANCEL);
  });
}

TEST_F(ScoutManagement, OpensTheDialogsOfTheSelectedScout) {
  PutTroop();
  Run([](CHeadlessUser& user) {
    // Tom sits in slot 1 and second in the list, so CurRec() returning 1 inside the opened dialogs
    // proves that the chosen row was passed on and not the first one.
    user.Choose(M::IDC_LIST, "Baker,   Tom\tUnassigned");
    ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& leadership) {
      EXPECT_EQ(ScoutIndex.CurRec(), 1);
      leadership.Click(IDCANCEL);
    });
    user.Click(M::IDC_LEADERSHIP);
    ExpectDialog(CIndividualAdvancementDlg::IDD, [](CHeadlessUser& advancement) {
      EXPECT_EQ(ScoutIndex.CurRec(), 1);
      advancement.Click(IDCANCEL);
    });
    user.Click(M::IDC_ADVANCEMENT);
    EXPECT_EQ(user.Selection(M::IDC_LIST), "Baker,   Tom\tUnassigned");
    // Dialog 172 also serves as the training dialog of the scout sheet, so the caption is what
    // tells that awards were opened.
    ExpectDialog(172, [](CHeadlessUser& awards) {
      EXPECT_EQ(awards.Caption(), "Scout Special Awards - Baker,   Tom");
      awards.Click(IDCANCEL);
    });
    user.Click(M::IDC_AWARDS);
    // Both dialogs are announced before either click, in the order in which the buttons are then
    // pressed.
    for (UINT id : {static_cast<UINT>(CMicOSayDlg::IDD), static_cast<UINT>(COADlg::IDD)}) {
      ExpectDialog(id, [](CHeadlessUser& society) {
        EXPECT_EQ(ScoutIndex.CurRec(), 1);
        society.Click(IDCANCEL);
      });
    }
    user.Click(M::IDC_MIC_O_SAY);
    user.Click(M::IDC_OA);
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Caption(), "Scout - Baker,   Tom");
      sheet.Click(IDCANCEL);
    });
    user.Click(IDOK);  // Personal Data
    user.Click(IDCANCEL);
  });
  // Any message box raised on the way would be listed here, so the empty list shows that all the
  // dialogs opened without complaint.
  const std::vector<std::string> boxes = MessageBoxLines();
  EXPECT_EQ(boxes, std::vector<std::string>{});
}

}  // namespace
