// The switches of Individual Advancement: the two rule switches with their
// warnings (written at once), the female rule of the program boxes, the
// Inactive note and the hidden way to the rules switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "platform/msgbox.h"
#include "program/shared/feature_notes.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"
#include "tests/support/test_support.h"

namespace {

using hub_layout::kAdvancementBytes;
using hub_layout::kManualPlacement;
using hub_layout::kRulesDisabled;

// These four questions are compared with the box text as a whole, line breaks included, so a
// change of wording in the dialog must be repeated here.
const char* const kManualOn =
    "Enabling Manual MB Placement will by-pass many of the eagle-required MB rules checking that Quorvane "
    "normally performs.\n\nAre you sure you wish to do this?";
const char* const kManualOff =
    "Turning off Manual Badge Placement will re-sort badges for all ranks that are not yet complete.\n\nDo you "
    "wish to continue?";
// The names speak of the rules, while the control speaks of disabling them: kRulesOff belongs to
// checking RULES_DISABLED and kRulesOn to clearing it.
const char* const kRulesOff =
    "Disabling rules checking will by-pass ALL of the Eagle-required MB rules checking that Quorvane normally "
    "performs. Selecting this option will make you solely responsible for ensuring that this scout's "
    "advancement complies with BSA rules.\n\nAre you sure you wish to do this?";
const char* const kRulesOn =
    "Turning off this selection will require re-sorting all Merit Badges for this scout. Any Board-of-Review "
    "dates that are no longer valid will be deleted.\n\nDo you wish to continue?";

// Adds the key sequence that brings up the rules switch, which is hidden while the rules are in
// force.
class SwitchesTest : public HubDialogTest {
 protected:
  // Alt+D shows the switch. Alt is released at the end so that it does not count as held during
  // the clicks that follow.
  void ShowRulesSwitch(CHeadlessUser& user) {
    user.HoldKey(VK_MENU, true);
    user.PressKey('D');
    user.HoldKey(VK_MENU, false);
  }
};

// One click on one of the two switches: the state on disk before, the answer given, and the state
// expected in the boxes and on disk.
struct SWITCH {
  const char* name;
  int manual, rules;  // on disk before
  int box;            // clicked
  int answer;
  const char* question;
  // The questions that loosen the checking default to the second button, those that restore it to
  // the first.
  UINT defaultButton;
  int boxManual, boxRules;      // the boxes afterwards
  int diskManual, diskRules;    // on disk afterwards
  // False in the rows that end with the rules disabled: manual placement is then checked and
  // cannot be changed by itself.
  bool manualEnabled;
};

TEST_F(SwitchesTest, TheAnswerDecidesBoxAndRecord) {
  // The two switches are linked. Disabling the rules takes 0, 0 to 1, 1, so manual placement goes
  // on with it, and restoring them takes 1, 1 back to 0, 0. The answer No leaves both as they
  // were.
  const SWITCH switches[] = {
      {"manual on, yes", 0, 0, hub::MANUAL, IDYES, kManualOn, MB_DEFBUTTON2, 1, 0, 1, 0, true},
      {"manual on, no", 0, 0, hub::MANUAL, IDNO, kManualOn, MB_DEFBUTTON2, 0, 0, 0, 0, true},
      {"manual off, yes", 1, 0, hub::MANUAL, IDYES, kManualOff, MB_DEFBUTTON1, 0, 0, 0, 0, true},
      {"manual off, no", 1, 0, hub::MANUAL, IDNO, kManualOff, MB_DEFBUTTON1, 1, 0, 1, 0, true},
      {"rules off, yes", 0, 0, hub::RULES_DISABLED, IDYES, kRulesOff, MB_DEFBUTTON2, 1, 1, 1, 1, false},
      {"rules off, no", 0, 0, hub::RULES_DISABLED, IDNO, kRulesOff, MB_DEFBUTTON2, 0, 0, 0, 0, true},
      {"rules on, yes", 1, 1, hub::RULES_DISABLED, IDYES, kRulesOn, MB_DEFBUTTON1, 0, 0, 0, 0, true},
      {"rules on, no", 1, 1, hub::RULES_DISABLED, IDNO, kRulesOn, MB_DEFBUTTON1, 1, 1, 1, 1, false},
  };
  SCOUT& adams = Scout("Adams", "Al");
  const int slot = SlotOf("Adams");
  for (const SWITCH& s : switches) {
    SCOPED_TRACE(s.name);
    // Both values are set and written for each row, so no row depends on what the one before it
    // left on disk.
    adams.advancement.Int(kManualPlacement, s.manual).Int(kRulesDisabled, s.rules);
    WriteScouts();
    // Without this the count of exactly one box after the run would include the boxes of earlier
    // rows.
    RecordedMessageBoxes().clear();
    QueueMessageBoxAnswer(s.answer);
    RunHub([&](CHeadlessUser& user) {
      // On opening, the switch is visible only if the scout's rules are already disabled;
      // otherwise the key sequence has to bring it up before it can be clicked.
      EXPECT_EQ(user.IsVisible(hub::RULES_DISABLED), s.rules == 1);
      if (!s.rules) ShowRulesSwitch(user);
      user.Click(s.box);
      // The table's 0 and 1 can be compared directly, as BST_UNCHECKED is 0 and BST_CHECKED is 1.
      EXPECT_EQ(user.Checked(hub::MANUAL), s.boxManual);
      EXPECT_EQ(user.Checked(hub::RULES_DISABLED), s.boxRules);
      EXPECT_EQ(user.IsEnabled(hub::MANUAL), s.manualEnabled);
      // Written at once, before the dialog is left.
      const std::string record = RecordOnDisk("Advancement.qv4", kAdvancementBytes, slot);
      // Closing the hub saves the record as well, so a check made after the run could not tell
      // whether the click had written it.
      EXPECT_EQ(IntIn(record, kManualPlacement), s.diskManual);
      EXPECT_EQ(IntIn(record, kRulesDisabled), s.diskRules);
      user.Click(IDCANCEL);
    });
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, s.question);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Warning");
    // MB_DEFBUTTON1 is 0 and has no bit to test for, so the default-button bits are masked out and
    // compared as a value.
    EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, s.defaultButton);
  }
}

// With the rules off a Star board of review without the badges stood; the
// rules back on take it away again.
TEST_F(SwitchesTest, RulesBackOnDeleteTheBoardOfReviewTheyNoLongerAllow) {
  SCOUT& adams = Scout("Adams", "Al");
  // Ranks 1 to 5 get dates, the fifth being Star, but the scout is given no merit badges. The date
  // can stand only while the rules are disabled.
  for (int rank = 1; rank <= 5; ++rank) SetRank(adams, rank, "20250101");
  adams.advancement.Int(kManualPlacement, 1).Int(kRulesDisabled, 1);
  const int slot = SlotOf("Adams");
  // The Star date is that of the rank's last requirement, at 9 bytes per date.
  const size_t starDate =
      hub_layout::kRankDates + 9 * static_cast<size_t>(AdvancementDefinitions().RankLastReq[STAR_SLOT]);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    // Writes the Star date again before each run, so the second answer does not depend on the
    // outcome of the first.
    WriteScouts();
    QueueMessageBoxAnswer(answer);
    RunHub([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(hub::RANK), "Star");
      user.Click(hub::RULES_DISABLED);
      // Yes removes the Star date, so the rank falls back to "1st Class" and Star is again the
      // next award. After No the scout keeps Star and the list stays on Life.
      EXPECT_EQ(user.Text(hub::RANK), answer == IDYES ? "1st Class" : "Star");
      EXPECT_EQ(user.Selection(hub::AWARDS), answer == IDYES ? "Star" : "Life");
      // Once the rules are back in force the switch is hidden again.
      EXPECT_EQ(user.IsVisible(hub::RULES_DISABLED), answer == IDNO);
      user.Click(IDCANCEL);
    });
    const std::string record = RecordOnDisk("Advancement.qv4", kAdvancementBytes, slot);
    // A deleted date is eight zero bytes on disk, not spaces and not just a shortened string.
    EXPECT_EQ(record.substr(starDate, 8), answer == IDYES ? std::string(8, '\0') : "20250101");
  }
}

TEST_F(SwitchesTest, AFemaleScoutKeepsOnlyVenturerAndSeaScout) {
  Scout("Adams", "Alice", VENTURER).scout.Int(hub_layout::kSex, 1);
  WriteScouts();
  // One answer for each of the two refused boxes. Sea Scout is accepted without a message, which
  // the exact list of boxes after the run confirms.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  RunHub([](CHeadlessUser& user) {
    user.Click(hub::BOY_SCOUT);
    EXPECT_EQ(user.Checked(hub::BOY_SCOUT), BST_UNCHECKED);
    user.Click(hub::VARSITY_BOX);
    EXPECT_EQ(user.Checked(hub::VARSITY_BOX), BST_UNCHECKED);
    user.Click(hub::SEA_SCOUT_BOX);
    EXPECT_EQ(user.Checked(hub::SEA_SCOUT_BOX), BST_CHECKED);
    EXPECT_EQ(user.Checked(hub::VENTURER), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  const std::string female =
      "Females cannot work on Boy Scout or Varsity advancement. If this scout is male, please bring up his "
      "personal data dialog and reset 'sex' to 'male'.";
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{female, "Info"}, {female, "Info"}}));
  const int slot = SlotOf("Adams");
  // Read after the close, so the flags in the index must agree with the boxes as they were left.
  EXPECT_EQ(ScoutIndex.BoyScout[slot] + ScoutIndex.Varsity[slot], 0);
  EXPECT_EQ(ScoutIndex.Venturer[slot] + ScoutIndex.SeaScout[slot], 2);
}

TEST_F(SwitchesTest, InactiveNeedsTheNoteAccepted) {
  Scout("Adams", "Al");
  WriteScouts();
  RunHub([](CHeadlessUser& user) {
    // Cancelling the note undoes the check mark and does not switch the note off: the second click
    // has to bring it up again, this time to be accepted.
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) {
      EXPECT_EQ(note.Caption(), "System Message - Inactive Scout");
      note.Click(IDCANCEL);
    });
    user.Click(hub::INACTIVE);
    EXPECT_EQ(user.Checked(hub::INACTIVE), BST_UNCHECKED);
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) { note.Click(IDOK); });
    user.Click(hub::INACTIVE);
    EXPECT_EQ(user.Checked(hub::INACTIVE), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(IntIn(RecordOnDisk("Advancement.qv4", kAdvancementBytes, SlotOf("Adams")), hub_layout::kInactive), 1);
}

}  // namespace
