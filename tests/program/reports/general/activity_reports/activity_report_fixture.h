// The report unit with an activity table of the test's own: the default
// types (Camping in nights, Hiking in miles, Serv Proj in hours, Meeting)
// and levels, every attendance record empty until a test marks it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "library/foundation/globals.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/reports/report_unit_fixture.h"

inline const std::string kActivityGoldens = "tests/program/reports/general/activity_reports/goldens/";

class ActivityReportTest : public ReportUnitTest {
 protected:
  static constexpr int kCamping = 0, kHiking = 1, kService = 2, kMeeting = 3;
  // Adults by slot: Adams, Baker, Carter.
  static constexpr int kPat = 0, kKim = 1, kLou = 2;

  void SetUp() override {
    ReportUnitTest::SetUp();
    UserList.Reset();
    Activity.Reset();
    ASSERT_TRUE(Attend.Create());
    ActivityTotals.Reset();
    ActivityDefault = ACTIVITY_DEFAULT{};
  }
  void TearDown() override {
    Activity.Reset();
    Attend.Reset();
    ActivityTotals.Reset();
    UserList.Reset();
    ActivityDefault = ACTIVITY_DEFAULT{};
    ReportUnitTest::TearDown();
  }

  struct ACTIVITY_ENTRY {
    const char* date;
    const char* type = "Camping";
    const char* level = "Troop";
    int amount = 10;  // tenths
    bool cabin = false;
    bool credit = true;
    bool backpacking = false;
    bool calendar = true;
    const char* location = "Camp Lake";
    const char* remarks = "";
  };

  // Adds the activity to the table in memory with an empty attendance
  // record; its slot.
  static int AddActivity(const ACTIVITY_ENTRY& entry) {
    const int slot = Activity.Order[Activity.Add(entry.date, "", entry.type)];
    CopyText(Activity.Date[slot], entry.date);
    CopyText(Activity.Type[slot], entry.type);
    CopyText(Activity.Level[slot], entry.level);
    CopyText(Activity.Location[slot], entry.location);
    CopyText(Activity.Remarks[slot], entry.remarks);
    Activity.Amount[slot] = entry.amount;
    Activity.CabinCamp[slot] = entry.cabin;
    Activity.Credit[slot] = entry.credit;
    Activity.Backpacking[slot] = entry.backpacking;
    Activity.OnCalendar[slot] = entry.calendar;
    Attend.Reset();
    EXPECT_TRUE(Attend.Write(slot));
    return slot;
  }

  // n activities of the type on the days from 2024-01-01 on, one a day.
  static void AddDays(int n, const char* type = "Camping") {
    for (int day = 0; day < n; ++day) {
      char date[16];
      std::snprintf(date, sizeof date, "2024%02d%02d", 1 + day / 28 % 12, 1 + day % 28);
      AddActivity({date, type});
    }
  }

  // The activity's attendance: (scout slot, value) and (adult slot, value).
  static void Mark(int slot, std::initializer_list<std::pair<int, int>> scouts,
                   std::initializer_list<std::pair<int, int>> adults = {}) {
    Attend.Reset();
    for (const auto& [scout, value] : scouts) Attend.Value[scout] = value;
    for (const auto& [adult, value] : adults) Attend.Value[ATTEND_SCOUTS + adult] = value;
    ASSERT_TRUE(Attend.Write(slot));
  }

  static constexpr int Marker(char c) { return -c; }
};
