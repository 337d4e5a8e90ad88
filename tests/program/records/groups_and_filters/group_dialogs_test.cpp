// "Select Member Groups" and "Group Members", driven headlessly over group
// files in a temporary custom folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/location_dialog.h"
#include "platform/headless.h"
#include "program/records/dialogs/group_members_dlg.h"
#include "program/records/dialogs/scout_filter_dlg.h"
#include "program/records/dialogs/select_member_groups_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Select Member Groups.
constexpr int IDC_NOTE = 1101, IDC_GROUPS = 1102, IDC_ANY = 1103, IDC_ALL = 1104, IDC_QUALIFYING = 1106;
// The numbers must match those of the dialogs' own controls, since the headless user finds a
// control by its number alone.
constexpr int IDC_GROUP_MEMBERS = 1107, IDC_RESET = 1108;
// Group Members.
constexpr int IDC_DISPLAY = 1201, IDC_MEMBERS = 1202, IDC_GROUP = 1203, IDC_DESCRIPTION = 1204;
constexpr int IDC_GROUP_LIST = 1205, IDC_ADD = 1206, IDC_REMOVE = 1207, IDC_SAVE = 1208, IDC_DELETE = 1209;
constexpr int IDC_IMPORT = 1210;
// Get Text.
constexpr int IDC_TEXT = 16068;

using Items = std::vector<CString>;

// Each test starts from the same members and two saved groups. Scouts Adams, Baker, Clark and Dunn
// hold records 0 to 3, and the adult, counselor and contact each hold record 0 of their own index.
// A test queues a script per dialog with ExpectDialog and then calls DoModal; the script has to be
// queued first, because DoModal returns only once the dialog has closed.
class GroupDialogTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UnitInfo.Reset();
    for (auto* index : {&ScoutIndex}) index->Reset();
    AdultIndex.Reset();
    MBCIndex.Reset();
    POCIndex.Reset();
    // Added to an empty index, the four take records 0 to 3 in this order. The numbers in the
    // groups below and the rows the tests toggle depend on it.
    for (const char* last : {"Adams", "Baker", "Clark", "Dunn"}) ScoutIndex.Add(last, "Sam", "", "", false, -1);
    AdultIndex.Add("Evans", "Pat", "", "", false, -1);
    MBCIndex.Add("Ford", "Kim", false, -1);
    MBCIndex.Active[0] = 1;
    POCIndex.Add("Gray", "Lee", "", "", 0, false, -1);
    // The filters are global objects, so a group selection left by one test would otherwise reach
    // the next.
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    MBCFilter.Reset(false);
    POCFilter.Reset(false);
    custom = CustomFolder();
    // The numbers are byte offsets into MEMBER_GROUP, where the flags of the four kinds follow one
    // another: scouts from 0, adults from 250, counselors from 750, contacts from 1250. Camp thus
    // holds Adams, Clark, Evans and Ford; Hike holds Clark, Dunn and Gray.
    WriteGroup("Camp", "Summer camp", {0, 2, 250, 750});
    WriteGroup("Hike", "", {2, 3, 1250});
  }
  // Sets member flags by their offset from the start of the record, so one list can mark members
  // of every kind. Offsets must stay within the flags, and the description must fit its field with
  // the terminating zero, as strcpy checks no length.
  void WriteGroup(const char* name, const char* description, std::initializer_list<int> set) {
    MEMBER_GROUP group{};
    for (int at : set) reinterpret_cast<unsigned char*>(&group)[at] = 1;
    std::strcpy(group.Description, description);
    ASSERT_TRUE(WriteMemberGroup(name, group));
  }

  CString custom;
};

TEST_F(GroupDialogTest, SelectingGroupsShowsWhoQualifiesAndStoresOnOK) {
  // The names and the flags are separate state: GroupNames is what the dialog ticks its rows from,
  // and LoadGroup fills the Member flags from the group file.
  std::strcpy(ScoutFilter.GroupNames, "Hike");
  ScoutFilter.LoadGroup("Hike", GROUPS_ANY);
  // The filter's other criteria hold too: Second Class scouts only.
  ScoutFilter.Rank[2] = 1;
  // Order counts from 1, so entries 1, 3 and 4 are Adams, Clark and Dunn. Index rank 3 passes
  // through the filter's entry 2; Adams, at rank 1, does not.
  ScoutIndex.Rank[ScoutIndex.Order[1]] = 1;
  ScoutIndex.Rank[ScoutIndex.Order[3]] = ScoutIndex.Rank[ScoutIndex.Order[4]] = 3;
  ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Select Member Groups for scouts");
    EXPECT_FALSE(user.Text(IDC_NOTE).IsEmpty());
    EXPECT_EQ(user.Items(IDC_GROUPS), (Items{"Camp\tSummer camp", "Hike\t"}));
    EXPECT_EQ(user.Items(IDC_QUALIFYING), (Items{"Scout", "   Clark,   Sam", "   Dunn,   Sam"}));
    user.ToggleItem(IDC_GROUPS, 0);
    // Camp or Hike gives Adams, Clark and Dunn, but the rank criterion holds Adams back: one
    // heading and two names make 3.
    EXPECT_EQ(user.Items(IDC_QUALIFYING).size(), 3u);
    user.Click(IDC_ALL);
    // Camp is {0, 2} and Hike {2, 3} among the scouts, so record 2, Clark, is the one in both.
    EXPECT_EQ(user.Items(IDC_QUALIFYING), (Items{"Scout", "   Clark,   Sam"}));
    user.Click(IDOK);
  });
  CSelectMemberGroupsDlg(MEMBER_SCOUT, nullptr).DoModal();
  EXPECT_STREQ(ScoutFilter.GroupNames, "Camp\tHike");
  EXPECT_EQ(ScoutFilter.GroupMode, GROUPS_ALL);
  // The stored flags are the combined result, not those of a single group: Dunn's flag, set by
  // Hike at the start, is cleared because Camp lacks him.
  EXPECT_EQ(ScoutFilter.Member[2], 1);
  EXPECT_EQ(ScoutFilter.Member[3], 0);
  EXPECT_EQ(ScoutFilter.Rank[2], 1);
  // Choosing groups for one kind of member stores them without switching the filter on, unlike the
  // email and attendance selections.
  EXPECT_EQ(ScoutFilter.Active, 0);
}

TEST_F(GroupDialogTest, CancelLeavesTheFilterAsItWas) {
  std::strcpy(ScoutFilter.GroupNames, "Hike");
  ScoutFilter.LoadGroup("Hike", GROUPS_ANY);
  ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_GROUPS, 0);
    // Reset drops both ticks, so the list below has the heading and all four scouts, 5 rows.
    user.Click(IDC_RESET);
    EXPECT_EQ(user.Checked(IDC_ANY), 1);
    // Without groups every scout qualifies.
    EXPECT_EQ(user.Items(IDC_QUALIFYING).size(), 5u);
    user.Click(IDCANCEL);
  });
  CSelectMemberGroupsDlg(MEMBER_SCOUT, nullptr).DoModal();
  EXPECT_STREQ(ScoutFilter.GroupNames, "Hike");
  // Record 3 belongs to Hike alone and record 0 to Camp alone, so this pair would show either a
  // lost Hike or a leaked Camp.
  EXPECT_EQ(ScoutFilter.Member[3], 1);
  EXPECT_EQ(ScoutFilter.Member[0], 0);
}

TEST_F(GroupDialogTest, EmailGroupsGoIntoEveryFilterAndSwitchThemOn) {
  ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Select Member Groups to email");
    user.ToggleItem(IDC_GROUPS, 0);
    // Every kind gets its heading even when nobody under it qualifies, as for the contacts here:
    // Camp has no flag from 1250 on.
    EXPECT_EQ(user.Items(IDC_QUALIFYING), (Items{"Scout", "   Adams,   Sam", "   Clark,   Sam", "Adult",
                                                 "   Evans,   Pat", "MBC", "   Ford,   Kim", "POC"}));
    user.Click(IDOK);
  });
  CSelectMemberGroupsDlg(GROUPS_FOR_EMAIL, nullptr).DoModal();
  for (const char* names : {ScoutFilter.GroupNames, AdultFilter.GroupNames, MBCFilter.GroupNames,
                            POCFilter.GroupNames})
    EXPECT_STREQ(names, "Camp");
  EXPECT_EQ(ScoutFilter.Active + AdultFilter.Active + MBCFilter.Active + POCFilter.Active, 4);
  // Ford passes through Camp's flag at 750. Gray fails although the contact filter holds the same
  // group name, since his flag at 1250 is set in Hike.
  EXPECT_TRUE(MBCFilter.Passes(0, false));
  EXPECT_FALSE(POCFilter.Passes(0, false));

  // The contact filter keeps its email selection from here on, which is why the checks after the
  // second dialog leave it out.
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Select Member Groups for crediting attendance");
    user.ToggleItem(IDC_GROUPS, 1);
    user.Click(IDOK);
  });
  // Cleared before the dialog opens, so that the empty name list checked at the end proves the
  // attendance selection left the counselor filter alone.
  MBCFilter.Reset(false);
  CSelectMemberGroupsDlg(GROUPS_FOR_ATTENDANCE, nullptr).DoModal();
  EXPECT_EQ(ScoutFilter.Active + AdultFilter.Active, 2);
  EXPECT_STREQ(AdultFilter.GroupNames, "Hike");
  EXPECT_STREQ(MBCFilter.GroupNames, "");
}

TEST_F(GroupDialogTest, AGroupIsMadeSavedUnderItsCleanedNameAndDeleted) {
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_DISPLAY), (Items{"Scouts", "Scouts w/ Filter", "Adults", "Adults w/ Filter", "MBCs",
                                              "MBCs w/ Filter", "POCs", "POCs w/ Filter"}));
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 4u);
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Hike"}));
    EXPECT_EQ(user.Selection(IDC_GROUP), " New Group");
    EXPECT_FALSE(user.IsEnabled(IDC_DELETE));
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    // The member list has no heading rows, so row and record agree here: 1 is Baker and 3 is Dunn.
    user.ToggleItem(IDC_MEMBERS, 1);
    user.ToggleItem(IDC_MEMBERS, 3);
    user.Click(IDC_ADD);
    user.Choose(IDC_DISPLAY, "Adults");
    EXPECT_EQ(user.Items(IDC_MEMBERS), (Items{"Evans,   Pat"}));
    user.ToggleItem(IDC_MEMBERS, 0);
    user.Click(IDC_ADD);
    // Members added under one display stay in the group when the display changes, and the list
    // arranges them by kind under headings.
    EXPECT_EQ(user.Items(IDC_GROUP_LIST),
              (Items{"Scouts", "   Baker,   Sam", "   Dunn,   Sam", "Adults", "   Evans,   Pat"}));
    // A heading among the selection is passed over.
    user.ToggleItem(IDC_GROUP_LIST, 0);
    // Row 0 is the Scouts heading and row 2 is Dunn, so Dunn alone leaves the group.
    user.ToggleItem(IDC_GROUP_LIST, 2);
    user.Click(IDC_REMOVE);
    EXPECT_EQ(user.Items(IDC_GROUP_LIST), (Items{"Scouts", "   Baker,   Sam", "Adults", "   Evans,   Pat"}));
    user.Type(IDC_DESCRIPTION, "Summer 2008");
    // Save opens Get Text, answered by the script queued further down with "Camp.2008". The name
    // is cleaned to "Camp", so the list of groups does not grow and the existing entry becomes the
    // selection.
    user.Click(IDC_SAVE);
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Hike"}));
    EXPECT_EQ(user.Selection(IDC_GROUP), "Camp");
    EXPECT_TRUE(user.IsEnabled(IDC_DELETE));
    // The answer has to be queued before the click, because the box is raised and answered inside
    // it.
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Selection(IDC_GROUP), " New Group");
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Hike"}));
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Member Group");
    user.Type(IDC_TEXT, "Camp.2008");
    user.Click(IDOK);
  });
  // Saved over the old Camp group, then deleted: its file is gone.
  CGroupMembersDlg(nullptr).DoModal();
  EXPECT_FALSE(FileExists(MemberGroupPath("Camp")));
  // The delete question being the last box also shows that the Cancel after it did not ask about
  // unsaved changes.
  EXPECT_EQ(RecordedMessageBoxes().back().text, "Delete Camp?");
  EXPECT_EQ(RecordedMessageBoxes().back().caption, "Member Group");
}

// A group's name is text; its file is named in the file system's UTF-8, and
// a name that would lose characters on the way is asked about first.
TEST_F(GroupDialogTest, AGroupNameBeyondAsciiNamesItsFileInUtf8AndALossyNameIsAskedFirst) {
  const std::string camp = ReadBytes(MemberGroupPath("Camp").GetString());
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_SAVE);
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Hike", "M\xFCller\x96Zo\xEB"}));
    user.Choose(IDC_GROUP, " New Group");
    // "中文 Camp" as Windows-1252 holds it.
    user.AnswerNextBox(IDNO);
    user.Click(IDC_SAVE);
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "M\xFCller\x96Zo\xEB");
    user.Click(IDOK);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "?? Camp");
    user.Click(IDOK);
  });
  CGroupMembersDlg(nullptr).DoModal();
  // The dialog holds one byte for each of these characters, the file name two or three: FC becomes
  // C3 BC, the dash 96 becomes E2 80 93, and EB becomes C3 AB.
  EXPECT_TRUE(FileExists(JoinPath(custom, "M\xC3\xBCller\xE2\x80\x93Zo\xC3\xAB.mbr")));
  EXPECT_EQ(RecordedMessageBoxes().back().text,
            "The name \"?? Camp\" holds characters that a file name cannot hold (\\ / : * ? \" < > |, and characters "
            "shown as \"?\", which Windows-1252 lacks). It would be saved as \"Camp\".\n\nSave it under that name?");
  EXPECT_EQ(ReadBytes(MemberGroupPath("Camp").GetString()), camp);
}

// A name made only of characters Windows-1252 lacks ("中文😀", shown "???")
// leaves no file name: the user is told so, and nothing is saved.
TEST_F(GroupDialogTest, ANameThatLeavesNoFileNameIsToldAndNothingIsSaved) {
  const std::string camp = ReadBytes(MemberGroupPath("Camp").GetString());
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    user.Choose(IDC_GROUP, " New Group");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_SAVE);
    // A failed save leaves the dialog open, so the user can try another name.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "???");
    user.Click(IDOK);
  });
  CGroupMembersDlg(nullptr).DoModal();
  // Calling back() on an empty list is undefined, so the test must stop here if no box was shown.
  ASSERT_FALSE(RecordedMessageBoxes().empty());
  EXPECT_EQ(RecordedMessageBoxes().back().text,
            "The name \"???\" holds only characters that a file name cannot hold (\\ / : * ? \" < > |, and characters "
            "shown as \"?\", which Windows-1252 lacks), so nothing was saved.\n\nPlease choose a name with other "
            "characters.");
  EXPECT_EQ(RecordedMessageBoxes().back().caption, "Member Group");
  EXPECT_EQ(ReadBytes(MemberGroupPath("Camp").GetString()), camp);
  // Some file systems accept "?" in a name, so the folder itself is searched for a file saved
  // under the raw text.
  for (const auto& entry : std::filesystem::directory_iterator(custom.GetString()))
    EXPECT_EQ(entry.path().filename().string().find('?'), std::string::npos) << entry.path();
}

TEST_F(GroupDialogTest, SavedGroupHoldsTheMembersAndTheDescription) {
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    user.ToggleItem(IDC_MEMBERS, 0);
    user.Click(IDC_ADD);
    user.Type(IDC_DESCRIPTION, "Patrol leaders");
    user.Click(IDC_SAVE);
    // A name that cleans to nothing cannot be saved.
    user.ToggleItem(IDC_MEMBERS, 1);
    user.Click(IDC_ADD);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_SAVE);
    EXPECT_FALSE(user.Ended());
    // Answering No closes the dialog without saving, so the PLC file still holds Adams without
    // Baker.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "PLC");
    user.Click(IDOK);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    // As "Camp.2008" was cut to "Camp" at its dot, this name is cut to nothing.
    user.Type(IDC_TEXT, ".hidden");
    user.Click(IDOK);
  });
  CGroupMembersDlg(nullptr).DoModal();
  MEMBER_GROUP group;
  ASSERT_TRUE(ReadMemberGroup("PLC", group));
  EXPECT_EQ(group.Scout[0], 1);
  EXPECT_EQ(group.Scout[1], 0);
  EXPECT_STREQ(group.Description, "Patrol leaders");
  // The index size() - 2 below is unsigned and would wrap round to a huge value with fewer than
  // two boxes.
  ASSERT_GE(RecordedMessageBoxes().size(), 2u);
  const auto& boxes = RecordedMessageBoxes();
  EXPECT_EQ(boxes[boxes.size() - 2].text, "Unable to create file. File name may be invalid.");
  EXPECT_EQ(boxes.back().text, "Save changes?");
  EXPECT_EQ(boxes.back().caption, "Data Changed");
}

// A group is one record read by its size: a file far larger than memory
// (sparse) gives its first record and nothing more is read.
TEST_F(GroupDialogTest, AGroupFileFarLargerThanMemoryIsReadAsItsOneRecord) {
  MEMBER_GROUP written{};
  written.Scout[3] = 1;
  std::strcpy(written.Description, "Campers");
  CreateFolder(CustomFolder());
  const CString path = MemberGroupPath("Huge");
  // The file opens with the record's bytes, and the rest of its tebibyte is a hole that takes up
  // no disk space. A reader that went by the file's size would fail here.
  ASSERT_TRUE(MakeSparseFile(path, kTebibyte, std::string(reinterpret_cast<const char*>(&written), sizeof written)));
  MEMBER_GROUP group;
  ASSERT_TRUE(ReadMemberGroup("Huge", group));
  EXPECT_EQ(std::memcmp(&group, &written, sizeof group), 0);
  std::remove(path);
}

TEST_F(GroupDialogTest, AFilteredDisplayFallsBackWhenItsDialogIsCancelled) {
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    // Choosing a filtered display opens the scout filter dialog. The first script cancels it, so
    // the selection returns to plain "Scouts" with all four listed; the second accepts a filter.
    user.Choose(IDC_DISPLAY, "Scouts w/ Filter");
    EXPECT_EQ(user.Selection(IDC_DISPLAY), "Scouts");
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 4u);
    user.Choose(IDC_DISPLAY, "Scouts w/ Filter");
    EXPECT_EQ(user.Items(IDC_MEMBERS), (Items{"Adams,   Sam"}));
    // The display filter narrows the member list but not the group's own: Clark and Dunn are shown
    // although the filter passes Adams alone.
    user.Choose(IDC_GROUP, "Hike");
    EXPECT_EQ(user.Items(IDC_GROUP_LIST), (Items{"Scouts", "   Clark,   Sam", "   Dunn,   Sam", "POCs",
                                                 "   Gray,   Lee"}));
    user.Click(IDCANCEL);
  });
  ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& user) {
    user.Type(1004, "first");
    user.Click(IDOK);
  });
  ScoutData.Create();
  // The filter searches the remarks in the scout records, so these must be written before the
  // dialog opens. Record 0, Adams, is the one whose remarks contain "first".
  for (int slot = 3; slot >= 0; --slot) {
    ScoutData.Reset();
    std::strcpy(ScoutData.Remarks, slot == 0 ? "The first to join" : "Joined later");
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  CGroupMembersDlg(nullptr).DoModal();
}

TEST_F(GroupDialogTest, GroupsOfTheEarlierEditionAreImported) {
  CString old = MakeTempFolder("groups-qv2005");
  // The import is given the program folder and finds the groups in this subfolder of it.
  ASSERT_TRUE(MakeDirectory(JoinPath(old, "User Defined")));
  ASSERT_TRUE(WriteBytes(JoinPath(JoinPath(old, "User Defined"), "Old.mbr"), std::string(3800, '\0')));
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_IMPORT);
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Hike", "Old"}));
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetPath::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Quorvane 2005 Program Location");
    EXPECT_EQ(user.Text(CGetPath::IDC_PROMPT), "Please select the location of your QV2005 installation");
    EXPECT_EQ(user.Text(CGetPath::IDC_PATH), "C:\\Program Files\\Quorvane 2005");
    user.Type(CGetPath::IDC_PATH, old);
    user.Click(IDOK);
  });
  CGroupMembersDlg(nullptr).DoModal();
}

TEST_F(GroupDialogTest, TheGroupMembersDialogIsReachedFromTheSelection) {
  ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_GROUPS, 1);
    // The whole visit to Group Members, with its Get Text, runs inside this click. On return the
    // list is read again, and the new "Cooks" moves Hike from row 1 to row 2.
    user.Click(IDC_GROUP_MEMBERS);
    EXPECT_EQ(user.Items(IDC_GROUPS).size(), 3u);
    EXPECT_EQ(user.Items(IDC_GROUPS)[2], "Hike\t");
    // GetSel gives a negative value for a row that does not exist, so a plain test for non-zero
    // would pass wrongly.
    EXPECT_TRUE(static_cast<CListBox*>(user.Item(IDC_GROUPS))->GetSel(2) > 0);
    user.Click(IDOK);
  });
  ExpectDialog(CGroupMembersDlg::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_MEMBERS, 0);
    user.Click(IDC_ADD);
    user.Click(IDC_SAVE);
    user.Click(IDCANCEL);
  });
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "Cooks");
    user.Click(IDOK);
  });
  CSelectMemberGroupsDlg(MEMBER_ADULT, nullptr).DoModal();
  // The tick follows the group's name and not its row: Cooks now stands in row 1, where Hike was
  // ticked, and is not stored.
  EXPECT_STREQ(AdultFilter.GroupNames, "Hike");
  EXPECT_TRUE(FileExists(MemberGroupPath("Cooks")));
}

TEST(GetTextTest, AnswersWithTheEnteredTextAndRefusesBlanks) {
  CString name = "Old";
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Member Group");
    EXPECT_EQ(user.Text(16065), "Enter Group Name");
    EXPECT_EQ(user.Text(IDC_TEXT), "Old");
    // Blanks alone count as no entry: the box is shown, the dialog stays open and the focus goes
    // back to the text.
    user.Type(IDC_TEXT, "   ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_TEXT));
    // The limit of 10 given to GetText applies while typing, and "A name far" is exactly ten
    // characters.
    user.Type(IDC_TEXT, "A name far longer than ten");
    EXPECT_EQ(user.Text(IDC_TEXT), "A name far");
    user.Click(IDOK);
  });
  EXPECT_TRUE(GetText(name, 10, "Member Group", "Enter Group Name", false));
  EXPECT_EQ(name, "A name far");
  EXPECT_EQ(RecordedMessageBoxes().at(0).text, "Field required");

  // Ten characters and the terminating zero, to match the limit of 10 passed below.
  char buffer[11] = "Kept";
  ExpectDialog(CGetText::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TEXT, "Changed");
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(GetText(buffer, 10, "Caption", "Prompt", true));
  EXPECT_STREQ(buffer, "Kept");
}

}  // namespace

namespace {

// Groups saved by earlier versions under names in Windows-1252 bytes: each
// opens with its own members, saves into its own file, selects its members
// for a report and is deleted.
TEST_F(GroupDialogTest, GroupsNamedInWindows1252BytesOpenSaveSelectAndDelete) {
  MEMBER_GROUP paques{}, creche{};
  paques.Scout[0] = 1;
  std::strcpy(paques.Description, "Easter");
  creche.Scout[3] = 1;
  std::strcpy(creche.Description, "Nursery");
  // The length is passed explicitly because the record is full of zero bytes, at which a plain C
  // string would end.
  const auto bytes = [](const MEMBER_GROUP& group) {
    return std::string(reinterpret_cast<const char*>(&group), sizeof group);
  };
  // Written directly rather than through WriteMemberGroup, which would name the file in UTF-8
  // instead of with the single byte E2.
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "P\xE2ques.mbr"), bytes(paques)));
  // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
  // "che" is one. "P\xE2ques" needs no split, as "q" is not a hex digit.
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "Cr\xE8" "che.mbr"), bytes(creche)));
  ExpectDialog(CGroupMembersDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Cr\xE8" "che", "Hike", "P\xE2ques"}));
    user.Choose(IDC_GROUP, "Cr\xE8" "che");
    EXPECT_EQ(user.Text(IDC_DESCRIPTION), "Nursery");
    EXPECT_EQ(user.Items(IDC_GROUP_LIST), (Items{"Scouts", "   Dunn,   Sam"}));
    user.Choose(IDC_GROUP, "P\xE2ques");
    EXPECT_EQ(user.Text(IDC_DESCRIPTION), "Easter");
    EXPECT_EQ(user.Items(IDC_GROUP_LIST), (Items{"Scouts", "   Adams,   Sam"}));
    user.ToggleItem(IDC_MEMBERS, 1);
    user.Click(IDC_ADD);
    // Queued from within the running script, just before the click that opens it. The current
    // group's name is offered, and accepting it saves into the same group.
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& name) {
      EXPECT_EQ(name.Text(IDC_TEXT), "P\xE2ques");
      name.Click(IDOK);
    });
    user.Click(IDC_SAVE);
    EXPECT_EQ(user.Selection(IDC_GROUP), "P\xE2ques");
    user.Choose(IDC_GROUP, "Cr\xE8" "che");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Items(IDC_GROUP), (Items{" New Group", "Camp", "Hike", "P\xE2ques"}));
    user.Click(IDCANCEL);
  });
  CGroupMembersDlg(nullptr).DoModal();
  EXPECT_FALSE(FileExists(JoinPath(custom, "Cr\xE8" "che.mbr")));
  // C3 A2 is the UTF-8 form of the same letter: the save must go back to the file that was opened
  // and not leave a second one beside it.
  EXPECT_FALSE(FileExists(JoinPath(custom, "P\xC3\xA2ques.mbr")));
  MEMBER_GROUP saved{};
  ASSERT_EQ(ReadBytes(JoinPath(custom, "P\xE2ques.mbr")).size(), sizeof saved);
  ASSERT_TRUE(ReadMemberGroup("P\xE2ques", saved));
  EXPECT_EQ(saved.Scout[0], 1);
  EXPECT_EQ(saved.Scout[1], 1);
  EXPECT_STREQ(saved.Description, "Easter");
  // A report's selection by the group.
  unsigned char flags[GROUP_FLAGS];
  // The flags come from the saved file: Adams from the start and Baker as added in the dialog,
  // while Clark was in neither.
  CombineMemberGroups("P\xE2ques", GROUPS_ANY, MEMBER_SCOUT, flags);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(flags[2], 0);
}

}  // namespace
