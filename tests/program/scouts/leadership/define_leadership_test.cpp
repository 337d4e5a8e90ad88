// "Define Leadership": both lists with their built-in entries, adding with
// trimming, credit and code, duplicates in another case, a full list,
// removing, OK with a typed name, Cancel undoing from the file, the lock.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/scouts/define_leadership_dlg.h"
#include "tests/program/scouts/unit_fixture.h"

namespace {

// Drives the dialog that edits the unit's own leadership positions, for scouts or adults, and
// checks the result in the list, in the shared UserList and in UserList.qv4. Edits change the list
// in the dialog first and reach the file at OK; Cancel answered with No brings UserList back to
// what the file holds. Built-in positions cannot be removed, and the unit's own start at number
// 50, which is why the file offsets below are computed from 50 and 51. Answers to message boxes
// are queued before the click that raises them.
constexpr int IDC_POSITION = 2329, IDC_CREDIT = 1418, IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_LIST = 1962;
constexpr int IDC_CREDIT_HEAD = 3290;

class DefineLeadershipTest : public UnitTest {
 protected:
  // kind selects the scouts' or the adults' list. A new dialog is built for each run, so nothing
  // carries over between runs but UserList and the file.
  static int Run(int kind) { return static_cast<int>(CDefineLeadershipDlg(kind, nullptr).DoModal()); }
  // A text of the user lists in the file.
  std::string FileText(size_t offset) { return FileBytes("UserList.qv4").substr(offset, 20).c_str(); }
  // Puts the whole file into a RecordImage to use its IntAt, so offset counts from the start of
  // the file and not from a record.
  int32_t FileInt(size_t offset) {
    RecordImage image(0);
    image.bytes() = FileBytes("UserList.qv4");
    return image.IntAt(offset);
  }
  // Compares whole rows: for scouts that includes the tab and the credit letter, for adults the
  // name alone.
  static bool Has(const std::vector<CString>& rows, const char* row) {
    return std::find(rows.begin(), rows.end(), CString(row)) != rows.end();
  }
};

TEST_F(DefineLeadershipTest, EachListShowsItsBuiltInPositions) {
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Define Scout Leadership");
    EXPECT_TRUE(user.IsVisible(IDC_CREDIT));
    const std::vector<CString> rows = user.Items(IDC_LIST);
    // The exact count also catches an entry too many, which the look-ups of single rows below
    // would miss.
    EXPECT_EQ(rows.size(), 37u);
    for (const char* row : {"Senior Patrol Ldr\tY", "Crew Chief\tN", "Asst Patrol Ldr\tN", "Team Secretary\tY"})
      EXPECT_TRUE(Has(rows, row)) << row;
    EXPECT_EQ(user.Selection(IDC_LIST), rows.front());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(POSITIONS_SCOUT), IDCANCEL);
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Define Adult Leadership");
    EXPECT_FALSE(user.IsVisible(IDC_CREDIT));
    EXPECT_FALSE(user.IsVisible(IDC_CREDIT_HEAD));
    const std::vector<CString> rows = user.Items(IDC_LIST);
    EXPECT_EQ(rows.size(), 40u);
    for (const char* row : {"Executive Officer", "Patrol Advisor", "Web Transition Chr", "ScoutParent Coord"})
      EXPECT_TRUE(Has(rows, row)) << row;
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(POSITIONS_ADULT), IDCANCEL);
}

TEST_F(DefineLeadershipTest, AddedPositionsAreTrimmedStarredAndWrittenAtOK) {
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    // The spaces around the name must be gone in the list and in the file; the star in the row
    // marks a position the unit added itself.
    user.Type(IDC_POSITION, "  Drummer  ");
    user.Click(IDC_CREDIT);
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Text(IDC_POSITION), "");
    // The credit box is cleared after an add, so the next position does not inherit it: Cook,
    // added below without touching the box, gets N.
    EXPECT_EQ(user.Checked(IDC_CREDIT), 0);
    EXPECT_EQ(user.Selection(IDC_LIST), "Drummer*\tY");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_POSITION));
    // The same name in another case adds nothing but counts as a change.
    user.Type(IDC_POSITION, "DRUMMER");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Selection(IDC_LIST), "Drummer*\tY");
    // OK with a typed name adds it and stays open; a second OK writes.
    user.Type(IDC_POSITION, "Cook");
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Selection(IDC_LIST), "Cook*\tN");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(POSITIONS_SCOUT), IDOK);
  // One message in the whole run: neither adding by OK nor the final OK asks anything.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Position is already in the list"});
  using namespace unit_layout;
  // Names take 20 bytes each, so number 50 lies 20 * 50 = 1000 bytes into the table and Cook,
  // number 51, at 1020. The credits are 4-byte integers, at 200 and 204.
  EXPECT_EQ(FileText(kScoutPosition + 20 * 50), "Drummer");
  EXPECT_EQ(FileInt(kScoutPositionCredit + 4 * 50), 1);
  EXPECT_EQ(FileText(kScoutPosition + 20 * 51), "Cook");
  EXPECT_EQ(FileInt(kScoutPositionCredit + 4 * 51), 0);

  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_POSITION, "Webmaster");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Selection(IDC_LIST), "Webmaster*");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(POSITIONS_ADULT), IDOK);
  EXPECT_EQ(FileText(kAdultPosition + 20 * 50), "Webmaster");
  // Codes take 3 bytes, so number 50 is at 150. The length given to std::string keeps the closing
  // zero byte in the comparison.
  EXPECT_EQ(FileBytes("UserList.qv4").substr(kAdultCode + 3 * 50, 3), std::string("MC\0", 3));
}

TEST_F(DefineLeadershipTest, AFullListKeepsTheTypedName) {
  // Fills the free numbers in order; AddScoutPosition returns the number it used. The number in
  // the name keeps the names different, as a duplicate would not take a new place.
  for (int i = FIRST_USER_POSITION; i < POSITION_SLOTS; ++i) {
    CString name;
    name.Format("Helper %d", i);
    ASSERT_EQ(UserList.AddScoutPosition(name, 0, false), i);
  }
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_POSITION, "Drummer");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);
    // The name stays in the box after the refusal, unlike after a successful add. Cancel then asks
    // nothing, since the refused add changed nothing.
    EXPECT_EQ(user.Text(IDC_POSITION), "Drummer");
    user.Click(IDCANCEL);
  });
  Run(POSITIONS_SCOUT);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{
                                   "Info: Leadership position definitions list is full. Unable to add new position."});
}

TEST_F(DefineLeadershipTest, OnlyTheUnitsOwnPositionsCanBeRemoved) {
  ASSERT_EQ(UserList.AddScoutPosition("Drummer", 1, false), 50);
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_LIST, "Senior Patrol Ldr\tY");
    // The refusal is a message box, so an answer is needed here; removing Drummer below raises
    // none.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(Has(user.Items(IDC_LIST), "Senior Patrol Ldr\tY"));
    user.Choose(IDC_LIST, "Drummer*\tY");
    user.Click(IDC_REMOVE);
    EXPECT_FALSE(Has(user.Items(IDC_LIST), "Drummer*\tY"));
    // The freed number goes to the next new position.
    user.Type(IDC_POSITION, "Cook");
    user.Click(IDC_ADD);
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(POSITIONS_SCOUT), IDOK);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Cannot delete system defined leadership position."});
  // Cook sits at 1000, where Drummer would have been: numbers are reused and not just counted
  // upwards.
  EXPECT_EQ(FileText(unit_layout::kScoutPosition + 20 * 50), "Cook");
}

TEST_F(DefineLeadershipTest, CancelAnsweredNoLeavesTheListAsInTheFile) {
  const std::string before = FileBytes("UserList.qv4");
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_POSITION, "Drummer");
    user.Click(IDC_ADD);
    // No to the question about saving. Without an added position there would be nothing to ask.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(POSITIONS_SCOUT), IDCANCEL);
  EXPECT_EQ(FileBytes("UserList.qv4"), before);
  // The shared list in memory must be restored as well, or later users of UserList would see a
  // position the file does not have.
  EXPECT_STREQ(UserList.ScoutPosition[50], "");
}

TEST_F(DefineLeadershipTest, WithoutTheAdultsRightTheAdultListIsLocked) {
  LogIn(USER_SCOUTS);
  const std::string before = FileBytes("UserList.qv4");
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // The lock disables OK but not the editing, so the position can be added in the dialog and has
    // to be dropped again at Cancel.
    user.Type(IDC_POSITION, "Webmaster");
    user.Click(IDC_ADD);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  Run(POSITIONS_ADULT);
  EXPECT_EQ(FileBytes("UserList.qv4"), before);
  EXPECT_STREQ(UserList.AdultPosition[50], "");
  // The scouts' list is theirs to change.
  ExpectDialog(CDefineLeadershipDlg::IDD, [](CHeadlessUser& user) {
    // Same login as above: the right is checked for the kind of list, not for the dialog as a
    // whole.
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  Run(POSITIONS_SCOUT);
}

TEST_F(DefineLeadershipTest, TheMenuCommandsAreRefusedInAnArchive) {
  FileSet = 2;
  // Queued first because the command shows the box itself, before any script could answer it.
  QueueMessageBoxAnswer(IDOK);
  DefineLeadership(POSITIONS_ADULT);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: This option not available when working with Archived data."});
}

}  // namespace
