// Message checks and item-data helpers on real controls, and the success box,
// driven through the headless window system.
#include <gtest/gtest.h>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/success_dlg.h"
#include "platform/afxwin.h"
#include "platform/headless.h"

namespace {

// These numbers must match the ones in the template text below, which can't refer to the
// constants.
constexpr UINT kForm = 30601;
constexpr UINT kEdit = 101, kCombo = 102, kList = 103, kMulti = 104;

// The static initializer registers the template on the first call only, although every test's
// SetUp comes through here. The cast to void keeps the otherwise unused variable from causing a
// warning.
void LoadForm() {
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

class Form : public testing::Test {
protected:
  void SetUp() override {
    LoadForm();
    // The clock is fixed before a dialog opens and released in TearDown, so the setting doesn't
    // leak into other tests.
    SetTestClock(1700000000);
  }
  void TearDown() override { ClearTestClock(); }

  // Runs body with the form's controls filled: entries "Troop" 10, "Team" 20, "Crew" 30.
  void Run(std::function<void(CHeadlessUser&, CEdit&, CComboBox&, CListBox&, CListBox&)> body) {
    // The script has to be in place before DoModal, which doesn't return until the dialog has
    // ended. The casts hold only while the control kinds in the template stay as they are.
    ExpectDialog(kForm, [&](CHeadlessUser& user) {
      auto& edit = *static_cast<CEdit*>(user.Item(kEdit));
      auto& combo = *static_cast<CComboBox*>(user.Item(kCombo));
      auto& list = *static_cast<CListBox*>(user.Item(kList));
      auto& multi = *static_cast<CListBox*>(user.Item(kMulti));
      int data = 10;
      for (const char* unit : {"Troop", "Team", "Crew"}) {
        // The data goes to the index that AddString returns, so each text keeps its number
        // wherever the entry lands.
        combo.SetItemData(combo.AddString(unit), static_cast<DWORD_PTR>(data));
        list.SetItemData(list.AddString(unit), static_cast<DWORD_PTR>(data));
        multi.SetItemData(multi.AddString(unit), static_cast<DWORD_PTR>(data));
        data += 10;
      }
      body(user, edit, combo, list, multi);
      // A fatal assertion in body returns from body alone. This click still follows and ends the
      // dialog, so DoModal can return.
      user.Click(IDOK);
    });
    CDialog form(kForm);
    EXPECT_EQ(form.DoModal(), IDOK);
  }
};

TEST_F(Form, MissingFieldAndNoneSelectedFocusTheControl) {
  Run([](CHeadlessUser& user, CEdit& edit, CComboBox& combo, CListBox& list, CListBox& multi) {
    user.Type(kEdit, "   ");
    // The focus is first put elsewhere, so the later check proves that MissingField moved it to
    // the edit.
    user.Focus(kMulti);
    // The answer must be queued before the call that shows the box. The calls expected to return
    // false get none, since they should show nothing.
    user.AnswerNextBox(IDOK);
    EXPECT_TRUE(MissingField("Last Name", edit, false));
    EXPECT_EQ(user.FocusId(), kEdit);
    // Blanks count as missing, but the text itself is left as typed.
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
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& b : RecordedMessageBoxes()) shown.emplace_back(b.text.str(), b.caption.str());
  // Four boxes in this order also prove that the accepted inputs showed none. The label passed in
  // becomes the start of the first message and the middle of the others.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"Last Name required", "Info"},
                                                                     {"No unit selected.", "Info"},
                                                                     {"No scout selected.", "Info"},
                                                                     {"No adult selected.", "Info"}}));
}

TEST_F(Form, ItemDataHelpers) {
  Run([](CHeadlessUser& user, CEdit&, CComboBox& combo, CListBox& list, CListBox& multi) {
    EXPECT_EQ(GetItemDataIndex(combo, 30), 2);
    EXPECT_EQ(GetItemDataIndex(list, 99), -1);
    EXPECT_TRUE(SelectItemData(combo, 20, false));
    EXPECT_EQ(user.Selection(kCombo), CString("Team"));
    EXPECT_TRUE(ItemDataSelected(combo, 20));
    EXPECT_FALSE(ItemDataSelected(combo, 10));
    EXPECT_FALSE(SelectItemData(combo, 99, false));
    // A value that isn't found clears the selection when the last argument is false.
    EXPECT_EQ(combo.GetCurSel(), -1);
    // With true the first entry is selected instead, yet the result is still false, so callers can
    // tell the fallback from a match.
    EXPECT_FALSE(SelectItemData(combo, 99, true));
    EXPECT_EQ(user.Selection(kCombo), CString("Troop"));

    EXPECT_TRUE(SelectItemData(list, 30, false));
    EXPECT_EQ(user.Selection(kList), CString("Crew"));
    EXPECT_TRUE(ItemDataSelected(list, 30));
    EXPECT_EQ(ItemsSelected(list), 1);

    EXPECT_TRUE(SelectItemData(multi, 20, false));
    // In the multiple-selection list the second call adds to the first, which leaves two entries
    // selected.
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
    user.Choose(kList, "Troop");
    // Removing "Troop" moves "Team" up to its index, and that entry becomes selected. Removing
    // "Crew" at the end leaves no entry there, so the selection goes back to the last one. An
    // emptied list has no selection, -1.
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_EQ(user.Items(kList), (std::vector<CString>{"Team", "Crew"}));
    EXPECT_EQ(user.Selection(kList), CString("Team"));
    user.Choose(kList, "Crew");
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_EQ(user.Selection(kList), CString("Team"));
    EXPECT_TRUE(DeleteLBString("group", list));
    EXPECT_TRUE(user.Items(kList).empty());
    EXPECT_EQ(list.GetCurSel(), -1);
  });
  // One box for all five calls: the call without a selection shows it, and the deletions ask for
  // no confirmation. The size is asserted first because the next line indexes the list.
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("No group selected."));
}

TEST_F(Form, GroupToolTip) {
  Run([](CHeadlessUser& user, CEdit&, CComboBox& combo, CListBox&, CListBox&) {
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(user.Window()));
    // Reads the text back through the combo box, the tool it was attached to.
    auto shown = [&] {
      CString text;
      tip.GetText(text, &combo);
      return text;
    };
    // Tabs separate the groups in the input. The last argument joins them with "and" when it is 1
    // and with "or" when it is 0.
    SetGroupToolTip(tip, &combo, "Eagles\tHawks", 1);
    EXPECT_EQ(shown(), CString("Current Group Selection:  Eagles  and  Hawks"));
    SetGroupToolTip(tip, &combo, "Eagles\tHawks", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  Eagles  or  Hawks"));
    // The second call replaced the text of the existing tool instead of adding another one.
    EXPECT_EQ(tip.GetToolCount(), 1);
    SetGroupToolTip(tip, &combo, "", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  None"));
    // Eleven groups go in and ten are shown: g11 is dropped without a mark.
    SetGroupToolTip(tip, &combo, "g1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\tg10\tg11", 0);
    EXPECT_EQ(shown(), CString("Current Group Selection:  g1  or  g2  or  g3  or  g4  or  g5  or  g6  or  g7  or  g8  "
                               "or  g9  or  g10"));
  });
}

// Gives 0 while no picture is set, so a missing frame fails the comparison instead of
// dereferencing null.
UINT ShownFrame(CHeadlessUser& user) {
  HBITMAP shown = static_cast<CStatic*>(user.Item(CSuccess::kPictureId))->GetBitmap();
  return shown ? shown->resourceId : 0;
}

TEST(SuccessBox, AnimatesTenFramesAndWaitsForOK) {
  // This test doesn't use the Form fixture, so it sets and clears the clock itself. The script is
  // registered before Success opens the box.
  SetTestClock(1700000000);
  ExpectDialog(CSuccess::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Backup"));
    EXPECT_EQ(user.Text(CSuccess::kTextId), CString("Backup successfully completed."));
    user.Wait(75);
    EXPECT_EQ(ShownFrame(user), 16163u);
    // At 75 ms a frame, the first wait shows 16163 and eight more reach 16171. The tenth step goes
    // to 16162, the finished mark, whose number lies below the others.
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

}  // namespace
