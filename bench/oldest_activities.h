// What Delete Activities is asked for the oldest activities of the open set:
// every type and level, up to the date of the count-th activity in order.
#pragma once
#include "program/activities/delete_activities_dlg.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

inline ACTIVITY_DELETION OldestActivities(int count) {
  ACTIVITY_DELETION what;
  what.end = FieldText(Activity.Date[Activity.SlotAt(count)]);
  for (const auto& type : UserList.ActivityType)
    if (type[0]) what.types.push_back(FieldText(type));
  for (const auto& level : UserList.ActivityLevel)
    if (level[0]) what.levels.push_back(FieldText(level));
  return what;
}
