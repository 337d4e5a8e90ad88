/*
 * Exercises a check list placed over a dialog's frame control: its position, styles, column
 * widths, check changes and sorting. Run creates the list while the dialog initialises, fills it
 * with four items and then hands list, host and user to the script. Clicks and keys go through the
 * headless user; the tests then compare the check states with the number of change commands the
 * host counted.
 */
#include <gtest/gtest.h>

#include "library/foundation/check_list_control.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

constexpr UINT IDC_LIST = 200;

class CheckList : public testing::Test {
protected:
  void SetUp() override { LoadControlTemplates(); }
  void TearDown() override {
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  // Runs the host with a list made in the frame, which is first placed at
  // 10,50 and 308 pixels wide; fill adds the items.
  void Run(bool multiColumn, bool singleSelection, bool linked,
           const std::function<void(CCheckListControl&, CControlHost&, CHeadlessUser&)>& script) {
    CCheckListControl list;
    // The handler has to be registered before the host exists, so it captures this pointer by
    // reference; it is set before DoModal runs the script.
    CControlHost* shown = nullptr;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      script(list, *shown, user);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) {
      dlg.GetDlgItem(IDC_HOST_FRAME)->MoveWindow(10, 50, 308, 120);
      EXPECT_TRUE(list.Create(&dlg, IDC_LIST, IDC_HOST_FRAME, multiColumn, false, singleSelection, linked, 2));
      const struct {
        const char* text;
        DWORD_PTR data;
      } items[] = {{"Swimming A", 5}, {"Swimming B", 5}, {"Hiking", 7}, {"Camping", 9}};
      // Data goes to the index AddString returned. Both Swimming items carry 5, which is what ties
      // them together when linked is true.
      for (const auto& item : items) list.SetItemData(list.AddString(item.text), item.data);
    });
    shown = &host;
    host.DoModal();
  }
};

// Gathers the check states in list order, so one comparison covers the clicked item and those that
// should not change.
std::vector<int> Checks(CCheckListControl& list) {
  std::vector<int> checks;
  for (int i = 0; i < list.GetCount(); ++i) checks.push_back(list.GetCheck(i));
  return checks;
}

TEST_F(CheckList, FillsThePlaceholderLessTheInset) {
  Run(true, false, false, [](CCheckListControl& list, CControlHost& host, CHeadlessUser&) {
    CRect place;
    list.GetWindowRect(&place);
    host.ScreenToClient(&place);
    // The frame spans 10,50 to 318,170. The inset of 2 passed to Create comes off each side,
    // giving 12,52 to 316,168.
    EXPECT_EQ(place, CRect(12, 52, 316, 168));
    DWORD style = list.GetStyle();
    EXPECT_TRUE(style & LBS_MULTICOLUMN);
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & LBS_EXTENDEDSEL);
    EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
    EXPECT_FALSE(style & LBS_SORT);
  });
  Run(false, true, false, [](CCheckListControl& list, CControlHost&, CHeadlessUser&) {
    DWORD style = list.GetStyle();
    EXPECT_TRUE(style & (LBS_USETABSTOPS | WS_VSCROLL));
    EXPECT_FALSE(style & LBS_EXTENDEDSEL);
  });
}

TEST_F(CheckList, ColumnWidths) {
  Run(true, false, false, [](CCheckListControl& list, CControlHost&, CHeadlessUser&) {
    // A negative width asks for that many columns: (304 - 4) / 3 = 100.
    list.SetColumnWidth(-3);  // 304 pixels less 4, in three
    EXPECT_EQ(list.GetColumnWidth(), 100);
    list.SetColumnWidth(75);
    EXPECT_EQ(list.GetColumnWidth(), 75);
    list.SetColumnWidth(0);  // "Swimming A": 10 characters of 6 pixels
    // The text is 60 pixels wide; 80 percent of it plus 10 is 58. Five such columns fit in 300,
    // and sharing the width evenly makes each 60.
    EXPECT_EQ(list.GetColumnWidth(), 300 / (300 / (60 * 80 / 100 + 10)));
    // 80 characters of 6 pixels are 480; 80 percent plus 10 is 394, more than the 300 available.
    list.AddString(CString('W', 80));
    list.SetColumnWidth(0);  // wider than the list: one column
    EXPECT_EQ(list.GetColumnWidth(), 300);
  });
}

TEST_F(CheckList, ClicksDoubleClicksAndSpaceTellTheDialog) {
  Run(false, true, false, [](CCheckListControl& list, CControlHost& host, CHeadlessUser& user) {
    user.ChooseIndex(IDC_LIST, 2);  // on its check box
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(host.m_nListChanges, 1);
    user.DoubleClickItem(IDC_LIST, 3);  // the click checks, the double click unchecks again
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 0, 1, 0}));
    // A double click reports twice, once for each toggle, so the count goes from 1 to 3 although
    // the checks end as they began.
    EXPECT_EQ(host.m_nListChanges, 3);
    // The double click left item 3 selected, and the space bar toggles the selected item.
    user.PressKey(VK_SPACE);
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(host.m_nListChanges, 4);
    user.PressKey(VK_UP);  // other keys say nothing
    EXPECT_EQ(host.m_nListChanges, 4);
  });
}

TEST_F(CheckList, LinkedItemsShareTheirCheck) {
  Run(false, true, true, [](CCheckListControl& list, CControlHost&, CHeadlessUser& user) {
    user.ChooseIndex(IDC_LIST, 1);
    // Clicking item 1 also checks item 0, because both hold the data value 5.
    EXPECT_EQ(Checks(list), (std::vector<int>{1, 1, 0, 0}));
    // Unchecking is shared too: the key acts on item 1 and clears its partner.
    user.PressKey(VK_SPACE);
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 0, 0, 0}));
    user.ChooseIndex(IDC_LIST, 2);
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 0, 1, 0}));
  });
  // The same click without linking leaves item 0 unchecked despite the equal data.
  Run(false, true, false, [](CCheckListControl& list, CControlHost&, CHeadlessUser& user) {
    user.ChooseIndex(IDC_LIST, 1);
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 1, 0, 0}));
  });
}

TEST_F(CheckList, ChecksTravelWithSortedItems) {
  CCheckListControl list;
  ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
    list.AddString("Cooking");
    list.SetCheck(0, 1);
    // The new item takes index 0 and moves Cooking to 1, so a check kept by position would end up
    // on the wrong item.
    list.AddString("Archery");  // sorts before the checked item
    EXPECT_EQ(Checks(list), (std::vector<int>{0, 1}));
    // An index past the end gives -1, which is distinct from unchecked.
    EXPECT_EQ(list.GetCheck(5), -1);
    user.Click(IDCANCEL);
  });
  CControlHost host([&](CControlHost& dlg) { list.Create(&dlg, IDC_LIST, IDC_HOST_FRAME, false, true, false, false, 0); });
  host.DoModal();
  EXPECT_FALSE(list.Create(&host, IDC_LIST, 999, false, false, false, false, 0));  // no placeholder
}

}  // namespace
