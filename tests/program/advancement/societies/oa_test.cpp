// The Order of the Arrow dialog: stages a later one implies stored as
// "Complete" with the index flags, the adult's election label by age and
// its protected birth date, the old position moved into the history (equal
// dates kept, a full history reported), the sorted history, Add's checks,
// the lock, Previous with the offer to save, and the menu's member list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "program/advancement/oa_dlg.h"
#include "program/shared/command_registry.h"
#include "tests/program/advancement/societies/societies_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace society_ids;
using namespace society_layout;

// The tests put records in the scout or adult file, run the dialog with a scripted user, and read
// the file back. Baden is the scout whose record is checked and Pat Green the adult.
class OrderOfArrowTest : public SocietiesTest {
 protected:
  static INT_PTR RunOA(int kind, DialogScript script) { return RunDialog<COADlg>(kind, std::move(script)); }
  std::string StoredScout() { return StoredRecord("ScoutOA.qv4", kOABytes, baden); }
  std::string StoredAdult() { return StoredRecord("AdultOA.qv4", kOABytes, green); }
  // Pat Green as Chapter Chief since 1 January 2020, with `history` earlier
  // positions.
  void PutChapterChief(int history) {
    RecordImage pat(kOABytes);
    pat.Text(kPosition, "Chapter Chief").Text(kPositionDate, "20200101");
    // The same numbered entries fill the From and the To column, since a position, unlike a paint,
    // has two dates.
    FillHistory(pat, kHistoryPosition, "Position", history, "0101", {kHistoryFrom, kHistoryTo});
    PutOA(false, {{green, pat}});
  }
};

// Entering one stage vouches for those before it. The test checks the five stored dates, the
// active mark and the two index values together.
TEST_F(OrderOfArrowTest, LaterStagesCompleteTheEarlierOnesAndSetTheIndexFlags) {
  struct Case {
    const char* typed[5];  // election, call out, Ordeal, Brotherhood, Vigil
    bool active;
    const char* stored[5];
    int member;
  };
  // In the first row only Vigil is typed, so the four stages before it become "Complete" and the
  // scout counts as a member. In the third the gap between election and Ordeal is filled, but
  // nothing after Ordeal is. The last row stops at the call out, which does not make him a member,
  // and the second shows that being active does not either.
  const Case cases[] = {
      {{"", "", "", "", "6/1/24"}, false, {"Complete", "Complete", "Complete", "Complete", "20240601"}, 1},
      {{"", "", "", "", ""}, true, {"", "", "", "", ""}, 0},
      {{"3/1/20", "", "5/1/20", "", ""}, true, {"20200301", "Complete", "20200501", "", ""}, 1},
      {{"", "", "", "4/1/22", ""}, false, {"Complete", "Complete", "Complete", "20220401", ""}, 1},
      {{"3/1/20", "4/1/20", "", "", ""}, false, {"20200301", "20200401", "", "", ""}, 0},
  };
  // The offsets and the control ids below follow the order of the stages in the cases, so one k
  // serves all of them.
  const size_t offsets[] = {kElection, kCallOut, kOrdeal, kBrotherhood, kVigil};
  const int ids[] = {IDC_ELECTION, IDC_CALL_OUT, IDC_ORDEAL, IDC_BROTHERHOOD, IDC_VIGIL};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[4]);
    PutOA(true, {});
    // Both index values start as the opposite of what the case expects. A dialog that did not
    // write them would fail in each row.
    ScoutIndex.OAFlag[baden] = 1 - c.member;
    ScoutIndex.OAValue[baden] = c.active ? 0 : 1;
    EXPECT_EQ(RunOA(SOCIETY_SCOUT,
                    [&](CHeadlessUser& user) {
                      for (int k = 0; k < 5; ++k)
                        if (*c.typed[k]) user.Type(ids[k], c.typed[k]);
                      if (c.active) user.Click(IDC_ACTIVE);
                      user.Click(IDOK);
                    }),
              IDOK);
    const std::string record = StoredScout();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(TextAt(record, offsets[k], 9), c.stored[k]) << k;
    EXPECT_EQ(IntAt(record, kActive), c.active ? 1 : 0);
    // Reading the index again shows that the flags were saved along with the record.
    ASSERT_TRUE(ScoutIndex.Read());
    EXPECT_EQ(ScoutIndex.OAFlag[baden], c.member);
    EXPECT_EQ(ScoutIndex.OAValue[baden], c.active ? 1 : 0);
  }
  EXPECT_TRUE(MessageBoxLines().empty());
}

// The label asks whether the member was 21 on the election date, not whether he is now. It is
// checked for the stored date and again after an earlier one is typed.
TEST_F(OrderOfArrowTest, TheAdultsElectionLabelFollowsTheAgeOnThatDate) {
  struct Case {
    const char* birth;
    bool hidden;
    const char* label;
  };
  // Elected on 1 March 2011 (stored), then 28 February 2011 (typed).
  const Case cases[] = {
      {"19900301", false, "Recommended Date:"},  // 21 that day
      {"19900302", false, "Election Date:"},     // one day short of 21
      {"", false, "Recommended Date:"},
      {"19900302", true, "Recommended Date:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth + std::string(c.hidden ? " hidden" : ""));
    PutAdults(c.birth);
    RecordImage pat(kOABytes);
    pat.Text(kElection, "20110301");
    PutOA(false, {{green, pat}});
    // Hiding the birth date must give the same label as having none, or the label would give the
    // age away.
    UnitInfo.ProtectBirthDate = c.hidden ? 1 : 0;
    RunOA(SOCIETY_ADULT, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption().Find("Adult O/A"), 0);
      EXPECT_EQ(user.Text(IDC_ELECTION_LABEL), c.label);
      // A day earlier is still under 21 for the one born on 2 March.
      user.Type(IDC_ELECTION, "2/28/11");
      // The label is worked out anew when the field is left.
      user.Tab();
      const bool under21 = *c.birth && !c.hidden;
      EXPECT_EQ(user.Text(IDC_ELECTION_LABEL), under21 ? "Election Date:" : "Recommended Date:");
      // The typed date counts as a change, so Cancel asks whether to save it. No keeps the stored
      // election date.
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
  }
  // The last case leaves birth dates protected, and the scout still gets "Election Date:", so
  // neither that setting nor the age matters for him.
  RunOA(SOCIETY_SCOUT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_ELECTION_LABEL), "Election Date:");
    user.Click(IDCANCEL);
  });
  // "Complete" is not a date, so there is no day on which to reckon an age, even with the birth
  // date known.
  EXPECT_EQ(COADlg::ElectionLabel(false, "19900301", "Complete"), "Recommended Date:");
}

// The new position's date also ends the old one. Chapter Chief, held since 1/1/20, is stored with
// the To date 3/1/21, or with 1/1/20 when both begin on the same day.
TEST_F(OrderOfArrowTest, ANewPositionMovesTheOldOneIntoTheHistoryOnOK) {
  struct Case {
    const char* newDate;
    const char* storedTo;
  };
  // A later date, and the same date, which is kept as "Add" keeps it.
  for (const Case& c : {Case{"3/1/21", "20210301"}, Case{"1/1/20", "20200101"}}) {
    SCOPED_TRACE(c.newDate);
    PutChapterChief(1);
    EXPECT_EQ(RunOA(SOCIETY_ADULT,
                    [&](CHeadlessUser& user) {
                      user.Type(IDC_POSITION, "Lodge Chief");
                      EXPECT_EQ(user.Text(IDC_ENTRY_POSITION), "Chapter Chief");
                      EXPECT_EQ(user.Text(IDC_FROM), "01/01/20");
                      // The To date stays blank until the new position has a date to supply it.
                      EXPECT_EQ(user.Text(IDC_TO), "");
                      user.Type(IDC_POSITION_DATE, c.newDate);
                      // Leaving the date field carries the new date over to the To field.
                      user.Tab();
                      EXPECT_EQ(user.Text(IDC_TO), CDate8().Display(CString(c.storedTo)));
                      user.Click(IDOK);
                    }),
              IDOK);
    EXPECT_TRUE(MessageBoxLines().empty());
    const std::string record = StoredAdult();
    EXPECT_EQ(TextAt(record, kPosition, 30), "Lodge Chief");
    EXPECT_EQ(TextAt(record, kPositionDate, 9), c.storedTo);
    EXPECT_EQ(TextAt(record, kHistoryPosition, 30), "Position 0");
    // "Position 0" keeps the first place. The old position goes into the second, 30 bytes on for
    // the name and 9 for each date.
    EXPECT_EQ(TextAt(record, kHistoryPosition + 30, 30), "Chapter Chief");
    EXPECT_EQ(TextAt(record, kHistoryFrom + 9, 9), "20200101");
    EXPECT_EQ(TextAt(record, kHistoryTo + 9, 9), c.storedTo);
  }
}

// The first OK is refused, and after one entry is removed a second OK succeeds in the same dialog.
// The old position must not be lost by the refusal.
TEST_F(OrderOfArrowTest, AnOldPositionThatAFullHistoryCannotTakeKeepsTheDialogOpen) {
  PutChapterChief(OA_HISTORY);
  const std::string before = StoredAdult();
  EXPECT_EQ(RunOA(SOCIETY_ADULT,
                  [](CHeadlessUser& user) {
                    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
                    user.Type(IDC_POSITION, "Lodge Chief");
                    user.Type(IDC_POSITION_DATE, "3/1/21");
                    // One answer is enough, because the second OK finds room and brings up no box.
                    user.AnswerNextBox(IDOK);
                    user.Click(IDOK);
                    EXPECT_FALSE(user.Ended());
                    // Making room lets the old position in.
                    user.ChooseIndex(IDC_HISTORY, 0);
                    user.Click(IDC_REMOVE);
                    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
                    user.Click(IDOK);
                  }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: \"Chapter Chief\" cannot be moved into the full "
                                                         "history. Remove an older entry first."}));
  const std::string record = StoredAdult();
  EXPECT_NE(record, before);
  // Position 0 was removed, so Position 1 has moved up to the first place. Chapter Chief lands at
  // index 5, which is 150 bytes into the names and 45 into the dates.
  EXPECT_EQ(TextAt(record, kHistoryPosition, 30), "Position 1");
  EXPECT_EQ(TextAt(record, kHistoryPosition + 30 * 5, 30), "Chapter Chief");
  // The To date typed before the refusal is still the one stored after it.
  EXPECT_EQ(TextAt(record, kHistoryTo + 9 * 5, 9), "20210301");
}

// Two refused entries and two good ones are added around a row already stored for 2019. The rows
// must come out by From date, whatever order they were added in.
TEST_F(OrderOfArrowTest, HistoryRowsAreListedAndStoredByFromDate) {
  RecordImage robert(kOABytes);
  robert.Text(kHistoryPosition, "Chapter Chief").Text(kHistoryFrom, "20190101").Text(kHistoryTo, "20191231");
  PutOA(true, {{baden, robert}});
  EXPECT_EQ(RunOA(SOCIETY_SCOUT,
                  [](CHeadlessUser& user) {
                    user.AnswerNextBox(IDOK);
                    user.Click(IDC_ADD);  // nothing typed
                    user.Type(IDC_ENTRY_POSITION, "Elangomat");
                    user.Type(IDC_FROM, "5/1/20");
                    // The end, 4/1/20, lies before the start, 5/1/20, so Add refuses the row and
                    // sends the focus to the From date.
                    user.Type(IDC_TO, "4/1/20");
                    user.AnswerNextBox(IDOK);
                    user.Click(IDC_ADD);
                    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_FROM));
                    // Only the dates are typed again: the refused Add left "Elangomat" in its
                    // field, and this time the row is taken.
                    user.Type(IDC_FROM, "3/1/18");
                    user.Type(IDC_TO, "6/1/18");
                    user.Click(IDC_ADD);
                    user.Type(IDC_ENTRY_POSITION, "Lodge Secretary");
                    user.Type(IDC_FROM, "2/1/21");
                    // A position that starts and ends on the same day is allowed.
                    user.Type(IDC_TO, "2/1/21");
                    user.Click(IDC_ADD);
                    EXPECT_EQ(user.Items(IDC_HISTORY),
                              (std::vector<CString>{"Elangomat\t03/01/18\t06/01/18",
                                                    "Chapter Chief\t01/01/19\t12/31/19",
                                                    "Lodge Secretary\t02/01/21\t02/01/21"}));
                    // An accepted row empties the entry fields for the next one.
                    EXPECT_EQ(user.Text(IDC_ENTRY_POSITION), "");
                    user.Click(IDOK);
                  }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Position required",
                                                         "Info: Ending date earlier than starting date"}));
  const std::string record = StoredScout();
  // The empty fourth entry shows that neither of the refused rows was stored.
  const char* positions[] = {"Elangomat", "Chapter Chief", "Lodge Secretary", ""};
  const char* from[] = {"20180301", "20190101", "20210201", ""};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(TextAt(record, kHistoryPosition + 30 * i, 30), positions[i]);
    EXPECT_EQ(TextAt(record, kHistoryFrom + 9 * i, 9), from[i]);
  }
}

// The login is changed before the dialog opens. The fields can still be typed in, but OK is
// disabled, and closing brings up one box, after which the stored name is still empty.
TEST_F(OrderOfArrowTest, AUserWithoutTheRightSeesLockedAndLosesTheChanges) {
  LogIn(USER_SCOUTS);
  RunOA(SOCIETY_SCOUT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Type(IDC_VIGIL_NAME, "Wapsu");
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(TextAt(StoredScout(), kVigilName, 40), "");
}

// Moving to another scout must not drop what was typed. Yes stores the name for Baden, then Adams
// is shown in the same dialog.
TEST_F(OrderOfArrowTest, PreviousOffersToSaveAndShowsThePreviousScout) {
  RunOA(SOCIETY_SCOUT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption().Find("Scout O/A"), 0);
    EXPECT_NE(user.Caption().Find("Baden"), -1);
    user.Type(IDC_VIGIL_NAME, "Wapsu");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_PREVIOUS);
    EXPECT_FALSE(user.Ended());
    EXPECT_NE(user.Caption().Find("Adams"), -1);
    // Adams has no Vigil name, so an empty field shows that his record was loaded and Baden's text
    // did not stay behind.
    EXPECT_EQ(user.Text(IDC_VIGIL_NAME), "");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
  EXPECT_EQ(TextAt(StoredScout(), kVigilName, 40), "Wapsu");
  // Closing leaves the scout last shown as the current one, not the one the dialog opened on.
  EXPECT_EQ(ScoutIndex.CurRec(), adams);
}

// The scripts are queued in the order the dialogs should appear, and all are in place before the
// command runs: list, dialog, list, dialog, list.
TEST_F(OrderOfArrowTest, TheMenuOffersTheScoutsAgainAfterEachDialog) {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
    EXPECT_EQ(list.Caption(), "Scout O/A");
    EXPECT_EQ(list.Items(CGetSelection::IDC_LIST), (std::vector<CString>{"Adams,   Sam\t", "Baden,   Robert\t"}));
    EXPECT_EQ(list.Selection(CGetSelection::IDC_LIST), "Baden,   Robert\t");
    list.Choose(CGetSelection::IDC_LIST, "Adams,   Sam\t");
    list.Click(IDOK);
  });
  // One dialog serves both runs.
  ExpectDialog(COADlg::IDD, [](CHeadlessUser& user) {
    EXPECT_NE(user.Caption().Find("Adams"), -1);
    // Next moves from Adams to Baden, so the list that follows must have Baden selected, although
    // Adams was the one chosen.
    user.Click(IDC_NEXT);
    EXPECT_NE(user.Caption().Find("Baden"), -1);
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
    EXPECT_EQ(list.Selection(CGetSelection::IDC_LIST), "Baden,   Robert\t");
    list.Click(IDOK);
  });
  // This second run opens on Baden, so the Vigil name is stored in his record.
  ExpectDialog(COADlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_VIGIL_NAME, "Wapsu");
    user.Click(IDOK);
  });
  // The list's second button ends the round; OK would open the dialog once more.
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) { list.Click(CGetSelection::IDC_SECOND); });
  ASSERT_TRUE(RunCommandHandler(32895));
  EXPECT_EQ(TextAt(StoredScout(), kVigilName, 40), "Wapsu");
}

}  // namespace
