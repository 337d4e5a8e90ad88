// Member group files: the 3,800-byte layout, combining groups, removing a
// member from every group and recipient group, and the LDS unit groups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/foundation/data_file.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "program/records/dialogs/select_unit_dlg.h"
#include "program/records/dialogs/select_units_dlg.h"
#include "program/records/member_groups.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Puts group files straight into the custom folder as raw bytes and reads them back the same way,
// so the layout is checked apart from the functions that read and write groups.
class MemberGroupTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    custom = CustomFolder();
    UnitInfo.Reset();
    Preferences.Reset();
  }
  // A group file with the given bytes set to 1.
  void WriteGroup(const char* name, std::initializer_list<int> set, size_t size = 3800) {
    // A size below 3800 makes a file that is too short to be a group. `at` throws if a position
    // lies beyond the chosen size.
    std::string bytes(size, '\0');
    for (int at : set) bytes.at(static_cast<size_t>(at)) = 1;
    ASSERT_TRUE(WriteBytes(JoinPath(custom, name), bytes));
  }
  // A missing file comes back as an empty string, on which several tests rely to show that no
  // group was made.
  std::string Group(const char* name) { return ReadBytes(JoinPath(custom, name)); }
  std::string Selected(const char* names, int mode, int kind) {
    // Left unset, so CombineMemberGroups has to fill all GROUP_FLAGS entries, also when no group
    // can be read.
    unsigned char flags[GROUP_FLAGS];
    CombineMemberGroups(names, mode, kind, flags);
    std::string out;
    for (int n = 0; n < GROUP_FLAGS; ++n)
      if (flags[n]) out += std::to_string(n) + " ";
    return out;
  }

  CString custom;
};

// A group holds one byte per member, with scouts from byte 0, adults from 250, counselors from 750
// and contacts from 1250. Byte 257 is therefore adult 7, and each kind must come back with its own
// slot numbers, not the file's positions.
TEST_F(MemberGroupTest, CombinesGroupsOfOneKindByAnyOrAll) {
  WriteGroup("Camp.mbr", {3, 5, 250 + 7, 750 + 9, 1250 + 11});
  WriteGroup("Hike.mbr", {5, 6, 250 + 8, 1250 + 11});
  // The whole scout part is present in these 3000 bytes, yet the file must not count. If it did,
  // "all" of Camp and Short would leave 5 instead of 3 and 5.
  WriteGroup("Short.mbr", {5, 6}, 3000);

  struct Case {
    const char* names;
    int mode;
    int kind;
    const char* selected;
  } cases[] = {
      {"Camp", GROUPS_ANY, MEMBER_SCOUT, "3 5 "},
      {"Camp\tHike", GROUPS_ANY, MEMBER_SCOUT, "3 5 6 "},
      {"Camp\tHike", GROUPS_ALL, MEMBER_SCOUT, "5 "},
      {"Camp\tHike", GROUPS_ANY, MEMBER_ADULT, "7 8 "},
      {"Camp\tHike", GROUPS_ALL, MEMBER_ADULT, ""},
      {"Camp\tHike", GROUPS_ANY, MEMBER_MBC, "9 "},
      {"Camp\tHike", GROUPS_ALL, MEMBER_POC, "11 "},
      // A group that cannot be read in full adds nothing.
      {"Camp\tMissing", GROUPS_ALL, MEMBER_SCOUT, "3 5 "},
      {"Camp\tShort", GROUPS_ALL, MEMBER_SCOUT, "3 5 "},
      // The first listed group starts the set even when it is missing.
      {"Missing\tCamp\tHike", GROUPS_ALL, MEMBER_SCOUT, ""},
      {"Missing\tCamp", GROUPS_ANY, MEMBER_SCOUT, "3 5 "},
      {"", GROUPS_ANY, MEMBER_SCOUT, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Selected(c.names, c.mode, c.kind), c.selected) << c.names << " mode " << c.mode << " kind " << c.kind;
}

TEST_F(MemberGroupTest, RemovingAMemberClearsItsBytesInEveryGroupFile) {
  // Positions to be cleared when the member goes. Recipient groups are laid out differently:
  // adults from 0, scouts from 500, counselors from 1500, contacts from 2000. A relative has three
  // bytes from 750 on, so number 3 gives 750 + 3 * 3 = 759 up to 761, and has no byte in a member
  // group.
  struct Case {
    int kind;
    int slot;
    std::initializer_list<int> groupBytes;
    std::initializer_list<int> recipientBytes;
  } cases[] = {
      {MEMBER_SCOUT, 4, {4}, {504}},
      {MEMBER_ADULT, 4, {254}, {4}},
      {MEMBER_MBC, 7, {757}, {1507}},
      {MEMBER_POC, 7, {1257}, {2007}},
      {MEMBER_RELATIVE, 3, {}, {759, 760, 761}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Files full of ones show a byte cleared by mistake. They are written anew for each case,
    // because the case before has put zeros in them.
    std::string all(3800, 1), allRecipients(4500, 1);
    ASSERT_TRUE(WriteBytes(JoinPath(custom, "A.mbr"), all));
    ASSERT_TRUE(WriteBytes(JoinPath(custom, "B.mbr"), all));
    ASSERT_TRUE(WriteBytes(JoinPath(custom, "Mail.erg"), allRecipients));
    ASSERT_TRUE(WriteBytes(JoinPath(custom, "Other.erg"), allRecipients));

    RemoveMemberFromGroups(c.kind, c.slot);

    // Expected contents are the original with the listed bytes cleared and nothing else changed.
    // Two files of each sort show that the pass does not stop at the first.
    std::string group = all, recipients = allRecipients;
    for (int at : c.groupBytes) group[static_cast<size_t>(at)] = 0;
    for (int at : c.recipientBytes) recipients[static_cast<size_t>(at)] = 0;
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of unreadable bytes.
    EXPECT_TRUE(Group("A.mbr") == group);
    EXPECT_TRUE(Group("B.mbr") == group);
    EXPECT_TRUE(Group("Mail.erg") == recipients);
    EXPECT_TRUE(Group("Other.erg") == recipients);
  }
}

// Adult 2 is byte 2 of a recipient group, which even the file of 100 bytes has. It must still stay
// as it was, and the full file must be handled whichever of the two comes first.
TEST_F(MemberGroupTest, AShortRecipientGroupIsLeftAloneAndThePassGoesOn) {
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "Short.erg"), std::string(100, 1)));
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "Full.erg"), std::string(4500, 1)));
  RemoveMemberFromGroups(MEMBER_ADULT, 2);
  EXPECT_TRUE(Group("Short.erg") == std::string(100, 1));
  EXPECT_EQ(Group("Full.erg")[2], 0);
}

TEST_F(MemberGroupTest, GroupNamesAreCutAtTheirFirstPeriodAndCleaned) {
  EXPECT_EQ(CleanGroupName("Camp.2008"), "Camp");
  EXPECT_EQ(CleanGroupName(" a:b "), "a b");
  // The nineteenth character here is a space, and the cleaned name does not end in one.
  EXPECT_EQ(CleanGroupName("A name longer than nineteen"), "A name longer than");
  EXPECT_EQ(CleanGroupName(".hidden"), "");

  MEMBER_GROUP group{};
  group.Scout[1] = 1;
  std::strcpy(group.Description, "Summer camp");
  ASSERT_TRUE(WriteMemberGroup(CleanGroupName("Camp.2008"), group));
  EXPECT_EQ(Group("Camp.mbr").size(), 3800u);
  // The description begins at byte 3750, behind the member bytes.
  EXPECT_EQ(Group("Camp.mbr").substr(3750, 11), "Summer camp");
  // An empty name, which CleanGroupName can return as for ".hidden", is refused instead of making
  // a file that has nothing but an ending.
  EXPECT_FALSE(WriteMemberGroup("", group));
  // The list cuts names at the first period as well, so this file appears as "Hike".
  WriteGroup("Hike.Day.mbr", {});
  std::vector<CString> names = MemberGroupNames();
  // The order in which a folder lists its files is not fixed.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Camp");
  EXPECT_EQ(names[1], "Hike");
}

// A group copied from the earlier edition may be named in any case: the
// list shows it, and it is read, written and deleted as it is named.
TEST_F(MemberGroupTest, AGroupNamedInAnotherCaseIsReadAndWrittenAsFound) {
  MEMBER_GROUP stored{};
  stored.Scout[2] = 1;
  std::strcpy(stored.Description, "Copied");
  // Written as raw bytes, since the name and ending must be in capitals on disk.
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "CAMPERS.MBR"), std::string(reinterpret_cast<const char*>(&stored), sizeof stored)));
  ASSERT_EQ(MemberGroupNames(), std::vector<CString>{"CAMPERS"});
  MEMBER_GROUP group{};
  ASSERT_TRUE(ReadMemberGroup("CAMPERS", group));
  EXPECT_STREQ(group.Description, "Copied");
  EXPECT_EQ(group.Scout[2], 1);
  std::strcpy(group.Description, "Changed");
  ASSERT_TRUE(WriteMemberGroup("CAMPERS", group));
  EXPECT_EQ(Group("CAMPERS.MBR").substr(3750, 7), "Changed");
  EXPECT_EQ(MemberGroupNames(), std::vector<CString>{"CAMPERS"});
  // A second file with the usual ending would leave two groups of the same name, one of them out
  // of date.
  EXPECT_FALSE(FileExists(JoinPath(custom, "CAMPERS.mbr")));
  EXPECT_EQ(Selected("CAMPERS", GROUPS_ANY, MEMBER_SCOUT), "2 ");
}

TEST_F(MemberGroupTest, LdsGroupMemberCreatesOrUpdatesTheUnitsGroup) {
  // No group file exists yet, so this call has to create one of full size.
  SetLdsGroupMember(MEMBER_SCOUT, 3, "Troop", true);
  std::string troop = Group("LDS_Troop.mbr");
  ASSERT_EQ(troop.size(), 3800u);
  // The first byte set is number 3, so no scout before it was marked.
  EXPECT_EQ(troop.find('\1'), 3u);

  SetLdsGroupMember(MEMBER_ADULT, 3, "Troop", true);
  // Taking the scout out must leave the adult of the same slot alone; that one is byte 253.
  SetLdsGroupMember(MEMBER_SCOUT, 3, "Troop", false);
  troop = Group("LDS_Troop.mbr");
  EXPECT_EQ(troop[3], 0);
  EXPECT_EQ(troop[253], 1);

  // A short file counts as zeros; kinds other than scouts and adults change nothing.
  ASSERT_TRUE(WriteBytes(JoinPath(custom, "LDS_Crew.mbr"), std::string(10, 1)));
  SetLdsGroupMember(MEMBER_ADULT, 0, "Crew", true);
  // The ten ones of the short file are gone: 250 zeros, adult 0 at byte 250, then 3549 zeros make
  // up 3800 bytes.
  EXPECT_TRUE(Group("LDS_Crew.mbr") == std::string(250, 0) + '\1' + std::string(3549, 0));
  SetLdsGroupMember(MEMBER_MBC, 0, "Team", true);
  // Scouts end at slot 249. Slot 250 would fall on the byte of adult 0, so the call must do
  // nothing, not even create the file.
  SetLdsGroupMember(MEMBER_SCOUT, 250, "Team", true);
  EXPECT_TRUE(Group("LDS_Team.mbr").empty());
}

TEST_F(MemberGroupTest, AnLdsUnitsScoutsFollowTheirAge) {
  // Ages are counted from this day, so the cases stay right whenever the test runs. The birthdays
  // lie just before, on and well past it.
  SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
  UnitInfo.LDSUnit = 1;
  Preferences.MonitorLDSGroups = 1;
  struct Case {
    const char* birth;
    const char* group;  // the one group holding the scout, none when empty
    int varsity, venturer;
  } cases[] = {
      {"20120616", "LDS_Troop.mbr", 0, 0},  // 12, 13 tomorrow
      {"20110615", "LDS_Team.mbr", 1, 0},   // 14 today
      {"20100101", "LDS_Team.mbr", 1, 0},   // 15
      {"20090615", "LDS_Crew.mbr", 1, 1},   // 16
      {"", "", 0, 0},
      {"20250101", "", 0, 0},  // age 0
  };
  // Each case has a slot of its own, so a scout put into a group by one case cannot be mistaken
  // for the next one.
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth);
    // The flags for varsity and venturer are set in the global record and would otherwise carry
    // over from the case before.
    ScoutData.Reset();
    SetLdsUnitGroupsByAge(slot, c.birth);
    for (const char* name : {"LDS_Troop.mbr", "LDS_Team.mbr", "LDS_Crew.mbr"}) {
      std::string bytes = Group(name);
      // The size is looked at first, because a missing file gives an empty string that has no such
      // byte.
      const bool in = bytes.size() == 3800 && bytes[static_cast<size_t>(slot)] == 1;
      // An empty c.group equals none of the three names, so the scout is then expected in no
      // group.
      EXPECT_EQ(in, std::strcmp(name, c.group) == 0) << name;
    }
    EXPECT_EQ(ScoutData.Varsity, c.varsity);
    EXPECT_EQ(ScoutData.Venturer, c.venturer);
    ++slot;
  }

  // A unit that does not monitor its groups, or is no LDS unit, is left alone.
  Preferences.MonitorLDSGroups = 0;
  // At 15 this scout would join the Team if both settings were on. Slots 20 and 21 are tried with
  // one setting off each, and both bytes must stay 0.
  SetLdsUnitGroupsByAge(20, "20100101");
  Preferences.MonitorLDSGroups = 1;
  UnitInfo.LDSUnit = 0;
  SetLdsUnitGroupsByAge(21, "20100101");
  EXPECT_EQ(Group("LDS_Team.mbr").substr(20, 2), std::string(2, 0));
  // The clock is shared by the whole program, so later tests would otherwise run on this day.
  ClearTestClock();
}

TEST_F(MemberGroupTest, AnLdsUnitAsksForTheUnitsOfANewMember) {
  SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
  // Takes a byte position in the file: a scout's slot as it is, an adult's slot plus 250.
  auto in = [&](const char* unit, int at) {
    std::string bytes = Group((std::string("LDS_") + unit + ".mbr").c_str());
    return bytes.size() == 3800 && bytes[static_cast<size_t>(at)] == 1;
  };
  // Not an LDS unit: no question.
  SetLdsUnitGroups(MEMBER_ADULT, 1, "");
  EXPECT_TRUE(Group("LDS_Troop.mbr").empty());
  UnitInfo.LDSUnit = 1;

  // An adult may belong to several units, and all three boxes start ticked. Clicking 3215 unticks
  // the Team, which is then the one group without him.
  ExpectDialog(CSelectUnitsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Select Unit(s)");
    EXPECT_EQ(user.Checked(3266) + user.Checked(3215) + user.Checked(1423), 3);
    user.Click(3215);
    user.Click(IDOK);
  });
  SetLdsUnitGroups(MEMBER_ADULT, 1, "");
  EXPECT_TRUE(in("Troop", 251) && !in("Team", 251) && in("Crew", 251));
  // Closed without OK, the boxes stay ticked.
  ExpectDialog(CSelectUnitsDlg::IDD, [](CHeadlessUser& user) {
    // This click is lost with Escape. The adult ends up in all three groups, including the Team
    // that the first answer left out.
    user.Click(3266);
    user.Escape();
  });
  SetLdsUnitGroups(MEMBER_ADULT, 1, "");
  EXPECT_TRUE(in("Troop", 251) && in("Team", 251) && in("Crew", 251));

  // A scout of 15 is offered the Team; he may be put elsewhere.
  ExpectDialog(CSelectUnitDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(3215), 1);
    EXPECT_EQ(user.Checked(3266) + user.Checked(1423), 0);
    user.Click(IDOK);
  });
  SetLdsUnitGroups(MEMBER_SCOUT, 4, "20100101");
  EXPECT_TRUE(!in("Troop", 4) && in("Team", 4) && !in("Crew", 4));
  // Born in 2015 the scout is 10, so the Troop is offered. Choosing the Crew must also take him
  // out of the Team, where the call before had put him.
  ExpectDialog(CSelectUnitDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(3266), 1);
    user.Click(1423);
    user.Click(IDOK);
  });
  SetLdsUnitGroups(MEMBER_SCOUT, 4, "20150101");
  EXPECT_TRUE(!in("Troop", 4) && !in("Team", 4) && in("Crew", 4));
  // Escape works differently for a scout: he is put in no unit and leaves the Crew he was in.
  ExpectDialog(CSelectUnitDlg::IDD, [](CHeadlessUser& user) { user.Escape(); });
  SetLdsUnitGroups(MEMBER_SCOUT, 4, "20100101");
  EXPECT_TRUE(!in("Troop", 4) && !in("Team", 4) && !in("Crew", 4));
  // Other kinds are not asked.
  SetLdsUnitGroups(MEMBER_MBC, 4, "");
  ClearTestClock();
}

}  // namespace
