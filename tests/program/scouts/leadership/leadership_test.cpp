// The leadership dialog driven headlessly: the kill-focus move of an ended
// position into the history, a pending entry dropped by an earlier date,
// credits, patrol advisors, compacted current positions, a deleted
// definition, Previous, the question at OK, a full history and the lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/scouts/define_leadership_dlg.h"
#include "program/scouts/leadership_dlg.h"
#include "tests/program/scouts/leadership/leadership_fixture.h"

namespace {

using namespace leadership_ids;

// Plays a user's work in the leadership dialog and checks what reaches the scout and adult
// records. LeadershipTest stores the people and makes Robert Baden and Pat Green current; a test
// may pick another scout, and must do so before RunScout or RunAdult opens the dialog.
// HeadlessHand passes the calls of the shared KillFocusScript on to the headless user, while the
// other tests use that user directly. Inside a script, dialogs and box answers are queued before
// the action that raises them. After DoModal returns, the tests read the record again, since the
// screen alone does not prove a save.
class HeadlessHand : public LeadershipHand {
 public:
  explicit HeadlessHand(CHeadlessUser& user) : user_(user) {}
  void Choose(UINT id, const char* item) override { user_.Choose(id, item); }
  // Takes no field id: the keys go to whatever has the focus. The script relies on Choose having
  // moved it to the slot's date field.
  void TypeAtFocus(const char* text) override { user_.TypeKeys(text); }
  void Tab() override { user_.Tab(); }
  void Click(UINT id) override { user_.Click(id); }
  UINT FocusId() override { return user_.FocusId(); }
  CString Text(UINT id) override { return user_.Text(id); }
  CString Selection(UINT id) override { return user_.Selection(id); }
  std::vector<CString> Items(UINT id) override { return user_.Items(id); }

 private:
  // Valid only while the dialog's script runs, so a hand is made inside the script and not kept.
  CHeadlessUser& user_;
};

// No person is passed in: the dialog shows the current scout, or in RunAdult the current adult,
// set by the fixture or the test.
int RunScout() { return static_cast<int>(CLeadershipDlg(LEADERSHIP_SCOUT, -1, nullptr).DoModal()); }
int RunAdult() { return static_cast<int>(CLeadershipDlg(LEADERSHIP_ADULT, -1, nullptr).DoModal()); }

TEST_F(LeadershipTest, LeavingTheNewStartDateMovesTheOldPositionToTheHistory) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    HeadlessHand hand(user);
    // The script ends with a click on OK, so nothing follows it here.
    KillFocusScript(hand);
  });
  EXPECT_EQ(RunScout(), IDOK);
  EXPECT_TRUE(MessageBoxLines().empty());
  ExpectKillFocusScriptSaved(baden);
}

TEST_F(LeadershipTest, AStartDateNotAfterTheOldStartDropsThePendingEntry) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_SLOT1, "Troop Guide");
    // Patrol Leader also began on 01/01/07, so it would have lasted no time at all. The waiting
    // entry is dropped and the history keeps its one row, Den Chief.
    user.TypeKeys("1/1/07");
    user.Tab();
    EXPECT_EQ(user.Selection(IDC_HISTORY_POSITION), "");
    EXPECT_EQ(user.Text(IDC_FROM), "");
    EXPECT_EQ(user.Items(IDC_HISTORY).size(), 1u);
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  ASSERT_TRUE(ScoutData.Read(baden));
  EXPECT_STREQ(ScoutData.PositionTitle[0], "Troop Guide");
  EXPECT_STREQ(ScoutData.PositionDate[0], "20070101");
  // Den Chief is still entry 0, and nothing was added behind it.
  EXPECT_STREQ(ScoutData.HistoryTitle[1], "");
}

TEST_F(LeadershipTest, ScoutsSeeTwoSlotsWithCreditsAndAdultsFourWithout) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption().Find("Scout Leadership"), 0);
    // A scout's two positions use slots 1 and 3, so the second stored position, Scribe, at index 1
    // of the record, appears in IDC_SLOT3 below.
    for (int id : {IDC_SLOT2, IDC_SLOT4, IDC_DATE2, IDC_DATE4}) EXPECT_FALSE(user.IsVisible(id));
    for (int id : {IDC_CREDIT1, IDC_CREDIT2, IDC_HISTORY_CREDIT, IDC_CREDIT_HEAD}) EXPECT_TRUE(user.IsVisible(id));
    EXPECT_EQ(user.Items(IDC_SLOT1).front(), "");
    EXPECT_EQ(user.Selection(IDC_SLOT3), "Scribe");
    EXPECT_EQ(user.Checked(IDC_CREDIT1), 1);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunScout(), IDCANCEL);
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    // Find returning 0 means the caption starts with this text; the name of the person may follow.
    EXPECT_EQ(user.Caption().Find("Adult Leadership"), 0);
    for (int id : {IDC_SLOT2, IDC_SLOT4, IDC_DATE2, IDC_DATE4}) EXPECT_TRUE(user.IsVisible(id));
    for (int id : {IDC_CREDIT1, IDC_CREDIT2, IDC_HISTORY_CREDIT, IDC_CREDIT_HEAD}) EXPECT_FALSE(user.IsVisible(id));
    EXPECT_EQ(user.Selection(IDC_SLOT1), "Scoutmaster");
    EXPECT_EQ(user.Selection(IDC_SLOT2), "Patrol Advisor - Hawks");
    EXPECT_EQ(user.Text(IDC_DATE2), "09/01/12");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunAdult(), IDCANCEL);
}

TEST_F(LeadershipTest, ALifeScoutGetsNoCreditAsBuglerUnlessTheNoteIsAccepted) {
  // Clark is the Life scout of the fixture and has no position yet, so choosing one leaves no old
  // position waiting for an end date.
  MakeCurrentScout(clark);
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_SLOT1, "Bugler");
    EXPECT_EQ(user.Checked(IDC_CREDIT1), 0);
    user.TypeKeys("2/1/26");
    // Credit for Bugler needs the note to be accepted: Cancel leaves the box unchecked, OK on the
    // second try checks it.
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) {
      EXPECT_NE(note.Caption().Find("Leadership Credit Flag"), -1);
      note.Click(IDCANCEL);
    });
    user.Click(IDC_CREDIT1);
    EXPECT_EQ(user.Checked(IDC_CREDIT1), 0);
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) { note.Click(IDOK); });
    user.Click(IDC_CREDIT1);
    EXPECT_EQ(user.Checked(IDC_CREDIT1), 1);
    // Unchecking only warns.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_CREDIT1);
    EXPECT_EQ(user.Checked(IDC_CREDIT1), 0);
    // The history's own box: a creditable position needs no note.
    user.Choose(IDC_HISTORY_POSITION, "Scribe");
    // Choosing a position sets the credit box from its definition: Scribe counts, Crew Chief does
    // not.
    EXPECT_EQ(user.Checked(IDC_HISTORY_CREDIT), 1);
    user.Choose(IDC_HISTORY_POSITION, "Crew Chief");
    EXPECT_EQ(user.Checked(IDC_HISTORY_CREDIT), 0);
    // Empties the history choice again; a position left there would make OK ask whether to add it.
    user.Choose(IDC_HISTORY_POSITION, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  // The one message is the warning at unchecking; the two notes are dialogs and are not counted
  // here.
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].first.find("Unchecking this box will not undo any automatic credit"), 0u);
  ASSERT_TRUE(ScoutData.Read(clark));
  EXPECT_STREQ(ScoutData.PositionTitle[0], "Bugler");
  EXPECT_EQ(ScoutData.PositionCredit[0], 0);
}

TEST_F(LeadershipTest, AnAdultMadePatrolAdvisorIsAskedForThePatrol) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    // Cancelling the choice leaves no patrol.
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& select) { select.Click(CGetSelection::IDC_SECOND); });
    user.Choose(IDC_SLOT1, "Patrol Advisor");
    user.TypeKeys("3/1/26");
    user.Tab();
    // The stored title of slot 2 goes when its patrol is chosen again.
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& select) {
      select.Choose(CGetSelection::IDC_LIST, "Eagles\t");
      select.Click(IDOK);
    });
    user.Choose(IDC_SLOT2, "Patrol Advisor");
    EXPECT_EQ(user.Selection(IDC_SLOT2), "Patrol Advisor");
    std::vector<CString> items = user.Items(IDC_SLOT2);
    // The list held this title because the record had it stored; with Eagles chosen it must not
    // stay behind as an extra item.
    EXPECT_EQ(std::count(items.begin(), items.end(), CString("Patrol Advisor - Hawks")), 0);
    user.Click(IDOK);
  });
  EXPECT_EQ(RunAdult(), IDOK);
  ASSERT_TRUE(AdultData.Read(green));
  EXPECT_EQ(AdultData.PositionCode[0], 20);
  EXPECT_EQ(AdultData.PositionPatrol[0], UNIT_NO_PATROL);
  // The short form is needed for the space: "Patrol Advisor - Unassigned" has 27 characters, but
  // titles lie 25 bytes apart in the adult record. This one has 23, as has "Patrol Advisor -
  // Eagles" below.
  EXPECT_STREQ(AdultData.PositionTitle[0], "Patrol Adv - Unassigned");
  EXPECT_STREQ(AdultData.PositionDate[0], "20260301");
  // Patrol 2 is Eagles in the unit the fixture writes.
  EXPECT_EQ(AdultData.PositionPatrol[1], 2);
  EXPECT_STREQ(AdultData.PositionTitle[1], "Patrol Advisor - Eagles");
  EXPECT_STREQ(AdultData.HistoryName[0], "Scoutmaster");
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20100101");
  // The old position ends on the day the new one starts.
  EXPECT_STREQ(AdultData.HistoryTo[0], "20260301");
}

TEST_F(LeadershipTest, CurrentPositionsAreStoredFilledSlotsFirst) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_SLOT1, "");
    // With the slot emptied, this date is the end of Patrol Leader and not a start, so the field
    // is blank again after Tab.
    user.TypeKeys("4/1/08");
    user.Tab();
    EXPECT_EQ(user.Text(IDC_DATE1), "");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  ASSERT_TRUE(ScoutData.Read(baden));
  // Scribe, code 6, moves from index 1 to index 0 with its title and date, and index 1 is cleared.
  EXPECT_EQ(ScoutData.PositionCode[0], 6);
  EXPECT_STREQ(ScoutData.PositionTitle[0], "Scribe");
  EXPECT_STREQ(ScoutData.PositionDate[0], "20060601");
  EXPECT_EQ(ScoutData.PositionCode[1], 0);
  EXPECT_STREQ(ScoutData.HistoryTitle[0], "Patrol Leader");
}

TEST_F(LeadershipTest, APositionWhoseDefinitionIsGoneIsClearedAtSave) {
  ASSERT_EQ(UserList.AddScoutPosition("Drummer", 1, false), FIRST_USER_POSITION);
  ASSERT_TRUE(ScoutData.Read(baden));
  // Sets up a record that points to a definition which is then deleted. The record is written
  // first, so it keeps the title and number 50 when the definition goes.
  std::strcpy(ScoutData.PositionTitle[1], "Drummer");
  ScoutData.PositionCode[1] = FIRST_USER_POSITION;
  ASSERT_TRUE(ScoutData.Write(baden));
  ASSERT_TRUE(UserList.DeleteScoutPosition(FIRST_USER_POSITION));
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SLOT3), "");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  ASSERT_TRUE(ScoutData.Read(baden));
  EXPECT_STREQ(ScoutData.PositionTitle[1], "");
  // The start date goes along with the title; a date without a position would have no meaning.
  EXPECT_STREQ(ScoutData.PositionDate[1], "");
}

TEST_F(LeadershipTest, PreviousOnTheFirstScoutWrapsToTheLastThatPassesTheFilter) {
  MakeCurrentScout(adams);
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_NE(user.Caption().Find("Adams"), -1);
    // Answers the wrap message. Previous goes from Adams, the first scout, to Clark, the last.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_PREVIOUS);
    EXPECT_NE(user.Caption().Find("Clark"), -1);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_NEXT);
    // The first Next wraps from Clark to Adams and uses the queued answer; this one goes on to
    // Baden without a message.
    user.Click(IDC_NEXT);
    EXPECT_NE(user.Caption().Find("Baden"), -1);
    EXPECT_EQ(user.Selection(IDC_SLOT1), "Patrol Leader");
    user.Click(IDCANCEL);
  });
  RunScout();
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: Beginning of file - wrapping around to last Scout",
                                      "Info: End of file - wrapping around to first Scout"}));
}

TEST_F(LeadershipTest, OKWithAnIncompletePendingEntryAsksAndKeepsTheDialogOpenOnAMissingDate) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_HISTORY_POSITION, "Historian");
    user.Type(IDC_FROM, "1/1/06");
    // Two answers for one click: Yes to adding the entry, then OK to the message about the missing
    // end date.
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_TO));
    user.Type(IDC_TO, "6/1/06");
    // The entry is still waiting, so the second OK asks again; that makes three boxes in all.
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  EXPECT_EQ(MessageBoxPairs()[0], (std::pair<std::string, std::string>{"Add position to Leadership History?",
                                                                       "Leadership History"}));
  EXPECT_EQ(MessageBoxPairs().size(), 3u);
  ASSERT_TRUE(ScoutData.Read(baden));
  // Historian comes before Den Chief because it started later, 01/01/06 against 01/01/05, although
  // Den Chief ended later. The history is ordered by start date, latest first.
  EXPECT_STREQ(ScoutData.HistoryTitle[0], "Historian");
  EXPECT_STREQ(ScoutData.HistoryTo[0], "20060601");
}

TEST_F(LeadershipTest, AFullHistoryDropsItsOldestEntryWithAMessage) {
  ASSERT_TRUE(ScoutData.Read(baden));
  // Fills the history from the latest year down, Old 0 in 2020, Old 1 in 2019 and so on, which is
  // the order the dialog shows. The credits are not touched here.
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    std::snprintf(ScoutData.HistoryTitle[i], sizeof ScoutData.HistoryTitle[i], "Old %d", i);
    std::snprintf(ScoutData.HistoryFrom[i], sizeof ScoutData.HistoryFrom[i], "%04d0101", 2020 - i);
    std::snprintf(ScoutData.HistoryTo[i], sizeof ScoutData.HistoryTo[i], "%04d1231", 2020 - i);
  }
  ASSERT_TRUE(ScoutData.Write(baden));
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_HISTORY_POSITION, "Historian");
    user.Type(IDC_FROM, "1/1/21");
    user.Type(IDC_TO, "6/1/21");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Items(IDC_HISTORY).front(), "Historian\t01/01/21\t06/01/21\tY");
    // Old 13 dates from 2020 - 13 = 2007 and is now the last row; the entry for 2006 behind it
    // made room for Historian.
    EXPECT_EQ(user.Items(IDC_HISTORY).back(), "Old 13\t01/01/07\t12/31/07\tN");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunScout(), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{
                "Info: Leadership History is full. Deleting oldest position to make room for new one."});
}

TEST_F(LeadershipTest, RemoveTakesTheSelectedHistoryRow) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_REMOVE));
    // A row is chosen by its full text, with the columns joined by tabs and dates as shown on the
    // screen.
    user.Choose(IDC_HISTORY, "Den Chief\t01/01/05\t12/31/06\tY");
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(user.Items(IDC_HISTORY).empty());
    // With no row left there is nothing to remove, so the button is disabled.
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunScout(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
  ASSERT_TRUE(ScoutData.Read(baden));
  // Removing a row changes the dialog's data; the file keeps it until a save, and No prevents
  // that.
  EXPECT_STREQ(ScoutData.HistoryTitle[0], "Den Chief");
}

TEST_F(LeadershipTest, WithoutTheRightOKIsLockedAndNothingIsWritten) {
  LogIn(USER_ADV);
  const std::string before = FileBytes("ScoutData.qv4");
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // Fields can still be edited without the right, and the change even passes through the move to
    // the history. What the test proves is that none of it reaches the file.
    user.Choose(IDC_SLOT1, "Scribe");
    user.TypeKeys("1/1/09");
    user.Tab();
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunScout(), IDCANCEL);
  EXPECT_EQ(FileBytes("ScoutData.qv4"), before);
}

TEST_F(LeadershipTest, DefinePositionsRefreshesTheListsKeepingTheChoices) {
  ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& user) {
    ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& define) {
      // These numbers are controls of the define dialog: 2329 is its position box and 1016 its Add
      // button.
      define.Type(2329, "Drummer");
      define.Click(1016);
      // One OK is enough, since Add has emptied the position box; a name still typed there would
      // be added first and the dialog would stay open.
      define.Click(IDOK);
    });
    user.Click(IDC_DEFINE);
    EXPECT_EQ(user.Selection(IDC_SLOT1), "Patrol Leader");
    std::vector<CString> items = user.Items(IDC_HISTORY_POSITION);
    // The new position is offered here under its plain name, without the star of the define
    // dialog's list.
    EXPECT_NE(std::find(items.begin(), items.end(), CString("Drummer")), items.end());
    user.Click(IDCANCEL);
  });
  RunScout();
}

}  // namespace
