// Moving through the adults from the sheet: the bar and the record combo as
// each opener shows them, Prev and Next with their wrap-around notes,
// pending changes offered first, a renamed adult re-sorted before the step,
// and the end of a selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/records/member_filters.h"
#include "program/scouts/leadership_dlg.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The slots are chosen so that record order and name order differ: by name the adults run Baden
// (slot 0), Beard (slot 2), Seton (slot 1). A step that walked the records rather than the index
// would land on the wrong adult.
class NavigationTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    PutAdult(Person("Robert", "Baden", true), 0, "Baden", "Robert");
    PutAdult(Person("Ernest", "Seton"), 1, "Seton", "Ernest");
    PutAdult(Person("Dan", "Beard"), 2, "Beard", "Dan");
  }
  // AdultFilter is a global, so the selection one test makes is dropped here; otherwise later
  // tests would step through the selected adults only.
  void TearDown() override {
    AdultFilter.Reset(false);
    AdultsTest::TearDown();
  }
};

TEST_F(NavigationTest, BarAndSelectorFollowTheOpener) {
  RunSheet(ADULT_EDIT, 2, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Adult - Beard,   Dan");
    EXPECT_TRUE(user.IsVisible(IDC_TAB_SELECTOR));
    EXPECT_EQ(user.Items(IDC_TAB_SELECTOR),
              (std::vector<CString>{"Baden,   Robert", "Beard,   Dan", "Seton,   Ernest"}));
    EXPECT_EQ(user.Selection(IDC_TAB_SELECTOR), "Beard,   Dan");
    for (auto [id, text] : {std::pair<UINT, const char*>{IDOK, "  OK  "}, {IDC_TAB_DELETE, "&Del/Archive"},
                            {IDC_TAB_PREV, "Pre&v"}, {IDC_TAB_NEXT, "Ne&xt"}, {IDC_TAB_ADVANCEMENT, "Awards"},
                            {IDC_TAB_LEADERSHIP, "Leadership"}, {IDC_TAB_TRAINING, "Training"}, {IDC_TAB_OA, "O / A"}})
      EXPECT_EQ(user.Text(id), text);
    user.Click(IDCANCEL);
  });
  // Opened from a contact: no selector, delete or steps; the member buttons stay.
  AdultIndex.Current = AdultIndex.GetIndex(2);
  // Built directly rather than through RunSheet, because the script and the last check need the
  // sheet object. Current takes a position in name order, so GetIndex first turns slot 2 into one.
  CAdultMain sheet(ADULT_EDIT, SELECT_ALL, true, false, false, nullptr, 0);
  ExpectPropertySheet([&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDC_TAB_SELECTOR));
    // The selector is only hidden, but these three buttons do not exist at all in this sheet, so
    // GetDlgItem finds no window for them.
    for (UINT id : {IDC_TAB_DELETE, IDC_TAB_PREV, IDC_TAB_NEXT}) EXPECT_EQ(sheet.GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(user.Text(IDC_TAB_OA), "O / A");
    EXPECT_EQ(CString(sheet.m_Personal1.m_psp.pszTitle), "            Personal #1");
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_LINK_POC));
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_OPEN_POC));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // The page object lives as long as the sheet object, so its title can still be read after the
  // window has closed.
  EXPECT_EQ(CString(sheet.m_Remarks.m_psp.pszTitle), "          Remarks/Other");
}

// From Beard, Next reaches Seton without a note, the second Next wraps to Baden, and Prev wraps
// back to Seton. Each answer is queued before its click because the box opens while the click is
// being handled. Choosing a name in the combo goes straight to that adult with no note.
TEST_F(NavigationTest, NextAndPrevWrapAround) {
  RunSheet(ADULT_EDIT, 2, [](CHeadlessUser& user) {
    user.Click(IDC_TAB_NEXT);
    EXPECT_EQ(user.Caption(), "Adult - Seton,   Ernest");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
    EXPECT_EQ(user.Caption(), "Adult - Baden,   Robert");
    EXPECT_EQ(user.Text(IDC_ADULT_LAST), "Baden");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_PREV);
    EXPECT_EQ(user.Selection(IDC_TAB_SELECTOR), "Seton,   Ernest");
    user.Choose(IDC_TAB_SELECTOR, "Beard,   Dan");
    EXPECT_EQ(user.Text(IDC_ADULT_FIRST), "Dan");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: End of file - wrapping around to first Adult",
                                      "Info: Beginning of file - wrapping around to last Adult"}));
}

TEST_F(NavigationTest, PendingChangesAreOfferedBeforeTheStep) {
  // No: the change is dropped and the sheet still moves on.
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_CITY, "Newtown");
    user.AnswerNextBox(IDNO);
    user.Click(IDC_TAB_NEXT);
    EXPECT_EQ(user.Caption(), "Adult - Beard,   Dan");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Data Changed: Save changes?"});
  EXPECT_EQ(Text(StoredAdult(0), kAdultCity), "Oldtown");

  // Yes with a new last name: the adult is re-sorted first, so Next goes on
  // from its new place (the last one) and wraps round to the first.
  RecordedMessageBoxes().clear();
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_LAST, "Zulu");
    // One click raises two boxes, and the answers are used in the order queued: first the save
    // question, then the wrap-around note.
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
    // Beard also followed Baden before the rename, so the caption alone proves little. The
    // wrap-around note is what shows that the step started from the new last place.
    EXPECT_EQ(user.Caption(), "Adult - Beard,   Dan");
    EXPECT_EQ(user.Items(IDC_TAB_SELECTOR).back(), "Zulu,   Robert");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (Lines{"Data Changed: Save changes?", "Info: End of file - wrapping around to first Adult"}));
  EXPECT_EQ(Text(StoredAdult(0), kAdultName + kLast), "Zulu");
  CAdultIndex stored;
  ASSERT_TRUE(stored.Read());
  // Order maps a position, counted from 1, to a record slot. With three adults, Order[3] is the
  // last in name order, and it now holds slot 0, the renamed adult.
  EXPECT_EQ(stored.Order[3], 0);
}

TEST_F(NavigationTest, EndOfTheSelectionSavesAndCloses) {
  AdultIndex.LeaderReports[0] = 1;
  ASSERT_TRUE(AdultFilter.Select(0));  // adult leaders: only Baden
  AdultIndex.Current = AdultIndex.GetIndex(0);
  CAdultMain sheet(ADULT_EDIT, 0, false, false, false, nullptr, 0);
  ExpectPropertySheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Adult - Baden,   Robert  (Unit Leaders)");
    EXPECT_EQ(user.Items(IDC_TAB_SELECTOR), std::vector<CString>{"Baden,   Robert"});
    // With a single adult selected, Next first wraps around and then finds nobody else, so one
    // click brings two notes.
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
  });
  // The script never clicks OK; the sheet ends itself with IDOK when the step finds no other
  // adult.
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: End of file - wrapping around to first Adult",
                                      "Info: There are no more adults of the selected type."}));
}

TEST_F(NavigationTest, MemberButtonsKeepWhatWasTyped) {
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_CITY, "Newtown");
    // The nested dialog's script has to be queued before the button is clicked, since the click
    // does not return until that dialog has closed.
    ExpectDialog(CLeadershipDlg::IDD, [](CHeadlessUser& leadership) { leadership.Click(IDCANCEL); });
    user.Click(IDC_TAB_LEADERSHIP);
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDOK));
    ExpectDialog(172, [](CHeadlessUser& awards) {
      EXPECT_EQ(awards.Caption(), "Adult Special Awards - Baden,   Robert");
      awards.Click(IDCANCEL);
    });
    user.Click(IDC_TAB_ADVANCEMENT);
    EXPECT_EQ(user.Text(IDC_ADULT_CITY), "Newtown");
    user.Click(IDOK);
  });
  // Opening the member dialogs raises no save question; the typed city stays in the sheet and
  // reaches the file through the final OK.
  EXPECT_EQ(MessageBoxLines(), Lines{});
  EXPECT_EQ(Text(StoredAdult(0), kAdultCity), "Newtown");
}

}  // namespace
