// The two export dialogs: the unit levels and number offered, the members
// listed with their counts, an LDS unit's groups choosing them, the unit
// number asked for, the folder asked, and the filters left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/location_dialog.h"
#include "platform/headless.h"
#include "program/exchange/export_district_counselors_dlg.h"
#include "program/exchange/export_district_members_dlg.h"
#include "program/records/member_groups.h"
#include "tests/program/exchange/district_transfer/district_fixture.h"

namespace {

using Dlg = CExportDistrictMembersDlg;
constexpr UINT kSuccessBox = 16172;

class ExportDialogs : public DistrictTransferTest {
 protected:
  // Ben, in slot 1, gets position 0, so a list of adults that hold a position shows two of the
  // three added here.
  void SetUp() override {
    DistrictTransferTest::SetUp();
    AddScout(0, "Al", "Adams");
    AddScout(1, "Bo", "Baker");
    AddAdult(0, "Ann", "Able", 4);
    AddAdult(1, "Ben", "Bond", 0);
    AddAdult(2, "Cal", "Cross", 10);
  }
  // The folder asked, then the success box.
  void ExpectFolderAndSuccess(const char* prompt) {
    // Both handlers are registered before the export starts, in the order its dialogs open. The
    // prompt is captured as a pointer and read later, which works because the callers pass string
    // literals.
    ExpectDialog(CGetPath::IDD, [this, prompt](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(CGetPath::IDC_PROMPT), prompt);
      user.Type(CGetPath::IDC_PATH, target);
      user.Click(IDOK);
    });
    ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  }
  // Copies the list into standard strings so that one comparison covers both the entries and their
  // order.
  static std::vector<std::string> Items(CHeadlessUser& user, UINT id) {
    std::vector<std::string> items;
    for (const CString& item : user.Items(id)) items.push_back(item.GetString());
    return items;
  }
};

TEST_F(ExportDialogs, AUnitOffersItsFiveLevelsAndListsLeadersWithAPosition) {
  UnitInfo.UnitLevel = kCrew;
  CopyText(RecharterInfo.UnitNumber, "");
  CopyText(UnitInfo.UnitNumber, "808");
  ScoutFilter.Select(0);  // nobody is in a patrol
  // A copy to compare byte by byte at the end: the export may narrow the filter while it runs but
  // must put it back.
  const CScoutFilter before = ScoutFilter;
  ExpectDialog(Dlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(Items(user, Dlg::IDC_UNIT_LEVEL), (std::vector<std::string>{"Troop", "Team", "Post", "Crew", "Ship"}));
    EXPECT_EQ(user.Selection(Dlg::IDC_UNIT_LEVEL), "Crew");
    EXPECT_EQ(user.Text(Dlg::IDC_UNIT_NUMBER), "808");  // the recharter record has none
    EXPECT_EQ(user.Text(Dlg::IDC_SCOUT_FRAME), "Scouts to export: 0");
    // Ann (position 4) and Cal (position 10) are listed; Ben has position 0 and is missing.
    EXPECT_EQ(Items(user, Dlg::IDC_ADULTS).size(), 2u);
    EXPECT_EQ(user.Text(Dlg::IDC_ADULT_FRAME), "Adults to export: 2");
    EXPECT_FALSE(user.IsVisible(Dlg::IDC_DATE));
    user.Type(Dlg::IDC_UNIT_NUMBER, "");
    // The answer is set up before the click, because the click on OK opens the box about the
    // missing number. The dialog must then still be open.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(Dlg::IDC_UNIT_NUMBER, "9");
    // Choosing a level fills in that level's number again, so the typed 9 gives way to 808 and has
    // to be typed once more before OK.
    user.Choose(Dlg::IDC_UNIT_LEVEL, "Post");
    EXPECT_EQ(user.Text(Dlg::IDC_UNIT_NUMBER), "808");
    user.Type(Dlg::IDC_UNIT_NUMBER, "9");
    user.Click(IDOK);
  });
  ExpectFolderAndSuccess("Select location to create district export.");
  ExportDistrictMembers();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unit Number required"});
  // The package is named after the level chosen and the number typed, not the crew 808 held in the
  // unit record.
  EXPECT_TRUE(std::filesystem::exists(JoinPath(target, "Post 9 Transfer.xfr").GetString()));
  // Record 0 is an empty one that precedes the scouts, so a count of one means that no scout was
  // exported.
  EXPECT_EQ(UnpackUnit("Post 9 Transfer.xfr")[1].Records(), 1);  // the filter left nobody
  EXPECT_EQ(BytesOf<SCOUT_FILTER>(ScoutFilter, sizeof(SCOUT_FILTER)),
            BytesOf<SCOUT_FILTER>(before, sizeof(SCOUT_FILTER)));
}

TEST_F(ExportDialogs, AnLDSUnitsLevelChoosesItsNumberAndItsGroup) {
  UnitInfo.LDSUnit = 1;
  CopyText(RecharterInfo.UnitNumber, "11");
  CopyText(RecharterInfo.TeamNumber, "22");
  CopyText(RecharterInfo.CrewNumber, "");
  CopyText(UnitInfo.UnitNumber, "33");
  MEMBER_GROUP team{};
  int count = 0;
  // The group's array is indexed by the member's slot, not by his place in the sorted list: scout
  // 1 is Bo and adult 2 is Cal. The group must be written before the dialog opens, since the
  // dialog reads it from there.
  GroupMembers(team, MEMBER_SCOUT, &count)[1] = 1;
  GroupMembers(team, MEMBER_ADULT, &count)[2] = 1;
  ASSERT_TRUE(WriteMemberGroup("LDS_Team", team));
  const CScoutFilter scouts = ScoutFilter;
  const CAdultFilter adults = AdultFilter;
  ExpectDialog(Dlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(Items(user, Dlg::IDC_UNIT_LEVEL), (std::vector<std::string>{"Troop", "Team", "Crew"}));
    EXPECT_EQ(user.Selection(Dlg::IDC_UNIT_LEVEL), "Troop");
    EXPECT_EQ(user.Text(Dlg::IDC_UNIT_NUMBER), "11");
    // The troop's group is empty: nobody is in it.
    EXPECT_EQ(user.Text(Dlg::IDC_SCOUT_FRAME), "Scouts to export: 0");
    user.Choose(Dlg::IDC_UNIT_LEVEL, "Team");
    EXPECT_EQ(user.Text(Dlg::IDC_UNIT_NUMBER), "22");
    EXPECT_EQ(Items(user, Dlg::IDC_SCOUTS), std::vector<std::string>{std::string(ScoutIndex.GetName(1, false))});
    EXPECT_EQ(Items(user, Dlg::IDC_ADULTS), std::vector<std::string>{std::string(AdultIndex.GetName(2, false))});
    user.Choose(Dlg::IDC_UNIT_LEVEL, "Crew");
    EXPECT_EQ(user.Text(Dlg::IDC_UNIT_NUMBER), "33");  // no crew number: the unit's
    // Going back to the team after the crew shows that the export follows the last choice: number
    // 22 and the team's two members.
    user.Choose(Dlg::IDC_UNIT_LEVEL, "Team");
    user.Click(IDOK);
  });
  ExpectFolderAndSuccess("Select location to create district export.");
  ExportDistrictMembers();
  const auto files = UnpackUnit("Team 22 Transfer.xfr");
  EXPECT_EQ(files[0].Record(0).Text(24, 6), "Team");
  // Records are numbered by place in the name index. Adams is 1 and Baker is 2, so the file has
  // records 0 to 2, and Al's stays zero because he is not in the team.
  ASSERT_EQ(files[1].Records(), 3);
  EXPECT_TRUE(files[1].Record(1).AllZero());
  EXPECT_EQ(files[1].Record(2).Text(5, 16), "Bo");
  // Cal Cross comes third after Able and Bond, which gives records 0 to 3.
  ASSERT_EQ(files[2].Records(), 4);
  EXPECT_EQ(files[2].Record(3).Text(5, 16), "Cal");
  EXPECT_EQ(BytesOf<SCOUT_FILTER>(ScoutFilter, sizeof(SCOUT_FILTER)),
            BytesOf<SCOUT_FILTER>(scouts, sizeof(SCOUT_FILTER)));
  EXPECT_EQ(BytesOf<ADULT_FILTER>(AdultFilter, sizeof(ADULT_FILTER)),
            BytesOf<ADULT_FILTER>(adults, sizeof(ADULT_FILTER)));
}

TEST_F(ExportDialogs, TheCounselorExportAsksTheFolderAndACancelKeepsTheDialog) {
  AddCounselor(0, "Amy", "Able", true);
  ExpectDialog(CExportDistrictCounselorsDlg::IDD, [this](CHeadlessUser& user) {
    // The first folder dialog is cancelled and the export dialog must stay open. The handlers for
    // the second attempt are registered after that, so that the cancel cannot use them up.
    ExpectDialog(CGetPath::IDD, [](CHeadlessUser& path) { path.Click(IDCANCEL); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    ExpectFolderAndSuccess("Select location to create counselor export.");
    user.Click(IDOK);
  });
  ExportDistrictCounselors();
  // Level and number come from the fixture's unit record, as this dialog is given neither.
  EXPECT_TRUE(std::filesystem::exists(JoinPath(target, "Troop 123 MBC Transfer.xfr").GetString()));
}

}  // namespace
