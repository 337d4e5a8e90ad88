// "Unit/Patrol Awards": the list as the working copy of the unit's or a
// patrol's awards, stored in list order at OK; duplicates, dates, the limit
// of 100, the patrol chooser and the lock.
#include <gtest/gtest.h>

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/scouts/unit_awards_dlg.h"
#include "tests/program/scouts/unit_fixture.h"

namespace {

// Control numbers the tests use to reach the fields, buttons and list of the awards dialog.
constexpr int IDC_AWARD = 1167, IDC_DATE = 1456, IDC_ADD = 4201, IDC_REMOVE = 4202, IDC_LIST = 1962;
// Byte offsets in the unit record. The unit's 100 names of 30 bytes start at 3176 and end at 6176,
// where its dates begin. The patrols' names start at 7576 and their dates at 79576, which leaves
// room for 24 blocks of 3000 bytes.
constexpr size_t kUnitAward = 3176, kUnitAwardDate = 6176, kPatrolAward = 7576, kPatrolAwardDate = 79576;
// Distance from one patrol's block to the next: 100 names of 30 bytes, and 100 dates of 9 bytes,
// eight digits and a terminator.
constexpr size_t kPatrolAwardBytes = 100 * 30, kPatrolDateBytes = 100 * 9;

class UnitAwardsTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    RecordImage unit(unit_layout::kUnitBytes);
    // Patrol 0 is Eagles and patrol 2 is Bears. Patrol 1 gets no name, so a row's place in the
    // chooser differs from the patrol's number.
    unit.Text(unit_layout::kPatrolName, "Eagles").Text(unit_layout::kPatrolName + 2 * 20, "Bears");
    // Stored out of order and from 1930, which the list shows as "30".
    unit.Text(kUnitAward, "Quality Unit").Text(kUnitAwardDate, "20250101");
    // Slot 1 lies 30 bytes on for the name and 9 for the date. This award sorts before the one in
    // slot 0, so the dialog has to reorder them.
    unit.Text(kUnitAward + 30, "Centennial").Text(kUnitAwardDate + 9, "19300105");
    // Patrol 2's first award: 7576 + 2 * 3000 = 13576 for the name, and 79576 + 2 * 900 = 81376
    // for the date.
    unit.Text(kPatrolAward + 2 * kPatrolAwardBytes, "Honor Patrol");
    unit.Text(kPatrolAwardDate + 2 * kPatrolDateBytes, "20240501");
    // The file is written first and then read, so the record in memory and the one on disk start
    // out equal.
    ASSERT_TRUE(WriteBytes(Path(active, "UnitInfo.qv4"), unit.bytes()));
    ASSERT_TRUE(UnitInfo.Read());
  }
  // Award name in slot k as it stands in the file, not in memory. A negative patrol means the
  // unit's own awards. c_str() cuts the 30 bytes at the first zero, so an unused slot gives "".
  // StoredAward(2, 0) reads at 13576.
  std::string StoredAward(int patrol, int k) {
    const size_t at = patrol < 0 ? kUnitAward : kPatrolAward + static_cast<size_t>(patrol) * kPatrolAwardBytes;
    return FileBytes("UnitInfo.qv4").substr(at + 30 * static_cast<size_t>(k), 30).c_str();
  }
  // The date beside StoredAward's slot k, as yyyymmdd; StoredDate(-1, 1) reads at 6176 + 9 = 6185.
  std::string StoredDate(int patrol, int k) {
    const size_t at = patrol < 0 ? kUnitAwardDate : kPatrolAwardDate + static_cast<size_t>(patrol) * kPatrolDateBytes;
    return FileBytes("UnitInfo.qv4").substr(at + 9 * static_cast<size_t>(k), 9).c_str();
  }
};

TEST_F(UnitAwardsTest, TheListIsStoredInItsOrderWithEveryDateInItsCentury) {
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Unit Awards");
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Centennial\t01/05/30", "Quality Unit\t01/01/25"}));
    EXPECT_EQ(user.Selection(IDC_LIST), "Centennial\t01/05/30");
    // Sorts between the two existing rows, so at OK it must land in slot 1 and push "Quality Unit"
    // to slot 2.
    user.Type(IDC_AWARD, "Journey to Excellence");
    user.Type(IDC_DATE, "6/1/26");
    user.Click(IDC_ADD);
    // Add empties both fields and returns to the name. With nothing pending, the OK below saves at
    // once instead of adding a row.
    EXPECT_EQ(user.Text(IDC_AWARD), "");
    EXPECT_EQ(user.Text(IDC_DATE), "");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_AWARD));
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitPatrolAwardsDlg(UNIT_AWARDS_OF_UNIT, nullptr).DoModal(), IDOK);
  EXPECT_EQ(StoredAward(-1, 0), "Centennial");
  // The row shows only "30", yet the stored year must still be 1930.
  EXPECT_EQ(StoredDate(-1, 0), "19300105");
  EXPECT_EQ(StoredAward(-1, 1), "Journey to Excellence");
  EXPECT_EQ(StoredDate(-1, 1), "20260601");
  EXPECT_EQ(StoredAward(-1, 2), "Quality Unit");
  EXPECT_EQ(StoredAward(-1, 3), "");
  // The patrols' awards are untouched.
  EXPECT_EQ(StoredAward(2, 0), "Honor Patrol");
}

TEST_F(UnitAwardsTest, ADuplicateIsAskedWithTheListsCaptionAndADateIsRequired) {
  // The same steps run for the unit and for patrol 2; only the caption of the question and the
  // slots differ.
  for (int patrol : {UNIT_AWARDS_OF_UNIT, 2}) {
    const char* existing = patrol < 0 ? "Quality Unit" : "Honor Patrol";
    ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
      // No answered: both fields are cleared.
      user.Type(IDC_AWARD, CString(existing).MakeLower());
      user.Type(IDC_DATE, "6/1/26");
      // The answer is queued before the click because the box comes up while the click is being
      // handled. The name was typed in lower case, so duplicates are found regardless of case.
      user.AnswerNextBox(IDNO);
      user.Click(IDC_ADD);
      EXPECT_EQ(user.Text(IDC_AWARD), "");
      EXPECT_EQ(user.Text(IDC_DATE), "");
      // Yes adds a second row, but not without a date.
      user.Type(IDC_AWARD, existing);
      // Two boxes follow one click: the duplicate question comes first, then the note that the
      // date is missing.
      user.AnswerNextBox(IDYES);
      user.AnswerNextBox(IDOK);
      user.Click(IDC_ADD);
      // Only the date is typed now, since the refused Add left the name in its field. The
      // duplicate question is therefore asked again.
      user.Type(IDC_DATE, "6/1/26");
      user.AnswerNextBox(IDYES);
      user.Click(IDC_ADD);
      user.Click(IDOK);
    });
    EXPECT_EQ(CUnitPatrolAwardsDlg(patrol, nullptr).DoModal(), IDOK);
    const std::string question = std::string(patrol < 0 ? "Unit Award" : "Patrol Award") + ": Duplicate - Add anyway?";
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{question, question, "Info: Date required", question}));
    // Emptied so that the second pass compares only its own boxes.
    RecordedMessageBoxes().clear();
    // "Centennial" holds the unit's slot 0, so its duplicates sit in slots 1 and 2; patrol 2's sit
    // in 0 and 1.
    const int k = patrol < 0 ? 1 : 0;
    EXPECT_EQ(StoredAward(patrol, k), existing);
    EXPECT_EQ(StoredAward(patrol, k + 1), existing);
    EXPECT_EQ(StoredDate(patrol, k + 1), "20260601");
  }
}

TEST_F(UnitAwardsTest, OKWithAPendingEntryAddsItFirstAndTheNextOKSaves) {
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(IDC_AWARD, "Summit Award");
    user.Type(IDC_DATE, "3/2/26");
    // The first OK only turns the typed fields into a third row and keeps the dialog open; the
    // second one stores the list.
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Items(IDC_LIST).size(), 3u);
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitPatrolAwardsDlg(UNIT_AWARDS_OF_UNIT, nullptr).DoModal(), IDOK);
  EXPECT_EQ(StoredAward(-1, 2), "Summit Award");
}

TEST_F(UnitAwardsTest, TheHundredthAwardDisablesAddAndRemovingOneEnablesIt) {
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Eagles Patrol Awards");
    // Patrol 0 has no awards in the test record, so there is nothing to remove yet.
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    for (int k = 0; k < 100; ++k) {
      CString name;
      // Three digits keep text order equal to the order of adding, so "Award 099" is the last row
      // and the one selected after the loop.
      name.Format("Award %03d", k);
      user.Type(IDC_AWARD, name);
      user.Type(IDC_DATE, "1/1/26");
      user.Click(IDC_ADD);
    }
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    EXPECT_TRUE(user.IsEnabled(IDC_REMOVE));
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitPatrolAwardsDlg(0, nullptr).DoModal(), IDOK);
  // Remove takes the selected row, the one added last.
  EXPECT_EQ(StoredAward(0, 98), "Award 098");
  EXPECT_EQ(StoredAward(0, 99), "");
}

TEST_F(UnitAwardsTest, ADoubleClickChangesTheDateAndCancellingItChangesNothing) {
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
    // Row 1 opens the first date dialog expected below, which is confirmed; row 0 opens the
    // second, which is cancelled. Only "Quality Unit" may change its date.
    user.DoubleClickItem(IDC_LIST, 1);
    user.DoubleClickItem(IDC_LIST, 0);
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Centennial\t01/05/30", "Quality Unit\t02/03/25"}));
    // Nothing else changed, so Cancel asks about the new date.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CGetDate::IDC_PROMPT), "Quality Unit");
    user.Type(CGetDate::IDC_DATE, "2/3/25");
    user.Click(IDOK);
  });
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  const std::string before = FileBytes("UnitInfo.qv4");
  EXPECT_EQ(CUnitPatrolAwardsDlg(UNIT_AWARDS_OF_UNIT, nullptr).DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
  EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
}

TEST_F(UnitAwardsTest, PatrolAwardsOffersTheNamedPatrolsByNumber) {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Patrol Awards");
    // Sorted by name, so row 0 is patrol 2. The caption and the award checked in the next dialog
    // show that the choice led to the patrol's number and not to its row.
    EXPECT_EQ(user.Items(CGetSelection::IDC_LIST), (std::vector<CString>{"Bears\t", "Eagles\t"}));
    user.Choose(CGetSelection::IDC_LIST, "Bears\t");
    user.Click(IDOK);
  });
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Bears Patrol Awards");
    EXPECT_EQ(user.Items(IDC_LIST), std::vector<CString>{"Honor Patrol\t05/01/24"});
    user.Click(IDCANCEL);
  });
  PatrolAwards();
}

TEST_F(UnitAwardsTest, OnlyTheAdministratorChangesTheAwards) {
  LogIn(USER_FULL);
  const std::string before = FileBytes("UnitInfo.qv4");
  ExpectDialog(CUnitPatrolAwardsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // Tries a change although OK is locked; after Cancel the file must still match the copy taken
    // before.
    user.Click(IDC_REMOVE);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CUnitPatrolAwardsDlg(UNIT_AWARDS_OF_UNIT, nullptr).DoModal(), IDCANCEL);
  EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
}

}  // namespace
