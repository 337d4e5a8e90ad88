// The scout sheet's data set (scouts, families, adults, contacts,
// counselors, their per-member files, totals and unit record) with an empty
// archive set beside it, and helpers that run the deletes with the
// Delete/Archive dialog answered by a script.
#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_location.h"
#include "platform/headless.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/administration/member_deletion.h"
#include "program/records/data_sets.h"
#include "program/records/db_access.h"
#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/user_list.h"
#include "program/records/member_groups.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

// Adult record: positions and the prior-units table.
constexpr size_t kAdultJoined = 577, kAdultLeader = 586, kAdultPriorFrom = 948, kAdultPriorTo = 1020,
                 kAdultPriorUnit = 1092, kAdultPriorLevel = 1132, kAdultPriorCouncil = 1204, kAdultPositions = 1236,
                 kAdultPositionDates = 1368;
// Scout record.
constexpr size_t kScoutJoined = 500, kScoutPriorFrom = 509, kScoutPriorTo = 545, kScoutPriorUnit = 581,
                 kScoutPriorLevel = 601, kScoutPriorCouncil = 637, kScoutPositions = 656, kScoutCredits = 664,
                 kScoutPositionDates = 712, kScoutHistoryCredit = 732, kScoutHistoryFrom = 1092, kScoutHistoryTo = 1227;
// Family record: the links of the first parent.
constexpr size_t kParentAdultLink = 416, kParentPOCLink = 420, kParentMBCLink = 424;

class DeletionTest : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    savedConfigName_ = ConfigFileName;
    ConfigFileName = "config.zel";
    // The files of the active set the sheet's data set lacks, so that the
    // set can be read whole after a switch.
    ASSERT_TRUE(EagleHonorRoll.Create() && Activity.Create() && ActivityDesc.Create() && Attend.Create() &&
                RecharterInfo.Create() && TourPermit.Create() && DBAccess.Write() && UserList.Write());
    // An empty archive set in the archive folder.
    FileSet = 2;
    ASSERT_TRUE(CreateEmptyDataSet(archive));
    FileSet = 1;
    ReadOpenSet();
    ASSERT_FALSE(DataFilesDamaged);
  }
  void TearDown() override {
    ConfigFileName = savedConfigName_;
    ScoutSheetTest::TearDown();
  }

  // The Delete/Archive dialog: checks and values set by the script, then OK.
  static void Answer(std::function<void(CHeadlessUser&)> script) {
    ExpectDialog(CDeleteArchiveMemberDlg::IDD, [script](CHeadlessUser& user) {
      if (script) script(user);
      user.Click(IDOK);
    });
  }
  static void WithoutArchiving() {
    Answer([](CHeadlessUser& user) { user.Click(CDeleteArchiveMemberDlg::IDC_ARCHIVE); });
  }

  RecordImage StoredAdult(int slot) { return Get("AdultData", kAdultBytes, slot); }

  static bool DeleteScoutAt(int slot) {
    ScoutIndex.Current = ScoutIndex.GetIndex(slot);
    return DeleteCurrentScout();
  }
  static bool DeleteAdultAt(int slot) {
    AdultIndex.Current = AdultIndex.GetIndex(slot);
    return DeleteAdult();
  }

  // A member group marking these slots of one kind.
  static void PutGroup(const char* name, int kind, std::initializer_list<int> slots) {
    MEMBER_GROUP group{};
    int count = 0;
    unsigned char* members = GroupMembers(group, kind, &count);
    for (int slot : slots) members[slot] = 1;
    ASSERT_TRUE(WriteMemberGroup(name, group));
  }
  static std::vector<int> GroupSlots(const char* name, int kind) {
    MEMBER_GROUP group{};
    EXPECT_TRUE(ReadMemberGroup(name, group));
    int count = 0;
    const unsigned char* members = GroupMembers(group, kind, &count);
    std::vector<int> slots;
    for (int n = 0; n < count; ++n)
      if (members[n]) slots.push_back(n);
    return slots;
  }

  CString savedConfigName_;
};
