// The lists the user defines, printed for checking: the adult and scout
// system definitions, the merit badge ID list and book worksheet, and the
// member groups.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "platform/headless.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_groups.h"
#include "program/records/user_list.h"
#include "program/reports/members/rep_member_groups_list_dlg.h"
#include "program/reports/members/rep_system_definitions_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// The adult and the scout dialog share these three box ids, so the same loop over them serves the
// tests of both.
constexpr UINT IDC_AWARDS = 2700, IDC_TRAINING = 2701, IDC_POSITIONS = 2702;
constexpr UINT IDC_GROUPS = 1962, IDC_GROUP_SCOUTS = 2581, IDC_PAGE_PER_GROUP = 2616;

std::string ListGolden(const char* name) {
  return std::string("tests/program/reports/members/definition_lists/goldens/") + name + ".txt";
}

class DefinitionListsTest : public ReportUnitTest {
 protected:
  // The base setup runs first; then each list is emptied whole, because an entry already there
  // would turn up in the dumps, and only then are a few places filled. The gaps matter: adult
  // awards stand at 0 and 2, courses at 0, 3 and 4, so a report that stopped at the first empty
  // place would lose entries.
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Short lists with empty places (deleted entries) between their entries.
    std::memset(UserList.AdultAward, 0, sizeof UserList.AdultAward);
    std::memset(UserList.TrainingName, 0, sizeof UserList.TrainingName);
    std::memset(UserList.TrainingCode, 0, sizeof UserList.TrainingCode);
    std::memset(UserList.TrainingYears, 0, sizeof UserList.TrainingYears);
    std::memset(UserList.AdultPosition, 0, sizeof UserList.AdultPosition);
    std::memset(UserList.AdultPositionCode, 0, sizeof UserList.AdultPositionCode);
    std::memset(UserList.CommitteeCode, 0, sizeof UserList.CommitteeCode);
    std::memset(UserList.ScoutAward, 0, sizeof UserList.ScoutAward);
    std::memset(UserList.ScoutTraining, 0, sizeof UserList.ScoutTraining);
    std::memset(UserList.ScoutPosition, 0, sizeof UserList.ScoutPosition);
    CopyText(UserList.AdultAward[0], "Silver Beaver");
    CopyText(UserList.AdultAward[2], "District Award of Merit");
    Course(0, "Youth Protection", "Y01", 2);
    Course(3, "Hazardous Weather", "SCO_800", 0);
    Course(4, "Baloo Training", "C32", 3);
    Position(0, "Scoutmaster", "SM", "");
    Position(2, "Committee Member", "MC", "CC");
    Position(5, "Asst. Scoutmaster", "SA", "");
    CopyText(UserList.ScoutAward[1], "Religious Emblem");
    CopyText(UserList.ScoutTraining[0], "Troop Leader Training");
    CopyText(UserList.ScoutTraining[4], "NYLT");
    CopyText(UserList.ScoutPosition[0], "Senior Patrol Ldr");
    CopyText(UserList.ScoutPosition[3], "Patrol Leader");
    CopyText(UserList.ScoutPosition[7], "Bugler");
  }
  // A course is one index into three parallel arrays, so all three must be written at the same n.
  // A validity of 0 years is allowed, as for Hazardous Weather.
  static void Course(int n, const char* name, const char* code, int years) {
    CopyText(UserList.TrainingName[n], name);
    CopyText(UserList.TrainingCode[n], code);
    UserList.TrainingYears[n] = years;
  }
  // Works like Course, with the second code kept in an array of its own. An empty text leaves the
  // position with one code; of the three set up here only Committee Member has two, MC and CC.
  static void Position(int n, const char* name, const char* code, const char* second) {
    CopyText(UserList.AdultPosition[n], name);
    CopyText(UserList.AdultPositionCode[n], code);
    CopyText(UserList.CommitteeCode[n], second);
  }
  // Six badges by number, one of them discontinued ("#").
  static void FewBadges() {
    // Clears the whole table first, so this has to run before a builder reads it. The index is the
    // badge number, and number order differs from name order: Camping is 1 and Archery 2, while by
    // name Archery comes first and Aviation, number 150, second.
    std::memset(AdvancementDefinitions().BadgeName, 0, sizeof AdvancementDefinitions().BadgeName);
    CopyText(AdvancementDefinitions().BadgeName[1], "Camping*");
    CopyText(AdvancementDefinitions().BadgeName[2], "Archery");
    CopyText(AdvancementDefinitions().BadgeName[30], "Bookbinding#");
    CopyText(AdvancementDefinitions().BadgeName[31], "Cooking*");
    CopyText(AdvancementDefinitions().BadgeName[150], "Aviation");
    CopyText(AdvancementDefinitions().BadgeName[199], "Woodwork");
  }
};

TEST_F(DefinitionListsTest, AdultSystemDefinitions) {
  const std::string dump = RunReportDialog<CRepAdultSystemDefinitions>([](CHeadlessUser& user) {
    for (UINT box : {IDC_AWARDS, IDC_TRAINING, IDC_POSITIONS}) EXPECT_EQ(user.Checked(box), BST_CHECKED);
  });
  report_test::ExpectGoldenAt(ListGolden("adult_definitions"), dump);
}

TEST_F(DefinitionListsTest, ScoutSystemDefinitions) {
  // The empty script touches no control, so the report is built from the choices the dialog opens
  // with.
  report_test::ExpectGoldenAt(ListGolden("scout_definitions"),
                              RunReportDialog<CRepScoutSystemDefinitions>([](CHeadlessUser&) {}));
}

TEST_F(DefinitionListsTest, PositionsAloneStartTheReport) {
  const std::string dump = RunReportDialog<CRepAdultSystemDefinitions>([](CHeadlessUser& user) {
    user.Click(IDC_AWARDS);
    user.Click(IDC_TRAINING);
  });
  EXPECT_NE(dump.find("   2: left f0 1col \"\"\n   3: left f0 1col \"\"\n   4: center f3 720u \"Leadership Positions\""), std::string::npos) << dump;
}

TEST_F(DefinitionListsTest, NoTypeSelectedIsRefused) {
  ExpectDialog(CRepScoutSystemDefinitions::IDD, [](CHeadlessUser& user) {
    // The boxes start checked, so one click each clears them all. OK then raises a message instead
    // of ending the dialog, which is why its answer is set beforehand and Cancel has to close the
    // dialog.
    for (UINT box : {IDC_AWARDS, IDC_TRAINING, IDC_POSITIONS}) user.Click(box);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepScoutSystemDefinitions(nullptr).DoModal();
  const std::vector<MessageBoxRecord> boxes = RecordedMessageBoxes();
  // Stops the test when the count is wrong, since boxes[0] would read past the end of an empty
  // list.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No type selected for report.");
  EXPECT_EQ(boxes[0].caption, AfxGetAppName());
}

TEST_F(DefinitionListsTest, BadgeIDListInNumberOrder) {
  FewBadges();
  ASSERT_TRUE(BuildBadgeIDListReport());
  report_test::ExpectGoldenAt(ListGolden("badge_id_list"), report_test::Dump());
}

TEST_F(DefinitionListsTest, BookWorksheetInNameOrder) {
  FewBadges();
  ASSERT_TRUE(BuildBookInventoryReport());
  report_test::ExpectGoldenAt(ListGolden("book_worksheet"), report_test::Dump());
}

class MemberGroupsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    MEMBER_GROUP hikers = {};
    hikers.Scout[kScout] = 1;
    hikers.Scout[kStar] = 1;
    hikers.Adult[1] = 1;
    hikers.POC[0] = 1;
    ASSERT_TRUE(WriteMemberGroup("Hikers", hikers));
    MEMBER_GROUP campers = {};
    campers.Scout[kNew] = 1;
    // Every byte is 1, so the file marks each entry of the record. The extra dot tests the listed
    // name, which ends at the first one: Camp.2024.mbr appears as Camp.
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Camp.2024.mbr"), std::string(sizeof campers, '\1')));
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Short.mbr"), std::string(1000, '\1')));
  }
};

TEST_F(MemberGroupsTest, ChosenGroupsByKind) {
  const std::string dump = RunReportDialog<CRepMemberGroupsList>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_GROUPS), (std::vector<CString>{"Camp", "Hikers", "Short"}));
    // No group starts out chosen, so one toggle per line selects all three.
    for (int line = 0; line < 3; ++line) user.ToggleItem(IDC_GROUPS, line);
  });
  report_test::ExpectGoldenAt(ListGolden("member_groups"), dump);
}

TEST_F(MemberGroupsTest, WithoutScoutsTheNameStandsAboveTheAdults) {
  const std::string dump = RunReportDialog<CRepMemberGroupsList>([](CHeadlessUser& user) {
    user.ToggleItem(IDC_GROUPS, 1);
    user.Click(IDC_GROUP_SCOUTS);
    user.Click(IDC_PAGE_PER_GROUP);
  });
  EXPECT_NE(dump.find("\"Hikers\"\n   4: left f0 1col \"\"\n   5: left f1 34col \"Adults\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Clark"), std::string::npos);
}

// Pressing OK before toggling a line must raise the message and leave the dialog open until it is
// cancelled.
TEST_F(MemberGroupsTest, NoGroupChosenIsRefused) {
  ExpectDialog(CRepMemberGroupsList::IDD, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepMemberGroupsList(nullptr).DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Member Group selected."});
}

}  // namespace
