// The one-line, large-text, password, note and status dialogs, driven as a
// user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/get_text.h"
#include "library/foundation/large_text_dialog.h"
#include "library/foundation/note_dialog.h"
#include "library/foundation/password_dialog.h"
#include "library/foundation/status_window.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/test_support.h"

namespace {

// Measures the whole window rectangle, border included. The result of Item is used unchecked, so
// the id must belong to the dialog now running.
int WidthOf(CHeadlessUser& user, UINT id) {
  CRect r;
  user.Item(id)->GetWindowRect(&r);
  return r.Width();
}

// --- Get Text ---------------------------------------------------------------

TEST(GetTextDialog, WidensPerCharacterAndRefusesMore) {
  // The string is both the starting text and the place for the result.
  CString name = "Eagles";
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Member Group");
    EXPECT_EQ(user.Text(CGetText::IDC_PROMPT), "Enter Group Name");
    EXPECT_EQ(user.Text(CGetText::IDC_TEXT), "Eagles");
    // These are dialog units, which MapDialogRect turns into pixels by the dialog's font. The 60
    // in the check below is added after that conversion, so it is plain pixels and does not scale
    // with the font.
    CRect unit(0, 0, 6, 12);
    user.Window()->MapDialogRect(&unit);
    EXPECT_EQ(WidthOf(user, CGetText::IDC_TEXT), unit.Width() + 60);
    // Type replaces what the field held, so nothing of "Eagles" stays. Of the 14 characters here
    // the first ten are kept: "Flaming" is seven, the blank is the eighth, "Ar" fills the rest.
    user.Type(CGetText::IDC_TEXT, "Flaming Arrows");  // an eleventh character is refused
    EXPECT_EQ(user.Text(CGetText::IDC_TEXT), "Flaming Ar");
    user.Click(IDOK);
  });
  // Opens the dialog and runs the script registered above, so the script has to be in place before
  // this call. The 10 is the limit that the typing ran into.
  EXPECT_TRUE(GetText(name, 10, "Member Group", "Enter Group Name", false));
  EXPECT_EQ(name, "Flaming Ar");
}

TEST(GetTextDialog, BlanksAreRefusedAndCancelKeepsTheValue) {
  // Twenty bytes go with a limit of 19 below, which leaves one for the terminating zero. A larger
  // limit needs a larger buffer.
  char buffer[20] = "Old";
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    // The field is not empty here, so a test for zero length would let this through. Blanks alone
    // have to count as no entry.
    user.Type(CGetText::IDC_TEXT, "   ");
    // The answer is queued before the click because the box comes up inside the click. Queued
    // afterwards, it would be too late for that box.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), CGetText::IDC_TEXT);
    // A valid entry is typed before Cancel, so the unchanged buffer shows that Cancel itself drops
    // the text, not the earlier refusal.
    user.Type(CGetText::IDC_TEXT, "New");
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(GetText(buffer, 19, "Caption", "Prompt", false));
  EXPECT_STREQ(buffer, "Old");
  // One line in the log covers both buttons: the refused OK raised a box, and Cancel asked nothing
  // even though the text had changed.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Field required"});
}

TEST(GetTextDialog, PasswordEntryIntoABuffer) {
  char buffer[20] = "";
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    // The cast is needed because the password character belongs to the edit control, not to a
    // window in general. The mask comes from the last argument of GetText and affects the display
    // alone: the buffer still receives the real letters.
    EXPECT_EQ(static_cast<CEdit*>(user.Item(CGetText::IDC_TEXT))->GetPasswordChar(), '*');
    user.Type(CGetText::IDC_TEXT, "secret");
    // In this one-line field Enter works as OK. The large-text dialog takes the same key as text.
    user.Enter();
  });
  EXPECT_TRUE(GetText(buffer, 19, "Enter Password", "Please enter your password.", true));
  EXPECT_STREQ(buffer, "secret");
}

// --- Get Large Text ---------------------------------------------------------

TEST(GetLargeTextDialog, TrailingBlankLinesGoLeadingBlanksStay) {
  CGetLargeText dlg("Scout Special Needs", 999, "Special Needs Description");
  // Set before DoModal, the member is the starting text. After OK it holds the edited text.
  dlg.m_Value = "Asthma";
  ExpectDialog(CGetLargeText::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout Special Needs");
    EXPECT_EQ(user.Text(CGetLargeText::IDC_PROMPT), "Special Needs Description");
    EXPECT_EQ(user.Text(CGetLargeText::IDC_TEXT), "Asthma");
    user.Type(CGetLargeText::IDC_TEXT, "  Asthma");
    user.Enter();  // Enter starts a new line here
    // TypeKeys adds at the caret, where Type would replace the whole text. The blank and the tab
    // after the word are there to be trimmed.
    user.TypeKeys("inhaler \t");
    user.Enter();
    user.Enter();
    user.TypeKeys("  ");
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Before OK the text is "  Asthma", a line end, "inhaler" with a blank and a tab, two more line
  // ends and two blanks. Everything after "inhaler" is cut, while the inner line end and the two
  // leading blanks stay.
  EXPECT_EQ(dlg.m_Value, "  Asthma\r\ninhaler");
  EXPECT_TRUE(dlg.m_Changed);
}

TEST(GetLargeTextDialog, CancelAsksOnlyAfterAChange) {
  // Each row gives what the user does and what the caller then sees. Yes to the question turns
  // Cancel into a save, so the result becomes IDOK. No leaves the old value and IDCANCEL.
  struct Case {
    bool change;
    int answer;  // 0: no question expected
    int result;
    const char* value;
  } cases[] = {
      {false, 0, IDCANCEL, "Old"},
      {true, IDNO, IDCANCEL, "Old"},
      {true, IDYES, IDOK, "New"},
  };
  for (const Case& c : cases) {
    // The log of boxes runs on from pass to pass. Without clearing it the third case would find
    // two questions where one is expected.
    ClearMessageBoxes();
    CGetLargeText dlg("Activity Description", 1999, "Description");
    dlg.m_Value = "Old";
    ExpectDialog(CGetLargeText::IDD, [&](CHeadlessUser& user) {
      // The two trailing blanks are missing from the expected "New", so saving by way of Cancel
      // trims the text just as OK does.
      if (c.change) user.Type(CGetLargeText::IDC_TEXT, "New  ");
      if (c.answer) user.AnswerNextBox(c.answer);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(dlg.m_Value, c.value);
    // The flag tells of an edit, not of a save: after No it is true although the value is still
    // "Old". A caller must go by the result of DoModal to know whether to store anything.
    EXPECT_EQ(dlg.m_Changed, c.change);
    EXPECT_EQ(MessageBoxLines(),
              c.answer ? std::vector<std::string>{"Data Changed: Save changes?"} : std::vector<std::string>{});
  }
}

TEST(GetLargeTextDialog, TheLimitHolds) {
  CGetLargeText dlg("Caption", 5, "Prompt");
  ExpectDialog(CGetLargeText::IDD, [](CHeadlessUser& user) {
    // Seven digits meet a limit of five. The entry is cut after the fifth digit instead of being
    // refused as a whole.
    user.Type(CGetLargeText::IDC_TEXT, "1234567");
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_Value, "12345");
}

// --- Password ---------------------------------------------------------------

TEST(PasswordDialog, EntriesMustMatchExactly) {
  CPassword dlg;
  ExpectDialog(CPassword::IDD, [](CHeadlessUser& user) {
    // The two entries differ in the case of their first letter and nowhere else, so a comparison
    // that ignores case would accept them.
    user.Type(CPassword::IDC_PASSWORD, "Kelp123");
    user.Type(CPassword::IDC_CONFIRM, "kelp123");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), CPassword::IDC_PASSWORD);
    // Just the confirmation is typed again. The match that follows shows that a refusal leaves the
    // first entry in its field.
    user.Type(CPassword::IDC_CONFIRM, "Kelp123");
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_Password, "Kelp123");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Passwords do not match."});
}

TEST(PasswordDialog, TenCharactersAtMostAndCancel) {
  CPassword untouched;
  // With both fields untouched Cancel closes at once, without the question that the second half of
  // this test expects.
  ExpectDialog(CPassword::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(untouched.DoModal(), IDCANCEL);
  EXPECT_TRUE(MessageBoxLines().empty());

  CPassword changed;
  ExpectDialog(CPassword::IDD, [](CHeadlessUser& user) {
    // Twelve letters are cut to ten while typing. The confirmation below is therefore the ten
    // letters the field kept, not the twelve that were typed.
    user.Type(CPassword::IDC_PASSWORD, "abcdefghijkl");
    EXPECT_EQ(user.Text(CPassword::IDC_PASSWORD), "abcdefghij");
    user.Type(CPassword::IDC_CONFIRM, "abcdefghij");
    user.AnswerNextBox(IDYES);
    // Escape takes the same way as Cancel. The Yes queued before it saves the entries, which is
    // why DoModal reports IDOK.
    user.Escape();
  });
  EXPECT_EQ(changed.DoModal(), IDOK);
  EXPECT_EQ(changed.m_Password, "abcdefghij");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
}

// --- Note -------------------------------------------------------------------

TEST(NoteDialog, ShowsTheFileWithWindowsLineEnds) {
  CString path = JoinPath(MakeTempFolder("note"), "news.txt");
  // The file mixes both kinds of line end. A lone "\n" has to become "\r\n", which the edit
  // control needs to break a line, and the "\r\n" already there must not gain a second "\r".
  ASSERT_TRUE(WriteBytes(path, "Line one\nLine two\r\n\nEnd\n"));
  CNote note("Announcement", path, false);
  ExpectDialog(CNote::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Announcement");
    EXPECT_EQ(user.Text(CNote::IDC_TEXT), "Line one\r\nLine two\r\n\r\nEnd\r\n");
    EXPECT_FALSE(user.IsVisible(CNote::IDC_DONT_DISPLAY));
    // Read from the start, nothing selected.
    int start = -1, end = -1;
    // GetSel fills both numbers by reference. They start at -1, so the zeros checked below must
    // come from the control.
    static_cast<CEdit*>(user.Item(CNote::IDC_TEXT))->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    user.Click(IDOK);
  });
  EXPECT_EQ(note.DoModal(), IDOK);
  EXPECT_EQ(note.m_DontDisplay, 0);
}

TEST(NoteDialog, TheOptionShowsTheBoxAndBothEndsTakeIt) {
  CString path = JoinPath(MakeTempFolder("note"), "news.txt");
  ASSERT_TRUE(WriteBytes(path, "Camp is on."));
  // A new note is built in each pass, so the tick of the first pass cannot carry over into the
  // second.
  for (bool viaOK : {true, false}) {
    CNote note("Announcement", path, true);
    ExpectDialog(CNote::IDD, [&](CHeadlessUser& user) {
      // A failed ASSERT leaves this lambda and not the test, so the checks after DoModal still
      // run.
      ASSERT_TRUE(user.IsVisible(CNote::IDC_DONT_DISPLAY));
      CRect box, dialog;
      user.Item(CNote::IDC_DONT_DISPLAY)->GetWindowRect(&box);
      user.Window()->GetWindowRect(&dialog);
      // The lower edge of the dialog follows the check box, five pixels below it. Moving the box
      // in the template moves this edge too.
      EXPECT_EQ(dialog.bottom, box.bottom + 5);
      user.Click(CNote::IDC_DONT_DISPLAY);
      if (viaOK) user.Click(IDOK);
      else user.Escape();
    });
    EXPECT_EQ(note.DoModal(), viaOK ? IDOK : IDCANCEL);
    // The tick is taken over on Escape as well as on OK, so a caller has to read it whatever
    // DoModal returned.
    EXPECT_EQ(note.m_DontDisplay, 1);
  }
}

TEST(NoteDialog, AMissingFileIsToldAndCancels) {
  CString path = JoinPath(MakeTempFolder("note"), "missing.txt");
  // No dialog script is registered here: the box comes from DoModal itself, and its answer has to
  // be waiting before that call.
  QueueMessageBoxAnswer(IDOK);
  CNote note("Announcement", path, true);
  EXPECT_EQ(note.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to read file: " + path.str()});
}

// A downloaded note far larger than memory (sparse) is refused by name
// before it is read.
TEST(NoteDialog, AFileFarLargerThanANoteIsRefusedByName) {
  CString path = JoinPath(MakeTempFolder("note"), "huge.txt");
  // A sparse file reports its full length while taking up hardly any disk space, so the test can
  // afford a tebibyte. Its readable beginning alone would make a good note, so the refusal has to
  // come from the size.
  ASSERT_TRUE(MakeSparseFile(path, kTebibyte, "Camp is on."));
  QueueMessageBoxAnswer(IDOK);
  CNote note("Announcement", path, true);
  EXPECT_EQ(note.DoModal(), IDCANCEL);
  // The size is two to the 40th and the limit two to the 24th, which is 16 mebibytes. Both are
  // written with a comma after each group of three digits.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: The file\n\n" + path.str() +
                                                        "\n\nis too large to be a note: it holds 1,099,511,627,776 "
                                                        "bytes, and at most 16,777,216 can be read."});
  // The path converts to a plain C string here. The huge file goes at once instead of staying
  // behind with the temporary folder.
  std::remove(path);
}

// --- Status -----------------------------------------------------------------

TEST(StatusWindow, DisablesItsParentWhileItShowsText) {
  // The password template just supplies a real window to act as parent. Nothing is typed into it.
  CDialog parent;
  ASSERT_TRUE(parent.Create(CPassword::IDD));
  CStatus status("Backup", &parent);
  ASSERT_TRUE(status.Create(CStatus::IDD, &parent));
  EXPECT_TRUE(status.IsWindowVisible());
  CString title;
  status.GetWindowText(title);
  EXPECT_EQ(title, "Backup");

  // A text that is not empty goes to the label as it stands, with its run of blanks, and disables
  // the parent as long as the status shows.
  status.SetStatus("Copying:   Scout.qv4");
  EXPECT_FALSE(parent.IsWindowEnabled());
  CString shown;
  status.GetDlgItemText(CStatus::IDC_STATUS, shown);
  EXPECT_EQ(shown, "Copying:   Scout.qv4");

  // An empty text is the signal to finish: the parent is enabled again and the status window
  // destroyed. A caller that leaves out this call leaves its parent disabled.
  status.SetStatus("");
  EXPECT_TRUE(parent.IsWindowEnabled());
  EXPECT_FALSE(IsWindow(status.m_hWnd));
  // The parent was opened with Create, not DoModal, so no closing button ends it and it has to be
  // destroyed by hand.
  parent.DestroyWindow();
}

}  // namespace
