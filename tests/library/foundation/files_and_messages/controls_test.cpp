// Message checks and item-data helpers on real controls, and the success box,
// driven through the headless window system.
#include <gtest/gtest.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/fyi_dlg.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/success_dlg.h"
#include "platform/afxwin.h"
#include "platform/headless.h"
#include "tests/support/test_support.h"

namespace {

// These ids must match the template text in LoadForm.
constexpr UINT kForm = 30601;
constexpr UINT kEdit = 101, kCombo = 102, kList = 103, kMulti = 104;

void LoadForm() {
  // The static makes the registration run once, however many tests use the form.
  static bool loaded = RegisterDialogTemplates(R"(
DIALOG 30601 "Form"
SIZE 240 120
EDITTEXT 101 "" 7 7 100 12
COMBOBOX 102 "" 7 25 100 60 CBS_DROPDOWNLIST
LISTBOX 103 "" 120 7 50 80
LISTBOX 104 "" 180 7 50 80 LBS_MULTIPLESEL
DEFPUSHBUTTON IDOK "OK" 130 100 50 14
END
)",
                                               "controls_test");
  (void)loaded;
}

// Opens a small dialog for a test body, with the clock held at a fixed time until TearDown. A body
// gets the user and the four controls while the window exists and must not end the dialog itself,
// because Run does that.
class Form : public testing::Test {
protected:
  void SetUp() override {
    LoadForm();
    SetTestClock(1700000000);
  }
  void TearDown() override { ClearTestClock(); }

  // Runs body with the form's controls filled: entries "Troop" 10, "Team" 20, "Crew" 30.
  void Run(std::function<void(CHeadlessUser&, CEdit&, CComboBox&, CListBox&, CListBox&)> body) {
    // Only queued here; the script runs inside DoModal below, so what it captures by reference is
    // still alive.
    ExpectDialog(kForm, [&](CHeadlessUser& user) {
      auto& edit = *static_cast<CEdit*>(user.Item(kEdit));
      auto& combo = *static_cast<CComboBox*>(user.Item(kCombo));
      auto& list = *static_cast<CListBox*>(user.Item(kList));
      auto& multi = *static_cast<CListBox*>(user.Item(kMulti));
      int data = 10;
      for (const char* unit : {"Troop", "Team", "Crew"}) {
        // The data goes to the index AddString returned, so it stays with its entry wherever the
        // control puts it.
        combo.SetItemData(combo.AddString(unit), static_cast<DWORD_PTR>(data));
        list.SetItemData(list.AddString(unit), static_cast<DWORD_PTR>(data));
        multi.SetItemData(multi.AddString(unit), static_cast<DWORD_PTR>(data));
        data += 10;
      }
      body(user, edit, combo, list, multi);
      // A failed ASSERT in body only leaves body, so this click still ends the dialog and DoModal
      // returns.
      user.Click(IDOK);
    });
    CDialog form(kForm);
    EXPECT_EQ(form.DoModal(), IDOK);
  }
};

TEST_F(Form, MissingFieldAndNoneSelectedFocusTheControl) {
  Run([](CHeadlessUser& user, CEdit& edit, CComboBox& combo, CListBox& list, CListBox& multi) {
    // Blanks alone count as missing, and the check leaves them in the field.
    user.Type(kEdit, "   ");
    // The focus is parked elsewhere so that finding it on the edit box proves MissingField moved
    // it.
    user.Focus(kMulti);
    user.AnswerNextBox(IDOK);
    EXPECT_TRUE(MissingField("Last Name", edit, false));
    EXPECT_EQ(user.FocusId(), kEdit);
    EXPECT_EQ(user.Text(kEdit), CString("   "));
    user.Type(kEdit, " Baden ");
    EXPECT_FALSE(MissingField("Last Name", edit, true));

    user.AnswerNextBox(IDOK);
    EXPECT_TRUE(NoneSelected("unit", combo));
    EXPECT_EQ(user.FocusId(), kCombo);
    user.Choose(kCombo, "Team");
    EXPECT_FALSE(NoneSelected("unit", combo));

    user.AnswerNextBox(IDOK);
    EXPECT_TRUE(NoneSelected("scout", list));
    user.Choose(kList, "Crew");
    EXPECT_FALSE(NoneSelected("scout", list));
    user.AnswerNextBox(IDOK);
    EXPECT_TRUE(NoneSelected("adult", multi));
    EXPECT_EQ(user.FocusId(), kMulti);
    user.ToggleItem(kMulti, 2);
    EXPECT_FALSE(NoneSelected("adult", multi));
  });
  // Four messages for the four refusals, in call order; the checks that pass between them must add
  // none.
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{"Last Name required", "Info"},
                                                                                 {"No unit selected.", "Info"},
                                                                                 {"No scout selected.", "Info"},
                                                                                 {"No adult selected.", "Info"}}));
}

TEST_F(Form, ItemDataHelpers) {
  Run([](CHeadlessUser& user, CEdit&, CComboBox& combo, CListBox& list, CListBox& multi) {
    // The data values are 10, 20 and 30, so 30 sits at index 2, and a value not in the list gives
    // -1.
    EXPECT_EQ(GetItemDataIndex(combo, 30), 2);
    EXPECT_EQ(GetItemDataIndex(list, 99), -1);
    EXPECT_TRUE(SelectItemData(combo, 20, false));
    EXPECT_EQ(user.Selection(kCombo), CString("Team"));
    EXPECT_TRUE(ItemDataSelected(combo, 20));
    EXPECT_FALSE(ItemDataSelected(combo, 10));
    // A value that is not found clears the earlier choice.
    EXPECT_FALSE(SelectItemData(combo, 99, false));
    EXPECT_EQ(combo.GetCurSel(), -1);
    // With true the first entry is chosen instead, but the result still says that 99 was not
    // found.
    EXPECT_FALSE(SelectItemData(combo, 99, true));
    EXPECT_EQ(user.Selection(kCombo), CString("Troop"));

    EXPECT_TRUE(SelectItemData(list, 30, false));
    EXPECT_EQ(user.Selection(kList), CString("Crew"));
    EXPECT_TRUE(ItemDataSelected(list, 30));
    EXPECT_EQ(ItemsSelected(list), 1);

    // In the multiple-selection list a second call adds to the selection and does not replace it.
    EXPECT_TRUE(SelectItemData(multi, 20, false));
    EXPECT_TRUE(SelectItemData(multi, 30, false));
    EXPECT_EQ(ItemsSelected(multi), 2);
    EXPECT_TRUE(ItemDataSelected(multi, 20));
    EXPECT_FALSE(ItemDataSelected(multi, 10));
  });
}

TEST_F(Form, DeleteLBStringSelectsTheNextOrTheLast) {
  Run([](CHeadlessUser& user, CEdit&, CComboBox&, CListBox& list, CListBox&) {
    user.AnswerNextBox(IDOK);
    EXPECT_FALSE(DeleteLBString("group", list));
    // Deleting the first entry selects the one that moves into its place.
    user.Choose(kList, "Troop");
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_EQ(user.Items(kList), (std::vector<CString>{"Team", "Crew"}));
    EXPECT_EQ(user.Selection(kList), CString("Team"));
    // The last entry has no successor, so the selection falls back to the new last one, and to
    // none once the list is empty.
    user.Choose(kList, "Crew");
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_EQ(user.Selection(kList), CString("Team"));
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_TRUE(user.Items(kList).empty());
    EXPECT_EQ(list.GetCurSel(), -1);
  });
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("No group selected."));
}

TEST_F(Form, GroupToolTip) {
  Run([](CHeadlessUser& user, CEdit&, CComboBox& combo, CListBox&, CListBox&) {
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(user.Window()));
    auto shown = [&] {
      CString text;
      tip.GetText(text, &combo);
      return text;
    };
    // Groups are split at tabs, and the last argument picks the joining word: 1 for and, 0 for or.
    SetGroupToolTip(tip, &combo, "Eagles\tHawks", 1);
    EXPECT_EQ(shown(), CString("Current Group Selection:  Eagles  and  Hawks"));
    SetGroupToolTip(tip, &combo, "Eagles\tHawks", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  Eagles  or  Hawks"));
    // The second call must replace the control's text, not register a second tool.
    EXPECT_EQ(tip.GetToolCount(), 1);
    SetGroupToolTip(tip, &combo, "", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  None"));
    // Eleven groups go in, and the text stops after the tenth.
    SetGroupToolTip(tip, &combo, "g1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\tg10\tg11", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  g1  or  g2  or  g3  or  g4  or  g5  or  g6  or  g7  or  g8  "
                               "or  g9  or  g10"));
  });
}

TEST_F(Form, ColumnWidthFromTheWidestEntry) {
  Run([](CHeadlessUser&, CEdit&, CComboBox&, CListBox& list, CListBox&) {
    // The model keeps no column width; a list box that remembers what it was told.
    struct Recorder : CWnd {
      // Starts at a width no call below expects, so a message that never comes shows up as a
      // failure.
      int width = -1;
      LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
        if (message == LB_SETCOLUMNWIDTH) width = static_cast<int>(w);
        return CWnd::WindowProc(message, w, l);
      }
    } recorder;
    recorder.SubclassWindow(list.m_hWnd);
    CRect rect;
    list.GetWindowRect(&rect);
    const int inner = rect.Width() - 4;
    // A positive argument is the width itself, a negative one the number of columns.
    SetColumnWidth(list, 40, 0);
    EXPECT_EQ(recorder.width, 40);
    SetColumnWidth(list, -3, 0);
    EXPECT_EQ(recorder.width, inner / 3);
    CClientDC dc(&list);
    // Measured in the list's own font, since the device context starts with its default font and
    // could give another width.
    CFont* old = dc.SelectObject(list.GetFont());
    int widest = dc.GetTextExtent(CString("Troop")).cx;
    dc.SelectObject(old);
    // Zero means as many columns as fit. With 100 inside and a widest entry of 30, a column needs
    // 30 * 80 / 100 + 10 = 34, so 2 fit and each becomes 50 wide; the count does not go below one.
    int fit = std::max(1, inner / (widest * 80 / 100 + 10));
    SetColumnWidth(list, 0, 0);
    EXPECT_EQ(recorder.width, inner / fit);
    // Asking for more columns than fit overrides the measured count.
    SetColumnWidth(list, 0, fit + 2);
    EXPECT_EQ(recorder.width, inner / (fit + 2));
    // recorder is a local and the window lives on, so it has to let go before it is destroyed.
    recorder.UnsubclassWindow();
  });
}

TEST_F(Form, CopyingAndErasingShowTheirStatus) {
  CString from = MakeTempFolder("status-from");
  CString to = MakeTempFolder("status-to");
  WriteBytes(JoinPath(from, "notes.txt"), "n");
  CreateFolder(JoinPath(from, "Photo"));
  CreateFolder(JoinPath(to, "Photo"));
  WriteBytes(JoinPath(from, "Photo/kid.jpg"), "j");
  Run([&](CHeadlessUser& user, CEdit&, CComboBox&, CListBox&, CListBox&) {
    CStatic status;
    // A child of the dialog with id 200, so the user can read it by that id.
    ASSERT_TRUE(status.Create("", WS_CHILD | WS_VISIBLE, CRect(7, 100, 120, 110), user.Window(), 200));
    EXPECT_TRUE(FilterCopy(from, to, "*.txt", &status, ""));
    EXPECT_EQ(user.Text(200), CString("Copying:   notes.txt"));
    EXPECT_TRUE(FilterCopy(from, to, "*.jpg", &status, "Photo"));
    EXPECT_EQ(user.Text(200), JoinPath("Copying:   Photo", "kid.jpg"));
    EXPECT_TRUE(EraseFiles(to, "*.txt", &status, false));
    EXPECT_EQ(user.Text(200), CString("Erasing Files..."));
  });
}

TEST(SelectFile, StartsInTheDeepestExistingFolder) {
  CString folder = MakeTempFolder("select");
  ExpectFileDialog([&](FileDialogRequest& request) {
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.initialFolder, folder);
    EXPECT_EQ(request.filters, (std::vector<std::pair<CString, CString>>{{"*.csv", "*.csv"}}));
    EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
    request.chosen = {JoinPath(folder, "scouts.csv")};
    return true;
  });
  // Neither of these subfolders exists, so the dialog must open in the deepest folder that does.
  CString path = JoinPath(folder, "not/there/yet.csv");
  EXPECT_TRUE(SelectFile(path, "*.csv"));
  EXPECT_EQ(path, JoinPath(folder, "scouts.csv"));
  // Returning false stands for a cancelled dialog, which must leave the path alone.
  ExpectFileDialog([](FileDialogRequest&) { return false; });
  EXPECT_FALSE(SelectFile(path, ""));
  EXPECT_EQ(path, JoinPath(folder, "scouts.csv"));
}

// Pixel distances measured on an open note, so that two notes with different texts can be compared
// after both have closed.
struct NoteLayout {
  int dialogHeight, textHeight, textToButtons, buttonsToBottom, checkToButtons;
};

NoteLayout Layout(CHeadlessUser& user) {
  auto rect = [&](UINT id) {
    CRect r;
    user.Item(id)->GetWindowRect(&r);
    return r;
  };
  CRect dialog;
  user.Window()->GetWindowRect(&dialog);
  // IDCANCEL stands for the button row, because IDOK is hidden in the second note.
  CRect text = rect(CFYI::kTextId), ok = rect(IDCANCEL), check = rect(CFYI::kCheckId);
  return {dialog.Height(), text.Height(), static_cast<int>(ok.top - text.bottom),
          static_cast<int>(dialog.bottom - ok.bottom), static_cast<int>(ok.top - check.top)};
}

TEST(FYINote, FitsItsTextAndRemembersTheChoice) {
  CString many;
  for (int i = 0; i < 30; ++i) many += "Scouts and leaders read this line of the note. ";
  NoteLayout shortNote{}, longNote{};
  int templateHeight = 0;
  int dontShow = -1;
  ExpectDialog(CFYI::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("System Message - Tip"));
    EXPECT_EQ(user.Text(CFYI::kTextId), CString("Short."));
    EXPECT_EQ(user.Checked(CFYI::kCheckId), 1);
    EXPECT_TRUE(user.IsVisible(IDOK));
    shortNote = Layout(user);
    CRect units(0, 0, 10, 12);  // the text control's height in the template
    user.Window()->MapDialogRect(&units);
    templateHeight = units.Height();
    user.Click(IDOK);
  });
  CFYI one("Tip", "Short.", &dontShow, true, nullptr);
  EXPECT_EQ(one.DoModal(), IDOK);
  // The tick is the opposite of dontShow: left on, it stores 0.
  EXPECT_EQ(dontShow, 0);

  ExpectDialog(CFYI::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDOK));
    EXPECT_EQ(user.Text(IDCANCEL), CString("OK"));
    longNote = Layout(user);
    // Clicking takes the tick off, and the choice is stored as 1 even though the note ends with
    // IDCANCEL.
    user.Click(CFYI::kCheckId);
    user.Click(IDCANCEL);
  });
  CFYI two("Warning", many, &dontShow, false, nullptr);
  EXPECT_EQ(two.DoModal(), IDCANCEL);
  EXPECT_EQ(dontShow, 1);

  EXPECT_LT(shortNote.textHeight, templateHeight);  // one line: shrinks
  EXPECT_LT(shortNote.textHeight, longNote.textHeight);
  EXPECT_GT(longNote.dialogHeight - shortNote.dialogHeight, 0);
  // All of the extra height must go to the text, while the gaps around the buttons stay as they
  // were.
  EXPECT_EQ(longNote.dialogHeight - shortNote.dialogHeight, longNote.textHeight - shortNote.textHeight);
  EXPECT_EQ(shortNote.textToButtons, longNote.textToButtons);
  EXPECT_EQ(shortNote.buttonsToBottom, longNote.buttonsToBottom);
  EXPECT_EQ(shortNote.checkToButtons, longNote.checkToButtons);
}

UINT ShownFrame(CHeadlessUser& user) {
  HBITMAP shown = static_cast<CStatic*>(user.Item(CSuccess::kPictureId))->GetBitmap();
  // No picture yet gives 0, which matches none of the expected frames.
  return shown ? shown->resourceId : 0;
}

TEST(SuccessBox, AnimatesTenFramesAndWaitsForOK) {
  SetTestClock(1700000000);
  ExpectDialog(CSuccess::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Backup"));
    EXPECT_EQ(user.Text(CSuccess::kTextId), CString("Backup successfully completed."));
    // One frame per 75 ms: 16163 after the first step, 16171 after the ninth and the closing 16162
    // after the tenth.
    user.Wait(75);
    EXPECT_EQ(ShownFrame(user), 16163u);
    user.Wait(75 * 8);
    EXPECT_EQ(ShownFrame(user), 16171u);
    user.Wait(75);
    EXPECT_EQ(ShownFrame(user), 16162u);
    user.Wait(5000);  // the finished mark stays; the box does not close itself
    EXPECT_EQ(ShownFrame(user), 16162u);
    EXPECT_FALSE(user.Ended());
    user.Click(IDOK);
  });
  Success("Backup successfully completed.", "Backup", 75);
  ClearTestClock();
}

TEST(SuccessBox, ALongTextWrapsAndTheBoxGrows) {
  CString text = "The archive of the unit's records was written to the removable disk and checked; keep it safe.";
  ExpectDialog(CSuccess::IDD, [&](CHeadlessUser& user) {
    CRect shown, ok, box;
    user.Item(CSuccess::kTextId)->GetWindowRect(&shown);
    user.Item(IDOK)->GetWindowRect(&ok);
    user.Window()->GetClientRect(&box);
    // GetWindowRect gave screen coordinates, so the client area has to be converted before they
    // can be compared.
    user.Window()->ClientToScreen(&box);
    CClientDC dc(user.Item(CSuccess::kTextId));
    CFont* old = dc.SelectObject(user.Item(CSuccess::kTextId)->GetFont());
    CRect needed(0, 0, shown.Width(), 0);
    // DT_CALCRECT draws nothing: it wraps at the given width and sets the height the text needs.
    dc.DrawText(text, &needed, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    dc.SelectObject(old);
    // Guards the premise: a text that fitted on one line would not show that the box grows.
    EXPECT_GT(needed.Height(), dc.GetTextExtent("X").cy);  // more than one line
    EXPECT_EQ(shown.Height(), needed.Height());
    // The button has to lie below the taller text and still inside the box.
    EXPECT_GE(ok.top, shown.bottom);
    EXPECT_LE(ok.bottom, box.bottom);
    user.Click(IDOK);
  });
  Success(text, "Backup", 75);
}

}  // namespace
