// A unit for the activity-table dialogs: a troop with the types Camping
// (nights), Hiking (miles) and Meeting, the levels Troop and Patrol, two scouts
// and one adult, and an empty activity table on disk.
#pragma once
#include <string>

#include "platform/files.h"
#include "program/activities/activity_dlg.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/frame/users_fixture.h"

// What the activity fixtures share: the types Camping (nights, credited),
// Hiking (miles) and Meeting, a troop, the scouts Ames and Bell, no filters,
// empty member, attendance and description files, and no activity loaded.
inline void SetUpActivityTypes(const char* active) {
  UserList.Reset();
  for (auto& type : UserList.ActivityType) CopyText(type, "");
  const char* types[] = {"Camping", "Hiking", "Meeting"};
  const char* units[] = {"Nights", "Miles", ""};
  for (int i = 0; i < 3; ++i) {
    CopyText(UserList.ActivityType[i], types[i]);
    CopyText(UserList.ActivityUnit[i], units[i]);
    UserList.ActivityCredit[i] = i == 0;
  }
  UnitInfo.Reset();
  UnitInfo.UnitLevel = 0;  // a troop
  ScoutIndex.Reset();
  AdultIndex.Reset();
  ScoutFilter.Reset(true);
  AdultFilter.Reset(true);
  for (const char* file : {"ScoutData.qv4", "AdultData.qv4", "Attend.qv4", "ActivityDesc.qv4"})
    ASSERT_TRUE(WriteBytes(JoinPath(active, file), ""));
  for (const char* last : {"Ames", "Bell"}) ScoutIndex.Add(last, "Pat", "", "", false, -1);
  Activity.Reset();
  Attend.Reset();
  ActivityDesc.Reset();
}

inline void ResetActivityTypes() {
  ScoutIndex.Reset();
  AdultIndex.Reset();
  UnitInfo.Reset();
  UserList.Reset();
  Activity.Reset();
  Attend.Reset();
  ActivityDesc.Reset();
}

class ActivityUnitTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SetUpActivityTypes(active));
    for (auto& level : UserList.ActivityLevel) CopyText(level, "");
    CopyText(UserList.ActivityLevel[0], "Troop");
    CopyText(UserList.ActivityLevel[1], "Patrol");
    AdultIndex.Add("Dunn", "Dora", "", "", false, -1);
    ActivityTotals.Reset();
    for (int i = 0; i < 3; ++i) CopyText(ActivityTotals.Category[i], UserList.ActivityType[i]);
    ASSERT_TRUE(Activity.Write());
    ASSERT_TRUE(ActivityTotals.Write());
  }
  void TearDown() override {
    ResetActivityTypes();
    ActivityTotals.Reset();
    UsersTest::TearDown();
  }
  struct STORED {
    const char* type;
    const char* date;
    const char* level = "Troop";
    int amount = 0;
    const char* location = "";
    const char* remarks = "";
    bool cabin = false, summer = false;
  };
  // Stored through the record dialog's save, with the attendance in Attend.
  static int Store(const STORED& a) {
    ACTIVITY_FIELDS fields;
    fields.type = a.type;
    fields.date = a.date;
    fields.level = a.level;
    fields.amount = a.amount;
    fields.location = a.location;
    fields.remarks = a.remarks;
    fields.cabinCamp = a.cabin;
    fields.summerCamp = a.summer;
    ActivityDesc.Reset();
    EXPECT_TRUE(SaveActivity(fields, false, false));
    Attend.Reset();
    return Activity.CurRec();
  }
};
