// "Patrol Names": names shown by number, stored at OK with the scouts of a
// patrol that lost its name unassigned and patrol advisors retitled; the
// lock and the question on Cancel.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "program/scouts/patrol_names_dlg.h"
#include "tests/program/scouts/patrols/patrols_fixture.h"

namespace {

// Checks the patrol names dialog against the bytes of UnitInfo.qv4 and, for the advisor's title,
// against the adult record. The edit field of patrol n has the id 2140 + n, so Hawks, number 5, is
// field 2145. Each script is registered before DoModal runs it, and the message boxes it causes
// are recorded for comparison afterwards.
constexpr int IDC_FIRST_NAME = 2140;

class PatrolNamesTest : public PatrolsTest {};

TEST_F(PatrolNamesTest, ClearingANameUnassignsItsScoutsAndRetitlesItsAdvisors) {
  ExpectDialog(CPatrolNamesDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Patrol Names");
    EXPECT_EQ(user.Text(IDC_FIRST_NAME), "Eagles");
    EXPECT_EQ(user.Text(IDC_FIRST_NAME + 5), "Hawks");
    EXPECT_EQ(user.Text(IDC_FIRST_NAME + 7), "Owls");
    EXPECT_EQ(user.Text(IDC_FIRST_NAME + 23), "");
    user.Type(IDC_FIRST_NAME + 5, "");
    // Moving a name to another number does not move its scouts.
    user.Type(IDC_FIRST_NAME + 7, "");
    user.Type(IDC_FIRST_NAME + 9, "Owls");
    // These 27 characters are cut to 19, which leaves room for the terminating zero in the 20-byte
    // name. The stored text ends with the space after "than".
    user.Type(IDC_FIRST_NAME + 1, "A name longer than nineteen");
    user.Click(IDOK);
  });
  EXPECT_EQ(CPatrolNamesDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(FilePatrolName(5), "");
  EXPECT_EQ(FilePatrolName(7), "");
  EXPECT_EQ(FilePatrolName(9), "Owls");
  EXPECT_EQ(FilePatrolName(1), "A name longer than ");
  // The name in slot 24 has to survive the save, although the fields read above go no further than
  // 23.
  EXPECT_EQ(FilePatrolName(24), "Unassigned");
  EXPECT_EQ(FilePatrol(adams), 0);
  EXPECT_EQ(FilePatrol(baker), UNIT_NO_PATROL);
  EXPECT_EQ(FilePatrol(clark), UNIT_NO_PATROL);
  // Owls now stands at number 9, but Dunn was assigned to number 7, which has no name any more.
  // Assignments follow the number, not the text.
  EXPECT_EQ(FilePatrol(dunn), UNIT_NO_PATROL);
  // Reads the advisor's record back, so the two checks below see what OK stored.
  ASSERT_TRUE(AdultData.Read(green));
  // Only the patrol name goes; the separator stays at the end of the title. The position still
  // refers to patrol 5, so the link to the number is kept.
  EXPECT_STREQ(AdultData.PositionTitle[0], "Patrol Advisor - ");
  EXPECT_EQ(AdultData.PositionPatrol[0], 5);
}

TEST_F(PatrolNamesTest, CancelAsksBeforeSavingAndOtherwiseStoresNothing) {
  const std::string before = FileBytes("UnitInfo.qv4");
  // No runs first, while the file still equals the bytes taken before the loop. The Yes pass
  // changes it for good.
  for (int answer : {IDNO, IDYES}) {
    ExpectDialog(CPatrolNamesDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(IDC_FIRST_NAME + 2, "Foxes");
      user.AnswerNextBox(answer);
      user.Click(IDCANCEL);
    });
    CPatrolNamesDlg(nullptr).DoModal();
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
    // The record of boxes grows across dialogs. Without clearing, the second pass would find two
    // questions, and the check for no boxes at the end would fail.
    RecordedMessageBoxes().clear();
    EXPECT_EQ(FilePatrolName(2), answer == IDYES ? "Foxes" : "");
    if (answer == IDNO) {
      EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
    }
  }
  // Without a change Cancel just closes.
  ExpectDialog(CPatrolNamesDlg::IDD, [&](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(CPatrolNamesDlg(nullptr).DoModal(), IDCANCEL);
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(PatrolNamesTest, AUserWithoutTheRightToEverythingSeesLockedAndChangesNothing) {
  LogIn(USER_SCOUTS);
  const std::string before = FileBytes("UnitInfo.qv4");
  ExpectDialog(CPatrolNamesDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // The field still takes text while OK is disabled. This change is what makes Cancel show the
    // notice that it will be discarded.
    user.Type(IDC_FIRST_NAME, "Ravens");
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CPatrolNamesDlg(nullptr).DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"System Locked: You do not have authorization to update this area of the "
                                     "program. Changes will be discarded."});
  EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
}

}  // namespace
