// "Patrol Assignments": the lists by patrol number, assigning several scouts
// at once, the messages without a choice, a unit without the unassigned
// name, keeping or dropping the changes, and "Define Patrols...".
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "program/scouts/patrol_assign_dlg.h"
#include "program/scouts/patrol_names_dlg.h"
#include "tests/program/scouts/patrols/patrols_fixture.h"

namespace {

// Runs the patrol assignment dialog with scripted users and compares its lists with UnitInfo in
// memory and the patrol numbers in UnitInfo.qv4. A script is handed to ExpectDialog first and runs
// inside the later DoModal, so an answer to a message box has to be queued before the click that
// opens it. The fixture starts with Adams in patrol 0, Baker and Clark in 5 and Dunn in 7.
// Assignments change memory at once but reach the file only through OK or a confirmed Cancel,
// which is why several tests check both places.
constexpr int IDC_DISPLAY = 1508, IDC_SCOUTS = 2575, IDC_PATROLS = 2243, IDC_ASSIGN = 1016, IDC_DEFINE = 1019;

class PatrolAssignTest : public PatrolsTest {
 protected:
  // The row text is the indexed name, a tab and the patrol name. With an empty patrol name the tab
  // stays, so the row of an unassigned scout still has its second column.
  static CString Row(int slot, const char* patrol) { return ScoutIndex.GetName(slot, false) + "\t" + patrol; }
};

TEST_F(PatrolAssignTest, ListsFollowThePatrolNumbersAndAssignSetsEverySelectedScout) {
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Patrol Assignments");
    // Patrol order is by number (0, 5, 7, 24), with the entry for all scouts in front. Its leading
    // space is part of the text and has to be given again when choosing it.
    EXPECT_EQ(user.Items(IDC_DISPLAY), (std::vector<CString>{" All Scouts", "Eagles", "Hawks", "Owls", "Unassigned"}));
    EXPECT_EQ(user.Selection(IDC_DISPLAY), " All Scouts");
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{"Eagles", "Hawks", "Owls", "Unassigned"}));
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{Row(adams, "Eagles"), Row(baker, "Hawks"),
                                                            Row(clark, "Hawks"), Row(dunn, "Owls")}));
    user.Choose(IDC_DISPLAY, "Hawks");
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{Row(baker, "Hawks"), Row(clark, "Hawks")}));
    user.Choose(IDC_DISPLAY, " All Scouts");
    // The full list is back, so rows 0 and 2 are Adams and Clark. With the Hawks filter still on,
    // row 0 would be Baker.
    user.ToggleItem(IDC_SCOUTS, 0);
    user.ToggleItem(IDC_SCOUTS, 2);
    user.Choose(IDC_PATROLS, "Owls");
    user.Click(IDC_ASSIGN);
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{Row(adams, "Owls"), Row(baker, "Hawks"),
                                                            Row(clark, "Owls"), Row(dunn, "Owls")}));
    user.Click(IDOK);
  });
  EXPECT_EQ(CPatrolAssignDlg(nullptr).DoModal(), IDOK);
  // Owls is patrol 7. Baker was not selected and stays in 5, and Dunn was in 7 from the start.
  EXPECT_EQ(FilePatrol(adams), 7);
  EXPECT_EQ(FilePatrol(baker), 5);
  EXPECT_EQ(FilePatrol(clark), 7);
  EXPECT_EQ(FilePatrol(dunn), 7);
}

TEST_F(PatrolAssignTest, AssignWithoutAScoutOrAPatrolSaysWhatIsMissing) {
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    // With neither a scout nor a patrol chosen, only the missing scout is reported, so that check
    // comes first. The second click has a scout and gets as far as the missing patrol.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);
    user.ToggleItem(IDC_SCOUTS, 1);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
  // Two lines and no more: a refused Assign does not count as a change, so Cancel closes without a
  // question.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Scouts selected.", "Info: No Patrol selected."}));
}

TEST_F(PatrolAssignTest, ACrewListsUnassignedScoutsWithAnEmptyPatrolColumn) {
  // Slot 24 gets no name here and only Adams gets a patrol. The dialog still offers "Unassigned"
  // in both lists, while the rows of the other three scouts end in an empty column.
  WriteUnit(3, {{0, "Eagles"}}, {{adams, 0}});
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_DISPLAY), (std::vector<CString>{" All Scouts", "Eagles", "Unassigned"}));
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{"Eagles", "Unassigned"}));
    user.Choose(IDC_DISPLAY, "Unassigned");
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{Row(baker, ""), Row(clark, ""), Row(dunn, "")}));
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
}

TEST_F(PatrolAssignTest, CancelKeepsTheAssignmentsOnlyWhenTheUserSaysSo) {
  // No has to come first: it leaves Dunn in patrol 7 for the second pass. After a Yes the file
  // would hold 0, and a No pass expecting 7 would fail.
  for (int answer : {IDNO, IDYES}) {
    ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
      user.ToggleItem(IDC_SCOUTS, 3);
      user.Choose(IDC_PATROLS, "Eagles");
      user.Click(IDC_ASSIGN);
      user.AnswerNextBox(answer);
      user.Click(IDCANCEL);
    });
    CPatrolAssignDlg(nullptr).DoModal();
    const int expected = answer == IDYES ? 0 : 7;
    // Memory is checked as well as the file, because Assign has already changed UnitInfo by the
    // time of the question. Answering No must bring the 7 back there too.
    EXPECT_EQ(UnitInfo.Patrol[dunn], expected);
    EXPECT_EQ(FilePatrol(dunn), expected);
  }
}

TEST_F(PatrolAssignTest, AssigningKeepsTheScrollPositionOfALongList) {
  // Forty more scouts make 44 rows, enough for row 20 to stand at the top. In a short list the
  // position would be 0 before and after, and the test would prove nothing.
  for (int i = 0; i < 40; ++i) {
    CString last;
    last.Format("Scout%02d", i);
    AddScout(last, "Al");
  }
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    auto& scouts = *static_cast<CListBox*>(user.Item(IDC_SCOUTS));
    scouts.SetTopIndex(20);
    // Row 25 lies below the top row, so a list that jumped to the selected row or back to the
    // start after Assign would show a different top index.
    user.ToggleItem(IDC_SCOUTS, 25);
    user.Choose(IDC_PATROLS, "Hawks");
    user.Click(IDC_ASSIGN);
    EXPECT_EQ(scouts.GetTopIndex(), 20);
    user.Click(IDOK);
  });
  CPatrolAssignDlg(nullptr).DoModal();
}

TEST_F(PatrolAssignTest, DefinePatrolsRefillsTheListsAndIsOffInAnArchive) {
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    // The names dialog opens inside the click on Define, so its script has to be registered from
    // within the outer script, before that click.
    ExpectDialog(CPatrolNamesDlg::IDD, [](CHeadlessUser& names) {
      names.Type(2140 + 3, "Bears");
      names.Click(IDOK);
    });
    user.Click(IDC_DEFINE);
    // Bears has number 3 and therefore goes between Eagles (0) and Hawks (5), not at the end.
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{"Eagles", "Bears", "Hawks", "Owls", "Unassigned"}));
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
  // The new name is on file although the outer dialog was cancelled: OK in the names dialog stores
  // it independently.
  EXPECT_EQ(FilePatrolName(3), "Bears");

  FileSet = 2;
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_DEFINE));
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
}

// Defining patrols writes the unit record; the assignments not yet
// confirmed stay out of it, and still follow a patrol that loses its name.
TEST_F(PatrolAssignTest, DefinePatrolsWritesNoAssignmentTheUserHasNotConfirmed) {
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    user.ToggleItem(IDC_SCOUTS, 3);
    user.Choose(IDC_PATROLS, "Eagles");
    user.Click(IDC_ASSIGN);
    // Assign must have cleared the selection. If row 3 were still selected, Dunn would move to
    // Hawks together with Adams, and the 0 expected for him below would fail.
    user.ToggleItem(IDC_SCOUTS, 0);
    user.Choose(IDC_PATROLS, "Hawks");
    user.Click(IDC_ASSIGN);
    ExpectDialog(CPatrolNamesDlg::IDD, [](CHeadlessUser& names) {
      names.Type(2140 + 3, "Bears");
      names.Type(2140 + 5, "");
      names.Click(IDOK);
    });
    user.Click(IDC_DEFINE);
    EXPECT_EQ(FilePatrolName(3), "Bears");
    // The file keeps the confirmed numbers, Dunn 7 and Adams 0, while memory holds the pending
    // ones. Writing UnitInfo as it stands would store both pending assignments along with the new
    // names.
    EXPECT_EQ(FilePatrol(dunn), 7);
    EXPECT_EQ(FilePatrol(adams), 0);
    EXPECT_EQ(FilePatrol(baker), 24);  // Hawks lost its name on file
    EXPECT_EQ(UnitInfo.Patrol[dunn], 0);
    EXPECT_EQ(UnitInfo.Patrol[adams], 24);  // the pending Hawks assignment too
    // No drops the pending assignments. The names defined in between are already stored and do not
    // depend on this answer.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
  EXPECT_EQ(FilePatrol(dunn), 7);
  EXPECT_EQ(FilePatrol(adams), 0);
}

// A user holding every area is still no administrator: the unit record is
// the administrator's.
TEST_F(PatrolAssignTest, OnlyTheAdministratorChangesThePatrols) {
  LogIn(USER_FULL);
  ExpectDialog(CPatrolAssignDlg::IDD, [&](CHeadlessUser& user) {
    // The lock shows in the caption of the OK button. Nothing is changed in either dialog, so
    // Cancel needs no queued answer.
    EXPECT_EQ(user.Text(IDOK), "Locked");
    user.Click(IDCANCEL);
  });
  CPatrolAssignDlg(nullptr).DoModal();
  ExpectDialog(CPatrolNamesDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    user.Click(IDCANCEL);
  });
  CPatrolNamesDlg(nullptr).DoModal();
}

}  // namespace
