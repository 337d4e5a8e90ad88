// The four filter dialogs and the selection combo boxes, driven headlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/commctl.h"
#include "platform/headless.h"
#include "program/records/advancement_definitions.h"
#include "program/records/dialogs/adult_filter_dlg.h"
#include "program/records/dialogs/mbc_filter_dlg.h"
#include "program/records/dialogs/poc_filter_dlg.h"
#include "program/records/dialogs/scout_filter_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// The dialogs share these ids but fill them differently: IDC_LIST holds patrols in the scout
// dialog, positions in the adult dialog and categories in the contact dialog. The bare numbers
// used below also depend on the dialog, for example 1016 sets OAOnly for scouts but LeadersOnly
// for adults.
constexpr int IDC_ACTIVE = 1001, IDC_FILTER_RESET = 1002, IDC_FILTER_GROUPS = 1003, IDC_REMARKS = 1004;
constexpr int IDC_LIST = 1010, IDC_COUNT = 1011, IDC_RANKS = 1012, IDC_RANK_COUNT = 1013;

// Takes a list row, not a filter slot, and the id must name a list box because the cast is
// unchecked. GetSel gives a negative value for a row that does not exist, so comparing with > 0
// reports that as not selected.
bool Selected(CHeadlessUser& user, UINT id, int index) {
  return static_cast<CListBox*>(user.Item(id))->GetSel(index) > 0;
}

// The filters, UnitInfo and UserList are globals that outlive a single test, so each test starts
// by putting them back to a known state.
class FilterDialogTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UnitInfo.Reset();
    UserList.Reset();
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    POCFilter.Reset(false);
    MBCFilter.Reset(false);
    // Slots 0 and 3 leave a gap on purpose of the row checks: Hawks is row 1 in a list but slot 3
    // in Patrol, so code that confuses row with slot fails.
    std::strcpy(UnitInfo.PatrolName[0], "Eagles");
    std::strcpy(UnitInfo.PatrolName[3], "Hawks");
  }
};

// ExpectDialog only hands over the script; it runs when Select(SELECT_FILTERED) opens the dialog
// further down. Everything the dialog should show must therefore be set before that call, and
// stored results can be checked only after it.
TEST_F(FilterDialogTest, ScoutDialogShowsTheOldCriteriaAndStoresTheNewOnes) {
  ScoutFilter.Reset(false);
  ScoutFilter.Patrol[3] = 1;
  ScoutFilter.Rank[6] = 1;
  std::strcpy(ScoutFilter.Remarks, "camp");
  // Group names are held in one string separated by tabs, so this counts as two groups. With
  // GROUPS_ALL the tooltip joins them with "and".
  std::strcpy(ScoutFilter.GroupNames, "Camp\tHike");
  ScoutFilter.GroupMode = GROUPS_ALL;
  ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout Filter Selection");
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 1);
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Eagles", "Hawks"}));
    EXPECT_TRUE(Selected(user, IDC_LIST, 1));
    EXPECT_EQ(user.Text(IDC_COUNT), "(1 selected)");
    // A failing ASSERT inside a script returns from the lambda alone: the remaining clicks are
    // skipped, but the test body carries on after Select.
    ASSERT_EQ(user.Items(IDC_RANKS).size(), 7u);
    EXPECT_EQ(user.Items(IDC_RANKS)[0], CString(AdvancementDefinitions().RankName[1]));
    EXPECT_EQ(user.Text(IDC_REMARKS), "camp");
    EXPECT_EQ(user.Text(IDC_FILTER_GROUPS), "Select Member Groups\n(2 selected)");
    EXPECT_EQ(user.ToolTip(IDC_FILTER_GROUPS), "Current Group Selection:  Camp  and  Hike");
    EXPECT_EQ(user.ToolTip(IDC_FILTER_RESET), "Reset filter to include all members");
    EXPECT_EQ(user.ToolTip(1014), "Toggle lower ranks");
    // Twice "All lower ranks" leaves them as they were; "All upper ranks" once selects three.
    user.Click(1014);
    // The four lower ranks join the one already selected through Rank[6], giving 5.
    EXPECT_EQ(user.Text(IDC_RANK_COUNT), "(5 selected)");
    user.Click(1014);
    EXPECT_EQ(user.Text(IDC_RANK_COUNT), "(1 selected)");
    user.Click(1015);
    // The count is 3 rather than 4 because Rank[6] is itself one of the three upper ranks.
    EXPECT_EQ(user.Text(IDC_RANK_COUNT), "(3 selected)");
    user.ToggleItem(IDC_LIST, 0);
    EXPECT_EQ(user.Text(IDC_COUNT), "(2 selected)");
    user.Click(1016);
    user.Type(IDC_REMARKS, "  hiking ");
    user.Click(IDOK);
  });
  // Select returns 1 when the dialog ends with OK while Activate is checked.
  EXPECT_EQ(ScoutFilter.Select(SELECT_FILTERED), 1);
  EXPECT_EQ(ScoutFilter.Patrol[0], 1);
  EXPECT_EQ(ScoutFilter.Patrol[3], 1);
  EXPECT_EQ(ScoutFilter.Rank[3], 0);
  // With flags of 0 or 1, a sum of 3 needs all three set. The top three of seven rows landing in
  // slots 4 to 6 puts row 0 at Rank[0], although that row shows RankName[1].
  EXPECT_EQ(ScoutFilter.Rank[4] + ScoutFilter.Rank[5] + ScoutFilter.Rank[6], 3);
  EXPECT_EQ(ScoutFilter.OAOnly, 1);
  // The scout dialog keeps the surrounding blanks, whereas the contact dialog trims its remarks.
  EXPECT_STREQ(ScoutFilter.Remarks, "  hiking ");
  // The groups belong to the member-groups dialog.
  EXPECT_STREQ(ScoutFilter.GroupNames, "Camp\tHike");
}

TEST_F(FilterDialogTest, CancelSwitchesTheFilterOffAndKeepsItsSettings) {
  ScoutFilter.Reset(true);
  ScoutFilter.Patrol[0] = 1;
  ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_LIST, 1);
    user.Click(IDCANCEL);
  });
  // Cancel gives 0 even though the filter was reset with true. The toggle of row 1 is dropped, so
  // Patrol[3] stays 0 while the earlier Patrol[0] survives.
  EXPECT_EQ(ScoutFilter.Select(SELECT_FILTERED), 0);
  EXPECT_EQ(ScoutFilter.Patrol[0], 1);
  EXPECT_EQ(ScoutFilter.Patrol[3], 0);
}

TEST_F(FilterDialogTest, UncheckingActivateResetsTheScoutAndAdultFilters) {
  ScoutFilter.Reset(true);
  ScoutFilter.Patrol[0] = 1;
  std::strcpy(ScoutFilter.GroupNames, "Camp");
  ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& user) {
    // Unchecking Activate empties the controls at once, before OK. The group selection is cleared
    // along with them, and OK then stores the empty state, including GroupNames.
    user.Click(IDC_ACTIVE);
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 0);
    EXPECT_EQ(user.Text(IDC_COUNT), "(0 selected)");
    EXPECT_EQ(user.Text(IDC_FILTER_GROUPS), "Select Member Groups");
    EXPECT_EQ(user.ToolTip(IDC_FILTER_GROUPS), "Current Group Selection:  None");
    user.Click(IDOK);
  });
  EXPECT_EQ(ScoutFilter.Select(SELECT_FILTERED), 0);
  EXPECT_EQ(ScoutFilter.Patrol[0], 0);
  EXPECT_STREQ(ScoutFilter.GroupNames, "");

  std::strcpy(AdultFilter.Employer, "Acme");
  ExpectDialog(CAdultFilterDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(1019), "Acme");
    user.Click(IDC_ACTIVE);
    EXPECT_EQ(user.Text(1019), "");
    // The reset button checks Activate again, so OK returns 1 with a filter that is on but has no
    // criteria.
    user.Click(IDC_FILTER_RESET);
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(AdultFilter.Select(SELECT_FILTERED), 1);
  EXPECT_STREQ(AdultFilter.Employer, "");
}

TEST_F(FilterDialogTest, AdultLeaderChoicesExcludeEachOther) {
  ExpectDialog(CAdultFilterDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Adult Filter Selection");
    EXPECT_EQ(user.ToolTip(1016), "Includes only adults who are currently assigned to a leadership position");
    const std::vector<CString> positions = user.Items(IDC_LIST);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions[0], "Executive Officer");
    // Each click on one box clears the other, so the last click decides: 1016, 1017, 1016 ends
    // with LeadersOnly set and NonLeadersOnly clear.
    user.Click(1016);
    user.Click(1017);
    EXPECT_EQ(user.Checked(1016), 0);
    user.Click(1016);
    EXPECT_EQ(user.Checked(1017), 0);
    user.ToggleItem(IDC_LIST, 9);  // Scoutmaster, position 10
    user.Type(1019, "Acme Corporation Incorporated Ltd");
    // The edit field stops at 29 characters, which here falls exactly after "Incorporated" (4 + 1
    // + 11 + 1 + 12) and drops " Ltd".
    EXPECT_EQ(user.Text(1019).GetLength(), 29);
    user.Click(IDOK);
  });
  AdultFilter.Select(SELECT_FILTERED);
  EXPECT_EQ(AdultFilter.LeadersOnly, 1);
  EXPECT_EQ(AdultFilter.NonLeadersOnly, 0);
  EXPECT_EQ(AdultFilter.Position[10], 1);
  EXPECT_STREQ(AdultFilter.Employer, "Acme Corporation Incorporated");
}

TEST_F(FilterDialogTest, ContactDialogStoresSkillsByTextAndKeepsActivateUntilOK) {
  std::strcpy(UserList.POCCategory[2], "Merit Badge");
  std::strcpy(UserList.POCSkill[0], "Canoeing");
  std::strcpy(UserList.POCSkill[1], "First Aid");
  POCFilter.Reset(true);
  std::strcpy(POCFilter.Skill[1], "First Aid");
  ExpectDialog(CPOCFilterDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "POC Filter Selection");
    // Skills are matched by their text, not by a list index. Combo 1020 feeds Skill[0] and 1021
    // feeds Skill[1]; the blank first row stands for no skill and is stored as an empty string.
    EXPECT_EQ(user.Selection(1021), "First Aid");
    EXPECT_EQ(user.Selection(1020), "");
    EXPECT_EQ(user.Items(1020)[0], "");
    EXPECT_EQ(user.Checked(1025), 1);
    user.Choose(1020, "Canoeing");
    user.Choose(1021, "");
    user.Click(1026);
    const std::vector<CString> categories = user.Items(IDC_LIST);
    // The row is looked up by text because it need not equal the category's slot, which is 2. A
    // missing entry yields categories.size(), which the next check catches before the toggle.
    const int merit = static_cast<int>(std::find(categories.begin(), categories.end(), "Merit Badge") - categories.begin());
    ASSERT_LT(merit, static_cast<int>(categories.size()));
    user.ToggleItem(IDC_LIST, merit);
    user.Type(IDC_REMARKS, "  scout shop  ");
    // Unlike in the scout and adult dialogs, unchecking Activate here leaves the choices in place.
    // OK still stores them, and Select returns 0 because the filter is off.
    user.Click(IDC_ACTIVE);
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 0);
    EXPECT_EQ(user.Text(IDC_COUNT), "(1 selected)");
    user.Click(IDOK);
  });
  EXPECT_EQ(POCFilter.Select(SELECT_FILTERED), 0);
  EXPECT_STREQ(POCFilter.Skill[0], "Canoeing");
  EXPECT_STREQ(POCFilter.Skill[1], "");
  EXPECT_EQ(POCFilter.MatchAny, 1);
  EXPECT_EQ(POCFilter.Category[2], 1);
  EXPECT_STREQ(POCFilter.Remarks, "scout shop");
}

TEST_F(FilterDialogTest, CounselorDialogChecksItsDatesAndKeepsOneIncludeSet) {
  MBCFilter.Reset(true);
  MBCFilter.Badge = 14;
  ExpectDialog(CMBCFilterDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "MBC Filter Selection");
    const std::vector<CString> badges = user.Items(1030);
    ASSERT_GT(badges.size(), 100u);
    EXPECT_EQ(badges[0], "");
    EXPECT_EQ(badges[1], " No Badges Taught");
    EXPECT_EQ(user.Selection(1030), CString(AdvancementDefinitions().BadgeName[14]));
    EXPECT_EQ(user.Checked(1034), 1);
    EXPECT_EQ(user.Checked(1035), 0);
    // At least one of the two include boxes stays checked. Unchecking 1034 turns 1035 on, and
    // unchecking 1035 turns 1034 back on, so the script ends with active counselors only.
    user.Click(1034);
    EXPECT_EQ(user.Checked(1035), 1);
    user.Click(1035);
    EXPECT_EQ(user.Checked(1034), 1);
    // This row is stored as Badge -1, which keeps it distinct from the 0 that a reset filter
    // holds.
    user.Choose(1030, " No Badges Taught");
    user.Type(1031, " 62701 ");
    user.Type(1032, "13/45/2020");
    // The answer has to be queued before OK is clicked, since that click raises the message box.
    // The dialog then stays open and the script can correct the date.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(1032, "1/2/2020");
    user.Type(1033, "12/31/2024");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(MBCFilter.Select(SELECT_FILTERED), 1);
  EXPECT_EQ(MBCFilter.Badge, -1);
  EXPECT_STREQ(MBCFilter.Zip, "62701");
  // Dates are typed month first and stored as year, month, day with leading zeros, so 1/2/2020
  // becomes 20200102.
  EXPECT_STREQ(MBCFilter.CertifiedFrom, "20200102");
  EXPECT_STREQ(MBCFilter.CertifiedTo, "20241231");
  EXPECT_EQ(MBCFilter.IncludeActive, 1);
  EXPECT_EQ(MBCFilter.IncludeInactive, 0);
  bool invalid = false;
  for (const auto& box : RecordedMessageBoxes()) invalid = invalid || box.text == "Invalid date.";
  EXPECT_TRUE(invalid);
}

TEST_F(FilterDialogTest, AnInvalidCertificationDateChangesNothing) {
  MBCFilter.Reset(false);
  ExpectDialog(CMBCFilterDlg::IDD, [](CHeadlessUser& user) {
    user.Choose(1030, " No Badges Taught");
    user.Type(1033, "99/99/99");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(MBCFilter.Select(SELECT_FILTERED), 0);
  // The badge choice was valid, yet it is not stored either: Badge stays 0 instead of becoming -1.
  EXPECT_EQ(MBCFilter.Badge, 0);
  EXPECT_STREQ(MBCFilter.CertifiedTo, "");
}

TEST_F(FilterDialogTest, DeactivatingTheCounselorFilterAsksFirst) {
  MBCFilter.Reset(true);
  // Differs from the default include set, so the later check that 1035 is clear shows that
  // deactivating restored the defaults.
  MBCFilter.IncludeInactive = 1;
  std::strcpy(MBCFilter.Zip, "627");
  ExpectDialog(CMBCFilterDlg::IDD, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDNO);
    user.Click(IDC_ACTIVE);
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 1);
    EXPECT_EQ(user.Text(1031), "627");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_ACTIVE);
    EXPECT_EQ(user.Checked(IDC_ACTIVE), 0);
    EXPECT_EQ(user.Text(1031), "");
    EXPECT_EQ(user.Checked(1034), 1);
    EXPECT_EQ(user.Checked(1035), 0);
    user.Click(IDOK);
  });
  EXPECT_EQ(MBCFilter.Select(SELECT_FILTERED), 0);
  EXPECT_STREQ(MBCFilter.Zip, "");
  // One box for each click on Activate; pressing OK with the filter off adds none.
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Deactivate Filter");
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "Deactivating the filter will reset the filter to the default settings.\n\nDo you wish to continue?");
}

// A combo box on a small dialog of the test's own.
class ComboHost : public CDialog {
 public:
  ComboHost() : CDialog(9701) {}
};

// Returns the text and item data of each row, in display order, after running fill on a real combo
// box. The script captures locals by reference, which holds because DoModal runs it before this
// function returns.
std::vector<std::pair<CString, int>> Choices(void (*fill)(CComboBox*, bool), bool withFiltered) {
  // A static initializer runs once, so repeated calls do not register template 9701 again. It must
  // come before DoModal, which needs the template.
  static bool registered = RegisterDialogTemplates(
      "DIALOG 9701 \"Host\"\nSIZE 100 40\nCOMBOBOX 100 \"\" 5 5 90 12 CBS_DROPDOWNLIST\nEND\n", "combo host");
  (void)registered;
  std::vector<std::pair<CString, int>> out;
  ExpectDialog(9701, [&](CHeadlessUser& user) {
    CComboBox* combo = static_cast<CComboBox*>(user.Item(100));
    fill(combo, withFiltered);
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      // Item data is unsigned in the control; the cast to int brings back negative codes such as
      // -1 and -100.
      out.emplace_back(text, static_cast<int>(combo->GetItemData(i)));
    }
    user.Escape();
  });
  ComboHost host;
  host.DoModal();
  return out;
}

TEST_F(FilterDialogTest, SelectionCombosOfferTheKindsChoices) {
  using C = std::vector<std::pair<CString, int>>;
  // Empty patrol slots are left out, and the item data is the slot rather than the row, so Hawks
  // carries 3.
  EXPECT_EQ(Choices(FillScoutFilterCombo, false), (C{{" All Scouts", -1}, {"Eagles", 0}, {"Hawks", 3}}));
  // Stays set for the rest of the test: it adds the Troop, Team and Crew rows to the scout and
  // adult combos, while the counselor combo below is unaffected.
  UnitInfo.LDSUnit = 1;
  EXPECT_EQ(Choices(FillScoutFilterCombo, true),
            (C{{" All Scouts", -1}, {"Troop", 100}, {"Team", 101}, {"Crew", 103}, {"Eagles", 0}, {"Hawks", 3},
               {"Filtered Selection", -100}}));
  EXPECT_EQ(Choices(FillAdultFilterCombo, true),
            (C{{" All Adults", -1}, {"Adult Leaders", 0}, {"Non-Leaders", 1}, {"Troop", 100}, {"Team", 101},
               {"Crew", 103}, {"Filtered Selection", -100}}));
  // Clears every category first, so the expected list holds just the three set here. They appear
  // in order of text, each still carrying its own slot number.
  for (auto& category : UserList.POCCategory) category[0] = 0;
  std::strcpy(UserList.POCCategory[4], "merit badge");
  std::strcpy(UserList.POCCategory[1], "Camp");
  std::strcpy(UserList.POCCategory[9], "Donors");
  EXPECT_EQ(Choices(FillPocFilterCombo, false),
            (C{{" All Points of Contact", -1}, {"Camp", 1}, {"Donors", 9}, {"merit badge", 4}}));
  EXPECT_EQ(Choices(FillMbcFilterCombo, true),
            (C{{" All Counselors", -1}, {"Active Counselors", 0}, {"Inactive Counselors", 1},
               {"Filtered Selection", -100}}));
}

}  // namespace
