// A small unit for the scouts' dialogs: scouts and adults in their indexes,
// their records, the unit record and the user lists written into the data
// folder from images built byte by byte from the layouts; the users of
// users_fixture.h; today fixed at 1 June 2026.
#pragma once
#include <map>
#include <string>

#include "platform/clock.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/frame/users_fixture.h"

// Offsets of the layouts.
namespace unit_layout {
constexpr size_t kScoutBytes = 6104, kAdultBytes = 12900, kUnitBytes = 104044, kUserListBytes = 186084;
// Scout record.
constexpr size_t kScoutFirst = 9, kScoutLast = 43, kGrade = 309, kPositionCode = 656, kPositionCredit = 664;
constexpr size_t kPositionTitle = 672, kPositionDate = 712, kHistoryCredit = 732, kHistoryTitle = 792;
constexpr size_t kHistoryFrom = 1092, kHistoryTo = 1227;
// Adult record.
constexpr size_t kAdultFirst = 9, kAdultLast = 43, kAdultLinks = 904, kAdultPositionCode = 1236, kAdultPositionPatrol = 1252;
constexpr size_t kAdultPositionTitle = 1268, kAdultPositionDate = 1368, kAdultHistoryName = 1404;
// Unit record.
constexpr size_t kUnitLevel = 40, kUnitPatrol = 56, kPatrolName = 7076;
// User lists.
constexpr size_t kAdultPosition = 22900, kAdultCode = 24900, kScoutPosition = 31500;
constexpr size_t kScoutPositionCredit = 33500;
}  // namespace unit_layout

class UnitTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    SetTestClock(CTime(2026, 6, 1, 12, 0, 0).GetTime());
    ScoutIndex.Reset();
    AdultIndex.Reset();
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    UserList.Reset();
    ASSERT_TRUE(UserList.Write());
  }
  void TearDown() override {
    ClearTestClock();
    UsersTest::TearDown();
  }

  // The slot the index gave the new member.
  static int AddScout(const char* last, const char* first) {
    return ScoutIndex.Order[ScoutIndex.Add(last, first, "", "", false, -1)];
  }
  static int AddAdult(const char* last, const char* first) {
    return AdultIndex.Order[AdultIndex.Add(last, first, "", "", false, -1)];
  }
  static RecordImage ScoutImage(const char* last, const char* first) {
    RecordImage image(unit_layout::kScoutBytes);
    image.Text(unit_layout::kScoutFirst, first).Text(unit_layout::kScoutLast, last);
    return image;
  }
  static RecordImage AdultImage(const char* last, const char* first) {
    RecordImage image(unit_layout::kAdultBytes);
    image.Text(unit_layout::kAdultFirst, first).Text(unit_layout::kAdultLast, last);
    // No relative, contact or counselor linked.
    for (size_t i = 0; i < 3; ++i) image.Int(unit_layout::kAdultLinks + 4 * i, -1);
    for (size_t i = 0; i < ADULT_POSITIONS; ++i) image.Int(unit_layout::kAdultPositionPatrol + 4 * i, NO_PATROL);
    return image;
  }
  // A personal file holding these records (scrambled, each at its number);
  // the numbers between them hold empty records.
  void WriteMembers(const char* file, size_t bytes, const std::map<int, RecordImage>& records) {
    const int last = records.empty() ? -1 : records.rbegin()->first;
    std::string content;
    for (int n = 0; n <= last; ++n) {
      const auto found = records.find(n);
      content += found == records.end() ? std::string(bytes, '\0') : found->second.Scrambled(n).bytes();
    }
    ASSERT_TRUE(WriteBytes(Path(active, file), content));
  }
  // The unit record with the level and these patrol names, every scout slot
  // in patrol 24 unless given.
  void WriteUnit(int level, const std::map<int, const char*>& names, const std::map<int, int>& patrolOfSlot) {
    RecordImage unit(unit_layout::kUnitBytes);
    unit.Int(unit_layout::kUnitLevel, level);
    for (int slot = 0; slot < SCOUT_SLOTS; ++slot) {
      const auto found = patrolOfSlot.find(slot);
      unit.Int(unit_layout::kUnitPatrol + 4 * slot, found == patrolOfSlot.end() ? UNIT_NO_PATROL : found->second);
    }
    for (const auto& [number, name] : names) unit.Text(unit_layout::kPatrolName + 20 * number, name);
    ASSERT_TRUE(WriteBytes(Path(active, "UnitInfo.qv4"), unit.bytes()));
    ASSERT_TRUE(UnitInfo.Read());
  }
  std::string FileBytes(const char* file) { return ReadBytes(Path(active, file)); }
};
