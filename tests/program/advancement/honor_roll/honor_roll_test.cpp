// "Eagle Honor Roll" over the roll's file: both orders, the count line,
// Enter adding a typed entry, a changed date and Cancel reading the roll back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "program/advancement/eagle_honor_roll_dlg.h"
#include "program/records/advancement_records.h"
#include "platform/headless.h"
#include "tests/program/scouts/unit_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Runs the Eagle Honor Roll dialog against a roll written to disk and checks both the list on
// screen and the file left behind. Each test writes its entries through the global EagleHonorRoll,
// scripts the dialog, and mostly reads the file back into a separate object afterwards. OK writes
// the roll, while Cancel with the changes refused must restore it.
constexpr int IDC_LAST = 1922, IDC_FIRST = 1651, IDC_DATE = 1456, IDC_ADD = 1016, IDC_REMOVE = 2412;
constexpr int IDC_LIST = 1962, IDC_BY_NAME = 2646, IDC_BY_DATE = 2392, IDC_COUNT = 3434;

class HonorRollTest : public UnitTest {
 protected:
  // Clears the global roll and creates it anew, since the object is shared by all tests in the
  // process and would otherwise carry entries over.
  void SetUp() override {
    UnitTest::SetUp();
    EagleHonorRoll.Reset();
    ASSERT_TRUE(EagleHonorRoll.Create());
  }
  // The roll's file with these entries (last, first, date).
  static void WriteRoll(const std::vector<std::vector<const char*>>& entries) {
    // Reset comes first so that the file holds exactly the given entries. The function returns
    // void because ASSERT_TRUE needs it; a failure leaves only this helper, and the calling test
    // goes on.
    EagleHonorRoll.Reset();
    for (const auto& e : entries) ASSERT_TRUE(EagleHonorRoll.Add(e[0], e[1], e[2]));
    ASSERT_TRUE(EagleHonorRoll.Write());
  }
  static int Run(DialogScript script) {
    ExpectDialog(CEagleHonorRollDlg::IDD, std::move(script));
    return static_cast<int>(CEagleHonorRollDlg(nullptr).DoModal());
  }
  // Rows come back as plain strings with a tab between the columns: the date leads in date order
  // and the name in name order.
  static std::vector<std::string> Lines(CHeadlessUser& user) {
    std::vector<std::string> lines;
    for (const CString& item : user.Items(IDC_LIST)) lines.emplace_back(item.GetString());
    return lines;
  }
  // Reads into a roll of its own, so the global one keeps what the dialog left in it and the two
  // can be compared. EXPECT is used because the function returns a value.
  static CEagleHonorRoll OnDisk() {
    CEagleHonorRoll roll;
    EXPECT_TRUE(roll.Read());
    return roll;
  }
};

TEST_F(HonorRollTest, OpensByDateWithUndatedLastAndSortsByName) {
  // The lower-case "baker" would land after "Young" in a plain byte comparison, and the empty date
  // would come first; the expected orders rule out both.
  WriteRoll({{"Young", "Tom", "19990105"}, {"Adams", "Al", ""}, {"baker", "Bo", "20100302"}});
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_BY_DATE), BST_CHECKED);
    EXPECT_EQ(Lines(user), (std::vector<std::string>{"01/05/99\tYoung,   Tom", "03/02/10\tbaker,   Bo",
                                                     "\tAdams,   Al"}));
    EXPECT_EQ(user.Selection(IDC_LIST), "01/05/99\tYoung,   Tom");
    EXPECT_EQ(user.Text(IDC_COUNT), "(3 Eagle Scouts)");
    user.Click(IDC_BY_NAME);
    EXPECT_EQ(Lines(user),
              (std::vector<std::string>{"Adams,   Al\t", "baker,   Bo\t03/02/10", "Young,   Tom\t01/05/99"}));
    user.Click(IDCANCEL);
  });
}

TEST_F(HonorRollTest, CountLineAndButtonsFollowTheList) {
  WriteRoll({{"Young", "Tom", "19990105"}});
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_COUNT), "(1 Eagle Scout)");
    EXPECT_TRUE(user.IsEnabled(IDC_REMOVE));
    // Takes out the row selected at opening. Zero uses the plural again, and Remove goes off
    // because nothing is left to select.
    user.Click(IDC_REMOVE);
    EXPECT_EQ(user.Text(IDC_COUNT), "(0 Eagle Scouts)");
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.Click(IDOK);
  });
  EXPECT_EQ(OnDisk().Count, 0);
}

TEST_F(HonorRollTest, EnterWithACompleteEntryAddsItInsteadOfClosing) {
  WriteRoll({{"Young", "Tom", "19990105"}});
  Run([](CHeadlessUser& user) {
    user.Type(IDC_LAST, "Adams");
    user.Type(IDC_FIRST, "Al");
    user.Type(IDC_DATE, "5/4/21");
    // With both names and a good date typed, OK acts as Add. The fields are emptied and the focus
    // returns to the last name, ready for the next entry.
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(Lines(user), (std::vector<std::string>{"01/05/99\tYoung,   Tom", "05/04/21\tAdams,   Al"}));
    EXPECT_EQ(user.Text(IDC_LAST), "");
    EXPECT_EQ(user.Text(IDC_DATE), "");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_LAST));
    user.Click(IDOK);  // nothing typed: the roll is written and the dialog ends
  });
  const CEagleHonorRoll roll = OnDisk();
  ASSERT_EQ(roll.Count, 2);
  EXPECT_STREQ(roll.LastName[1], "Adams");
  // The typed 5/4/21 is stored as year, month, day: 20210504.
  EXPECT_STREQ(roll.Date[1], "20210504");
}

TEST_F(HonorRollTest, AddNeedsBothNamesAndAValidDate) {
  WriteRoll({});
  Run([](CHeadlessUser& user) {
    // Only the first name is typed, so the first Add is refused. The text stays after a refusal,
    // which is why "Al" never has to be typed again below.
    user.Type(IDC_FIRST, "Al");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);
    user.Type(IDC_LAST, "Adams");
    user.Type(IDC_DATE, "13/45/21");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);
    EXPECT_TRUE(user.Items(IDC_LIST).empty());
    user.Type(IDC_DATE, "");
    user.Click(IDC_ADD);  // an empty date is allowed
    EXPECT_EQ(user.Text(IDC_COUNT), "(1 Eagle Scout)");
    user.Click(IDOK);
  });
  const auto& boxes = RecordedMessageBoxes();
  // Two boxes for three clicks on Add: the one with the empty date raised none. ASSERT stops the
  // test before the indexing below could run past the end.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Last Name required");
  EXPECT_EQ(boxes[1].text, "Invalid date.");
}

TEST_F(HonorRollTest, AChangedDateResortsAndKeepsTheLineIndex) {
  WriteRoll({{"Young", "Tom", "19990105"}, {"Baker", "Bo", "20100302"}});
  Run([](CHeadlessUser& user) {
    // Registered before the double click, which opens the date dialog and returns only after it
    // has ended.
    ExpectDialog(CGetDate::IDD, [](CHeadlessUser& date) {
      EXPECT_EQ(date.Text(CGetDate::IDC_PROMPT), "Enter Eagle Date");
      date.Type(CGetDate::IDC_DATE, "7/1/20");
      date.Click(IDOK);
    });
    user.DoubleClickItem(IDC_LIST, 0);
    EXPECT_EQ(Lines(user), (std::vector<std::string>{"03/02/10\tBaker,   Bo", "07/01/20\tYoung,   Tom"}));
    EXPECT_EQ(user.Selection(IDC_LIST), "03/02/10\tBaker,   Bo");
    user.Click(IDOK);
  });
  // Young was written as entry 0 and is now entry 1, so the roll itself was re-sorted before it
  // was saved, not just the rows shown.
  EXPECT_STREQ(OnDisk().Date[1], "20200701");
}

TEST_F(HonorRollTest, CancelWithoutSavingReadsTheRollBack) {
  WriteRoll({{"Young", "Tom", "19990105"}});
  Run([](CHeadlessUser& user) {
    user.Click(IDC_REMOVE);
    // Answers No to the question that Cancel asks because of the removal.
    user.AnswerNextBox(IDNO);  // "Save changes?"
    user.Click(IDCANCEL);
  });
  // The removal had already changed the global roll, so a count of 1 here means it was read again;
  // the next check shows that the file was never touched.
  EXPECT_EQ(EagleHonorRoll.Count, 1);
  EXPECT_EQ(OnDisk().Count, 1);
}

}  // namespace
