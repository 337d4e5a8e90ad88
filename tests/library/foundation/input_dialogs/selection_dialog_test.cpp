// The pick-one list: its rows, order, preselection, size and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/afxwin.h"
#include "platform/headless.h"
#include "tests/library/foundation/input_dialogs/placement.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT kList = CGetSelection::IDC_LIST;

// Returns the rows as the list holds them, with the tab between the columns. A row with an empty
// second column still ends in a tab, which is why the expected texts below do.
std::vector<std::string> Rows(CHeadlessUser& user) {
  std::vector<std::string> out;
  for (const CString& item : user.Items(kList)) out.push_back(item.str());
  return out;
}

int ListHeight(CHeadlessUser& user) {
  CRect r;
  user.Item(kList)->GetWindowRect(&r);
  return r.Height();
}

// Lines "name\t\tnumber\n" for the names, numbered from 1.
CString Items(const std::vector<const char*>& names) {
  // Numbers follow the order of the names given, before any sorting. For Z, B, A the text is Z
  // with 1, B with 2 and A with 3, so a number still identifies its item once the list has been
  // reordered.
  CString text;
  int number = 0;
  for (const char* name : names) text.AppendFormat("%s\t\t%d\n", name, ++number);
  return text;
}

// The template's own sizes, from a dialog that keeps 20 rows.
struct TemplateSizes {
  int list = 0;
  int listBottom = 0;
  CRect dialog, button, lower;
};

// Twenty rows is the count at which the list keeps its template height, so the fitting test can
// work out other heights as a share of this one.
TemplateSizes SizesAtTwentyRows() {
  TemplateSizes sizes;
  // 18 items at least, so that all 20 rows stay.
  CGetSelection dlg("Sizes", Items(std::vector<const char*>(20, "A")), 20, "item", "Select", "Cancel", true);
  dlg.m_VisibleRows = 20;
  ExpectDialog(CGetSelection::IDD, [&](CHeadlessUser& user) {
    sizes.list = ListHeight(user);
    sizes.listBottom = Placement(user.Item(kList)).bottom;
    sizes.dialog = Placement(user.Window());
    sizes.button = Placement(user.Item(IDOK));
    sizes.lower = Placement(user.Item(CGetSelection::IDC_LOWER));
    user.Click(IDOK);
  });
  dlg.DoModal();
  return sizes;
}

TEST(SelectionDialog, RowsShowTwoColumnsAndReturnTheItemNumber) {
  // The three lines show the forms an item may take: both columns with a number, an empty second
  // column with a number, and a bare name without any tab.
  CGetSelection dlg("Patrol Assignment", "Eagles\tTroop 12\t7\nHawks\t\t9\nOwls\n", 3, "patrol", "Select", "Cancel",
                    true);
  dlg.m_UpperText = "\nSelect Patrol";
  dlg.m_LowerText = "(max 50)";
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Patrol Assignment");
    EXPECT_EQ(user.Text(CGetSelection::IDC_UPPER), "\nSelect Patrol");
    EXPECT_EQ(user.Text(CGetSelection::IDC_LOWER), "(max 50)");
    EXPECT_EQ(user.Text(IDOK), "Select");
    EXPECT_EQ(user.Text(CGetSelection::IDC_SECOND), "Cancel");
    EXPECT_EQ(Rows(user), (std::vector<std::string>{"Eagles\tTroop 12", "Hawks\t", "Owls\t"}));
    EXPECT_EQ(user.Selection(kList), "Eagles\tTroop 12");  // nothing asked for: the first row
    user.Choose(kList, "Hawks\t");
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The result is the number carried by the item, 9 for Hawks, and not its place in the list,
  // which is 1.
  EXPECT_EQ(dlg.m_SelectedItem, 9);
}

TEST(SelectionDialog, SortedFromDecidesTheOrder) {
  struct Case {
    // The first row that sorting may move. With 1 the Z stays on top and the rest is sorted below
    // it, with 0 everything is sorted, and with -1 the given order is kept.
    int sortedFrom;
    std::vector<std::string> rows;
  } cases[] = {
      {1, {"Z\t", "A\t", "B\t"}},
      {0, {"A\t", "B\t", "Z\t"}},
      {-1, {"Z\t", "B\t", "A\t"}},
  };
  for (const Case& c : cases) {
    CGetSelection dlg("Order", Items({"Z", "B", "A"}), 3, "item", "Select", "Cancel", true);
    dlg.m_SortedFrom = c.sortedFrom;
    ExpectDialog(CGetSelection::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(Rows(user), c.rows) << c.sortedFrom;
      user.Click(CGetSelection::IDC_SECOND);
    });
    // The second button has a result of its own, so a caller can tell it from Escape or the close
    // box, which give IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), CGetSelection::IDSECOND);
  }
}

TEST(SelectionDialog, SortingIgnoresCase) {
  CGetSelection dlg("Order", Items({"beta", "Alpha", "GAMMA"}), 3, "item", "Select", "Cancel", true);
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    // Compared by character code, GAMMA would come before beta, since capitals have the lower
    // codes. The order is not set in this test, so sorting the whole list is the default.
    EXPECT_EQ(Rows(user), (std::vector<std::string>{"Alpha\t", "beta\t", "GAMMA\t"}));
    user.Click(CGetSelection::IDC_SECOND);
  });
  dlg.DoModal();
}

TEST(SelectionDialog, Preselection) {
  // Two members share the first column, so a match on that column alone can be told from a match
  // on both.
  const CString members = "Baker\tAnn\t1\nBaker\tTom\t2\nCole\tSam\t3\n";
  // The number is tried first, then both columns together, then the first column alone, and at
  // last the top row is taken. In the third row "baker" matches two members without "Zed", and the
  // upper one wins.
  struct Case {
    int number;
    const char* first;
    const char* second;
    const char* selected;
  } cases[] = {
      {3, "Baker", "Tom", "Cole\tSam"},  // a number wins over names
      {-1, "Baker", "Tom", "Baker\tTom"},
      {-1, "baker", "Zed", "Baker\tAnn"},  // first column alone, any case
      {-1, "Young", "", "Baker\tAnn"},     // no match: the first row
      {42, "", "", "Baker\tAnn"},          // an unknown number: the first row
  };
  for (const Case& c : cases) {
    CGetSelection dlg("Select Parent", members, 3, "parent", "Select", "Cancel", true);
    // All three wishes are set before DoModal, because the selection is made as the dialog opens.
    dlg.m_SelectedItem = c.number;
    dlg.m_PreselectFirst = c.first;
    dlg.m_PreselectSecond = c.second;
    ExpectDialog(CGetSelection::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Selection(kList), c.selected) << c.first << " " << c.number;
      user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
}

TEST(SelectionDialog, AnEmptyListRefusesSelect) {
  // The word "member" is the caller's name for an item and appears in the refusal, so it has to
  // read well in that sentence.
  CGetSelection dlg("Select Sibling", "", 0, "member", "OK", "Cancel", true);
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.Items(kList).empty());
    user.AnswerNextBox(IDOK);
    // The button stays enabled with an empty list, so the refusal happens at the click and the
    // dialog remains open.
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Close();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No member selected."});
}

TEST(SelectionDialog, DoubleClickSelectsAndTopRowComesBack) {
  std::vector<const char*> names = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  CGetSelection dlg("Letters", Items(names), static_cast<int>(names.size()), "letter", "Select", "Cancel", true);
  // The row to show at the top when the list opens, counted from 0. The same member gives the top
  // row back when the dialog ends.
  dlg.m_TopRow = 5;
  dlg.m_SelectedItem = 9;  // a row in view, so the list need not scroll to it
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(static_cast<CListBox*>(user.Item(kList))->GetTopIndex(), 5);
    // Rows count from 0 and item numbers from 1. Row 7 is H, the eighth letter, so the result is
    // 8, and the double click ends the dialog as Select would.
    user.DoubleClickItem(kList, 7);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_SelectedItem, 8);
  EXPECT_EQ(dlg.m_TopRow, 5);
}

TEST(SelectionDialog, ItemsAreCutToTheirLimits) {
  // The first line is cut inside its run of x, before the tab and the number, so its number
  // becomes 0. The second line has 83 characters and survives whole, but its first column is then
  // cut from 60 to 49.
  CString items = CString('x', 120) + "\t2\n" + CString('y', 60) + "\t" + CString('z', 20) + "\t3\n";
  // The count of 2 ends the reading before the third line, so the text may hold more than is
  // shown.
  CGetSelection dlg("Long", items + "ignored\t\t4\n", 2, "item", "Select", "Cancel", true);
  dlg.m_SortedFrom = -1;
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    // a line keeps 99 characters, so the first item loses its number
    EXPECT_EQ(Rows(user), (std::vector<std::string>{CString('x', 49).str() + "\t",
                                                   CString('y', 49).str() + "\t" + CString('z', 20).str()}));
    // Each row carries its item number as list data, and Select returns that number.
    EXPECT_EQ(static_cast<CListBox*>(user.Item(kList))->GetItemData(0), 0u);
    user.ChooseIndex(kList, 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_SelectedItem, 3);
}

TEST(SelectionDialog, FitsTheListToTheRowsAskedFor) {
  const TemplateSizes full = SizesAtTwentyRows();
  struct Case {
    int items;
    int visibleRows;
    // The smaller of the visible rows and the item count plus two, where fewer than 13 items count
    // as 13. Five items give 13 + 2 = 15, below the 25 allowed. Forty would give 42 and are held
    // to 25.
    int rows;  // rows the list is fitted to
  } cases[] = {
      {5, 25, 15},  // 13 rows at least, plus 2
      {40, 25, 25},
      {5, 10, 10},
      {5, 15, 15},
      {30, 18, 18},
  };
  for (const Case& c : cases) {
    CString items;
    // The two-digit numbers make alphabetical order the same as numerical order.
    for (int i = 1; i <= c.items; ++i) items.AppendFormat("Item %02d\t\t%d\n", i, i);
    CGetSelection dlg("Rows", items, c.items, "item", "Select", "Cancel", true);
    dlg.m_VisibleRows = c.visibleRows;
    ExpectDialog(CGetSelection::IDD, [&](CHeadlessUser& user) {
      // A share of the height at 20 rows, plus a small correction for shorter lists: ten rows give
      // half that height plus 2 pixels. The multiplication comes first because the division drops
      // the remainder.
      const int expected = full.list * c.rows / 20 + (c.rows < 15 ? 2 : c.rows < 20 ? 1 : 0);
      EXPECT_EQ(ListHeight(user), expected) << c.items << " " << c.visibleRows;
      CListBox* list = static_cast<CListBox*>(user.Item(kList));
      CRect client;
      list->GetClientRect(&client);
      // The division ignores a row shown in part, so this asks for exactly the wanted number of
      // whole rows.
      EXPECT_EQ(client.Height() / list->GetItemHeight(0), c.rows);
      // Negative for fewer than 20 rows. The dialog shrinks by the same amount and what lies below
      // the list moves up.
      const int dy = expected - full.list;
      EXPECT_EQ(Placement(user.Window()).Height(), full.dialog.Height() + dy);
      // Measured from the dialog's own top edge, as a dialog of another height may stand elsewhere
      // on the screen.
      EXPECT_EQ(Placement(user.Item(IDOK)).top - Placement(user.Window()).top,
                full.button.top - full.dialog.top + dy);
      EXPECT_EQ(Placement(user.Item(CGetSelection::IDC_LOWER)).top - Placement(user.Item(kList)).bottom,
                full.lower.top - full.listBottom);
      user.Click(IDOK);
    });
    dlg.DoModal();
  }
}

TEST(SelectionDialog, ButtonRangesAndNoCloseBox) {
  struct Case {
    int count;
    bool okEnabled;
    bool secondEnabled;
  } cases[] = {{1, false, true}, {3, true, true}, {5, true, false}};
  for (const Case& c : cases) {
    CString items;
    for (int i = 1; i <= c.count; ++i) items.AppendFormat("Unit %d\t\t%d\n", i, i);
    CGetSelection dlg("Units", items, c.count, "unit", "Select", "Create New", false);
    dlg.m_OKLow = 1;
    dlg.m_OKHigh = 10;
    dlg.m_CancelLow = 0;
    dlg.m_CancelHigh = 5;
    ExpectDialog(CGetSelection::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.IsEnabled(IDOK), c.okEnabled) << c.count;
      EXPECT_EQ(user.IsEnabled(CGetSelection::IDC_SECOND), c.secondEnabled) << c.count;
      // The false given to the constructor takes away the system menu and the close box with it.
      EXPECT_EQ(user.Window()->GetStyle() & WS_SYSMENU, 0u);
      // Escape still ends the dialog without a close box, even in the last case, where the second
      // button is disabled.
      user.Escape();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

}  // namespace
