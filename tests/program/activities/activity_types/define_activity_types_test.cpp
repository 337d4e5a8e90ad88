// "Define Activity Types", driven headlessly over one data set of types,
// activities and prior totals: renames answered Yes and No, emptied rows, a
// new type after an emptied row, duplicates, padded names, colours, locks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/commdlg.h"
#include "platform/headless.h"
#include "program/activities/define_activity_types_dlg.h"
#include "program/records/activity.h"
#include "program/records/user_list.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Row r's controls: name, amount label, minimum percent, credit, colour box.
struct ROW_IDS {
  UINT name, unit, percent, credit, color;
};
// Listed one by one because the ids do not run evenly: the name goes from 3271 in row 1 to 3282 in
// row 2, so an id cannot be worked out from the row.
constexpr ROW_IDS kRow[] = {
    {3270, 1115, 2251, 3321, 2939}, {3271, 1116, 2252, 3322, 2940}, {3282, 1127, 2263, 3333, 2951},
    {3287, 1132, 2268, 3338, 2958}, {3288, 1133, 2269, 3339, 2959}, {3289, 1134, 2270, 3340, 2960},
    {3290, 1135, 2271, 3341, 2961}, {3291, 1136, 2272, 3342, 2962},
};
constexpr UINT kLastRowName = 3286;  // row 23

// The user-lists record.
constexpr size_t kUserListBytes = 186084, kTypes = 34200, kUnits = 34440, kCredit = 34632, kColors = 34728;
// There are 24 types, which fixes the distances between the arrays: names take 24 * 10 = 240
// bytes, labels 24 * 8 = 192, credits and colours 24 * 4 = 96 each. The custom colours are 16
// values of 4 bytes.
constexpr size_t kCustomColors = 34824, kMinPercent = 34888;
// The activity table and the totals record.
constexpr size_t kActivityBytes = 482044, kActivityTypes = 20004;
// Prior totals are rows of 24 numbers, one row per member, so scout 7's total of category 3 is at
// (7 * 24 + 3) * 4 = 684. The adults' rows start at 24000.
constexpr size_t kTotalsBytes = 100992, kAdultPrior = 24000, kCategories = 84000;

// The first three are the fixed types, so the tests rename or empty only rows from 3 on.
const char* const kNames[] = {"Camping", "Hiking", "Serv Proj", "Meeting", "Swim"};
const char* const kUnitWords[] = {"Nights", "Miles", "Hours", "Hours", "Laps"};

class DefineActivityTypesTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    WriteFixture();
  }
  // Also called between the cases of one test, so it both writes the files and reads them back
  // into the globals the dialog works on.
  void WriteFixture() {
    RecordImage list(kUserListBytes), activities(kActivityBytes), totals(kTotalsBytes);
    for (int i = 0; i < 5; ++i) {
      // Colours and percents differ from row to row, as 0x10 + i and 50 + i, so a value shown or
      // stored at the wrong index is noticed.
      list.Text(kTypes + 10 * i, kNames[i]).Text(kUnits + 8 * i, kUnitWords[i]).Int(kColors + 4 * i, 0x10 + i);
      list.Int(kMinPercent + 4 * i, 50 + i).Int(kCredit + 4 * i, i % 2);
      totals.Text(kCategories + 10 * i, kNames[i]);
      // Scout 7 and adult 3 hold prior totals in every category.
      totals.Int((7 * 24 + i) * 4, 10 * (i + 1)).Int(kAdultPrior + (3 * 24 + i) * 4, 100 + i);
    }
    list.Int(kCustomColors, 0x123456);
    // The table gets type names but no count and no order list, so a rename has to go through the
    // slots themselves. MEETING differs from Meeting in case only and must stay as it is in a
    // rename.
    activities.Text(kActivityTypes, "Meeting").Text(kActivityTypes + 10, "Camping");
    activities.Text(kActivityTypes + 20, "Meeting").Text(kActivityTypes + 30, "MEETING");
    ASSERT_TRUE(WriteBytes(Path(active, "UserList.qv4"), list.bytes()));
    ASSERT_TRUE(WriteBytes(Path(active, "Activity.qv4"), activities.bytes()));
    ASSERT_TRUE(WriteBytes(Path(active, "ActivityTotals.qv4"), totals.bytes()));
    ASSERT_TRUE(UserList.Read());
    ASSERT_TRUE(Activity.Read());
    ASSERT_TRUE(ActivityTotals.Read());
  }
  static int Run() { return static_cast<int>(CDefineActivityTypesDlg(nullptr).DoModal()); }
  RecordImage File(const char* name) {
    const std::string bytes = ReadBytes(Path(active, name));
    RecordImage image(bytes.size());
    image.bytes() = bytes;
    return image;
  }
  static std::string TextAt(const RecordImage& image, size_t offset) { return image.bytes().c_str() + offset; }
  std::vector<std::string> FileTypes() {
    const RecordImage list = File("UserList.qv4");
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) out.push_back(TextAt(list, kTypes + 10 * i));
    return out;
  }
  std::vector<std::string> FileCategories() {
    const RecordImage totals = File("ActivityTotals.qv4");
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) out.push_back(TextAt(totals, kCategories + 10 * i));
    return out;
  }
  // Scout 7's and adult 3's prior totals of category c in the file.
  std::pair<int, int> FilePriors(int c) {
    const RecordImage totals = File("ActivityTotals.qv4");
    return {totals.IntAt((7 * 24 + c) * 4), totals.IntAt(kAdultPrior + (3 * 24 + c) * 4)};
  }
  std::vector<std::string> FileActivityTypes() {
    const RecordImage table = File("Activity.qv4");
    std::vector<std::string> out;
    for (int slot = 0; slot < 4; ++slot) out.push_back(TextAt(table, kActivityTypes + 10 * slot));
    return out;
  }
};

// A box is recorded as title, colon and text in one string, so the title is part of the
// comparison.
const char* const kRenameQuestion =
    "Rename Activities: You have edited an existing activity type (Meeting -> Troop Mtg).\n\nWould you like to "
    "rename all of the existing activities of the old type to reflect the new one?";

// A new row opens once the row before it has a name: with five types row 5 can be typed in, and
// row 6 waits for it.
TEST_F(DefineActivityTypesTest, RowsShowTheListAndTypesAreEnteredOneRowAfterAnother) {
  ExpectDialog(CDefineActivityTypesDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Define Activity Types");
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(user.Text(kRow[row].name), kNames[row]);
      EXPECT_EQ(user.Text(kRow[row].unit), kUnitWords[row]);
      EXPECT_EQ(user.Text(kRow[row].percent), CString(std::to_string(50 + row).c_str()) + "%");
      EXPECT_EQ(user.Checked(kRow[row].credit), row % 2);
      EXPECT_TRUE(user.IsVisible(kRow[row].color));
      // The fixed types keep name, label and credit.
      EXPECT_EQ(user.IsEnabled(kRow[row].name), row >= 3);
      EXPECT_EQ(user.IsEnabled(kRow[row].credit), row >= 3);
    }
    EXPECT_TRUE(user.IsEnabled(kRow[5].name));
    EXPECT_FALSE(user.IsEnabled(kRow[5].unit));
    EXPECT_FALSE(user.IsVisible(kRow[5].color));
    EXPECT_FALSE(user.IsEnabled(kRow[6].name));
    EXPECT_FALSE(user.IsEnabled(kLastRowName));
    // A name has 10 bytes with its closing zero, so only 9 of these 14 characters fit.
    user.Type(kRow[5].name, "Bike Trip Long");
    EXPECT_EQ(user.Text(kRow[5].name), "Bike Trip");  // nine characters
    EXPECT_EQ(user.Text(kRow[5].unit), "Amount");
    EXPECT_TRUE(user.IsEnabled(kRow[5].unit));
    EXPECT_TRUE(user.IsVisible(kRow[5].color));
    EXPECT_TRUE(user.IsEnabled(kRow[6].name));
    EXPECT_FALSE(user.IsEnabled(kRow[7].name));
    // Emptying the name takes back what typing it did: the label goes and the next row is closed
    // again.
    user.Type(kRow[5].name, "");
    EXPECT_EQ(user.Text(kRow[5].unit), "");
    EXPECT_FALSE(user.IsEnabled(kRow[6].name));
    EXPECT_EQ(user.Text(IDOK), "OK");
    // Row 5 is empty as at the start, yet Cancel still asks: an edit counts as a change even when
    // it is undone.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
}

// Each case changes rows, answers the questions and states the types,
// categories, scout 7's and adult 3's priors of some categories and the
// activities' types afterwards.
TEST_F(DefineActivityTypesTest, OKAppliesRenamesRemovalsAndStores) {
  struct CASE {
    const char* what;
    // The order matters: Bike is typed while row 4 still has its name and so keeps row 5 open, and
    // row 4 is emptied after that.
    std::vector<std::pair<int, const char*>> names;  // row, name typed, in order
    std::vector<int> answers;
    std::vector<std::string> boxes;
    std::vector<std::string> types;  // of indices 0-7, also the categories
    // A category with scout 7's total and adult 3's. Category 3 starts with 40 and 103: they stay
    // after Yes and become 0 after No, where the new name counts as a new type.
    std::vector<std::pair<int, std::pair<int, int>>> priors;
    // Listed by slot. After No the activities keep Meeting, although that type is no longer in the
    // list.
    std::vector<std::string> activities;
  };
  const std::string question = kRenameQuestion;
  const CASE cases[] = {
      {"rename, Yes: activities and totals follow",
       {{3, "Troop Mtg"}},
       {IDYES},
       {question},
       {"Camping", "Hiking", "Serv Proj", "Troop Mtg", "Swim", "", "", ""},
       {{3, {40, 103}}, {4, {50, 104}}},
       {"Troop Mtg", "Camping", "Troop Mtg", "MEETING"}},
      {"rename, No: the old type and its totals go",
       {{3, "Troop Mtg"}},
       {IDNO},
       {question},
       {"Camping", "Hiking", "Serv Proj", "Troop Mtg", "Swim", "", "", ""},
       {{3, {0, 0}}, {4, {50, 104}}},
       {"Meeting", "Camping", "Meeting", "MEETING"}},
      {"an emptied row removes the type and its totals",
       {{4, ""}},
       {},
       {},
       {"Camping", "Hiking", "Serv Proj", "Meeting", "", "", "", ""},
       {{3, {40, 103}}, {4, {0, 0}}},
       {"Meeting", "Camping", "Meeting", "MEETING"}},
      {"a new type after an emptied row takes the first free index",
       {{5, "Bike"}, {4, ""}},
       {},
       {},
       {"Camping", "Hiking", "Serv Proj", "Meeting", "Bike", "", "", ""},
       {{4, {0, 0}}, {5, {0, 0}}},
       {"Meeting", "Camping", "Meeting", "MEETING"}},
      {"padded names are stored trimmed",
       {{5, "  Canoe  "}},
       {},
       {},
       {"Camping", "Hiking", "Serv Proj", "Meeting", "Swim", "Canoe", "", ""},
       {{4, {50, 104}}},
       {"Meeting", "Camping", "Meeting", "MEETING"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFixture();
    ClearMessageBoxes();
    ExpectDialog(CDefineActivityTypesDlg::IDD, [&c](CHeadlessUser& user) {
      for (auto [row, name] : c.names) user.Type(kRow[row].name, name);
      // Queued before OK, since the question comes up while OK is handled. A case without answers
      // expects no question at all.
      for (int answer : c.answers) user.AnswerNextBox(answer);
      user.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(MessageBoxLines(), c.boxes);
    EXPECT_EQ(FileTypes(), c.types);
    // The totals file has its own copy of the names under the same indices. Both lists must stay
    // equal, or totals would be read under another type.
    EXPECT_EQ(FileCategories(), c.types);
    // Bike moves up to index 4, where Swim had 50 and 104. Both must be 0 now, or the new type
    // would inherit the totals of the removed one.
    for (auto [category, values] : c.priors) EXPECT_EQ(FilePriors(category), values) << category;
    EXPECT_EQ(FileActivityTypes(), c.activities);
  }
}

TEST_F(DefineActivityTypesTest, NewTypeGetsTheDefaultLabelAndItsOwnSettings) {
  ExpectDialog(CDefineActivityTypesDlg::IDD, [](CHeadlessUser& user) {
    user.Type(kRow[5].name, "Canoe");
    user.Type(kRow[5].percent, "75");
    user.Click(kRow[5].credit);
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  const RecordImage list = File("UserList.qv4");
  // The new type has index 5, so its label is at 5 * 8 = 40 and its numbers are at 5 * 4 = 20 from
  // the start of their arrays.
  EXPECT_EQ(TextAt(list, kUnits + 40), "Amount");
  EXPECT_EQ(list.IntAt(kMinPercent + 20), 75);
  EXPECT_EQ(list.IntAt(kCredit + 20), 1);
  // No colour was chosen for the row, so it is stored as 0.
  EXPECT_EQ(list.IntAt(kColors + 20), 0);
}

TEST_F(DefineActivityTypesTest, DuplicatesAndBadPercentsKeepTheDialogOpen) {
  const std::string before = ReadBytes(Path(active, "UserList.qv4"));
  ExpectDialog(CDefineActivityTypesDlg::IDD, [](CHeadlessUser& user) {
    // Differs from Camping only in case, which is enough to count as a duplicate.
    user.Type(kRow[5].name, "camping");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), kRow[5].name);
    // The blank is trimmed before the comparison, so this equals Swim, and the field shows the
    // trimmed text even though OK was refused.
    user.Type(kRow[5].name, "swim ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.FocusId(), kRow[5].name);
    EXPECT_EQ(user.Text(kRow[5].name), "swim");
    // A name that is allowed, so the percent of 101 is the one thing left that stops OK.
    user.Type(kRow[5].name, "Canoe");
    user.Type(kRow[1].percent, "101");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // Cancel after changes asks; No drops them.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  const std::string duplicate = "Info: Duplicate activity type. You cannot define the same type more than once.";
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{duplicate, duplicate,
                                                         "Info: Percent must be between 0 and 100",
                                                         "Data Changed: Save changes?"}));
  EXPECT_EQ(ReadBytes(Path(active, "UserList.qv4")), before);
  // The list in memory must not have taken up the refused entries either.
  EXPECT_STREQ(UserList.ActivityType[5], "");
}

TEST_F(DefineActivityTypesTest, ColourBoxUsesTheCustomColoursOfTheList) {
  ExpectColorDialog([](ColorDialogRequest& request) {
    // Row 3 has the fixture's colour, 0x10 + 3.
    EXPECT_EQ(request.color, 0x13u);
    EXPECT_EQ(request.custom[0], 0x123456u);
    request.color = RGB(0, 128, 255);
    request.custom[1] = RGB(1, 2, 3);
    // True stands for OK in the colour dialog. The chosen colour then belongs to row 3, the custom
    // colours to the list as a whole.
    return true;
  });
  ExpectDialog(CDefineActivityTypesDlg::IDD, [](CHeadlessUser& user) {
    user.Click(kRow[3].color);
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  const RecordImage list = File("UserList.qv4");
  // Row 3 is at 3 * 4 = 12. The cast is there because the image gives signed numbers and RGB an
  // unsigned one.
  EXPECT_EQ(list.IntAt(kColors + 12), static_cast<int32_t>(RGB(0, 128, 255)));
  EXPECT_EQ(list.IntAt(kCustomColors), 0x123456);
  EXPECT_EQ(list.IntAt(kCustomColors + 4), static_cast<int32_t>(RGB(1, 2, 3)));
}

// The colour dialog can still be opened and changes the custom colours in memory although OK is
// locked, so Cancel has to read the list again to get the fixture's 0x123456 back.
TEST_F(DefineActivityTypesTest, WithoutTheRightOKIsLockedAndCancelRereadsTheList) {
  LogIn(USER_SCOUTS);
  ExpectColorDialog([](ColorDialogRequest& request) {
    request.custom[0] = RGB(9, 9, 9);
    return true;
  });
  ExpectDialog(CDefineActivityTypesDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(kRow[0].color);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"System Locked: You do not have authorization to update this area of the "
                                      "program. Changes will be discarded."}));
  EXPECT_EQ(UserList.CustomColors[0], 0x123456u);
}

}  // namespace
