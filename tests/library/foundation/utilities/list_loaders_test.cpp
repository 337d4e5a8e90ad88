/*
 * Checks the functions that fill combo and list boxes from the code tables. Each test creates real
 * child windows under a parent made by the fixture, runs a loader, then reads back the texts, the
 * item data and the selection. The item data is what ties a row to its table entry, because
 * skipped empty entries and sorting make the row number differ from the table index. The tables
 * are global, so the fixture reloads them before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/zel.h"
#include "platform/afxwin.h"

namespace {

struct Item {
  std::string text;
  DWORD_PTR data;
  bool operator==(const Item&) const = default;
};

template <class Box>
std::vector<Item> Items(const Box& box) {
  std::vector<Item> out;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    // The two box classes name their text getter differently. Because Box is a template parameter,
    // the branch not taken is not instantiated, so each box needs only its own getter.
    if constexpr (std::is_same_v<Box, CComboBox>)
      box.GetLBText(i, text);
    else
      box.GetText(i, text);
    out.push_back({text.str(), box.GetItemData(i)});
  }
  return out;
}

std::vector<std::string> Texts(const CComboBox& box) {
  std::vector<std::string> out;
  for (const Item& item : Items(box))
    out.push_back(item.text);
  return out;
}

class ListLoaders : public testing::Test {
protected:
  void SetUp() override {
    LoadSystemLists();
    // The boxes are child windows and need an existing parent. A failed assertion here keeps the
    // test body from running.
    ASSERT_TRUE(parent_.CreateEx(0, "QvTest", "Lists", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  }
  void TearDown() override { parent_.DestroyWindow(); }

  void MakeCombo(CComboBox& box, DWORD style = 0) {
    ASSERT_TRUE(box.Create(WS_CHILD | CBS_DROPDOWNLIST | style, CRect(0, 0, 100, 100), &parent_, 1001));
  }

  CWnd parent_;
  char table_[8][6] = {"zero", "one", "", "three", "four", "", "six", "seven"};
};

TEST_F(ListLoaders, SkipEmptyEntriesButKeepTheirIndexAsItemData) {
  CComboBox combo;
  MakeCombo(combo);
  // The selection is a position in the box, not a table index: with entry 2 skipped, position 3 is
  // "four", whose item data is 4.
  LoadComboBox(combo, 8, table_, 6, 3, false);
  EXPECT_EQ(Items(combo), (std::vector<Item>{{"zero", 0}, {"one", 1}, {"three", 3}, {"four", 4}, {"six", 6},
                                             {"seven", 7}}));
  EXPECT_EQ(combo.GetCurSel(), 3);

  CComboBox all;
  MakeCombo(all);
  LoadComboBox(all, 8, table_, 6, 0, true);
  EXPECT_EQ(all.GetCount(), 8);
  EXPECT_EQ(Items(all)[5], (Item{"", 5}));
}

TEST_F(ListLoaders, EntryZeroIsAddedEvenWhenEmpty) {
  char table[3][4] = {"", "", "b"};
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent_, 1002));
  // Entry 1 is skipped but the equally empty entry 0 is not, so "b" from index 2 stands at
  // position 1 and gets selected.
  LoadListBox(list, 3, table, 4, 1, false);
  EXPECT_EQ(Items(list), (std::vector<Item>{{"", 0}, {"b", 2}}));
  EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(ListLoaders, SortedBoxesStillMapBackToTheTable) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_SORT, CRect(0, 0, 100, 100), &parent_, 1002));
  // The box orders the rows by text, so "four" comes first but still carries 4, its place in
  // table_.
  LoadListBox(list, 8, table_, 6, 0, false);
  EXPECT_EQ(Items(list), (std::vector<Item>{{"four", 4}, {"one", 1}, {"seven", 7}, {"six", 6}, {"three", 3},
                                            {"zero", 0}}));
}

TEST_F(ListLoaders, ItemsAlreadyInTheBoxStayAndCountForTheSelection) {
  CComboBox combo;
  MakeCombo(combo);
  combo.AddString("(all)");
  // "(all)" already holds position 0, so selecting 1 picks "zero", the first entry of the table.
  LoadComboBox(combo, 2, table_, 6, 1, false);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"(all)", "zero", "one"}));
  EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(ListLoaders, CodeTableLoaders) {
  CComboBox phones, relations, needs, badges;
  MakeCombo(phones), MakeCombo(relations), MakeCombo(needs), MakeCombo(badges);
  // Loads seven of the eight phone labels: "Home Phone", the last one, is not offered.
  LoadPhoneTypes(phones, 3);
  EXPECT_EQ(Texts(phones), (std::vector<std::string>{"", "Work Phone", "Fax", "Cellular", "Pager", "Voice Mail",
                                                     "Other"}));
  EXPECT_EQ(phones.GetCurSel(), 3);
  LoadRelations(relations, 11);
  EXPECT_EQ(relations.GetCount(), 12);
  EXPECT_EQ(relations.GetCurSel(), 11);
  // Without a second argument the selection is the first row.
  LoadSpecialNeeds(needs);
  EXPECT_EQ(needs.GetCount(), 9);
  EXPECT_EQ(needs.GetCurSel(), 0);
  LoadCubBadges(badges);
  EXPECT_EQ(Texts(badges), (std::vector<std::string>{"", "Bobcat", "Wolf", "Bear", "Webelos", "A/Light"}));
  EXPECT_EQ(badges.GetCurSel(), 0);
}

TEST_F(ListLoaders, CountryCodesSelectByPrefix) {
  struct Row { const char* code; const char* selected; };
  // A partial code picks the first country that begins with it, so "D" gives "DE". An empty code
  // ends on "US", the first row.
  const Row rows[] = {{"DE", "DE"}, {"D", "DE"}, {"", "US"}, {"us", "US"}, {"GB", "GB"}};
  for (const Row& r : rows) {
    CComboBox combo;
    MakeCombo(combo);
    LoadCountryCodes(combo, r.code);
    EXPECT_EQ(combo.GetCount(), 233);
    CString selected;
    combo.GetLBText(combo.GetCurSel(), selected);
    EXPECT_EQ(selected, r.selected) << r.code;
  }
}

TEST_F(ListLoaders, OccupationsCarryTheirCodes) {
  CComboBox combo;
  MakeCombo(combo);
  LoadOccupationCodes(combo);
  // Here the item data is the occupation's code, not its index. Of the two empty table rows at 28
  // and 29 only the first is loaded, which makes 29 items.
  std::vector<Item> items = Items(combo);
  ASSERT_EQ(items.size(), 29u);
  EXPECT_EQ(items[0], (Item{"Management/Administrator", 113999}));
  EXPECT_EQ(items[27], (Item{"Other", 600010}));
  EXPECT_EQ(items[28], (Item{"", 0}));
  EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(ListLoaders, BeforeTheListsAreLoadedEveryItemIsEmpty) {
  std::memset(CubBadges, 0, sizeof CubBadges);
  CComboBox combo;
  MakeCombo(combo);
  // All six rows appear although each is empty, so this loader does not skip empty entries.
  LoadCubBadges(combo);
  EXPECT_EQ(Texts(combo), std::vector<std::string>(6, ""));
  LoadSystemLists();
}

}  // namespace
