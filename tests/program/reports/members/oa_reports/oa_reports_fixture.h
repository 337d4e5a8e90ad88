// The report unit with Order of the Arrow records for every member, an empty
// activity table and helpers that add camping activities with one
// attendance entry per member.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "tests/program/reports/report_unit_fixture.h"

// The member kinds' boxes and combos and the double space box of both dialogs.
constexpr UINT IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510,
               IDC_DOUBLE_SPACE = 1533;

// An attendance entry of a marker character: present, counted as the
// activity's amount unless the marker is "*" or "0".
constexpr int Marker(char c) { return -static_cast<int>(c); }

struct CAMP {
  const char* date;
  int amount;  // tenths of a night
  bool cabin = false;
  bool backpacking = false;
  const char* type = "Camping";
};

class OAReportsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(ScoutOA.Create());
    ASSERT_TRUE(AdultOA.Create());
    for (int slot = 0; slot < kScouts; ++slot) EditOA(ScoutOA, slot, [] {});
    for (int slot = 0; slot < 3; ++slot) EditOA(AdultOA, slot, [] {});
    // The index's ranks as the advancement records give them.
    ScoutIndex.Rank[kScout] = 1;
    ScoutIndex.Rank[kStar] = 5;
    ScoutIndex.Rank[kPalm] = ScoutIndex.Rank[kAllPalms] = 7;
    ASSERT_TRUE(Attend.Create());
    Activity.Reset();
    ASSERT_TRUE(Activity.Write());
  }

  // Adds the activity with the attendance entries (slot, value); adult
  // slots are given as ATTEND_SCOUTS + slot.
  static void AddCamp(const CAMP& camp, std::initializer_list<std::pair<int, int>> entries) {
    const int position = Activity.Add(camp.date, "", camp.type);
    ASSERT_GT(position, 0);
    const int slot = Activity.Order[position];
    CopyText(Activity.Date[slot], camp.date);
    CopyText(Activity.Type[slot], camp.type);
    Activity.Amount[slot] = camp.amount;
    Activity.CabinCamp[slot] = camp.cabin;
    Activity.Backpacking[slot] = camp.backpacking;
    ASSERT_TRUE(Activity.Write());
    Attend.Reset();
    for (const auto& [member, value] : entries) Attend.Value[member] = value;
    ASSERT_TRUE(Attend.Write(slot));
  }

  // Clark (Star) and Davis (Eagle, elected) are eligible; Baker (Scout) has
  // the nights but not the rank; Evans has had his Ordeal. Adams (adult) was
  // recommended, Baker (adult) is 20 with 2nd Class, Carter is 21 today.
  void SetUpEligibilityUnit() {
    CopyText(UnitInfo.CouncilName, "Blue Ridge");
    const int x = Marker('X');
    const std::initializer_list<std::pair<int, int>> everybody = {
        {kScout, x}, {kStar, x}, {kPalm, x}, {kAllPalms, x}, {ATTEND_SCOUTS + 0, x}, {ATTEND_SCOUTS + 1, x},
        {ATTEND_SCOUTS + 2, x}};
    AddCamp({"20230710", 60}, everybody);
    AddCamp({"20230801", 50}, everybody);
    for (const char* date : {"20230915", "20231013", "20231110", "20240112", "20240209"})
      AddCamp({date, 20}, everybody);
    AddCamp({"20240301", 20, true}, {{kStar, x}, {kVenturer, x}});
    AddCamp({"20240315", 15}, {{kVenturer, x}});
    EditOA(ScoutOA, kPalm, [] { CopyText(ScoutOA.ElectionDate, "20240401"); });
    EditOA(ScoutOA, kAllPalms, [] {
      CopyText(ScoutOA.ElectionDate, "20230401");
      CopyText(ScoutOA.OrdealDate, "20230601");
    });
    EditOA(AdultOA, 0, [] { CopyText(AdultOA.ElectionDate, "20240401"); });
    EditAdult(1, [] {
      CopyText(AdultData.BirthDate, "20031015");
      AdultData.HighestRank = 3;
    });
    EditAdult(2, [] { CopyText(AdultData.BirthDate, "20030601"); });
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = AdultIndex.LeaderReports[2] = 1;
    GiveHomePhone(kStar, 3, 0, "555-0101");
    SetAddress(ParentData.HomeAddress, "4 Elm Street", "Apt 2", "Oldtown");
    ASSERT_TRUE(ParentData.Write(3));
  }

  static void EditOA(COA& oa, int slot, const std::function<void()>& edit) {
    oa.Reset(true);
    edit();
    ASSERT_TRUE(oa.Write(slot));
  }
  static void EditAdult(int slot, const std::function<void()>& edit) {
    ASSERT_TRUE(AdultData.Read(slot));
    edit();
    ASSERT_TRUE(AdultData.Write(slot));
  }
  static void EditScout(int slot, const std::function<void()>& edit) {
    ASSERT_TRUE(ScoutData.Read(slot));
    edit();
    ASSERT_TRUE(ScoutData.Write(slot));
  }
};
