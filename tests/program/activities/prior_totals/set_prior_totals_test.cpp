// "Set Prior Totals", driven headlessly: scouts and adults, the camping
// nights choice, Apply to several members, the cabin nights raising the
// Camping total at OK, Cancel, and a data set without a "Camping" category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/activities/set_prior_totals_dlg.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Builds a totals file byte by byte, drives the dialog over it with a scripted user, and then
// checks the saved file or the global totals. The fixture adds the members first, because the file
// offsets are computed from their slots, then writes the file and reads it into the global that
// the dialog works on. Apply changes only the totals in memory; OK writes them, and Cancel can
// discard them by reading the file again. Values are held in tenths, so 12.5 is stored as 125.
constexpr UINT IDC_SCOUTS = 1429, IDC_ADULTS = 2392, IDC_TOTAL_NIGHTS = 1237, IDC_CABIN_CAMPING = 1238;
constexpr UINT IDC_AMOUNT = 1114, IDC_CATEGORIES = 3296, IDC_MEMBERS = 2068, IDC_CATEGORY_GROUP = 3190;
constexpr UINT IDC_APPLY = 1139;
// Byte offsets into the totals file. A member's row is 24 categories of 4 bytes, or 96 bytes, so
// the 24000 bytes before kAdultPrior hold 250 scout rows.
constexpr size_t kTotalsBytes = 100992, kAdultPrior = 24000, kCabinNights = 72000, kCategories = 84000;

class SetPriorTotalsTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    // Added out of order on purpose: a position follows the sorted names and a slot does not, so
    // positions 1, 2 and 3 are Able, Baker and Cole. List rows 0, 1 and 2 follow the same order.
    for (const char* last : {"Cole", "Able", "Baker"}) ScoutIndex.Add(last, "Sam", "", "", false, -1);
    AdultIndex.Add("Dunn", "Dora", "", "", false, -1);
    able_ = ScoutIndex.SlotAt(1);
    cole_ = ScoutIndex.SlotAt(3);
    // Has to come after able_ is set, as the offsets written depend on it. The order given here is
    // the column order in the file, while the dialog lists the categories alphabetically, with
    // Meeting before Serv Proj.
    WriteTotals({"Camping", "Hiking", "Serv Proj", "Meeting"});
  }
  void TearDown() override {
    ScoutIndex.Reset();
    AdultIndex.Reset();
    UsersTest::TearDown();
  }
  // Able has 5 camping nights, 2 of them in cabins.
  void WriteTotals(const std::vector<const char*>& categories) {
    RecordImage totals(kTotalsBytes);
    // Each category name takes a field of 10 bytes, and its index is the column used by Scout and
    // Adult.
    for (size_t i = 0; i < categories.size(); ++i) totals.Text(kCategories + 10 * i, categories[i]);
    // Besides Able's nights, this gives the adult in slot 0 the value 15 in column 3, shown as 1.5
    // under Meeting.
    totals.Int(Scout(able_, 0), 50).Int(kCabinNights + 4 * able_, 20).Int(Adult(0, 3), 15);
    ASSERT_TRUE(WriteBytes(Path(active, "ActivityTotals.qv4"), totals.bytes()));
    // The dialog works on the global totals, so the new file has to be read into them before it
    // opens.
    ASSERT_TRUE(ActivityTotals.Read());
  }
  // Offset of one scout's value: slot 2, category 1 gives (2 * 24 + 1) * 4 = 196.
  static size_t Scout(int slot, int category) { return static_cast<size_t>(slot * 24 + category) * 4; }
  static size_t Adult(int slot, int category) { return kAdultPrior + static_cast<size_t>(slot * 24 + category) * 4; }
  // Reads the file afresh on each call, so it shows what was saved and not what the dialog holds
  // in memory.
  int FileInt(size_t offset) {
    RecordImage image(kTotalsBytes);
    image.bytes() = ReadBytes(Path(active, "ActivityTotals.qv4"));
    return image.IntAt(offset);
  }
  // A script must already be queued, since the call blocks until the dialog closes. The result is
  // the ID of the button that closed it.
  static int Run() { return static_cast<int>(CSetPriorTotalsDlg(nullptr).DoModal()); }
  // The value column of the member list, in list order.
  static std::vector<std::string> Values(CHeadlessUser& user) {
    std::vector<std::string> out;
    for (const CString& line : user.Items(IDC_MEMBERS)) {
      const std::string text = line.GetString();
      // Without a tab, find returns npos, and adding 1 wraps to 0, so the whole line is kept.
      out.push_back(text.substr(text.find('\t') + 1));
    }
    return out;
  }
  int able_ = -1, cole_ = -1;
};

TEST_F(SetPriorTotalsTest, CampingOfScoutsOffersTotalOrCabinNights) {
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_CATEGORIES), (std::vector<CString>{"Camping", "Hiking", "Meeting", "Serv Proj"}));
    EXPECT_EQ(user.Selection(IDC_CATEGORIES), "Camping");
    EXPECT_EQ(user.Checked(IDC_SCOUTS), 1);
    EXPECT_TRUE(user.IsVisible(IDC_TOTAL_NIGHTS));
    EXPECT_EQ(user.Checked(IDC_TOTAL_NIGHTS), 1);
    EXPECT_EQ(user.Text(IDC_CATEGORY_GROUP), "Camping   (Total Nights)");
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 3u);
    // Able comes first with 50 tenths; the zeros of Baker and Cole show as empty text.
    EXPECT_EQ(Values(user), (std::vector<std::string>{"5", "", ""}));
    user.Click(IDC_CABIN_CAMPING);
    EXPECT_EQ(user.Text(IDC_CATEGORY_GROUP), "Camping   (Cabin Camping)");
    EXPECT_EQ(Values(user), (std::vector<std::string>{"2", "", ""}));
    // Adults have no nights choice, even for Camping.
    user.Click(IDC_ADULTS);
    EXPECT_FALSE(user.IsVisible(IDC_TOTAL_NIGHTS));
    EXPECT_FALSE(user.IsVisible(IDC_CABIN_CAMPING));
    EXPECT_EQ(user.Text(IDC_CATEGORY_GROUP), "Camping");
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 1u);
    user.Choose(IDC_CATEGORIES, "Meeting");
    EXPECT_EQ(Values(user), (std::vector<std::string>{"1.5"}));
    user.Click(IDC_SCOUTS);
    // Going back to scouts is not enough to bring back the nights choice: the category has to be
    // Camping as well.
    user.Choose(IDC_CATEGORIES, "Hiking");
    EXPECT_FALSE(user.IsVisible(IDC_TOTAL_NIGHTS));
    EXPECT_EQ(user.Text(IDC_CATEGORY_GROUP), "Hiking");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  // Nothing was applied, so Cancel closes without asking to save.
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(SetPriorTotalsTest, ApplyGivesEverySelectedMemberTheAmount) {
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_CATEGORIES, "Hiking");
    user.Type(IDC_AMOUNT, "12.5");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_APPLY);  // no member chosen
    EXPECT_EQ(Values(user), (std::vector<std::string>{"", "", ""}));
    user.ToggleItem(IDC_MEMBERS, 0);
    user.ToggleItem(IDC_MEMBERS, 2);
    // Just above the limit of 9999.9. The refusal keeps the selection, so the next Apply reaches
    // the same two members, Able and Cole.
    user.Type(IDC_AMOUNT, "10000");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_APPLY);
    user.Type(IDC_AMOUNT, "12.5");
    user.Click(IDC_APPLY);
    EXPECT_EQ(Values(user), (std::vector<std::string>{"12.5", "", "12.5"}));
    // Focus and amount stay in place, ready for the next group of members.
    EXPECT_EQ(user.FocusId(), IDC_AMOUNT);
    EXPECT_EQ(user.Text(IDC_AMOUNT), "12.5");
    // The list is filled anew: the selection starts again.
    user.ToggleItem(IDC_MEMBERS, 0);
    // A typed 0 is a valid amount and clears the earlier 12.5, unlike an empty box, which is
    // refused.
    user.Type(IDC_AMOUNT, "0");
    user.Click(IDC_APPLY);
    EXPECT_EQ(Values(user), (std::vector<std::string>{"", "", "12.5"}));
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Members selected.", "Info: Amount must be between 0.0 and 9999.9"}));
  EXPECT_EQ(FileInt(Scout(cole_, 1)), 125);
  // Able was given 125 and then 0, so the last Apply before OK is the one saved.
  EXPECT_EQ(FileInt(Scout(able_, 1)), 0);
  EXPECT_EQ(FileInt(Scout(ScoutIndex.SlotAt(2), 1)), 0);
}

// The amount box opens empty, and an untouched one is refused rather than
// taken as 0.
TEST_F(SetPriorTotalsTest, TheAmountStartsEmptyAndIsRequired) {
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_AMOUNT), "");
    user.Choose(IDC_CATEGORIES, "Hiking");
    user.ToggleItem(IDC_MEMBERS, 0);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_APPLY);
    EXPECT_EQ(Values(user), (std::vector<std::string>{"", "", ""}));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Amount required"});
}

TEST_F(SetPriorTotalsTest, OKRaisesTheCampingTotalToTheCabinNights) {
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_CABIN_CAMPING);
    user.ToggleItem(IDC_MEMBERS, 0);
    // Able's cabin nights go from 2 to 8 while the total is still 5. A total below its cabin part
    // would be inconsistent, so OK raises it from 50 to 80 tenths.
    user.Type(IDC_AMOUNT, "8");
    user.Click(IDC_APPLY);
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(FileInt(kCabinNights + 4 * static_cast<size_t>(able_)), 80);
  EXPECT_EQ(FileInt(Scout(able_, 0)), 80);
}

TEST_F(SetPriorTotalsTest, WithoutACampingCategoryOKWritesTheTotalsAsEntered) {
  // Replaces the fixture's file. Column 0 still holds Able's 50, but its name is now Campout, so
  // the camping rules find no category to work on.
  WriteTotals({"Campout", "Hiking"});
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDC_TOTAL_NIGHTS));
    user.ToggleItem(IDC_MEMBERS, 0);
    user.Type(IDC_AMOUNT, "3");
    user.Click(IDC_APPLY);
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  // The 3 goes to the selected first category, Campout in column 0, and the cabin nights keep
  // their 20.
  EXPECT_EQ(FileInt(Scout(able_, 0)), 30);
  EXPECT_EQ(FileInt(kCabinNights + 4 * static_cast<size_t>(able_)), 20);
}

TEST_F(SetPriorTotalsTest, CancelWithoutSavingRereadsTheTotals) {
  // Taken before the dialog opens, to show later that the file was left untouched byte for byte.
  const std::string before = ReadBytes(Path(active, "ActivityTotals.qv4"));
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_MEMBERS, 0);
    user.Type(IDC_AMOUNT, "9");
    user.Click(IDC_APPLY);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
  EXPECT_EQ(ReadBytes(Path(active, "ActivityTotals.qv4")), before);
  // Apply had set this to 90 in memory. Without the reread, later users of the global totals would
  // see a value the user declined to save.
  EXPECT_EQ(ActivityTotals.ScoutPrior[able_][0], 50);
}

TEST_F(SetPriorTotalsTest, WithoutTheRightOKIsLocked) {
  LogIn(USER_SCOUTS);
  ExpectDialog(CSetPriorTotalsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
