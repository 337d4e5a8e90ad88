// The recharter selection: the lists and totals of both kinds of member,
// the charter code buttons, the checks of OK (chosen scouts and adults, the
// adults' positions) and the Display filter.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "tests/program/exchange/recharter_dialogs/recharter_dialogs_fixture.h"

namespace {

using BoxPairs = std::vector<std::pair<std::string, std::string>>;
// This is the first box of an accepted renewal. OkChecksEachAdultsPositions expects it wherever a
// case names no box of its own, so seeing it proves that the position checks were passed.
const std::string kProblemsText =
    "Unit currently does not meet the BSA requirements for recharter. Problems will be listed on the report.\n\n"
    "Would you like to view the report at this time?";
// The text starts with a space because the cases put the adult's name in capitals before it, as in
// "ANN BAKER" + kCombination.
const char* const kCombination =
    " cannot be chartered in all of the positions selected. The same person cannot be chartered in two or more "
    "positions except for the following:\n\nCR\t- Chartered Org Rep\nCC\t- Committee Chairman\nMC\t- Member of "
    "Committee\nIH\t- Executive Officer\n\nHowever, the Committee Chairman cannot also be chartered as a Member of "
    "Committee.\n\nSince the combination you've selected is not valid, you need to decide which position you wish "
    "to use; then, highlight the other entry and click 'Clear'.";

// The tests open the dialog through RunSelection, whose first argument is 0 for a renewal and 1
// for an enrollment. The dialog's effect is then read from its controls, from the codes in
// RecharterInfo and from the recorded message boxes.
class RecharterSelectionTest : public RecharterDialogTest {
 protected:
  // These are position numbers as WriteAdult takes them, not positions in the list on screen.
  enum { kCommitteeChair = 3, kScoutmaster = 10, kAssistant = 11, kTreasurer = 38 };
  static void ShowAdults(CHeadlessUser& user) { user.Click(Selection::IDC_ADULTS); }
  // The order matters, because tests pick single counts by index: [1] is Transfer, [3]
  // Non-Registering and [4] Boys' Life. The two amounts come last.
  static std::vector<CString> Counts(CHeadlessUser& user) {
    std::vector<CString> counts;
    for (UINT id : {Selection::IDC_PAID_COUNT, Selection::IDC_TRANSFER_COUNT, Selection::IDC_MULTIPLE_COUNT,
                    Selection::IDC_NON_REG_COUNT, Selection::IDC_BOYS_LIFE_COUNT, Selection::IDC_REGISTRATION,
                    Selection::IDC_BOYS_LIFE_AMOUNT})
      counts.push_back(user.Text(id));
    return counts;
  }
};

TEST_F(RecharterSelectionTest, ListsEachScoutAndEachAdultPositionWithTheirTotals) {
  const int result = RunSelection(0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.TabStops(Selection::IDC_MEMBERS), (std::vector<int>{135, 180, 225}));
    EXPECT_EQ(user.Checked(Selection::IDC_SCOUTS), BST_CHECKED);
    EXPECT_EQ(user.Selection(Selection::IDC_DISPLAY), " All Scouts");
    EXPECT_EQ(user.Text(Selection::IDC_NAME_HEADING), "Scouts");
    EXPECT_EQ(user.Text(Selection::IDC_TOTALS), "Scouts");
    EXPECT_EQ(user.Text(Selection::IDC_SECOND_HEADING), "Age at recharter");
    // Ages on the first day after the old charter, 1 January 2027.
    EXPECT_EQ(Entries(user), (std::vector<std::string>{"Adams,   Ben\t13\tPaid\tYes", "Evans,   Carl\t12\tTransfer\t",
                                                       "Fox,   Dave\t0\t\t"}));
    // Adams is the one Paid and Evans the one Transfer. Fox has no code and adds to no count.
    // Adams alone has Boys' Life, which makes the $12.00.
    EXPECT_EQ(Counts(user), (std::vector<CString>{"1", "1", "0", "0", "1", "$16.00", "$12.00"}));
    // Non-Registering applies to adults alone, so its button and count are disabled here and the
    // button is enabled again after the switch to adults.
    EXPECT_FALSE(user.IsEnabled(Selection::IDC_NON_REGISTERING));
    EXPECT_FALSE(user.IsEnabled(Selection::IDC_NON_REG_COUNT));
    EXPECT_EQ(user.ToolTip(Selection::IDC_BOYS_LIFE),
              "This button will toggle the selected member's Boys' Life setting for this report. It will not change "
              "the Boys' Life checkbox setting on the member's personal data dialog.");

    ShowAdults(user);
    EXPECT_EQ(user.Selection(Selection::IDC_DISPLAY), " All Adults");
    EXPECT_EQ(user.Text(Selection::IDC_TOTALS), "Adults");
    EXPECT_EQ(user.Text(Selection::IDC_SECOND_HEADING), "Position Code");
    // Baker has one entry for each position held, even the SA one without a code. Boys' Life
    // belongs to the person, so "Yes" stands in all three entries.
    EXPECT_EQ(Entries(user), (std::vector<std::string>{"Baker,   Ann\tCC\tPaid\tYes", "Baker,   Ann\tMC\tMultiple\tYes",
                                                       "Baker,   Ann\tSA\t\tYes", "Cole,   Dan\tSM\t\t"}));
    // Baker's Paid and Multiple entries are counted apart, but only the Paid one costs the $15.00.
    // Boys' Life is counted once for the person, not three times for the entries.
    EXPECT_EQ(Counts(user), (std::vector<CString>{"1", "0", "1", "0", "1", "$15.00", "$12.00"}));
    EXPECT_TRUE(user.IsEnabled(Selection::IDC_NON_REGISTERING));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(RecharterSelectionTest, AnEnrollmentShowsNoFeesAndNeedsNoSelection) {
  // With these codes and the two scouts' codes cleared nobody is chosen, the state in which a
  // renewal is stopped with a box.
  for (auto& slots : RecharterInfo.AdultStatus) slots[0] = slots[1] = 0;
  RecharterInfo.ScoutStatus[kAdams] = RecharterInfo.ScoutStatus[kEvans] = 0;
  const int result = RunSelection(1, [](CHeadlessUser& user) {
    for (UINT id : {Selection::IDC_AMOUNTS_LINE, Selection::IDC_REGISTRATION, Selection::IDC_REGISTRATION_LABEL,
                    Selection::IDC_BOYS_LIFE_AMOUNT, Selection::IDC_BOYS_LIFE_LABEL})
      EXPECT_FALSE(user.IsVisible(id)) << id;
    CRect frame, line;
    user.Item(Selection::IDC_TOTALS)->GetWindowRect(&frame);
    user.Item(Selection::IDC_AMOUNTS_LINE)->GetWindowRect(&line);
    // With the amounts hidden, the frame around the totals must end where their line began, so
    // that no empty space is framed.
    EXPECT_EQ(frame.bottom, line.top);
    // The transfer dialog comes up inside the click on OK, so what to do with it has to be
    // arranged before that click.
    ExpectTransferLeft(CScoutNetTransferDlg::IDC_CANCEL_RUN);
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(result, IDOK);
  // An empty list shows that an enrollment asks neither for scouts nor for adults, and that no
  // question about problems came up.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(RecharterSelectionTest, ARenewalNeedsScoutsAndAdultsChosen) {
  for (auto& slots : RecharterInfo.AdultStatus) slots[0] = slots[1] = 0;
  RecharterInfo.ScoutStatus[kAdams] = RecharterInfo.ScoutStatus[kEvans] = 0;
  RunSelection(0, [](CHeadlessUser& user) {
    // Starting on the adults makes the first refusal visible: OK finds no scouts chosen and has to
    // switch the list back to them by itself.
    ShowAdults(user);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.Checked(Selection::IDC_SCOUTS), BST_CHECKED);
    // One scout marked Multiple is enough to pass the scouts' check. The next OK therefore gets as
    // far as the adults, and switches the list to them.
    Mark(user, {"Adams"}, Selection::IDC_MULTIPLE);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.Checked(Selection::IDC_ADULTS), BST_CHECKED);
    EXPECT_EQ(user.Text(Selection::IDC_SECOND_HEADING), "Position Code");
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs(),
            (BoxPairs{{"You must first select the scouts to be chartered (i.e., mark them as Paid, Transfer or "
                       "Multiple) before running this report.",
                       "Info"},
                      {"You must first select the adults to be chartered (i.e., mark them as Paid, Transfer or "
                       "Multiple) before running this report.",
                       "Info"}}));
  // The button wrote the code straight into RecharterInfo, and leaving with Cancel does not take
  // it back.
  EXPECT_EQ(RecharterInfo.ScoutStatus[kAdams], CHARTER_MULTIPLE);
}

TEST_F(RecharterSelectionTest, TheButtonsSetTheChosenPositionsCodes) {
  // The code set depends on the position as well as on the button. For the Executive Officer both
  // Paid and Transfer become Multiple, and for the scout parent Paid does; the committee chair
  // gets the code of the button pressed.
  const struct {
    int position;
    UINT button;
    int code;
  } cases[] = {
      {kCommitteeChair, Selection::IDC_PAID, CHARTER_PAID},
      {kCommitteeChair, Selection::IDC_TRANSFER, CHARTER_TRANSFER},
      {kExecutiveOfficer, Selection::IDC_PAID, CHARTER_MULTIPLE},
      {kExecutiveOfficer, Selection::IDC_TRANSFER, CHARTER_MULTIPLE},
      {kScoutParent, Selection::IDC_PAID, CHARTER_MULTIPLE},
      {kScoutParent, Selection::IDC_CLEAR, NOT_CHARTERED},
      {kCommitteeChair, Selection::IDC_CLEAR, NOT_CHARTERED},
  };
  for (const auto& c : cases) {
    WriteAdult(kCole, {c.position});
    // The code starts as Transfer, so a Clear that did nothing would leave a code behind and fail
    // its case.
    RecharterInfo.AdultStatus[kCole][0] = CHARTER_TRANSFER;
    RunSelection(0, [&](CHeadlessUser& user) {
      ShowAdults(user);
      Mark(user, {"Cole"}, c.button);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(RecharterInfo.AdultStatus[kCole][0], c.code) << c.position << " " << c.button;
  }
}

TEST_F(RecharterSelectionTest, OkChecksEachAdultsPositions) {
  const int P = CHARTER_PAID, M = CHARTER_MULTIPLE, N = CHARTER_NON_REGISTERING;
  // Each case gives Baker's positions, their codes before OK, the first box expected and the codes
  // afterwards. Chairman with Chartered Org Rep as {P, M} passes, but chairman with Treasurer is
  // refused just like chairman with Committee Member. Scoutmaster with Assistant as {P, P} gets
  // the combination box, yet its second code has still become M. For the Executive Officer it is
  // the first code that changes, giving {M, P}.
  const struct {
    std::vector<int> positions;
    std::vector<int> codes;
    std::string box;  // "" when accepted
    std::vector<int> after;
  } cases[] = {
      {{kCharteredOrgRep, kCommitteeChair}, {P, M}, "", {P, M}},
      {{kCommitteeChair, kCommitteeMember}, {P, M}, std::string("ANN BAKER") + kCombination, {P, M}},
      {{kCommitteeChair, kTreasurer}, {P, M}, std::string("ANN BAKER") + kCombination, {P, M}},
      {{kScoutmaster, kAssistant}, {P, M}, std::string("ANN BAKER") + kCombination, {P, M}},
      {{kScoutmaster, kCharteredOrgRep}, {P, M}, std::string("ANN BAKER") + kCombination, {P, M}},
      {{kScoutmaster, kAssistant}, {P, P}, std::string("ANN BAKER") + kCombination, {P, M}},
      {{kCommitteeChair, kCharteredOrgRep},
       {P, P},
       "You have chartered ANN BAKER as 'Paid' in more than one position. You only need to pay for each adult in one "
       "of his/her registered positions.\n\nThe charter status of this adult will be corrected and your recharter "
       "fees reduced by $15.00.",
       {P, M}},
      {{kExecutiveOfficer, kCharteredOrgRep}, {P, P}, "Executive Officer (IH) must be registered as a Multiple.",
       {M, P}},
      {{kScoutmaster}, {N}, "Scoutmaster (SM) cannot be Non-Registering.", {0}},
      {{kTreasurer}, {N}, "", {N}},
  };
  // Cole is the troop's one chartered Scoutmaster throughout.
  RecharterInfo.AdultStatus[kCole][0] = CHARTER_PAID;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box.substr(0, 40));
    WriteAdult(kBaker, c.positions);
    // All slots are written, not just those of the case. Otherwise a case with one position would
    // keep the second code of the case before it.
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot)
      RecharterInfo.AdultStatus[kBaker][slot] = slot < static_cast<int>(c.codes.size()) ? c.codes[slot] : 0;
    // The first recorded box is compared below, so the boxes of earlier cases have to go first.
    ClearMessageBoxes();
    // Accepted, the run goes on to its file and stops at the unit's problems.
    QueueMessageBoxAnswer(c.box.empty() ? IDNO : IDOK);
    if (c.box.empty()) QueueMessageBoxAnswer(IDOK);  // where the file was kept
    // Even an accepted selection leaves the dialog open here, because the run stops at the unit's
    // problems. Both outcomes therefore need the Cancel to close it.
    RunSelection(0, [&](CHeadlessUser& user) {
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    // The check for an empty list keeps a case that showed no box from reading past the end; it
    // then fails on the comparison instead.
    const std::string shown = MessageBoxPairs().empty() ? "" : MessageBoxPairs()[0].first;
    EXPECT_EQ(shown, c.box.empty() ? kProblemsText : c.box);
    std::vector<int> after;
    for (size_t slot = 0; slot < c.codes.size(); ++slot) after.push_back(RecharterInfo.AdultStatus[kBaker][slot]);
    EXPECT_EQ(after, c.after);
    // Only an accepted selection is dated.
    EXPECT_EQ(RecharterInfo.SelectionDate[0] != '\0', c.box.empty());
    // The date would otherwise stay from an accepted case and make the next refused one look
    // dated.
    RecharterInfo.SelectionDate[0] = '\0';
  }
}

TEST_F(RecharterSelectionTest, NonRegisteringAsksOncePerOpening) {
  const std::string question =
      "Non-Registering: THIS OPTION IS NOT FOR ADULTS WHO ARE NOT BEING REGISTERED\n\nUse this option for rare "
      "instances where you are not registering an adult, but would still like to transfer data on the adult into "
      "ScoutNET.\n\nDo you wish to continue?";
  WriteAdult(kCole, {kTreasurer});
  // The second round shows that a Yes holds only while the dialog is open: the same question must
  // come again after reopening.
  for (int opening = 0; opening < 2; ++opening) {
    ClearMessageBoxes();
    // The round before ends with Cole marked Non-Registering, so the code is put back for the
    // check after the No.
    RecharterInfo.AdultStatus[kCole][0] = 0;
    RunSelection(0, [](CHeadlessUser& user) {
      ShowAdults(user);
      SelectEntries(user, {"Cole"});
      // A No leaves the code at 0 and does not count as consent, so the next click asks again.
      // Cole stays selected in between, which is why the second click needs no new selection.
      user.AnswerNextBox(IDNO);
      user.Click(Selection::IDC_NON_REGISTERING);
      EXPECT_EQ(RecharterInfo.AdultStatus[kCole][0], 0);
      user.AnswerNextBox(IDYES);
      user.Click(Selection::IDC_NON_REGISTERING);
      EXPECT_EQ(RecharterInfo.AdultStatus[kCole][0], CHARTER_NON_REGISTERING);
      // After the Yes the code is cleared and set anew with no answer queued.
      Mark(user, {"Cole"}, Selection::IDC_CLEAR);
      Mark(user, {"Cole"}, Selection::IDC_NON_REGISTERING);  // no question now
      EXPECT_EQ(Counts(user)[3], "1");
      user.Click(IDCANCEL);
    });
    // Exactly two questions are expected for each opening, one answered No and one Yes. A third
    // would mean that the consent had been forgotten.
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{question, question})) << opening;
    EXPECT_EQ(RecharterInfo.AdultStatus[kCole][0], CHARTER_NON_REGISTERING);
  }
}

TEST_F(RecharterSelectionTest, TheDisplayFilterClearsTheCodesOfMembersItHides) {
  CopyText(UnitInfo.PatrolName[0], "Eagles");
  // Every scout is first taken out of the patrols, then Adams alone is put into patrol 0, the one
  // named "Eagles". In the other order Adams would be hidden too.
  for (int32_t& patrol : UnitInfo.Patrol) patrol = UNIT_NO_PATROL;
  UnitInfo.Patrol[kAdams] = 0;
  AdultIndex.LeaderReports[kCole] = 1;
  RunSelection(0, [](CHeadlessUser& user) {
    user.Choose(Selection::IDC_DISPLAY, "Eagles");
    EXPECT_EQ(Entries(user), (std::vector<std::string>{"Adams,   Ben\t13\tPaid\tYes"}));
    // Evans held the one Transfer, so the count falls from 1 to 0 as soon as the filter hides him.
    EXPECT_EQ(Counts(user)[1], "0");
    // Back to all: Evans's choice is gone.
    user.Choose(Selection::IDC_DISPLAY, " All Scouts");
    EXPECT_EQ(Entries(user)[1], "Evans,   Carl\t12\t\t");
    // Only Cole is on the leaders' reports.
    ShowAdults(user);
    user.Choose(Selection::IDC_DISPLAY, "Adult Leaders");
    EXPECT_EQ(Entries(user), std::vector<std::string>{"Cole,   Dan\tSM\t\t"});
    user.Click(IDCANCEL);
  });
  // Adams was shown under both filters and keeps Paid. Evans, and Baker in both coded positions,
  // lost their codes when hidden, and neither widening the filter nor Cancel brings them back.
  EXPECT_EQ(RecharterInfo.ScoutStatus[kAdams], CHARTER_PAID);
  EXPECT_EQ(RecharterInfo.ScoutStatus[kEvans], NOT_CHARTERED);
  EXPECT_EQ(RecharterInfo.AdultStatus[kBaker][0], NOT_CHARTERED);
  EXPECT_EQ(RecharterInfo.AdultStatus[kBaker][1], NOT_CHARTERED);
}

TEST_F(RecharterSelectionTest, APositionHeldTwiceIsListedOnceAndBoysLifeToggles) {
  WriteAdult(kBaker, {kCommitteeChair, kCommitteeChair});
  RunSelection(0, [](CHeadlessUser& user) {
    // The first chosen entry's Boys' Life decides for all of them.
    Mark(user, {"Adams", "Evans"}, Selection::IDC_BOYS_LIFE);
    EXPECT_EQ(Entries(user)[0], "Adams,   Ben\t13\tPaid\t");
    EXPECT_EQ(Entries(user)[1], "Evans,   Carl\t12\tTransfer\t");
    // Evans is now the first and has it off, so both are turned on. The count is still 1 because
    // Fox has no charter code; the flags checked at the end are 1 for both.
    Mark(user, {"Evans", "Fox"}, Selection::IDC_BOYS_LIFE);
    EXPECT_EQ(Counts(user)[4], "1");
    ShowAdults(user);
    EXPECT_EQ(Entries(user), (std::vector<std::string>{"Baker,   Ann\tCC\tPaid\tYes", "Cole,   Dan\tSM\t\t"}));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RecharterInfo.ScoutBoysLife[kAdams], 0);
  EXPECT_EQ(RecharterInfo.ScoutBoysLife[kEvans], 1);
  EXPECT_EQ(RecharterInfo.ScoutBoysLife[kFox], 1);
}

TEST_F(RecharterSelectionTest, AButtonKeepsTheListWhereItWasScrolled) {
  // A troop longer than the list shows.
  for (int scout = kFox + 1; scout < 40; ++scout) {
    char last[20];
    // The two digits keep the names in number order, and all of them sort after Fox. Young15 is
    // therefore entry 15, as the last check relies on.
    std::snprintf(last, sizeof last, "Young%02d", scout);
    ASSERT_GT(ScoutIndex.Add(last, "Tim", "", "", false, scout), 0);
    // ScoutData is one record used for each scout in turn, so it is emptied before the next name
    // goes in. No birth date is set, which gives the age of 0 in the list.
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, "Tim");
    CopyText(ScoutData.Name.Last, last);
    ASSERT_TRUE(ScoutData.Write(scout));
  }
  ASSERT_TRUE(ScoutIndex.Write());
  RunSelection(0, [](CHeadlessUser& user) {
    auto* list = static_cast<CListBox*>(user.Item(Selection::IDC_MEMBERS));
    list->SetTopIndex(12);
    // The test stops here if the list could not scroll that far, since the later checks of the top
    // entry would then prove nothing.
    ASSERT_EQ(list->GetTopIndex(), 12);
    user.ToggleItem(Selection::IDC_MEMBERS, 14);
    user.Click(Selection::IDC_BOYS_LIFE);
    EXPECT_EQ(list->GetTopIndex(), 12);
    user.ToggleItem(Selection::IDC_MEMBERS, 15);
    user.Click(Selection::IDC_PAID);
    EXPECT_EQ(list->GetTopIndex(), 12);
    // Entry 15 has its code but no Boys' Life, since that was toggled while only entry 14 had been
    // chosen.
    EXPECT_EQ(Entries(user)[15], "Young15,   Tim\t0\tPaid\t");
    user.Click(IDCANCEL);
  });
}

}  // namespace
