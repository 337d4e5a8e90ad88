// The one-time feature notes: shown in the note dialog until the user clears
// its box, with one or two buttons, and the overseas paragraph of note 11.
#include <gtest/gtest.h>

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"

namespace {

// Checks when a feature note appears, what it says and what ShowFeatureNote returns. Each test
// registers a script for the note's dialog, calls ShowFeatureNote, and then looks at the answer
// and at the note's entry in Preferences.NoteShown, where 1 silences the note. Preferences and
// USTroop are global, so SetUp clears the flags after saving a copy and TearDown puts things back
// for the next test.
class FeatureNoteTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = Preferences;
    // Taken by reference, so the flags themselves are cleared; with a flag still at 1 the note
    // would not open and its script would never run.
    for (int& flag : Preferences.NoteShown) flag = 0;
    USTroop = 1;
  }
  void TearDown() override {
    Preferences = saved_;
    USTroop = 1;
  }
  CPreferences saved_;
};

TEST_F(FeatureNoteTest, TwoButtonsGiveTheChoiceAndAClearedBoxSilencesTheNote) {
  ExpectDialog(CFYI::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "System Message - Importing Data");
    EXPECT_EQ(user.Text(CFYI::kTextId),
              "Importing data is a critical operation. If the import file is damaged or not formatted correctly, you "
              "will damage your database. You should backup your existing data before proceeding.");
    // The box starts checked, which means the note will come again. Cancel with the box left alone
    // returns false and keeps the flag at 0.
    EXPECT_EQ(user.Checked(CFYI::kCheckId), 1);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(ShowFeatureNote(NOTE_IMPORTING_DATA, true));
  EXPECT_EQ(Preferences.NoteShown[NOTE_IMPORTING_DATA], 0);

  ExpectDialog(CFYI::IDD, [](CHeadlessUser& user) {
    // Clicking the checked box clears it, and closing the dialog then sets the flag to 1.
    user.Click(CFYI::kCheckId);
    user.Click(IDOK);
  });
  EXPECT_TRUE(ShowFeatureNote(NOTE_IMPORTING_DATA, true));
  EXPECT_EQ(Preferences.NoteShown[NOTE_IMPORTING_DATA], 1);
  // From now on no dialog, and the answer is OK.
  EXPECT_TRUE(ShowFeatureNote(NOTE_IMPORTING_DATA, true));
  // A silenced note answers true for one button as well, although a one-button note that is shown
  // returns false.
  EXPECT_TRUE(ShowFeatureNote(NOTE_IMPORTING_DATA, false));
}

TEST_F(FeatureNoteTest, OneButtonReadsOKAndClosesAsCancel) {
  ExpectDialog(CFYI::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "System Message - Paper Saver");
    EXPECT_FALSE(user.IsVisible(IDOK));
    // The one visible button is the Cancel button with the text "OK", so closing the note gives
    // false; the cleared box is stored all the same.
    EXPECT_EQ(user.Text(IDCANCEL), "OK");
    user.Click(CFYI::kCheckId);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(ShowFeatureNote(NOTE_PAPER_SAVER, false));
  EXPECT_EQ(Preferences.NoteShown[NOTE_PAPER_SAVER], 1);
  EXPECT_EQ(Preferences.NoteShown[NOTE_DUPLEX_PRINTING], 0);
}

TEST_F(FeatureNoteTest, ScoutNetNoteAddsTheOverseasParagraphOnlyOutsideTheUnitedStates) {
  const CString important =
      "\n\nIMPORTANT: If your official unit number is different than the unit number on your Quorvane system, please "
      "enter your official number on the report generation dialog. Otherwise, the council office cannot process "
      "your report.";
  // Lives outside the script, because the dialog's text can be read only while the dialog is open.
  CString shown;
  ExpectDialog(CFYI::IDD, [&](CHeadlessUser& user) {
    shown = user.Text(CFYI::kTextId);
    user.Click(IDCANCEL);
  });
  ShowFeatureNote(NOTE_SCOUTNET_INTERFACE, false);
  EXPECT_TRUE(shown.Right(important.GetLength()) == important) << shown.GetString();

  USTroop = 0;
  ExpectDialog(CFYI::IDD, [&](CHeadlessUser& user) {
    shown = user.Text(CFYI::kTextId);
    user.Click(IDCANCEL);
  });
  // The note opens a second time because the first script left its box checked.
  ShowFeatureNote(NOTE_SCOUTNET_INTERFACE, false);
  EXPECT_NE(shown.Find(important + "\n\nThe standard Boys' Life fee is based on US mailing addresses"), -1);
  // The expected ending is exactly 36 characters long, so nothing may follow it.
  EXPECT_TRUE(shown.Right(36) == "subscription fee was $27 per person.") << shown.GetString();
}

TEST_F(FeatureNoteTest, EveryNumberedNoteHasATitleAndNumber18HasNone) {
  const int notes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21};
  for (int note : notes) {
    CString caption;
    ExpectDialog(CFYI::IDD, [&](CHeadlessUser& user) {
      caption = user.Caption();
      EXPECT_FALSE(user.Text(CFYI::kTextId).IsEmpty());
      user.Click(IDCANCEL);
    });
    ShowFeatureNote(note, true);
    // The common prefix is 17 characters long; a longer caption proves that the note has a title
    // of its own.
    EXPECT_EQ(caption.Left(17), "System Message - ") << note;
    EXPECT_GT(caption.GetLength(), 17) << note;
  }
  // No script is registered for number 18: it must return true without opening a dialog.
  EXPECT_TRUE(ShowFeatureNote(18, true));
  EXPECT_EQ(PendingDialogScripts(), 0);
}

}  // namespace
