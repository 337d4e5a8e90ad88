// Four scouts in three patrols and a patrol advisor, for the patrol dialogs.
#pragma once
#include "tests/program/scouts/unit_fixture.h"

// Sets up the unit that the patrol tests share and reads patrol data straight from UnitInfo.qv4,
// so that a check does not depend on UnitInfo in memory. Scouts and the adult are added first
// because the unit and adult records are then written with their slots.
class PatrolsTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    adams = AddScout("Adams", "Sam");
    baker = AddScout("Baker", "Sam");
    clark = AddScout("Clark", "Sam");
    dunn = AddScout("Dunn", "Sam");
    green = AddAdult("Green", "Pat");
    WriteUnit(0, {{0, "Eagles"}, {5, "Hawks"}, {7, "Owls"}, {24, "Unassigned"}},
              {{adams, 0}, {baker, 5}, {clark, 5}, {dunn, 7}});
    RecordImage advisor = AdultImage("Green", "Pat");
    advisor.Int(unit_layout::kAdultPositionCode, 20).Int(unit_layout::kAdultPositionPatrol, 5);
    advisor.Text(unit_layout::kAdultPositionTitle, "Patrol Advisor - Hawks");
    WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, {{green, advisor}});
  }
  // The patrol of a scout slot in the unit file.
  int32_t FilePatrol(int slot) {
    RecordImage unit(0);
    unit.bytes() = FileBytes("UnitInfo.qv4");
    // Patrol numbers take four bytes per slot, so slot 3 is read 12 bytes into the array.
    return unit.IntAt(unit_layout::kUnitPatrol + 4 * static_cast<size_t>(slot));
  }
  std::string FilePatrolName(int patrol) {
    // Names take 20 bytes each, so patrol 5 starts at 100. Going through c_str() drops the padding
    // after the first zero.
    return FileBytes("UnitInfo.qv4").substr(unit_layout::kPatrolName + 20 * static_cast<size_t>(patrol), 20).c_str();
  }

  int adams = 0, baker = 0, clark = 0, dunn = 0, green = 0;
};
