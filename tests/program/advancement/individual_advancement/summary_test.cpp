// What Individual Advancement shows of the scouts chosen: the list, the
// summary, the award list's starting row per display, and the controls
// left for an empty selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/records/parent_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/leadership_dlg.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"
#include "tests/support/test_support.h"

namespace {

using hub_layout::kAwardDates;

// Adds nothing to the shared fixture; the class gives these tests their suite name. A test first
// builds scouts in memory and has to call WriteScouts before the hub opens. Its checks run inside
// the script, while the dialog and its controls exist, and the script must end by closing the hub.
class SummaryTest : public HubDialogTest {};

// One scout of the table: the records he is given and what the hub must show for him.
struct START {
  const char* last;
  Program program;
  // May be null, for a scout who has earned nothing yet.
  std::function<void(HubTest::SCOUT&)> records;
  int radio;
  // Expected twice: as the selected row of the award list and as the text of the ADVANCEMENT
  // button.
  const char* row;
  const char* rank;
};

// A rank counts as earned once its last requirement has a date. Dates are 9 bytes apart, so a last
// requirement with index 5 is written 45 bytes after kAwardDates.
void SeaScoutRank(HubTest::SCOUT& s, int rank) {
  s.seaScout.Text(kAwardDates + 9 * static_cast<size_t>(AdvancementDefinitions().SeaScoutLastReq[rank]), "20250101");
}

// One run of the hub walks the whole table with Next, so the rows must stand in the order in which
// Next reaches the scouts.
TEST_F(SummaryTest, TheAwardListStartsOnTheNextAwardToEarn) {
  // The row expected is the one after the highest award dated. Baker has ranks 1 to 4, so he shows
  // "1st Class" and starts on "Star". Irwin has a date for rank 4 alone and still starts on
  // "Quartermaster": the undated ranks below do not hold the row back. The rank text is filled for
  // Boy Scouts and stays empty in the other programs' rows.
  const START starts[] = {
      {"Adams", BOY_SCOUT, nullptr, hub::BOY_SCOUTS, "Scout", ""},
      {"Baker", BOY_SCOUT, [](SCOUT& s) { for (int r = 1; r <= 4; ++r) SetRank(s, r, "20250101"); },
       hub::BOY_SCOUTS, "Star", "1st Class"},
      {"Clark", BOY_SCOUT, [](SCOUT& s) { for (int r = 1; r <= 8; ++r) SetRank(s, r, "20250101"); },
       hub::BOY_SCOUTS, "Palms", "Eagle"},
      {"Davis", VARSITY,
       [](SCOUT& s) { s.varsity.Text(kAwardDates + 9 * static_cast<size_t>(AdvancementDefinitions().VarsityLastReq[2]), "20250101"); },
       hub::VARSITY, "Denali Award", ""},
      {"Evans", VARSITY, nullptr, hub::VARSITY, "Varsity Letter", ""},
      {"Fox", VENTURER, [](SCOUT& s) { s.venture.Int(hub_layout::kPrimaryBronze, 3); }, hub::VENTURING,
       "Bronze - Outdoor/Ranger", ""},
      {"Gray", VENTURER, nullptr, hub::VENTURING, "Bronze - Arts and Hobbies", ""},
      {"Hill", SEA_SCOUT, [](SCOUT& s) { SeaScoutRank(s, 2); SeaScoutRank(s, 3); }, hub::SEA_SCOUTS, "Able", ""},
      {"Irwin", SEA_SCOUT, [](SCOUT& s) { SeaScoutRank(s, 4); }, hub::SEA_SCOUTS, "Quartermaster", ""},
      {"Jones", SEA_SCOUT, nullptr, hub::SEA_SCOUTS, "Apprentice", ""},
  };
  for (const START& start : starts) {
    SCOUT& s = Scout(start.last, "Sam", start.program);
    if (start.records) start.records(s);
  }
  WriteScouts();
  RunHub([&](CHeadlessUser& user) {
    for (const START& start : starts) {
      SCOPED_TRACE(start.last);
      // The text shown goes on with the first name, so the comparison stops after the length of
      // the last name.
      EXPECT_EQ(user.Text(hub::NAME).Left(static_cast<int>(strlen(start.last))), start.last);
      EXPECT_EQ(user.Checked(start.radio), BST_CHECKED);
      EXPECT_EQ(user.Selection(hub::AWARDS), start.row);
      EXPECT_EQ(user.Text(hub::ADVANCEMENT), start.row);
      EXPECT_EQ(user.Text(hub::RANK), start.rank);
      // Compares the pointers, not the texts, which works because both come from the same array.
      // There is no Next after the last scout, since wrapping around raises a message box that
      // this test has no answer for.
      if (start.last != starts[std::size(starts) - 1].last) user.Click(hub::NEXT);
    }
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, TheSummaryShowsNamePatrolPositionsAndAge) {
  SCOUT& adams = Scout("Adams", "Al");
  // The second position title lies 20 bytes after the first. The birth date gives the age 14
  // expected below as long as the dialog's today falls between 15 March 2026 and 14 March 2027.
  adams.scout.Text(hub_layout::kBirthDate, "20120315")
      .Text(hub_layout::kPositionTitle, "Patrol Leader")
      .Text(hub_layout::kPositionTitle + 20, "Bugler");
  // Patrol 0 is the one shown as "Eagles". Baker gets no patrol here, which the empty text after
  // Next relies on.
  patrols_[SlotOf("Adams")] = 0;
  Scout("Baker", "Bo");  // no birth date
  WriteScouts();
  RunHub([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(hub::SCOUTS), (std::vector<CString>{ScoutIndex.GetName(SlotOf("Adams"), false),
                                                             ScoutIndex.GetName(SlotOf("Baker"), false)}));
    EXPECT_EQ(user.Text(hub::NAME), ScoutIndex.GetName(SlotOf("Adams"), false));
    EXPECT_EQ(user.Text(hub::PATROL), "Eagles");
    EXPECT_EQ(user.Text(hub::POSITION1), "Patrol Leader");
    EXPECT_EQ(user.Text(hub::POSITION2), "Bugler");
    EXPECT_EQ(user.Text(hub::AGE), "14");
    EXPECT_TRUE(user.IsVisible(hub::DEFAULT_PICTURE));
    EXPECT_FALSE(user.IsVisible(hub::PHOTO));
    // Baker has neither patrol nor birth date, so this also proves that Adams's values are cleared
    // and not left standing.
    user.Click(hub::NEXT);
    EXPECT_EQ(user.Text(hub::PATROL), "");
    EXPECT_EQ(user.Text(hub::AGE), "");
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, AUserWhoMayNotSeeTheBirthDateSeesNoAge) {
  // The same birth date gives an age in the summary test above, so an empty age here comes from
  // the protection and not from a missing date.
  Scout("Adams", "Al").scout.Text(hub_layout::kBirthDate, "20120315");
  WriteScouts();
  UnitInfo.ProtectBirthDate = 1;
  RunHub([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(hub::AGE), "");
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, AnEmptySelectionLeavesOnlyCloseAndHelp) {
  Scout("Adams", "Al");
  WriteScouts();
  RunHub([](CHeadlessUser& user) {
    // Checked first, so that the disabled state below is known to come from the empty selection.
    EXPECT_TRUE(user.IsEnabled(hub::ADVANCEMENT));
    user.Choose(hub::SELECTION, "Hawks");  // a patrol without scouts
    EXPECT_TRUE(user.Items(hub::SCOUTS).empty());
    for (int id : {hub::NAME, hub::RANK, hub::PATROL, hub::POSITION1, hub::POSITION2, hub::AGE})
      EXPECT_EQ(user.Text(id), "") << id;
    for (int id : {hub::PREVIOUS, hub::NEXT, hub::AWARDS, hub::ADVANCEMENT, hub::PERSONAL_DATA, hub::SPECIAL_AWARDS,
                   hub::LEADERSHIP, hub::TRAINING, hub::DUTY_TO_GOD, hub::INACTIVE, hub::MANUAL, hub::RULES_DISABLED,
                   hub::SHOW_RULES_SWITCH, hub::BOY_SCOUT, hub::VARSITY_BOX, hub::VENTURER, hub::SEA_SCOUT_BOX})
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsEnabled(IDCANCEL));
    EXPECT_TRUE(user.IsEnabled(hub::HELP));
    // The program box is disabled but keeps its check mark.
    EXPECT_EQ(user.Checked(hub::BOY_SCOUT), BST_CHECKED);
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, NextSkipsScoutsOutsideTheSelectionAndWrapsAround) {
  Scout("Adams", "Al");
  Scout("Baker", "Bo");
  Scout("Clark", "Cy");
  // Baker stays outside patrol 0. Next must therefore go from Adams straight to Clark, and the
  // second Next wraps back to Adams.
  patrols_[SlotOf("Adams")] = patrols_[SlotOf("Clark")] = 0;
  WriteScouts();
  // The answer has to be queued before the hub runs, because the wrap-around shows its box in the
  // middle of the script.
  QueueMessageBoxAnswer(IDOK);
  RunHub([](CHeadlessUser& user) {
    user.Choose(hub::SELECTION, "Eagles");
    EXPECT_EQ(user.Items(hub::SCOUTS).size(), 2u);
    user.Click(hub::NEXT);
    EXPECT_EQ(user.Text(hub::NAME), ScoutIndex.GetName(SlotOf("Clark"), false));
    user.Click(hub::NEXT);
    EXPECT_EQ(user.Text(hub::NAME), ScoutIndex.GetName(SlotOf("Adams"), false));
    user.Click(IDCANCEL);
  });
  // Comparing the whole list also proves that the box came once, at the wrap and not at the skip
  // over Baker.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: End of file - wrapping around to first Scout"}));
  EXPECT_EQ(ScoutIndex.CurRec(), SlotOf("Adams"));
}

TEST_F(SummaryTest, FromTheScoutSheetPersonalDataStaysDisabled) {
  Scout("Adams", "Al");
  WriteScouts();
  RunHub(
      [](CHeadlessUser& user) {
        // This button opens the scout sheet, the very place the hub was opened from in this run.
        // Leadership is checked too, to show that the other buttons are not disabled along with
        // it.
        EXPECT_FALSE(user.IsEnabled(hub::PERSONAL_DATA));
        EXPECT_TRUE(user.IsEnabled(hub::LEADERSHIP));
        user.Click(IDCANCEL);
      },
      -1, true);
}

TEST_F(SummaryTest, DutyToGodShowsOnlyInAnLdsUnit) {
  Scout("Adams", "Al");
  WriteScouts();
  for (int lds : {0, 1}) {
    // Set before the hub opens, because the script checks the button as it first appears.
    UnitInfo.LDSUnit = lds;
    RunHub([lds](CHeadlessUser& user) {
      EXPECT_EQ(user.IsVisible(hub::DUTY_TO_GOD), lds == 1);
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(SummaryTest, LeadershipOpensForTheScoutShownAndThePositionComesBack) {
  Scout("Adams", "Al");
  Scout("Baker", "Bo");
  WriteScouts();
  RunHub([](CHeadlessUser& user) {
    user.Click(hub::NEXT);
    // The script for the inner dialog must be registered before the click, which does not return
    // until that dialog has closed. Next has moved to Baker beforehand, so a hub that passed on
    // the first scout would fail the check inside.
    ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& leadership) {
      EXPECT_EQ(ScoutIndex.CurRec(), SlotOf("Baker"));
      leadership.Click(IDCANCEL);
    });
    user.Click(hub::LEADERSHIP);
    EXPECT_EQ(user.Text(hub::NAME), ScoutIndex.GetName(SlotOf("Baker"), false));
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, PersonalDataOpensTheScoutSheetForTheScoutShown) {
  Scout("Adams", "Al");
  Scout("Baker", "Bo");
  WriteScouts();
  ParentData.Reset();
  ASSERT_TRUE(ParentData.Create());  // the sheet reads the family record too
  // Family records 0 and 1 both exist on disk before the sheet opens.
  for (int family = 0; family < 2; ++family) ASSERT_TRUE(ParentData.Write(family));
  RunHub([](CHeadlessUser& user) {
    user.Click(hub::NEXT);
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(ScoutIndex.CurRec(), SlotOf("Baker"));
      sheet.Click(IDCANCEL);
    });
    user.Click(hub::PERSONAL_DATA);
    EXPECT_EQ(user.Text(hub::NAME), ScoutIndex.GetName(SlotOf("Baker"), false));
    user.Click(IDCANCEL);
  });
}

TEST_F(SummaryTest, TheMenuCommandOpensItOverAllScouts) {
  Scout("Adams", "Al");
  patrols_[SlotOf("Adams")] = 0;
  WriteScouts();
  // Adams belongs to patrol 0 as well, so he would be shown even if this selection survived. The
  // test therefore checks the selection's own text, whose leading space is part of it.
  ScoutFilter.Select(0);  // a selection left by someone else
  ExpectDialog(CIndividualAdvancementDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(hub::SELECTION), " All Scouts");
    EXPECT_TRUE(user.IsEnabled(hub::PERSONAL_DATA));
    user.Click(IDCANCEL);
  });
  // Goes through the command handler instead of RunHub, so the arguments the menu itself passes to
  // the dialog are what is tested. An enabled PERSONAL_DATA shows that it does not open as if from
  // the scout sheet.
  EXPECT_TRUE(RunCommandHandler(ID_INDIVIDUAL_ADVANCEMENT));
}

}  // namespace
