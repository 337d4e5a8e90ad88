// A small unit for the report tests, on the adults' data set: six scouts
// (five in the Boy Scout program, from a new scout to an Eagle past his last
// palm) with personal and advancement records, three adults, two counselors,
// two contacts and ten activities; Troop 123 with the patrols "Eagles" and
// "Hawks"; today fixed at 06/01/2024.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/clock.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/advancement/scout_fixture.h"

class ReportUnitTest : public AdultsTest {
 protected:
  // Slots of the six scouts, in the index's (name) order.
  enum { kNew = 0, kScout = 1, kStar = 2, kPalm = 3, kAllPalms = 4, kVenturer = 5, kScouts = 6 };
  static constexpr int kEagles = 0, kHawks = 1;

  void SetUp() override {
    AdultsTest::SetUp();
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    ResetRulesEngine();
    Preferences.Reset();
    UnitInfo.UnitLevel = 0;
    CopyText(UnitInfo.UnitNumber, "123");
    CopyText(UnitInfo.PatrolName[kEagles], "Eagles");
    CopyText(UnitInfo.PatrolName[kHawks], "Hawks");
    for (int32_t& patrol : UnitInfo.Patrol) patrol = UNIT_NO_PATROL;
    ScoutFilter.Reset(false);
    ASSERT_TRUE(ScoutData.Create());
    ASSERT_TRUE(Advancement.Create());

    AddScout(kNew, "Adams", "Ben", "20130315", kEagles, [] {});
    AddScout(kScout, "Baker", "Carl", "20120704", kEagles, [] {
      SetRankDate(1, "20231001");
      DateEntries(2, 0, 3, "20240105");
      DateEntries(2, 5, 5, "20240210");
    });
    AddScout(kStar, "Clark", "Dan", "20100120", kHawks, [] {
      CompleteRanksThrough(STAR_SLOT, "20231115");
      Advancement.RulesDisabled = 1;
      DateEntries(LIFE_SLOT, 1, 1, "20240301");
    });
    AddScout(kPalm, "Davis", "Eli", "20070911", kHawks, [] {
      CompleteRanksThrough(EAGLE_SLOT, "20230110");
      SetRankDate(EAGLE_SLOT + 1, "20230620");
    });
    AddScout(kAllPalms, "Evans", "Fred", "20061225", UNIT_NO_PATROL,
             [] { CompleteRanksThrough(LAST_SLOT, "20240102"); });
    AddScout(kVenturer, "Ford", "Gus", "20060402", kEagles, [] {});
    ScoutIndex.BoyScout[kVenturer] = 0;
    ScoutIndex.Venturer[kVenturer] = 1;
    ScoutIndex.Current = 1;
    ASSERT_TRUE(ScoutIndex.Write());

    PutAdult(Person("Pat", "Adams", true), 0, "Adams", "Pat");
    PutAdult(Person("Kim", "Baker", true), 1, "Baker", "Kim");
    PutAdult(Person("Lou", "Carter"), 2, "Carter", "Lou");
    PutMBC(MBC(), 0, "Irving", "Ida");
    PutMBC(MBC(), 1, "Jones", "Jay");
    PutPOC(POC(), 0, "Keller", "Kay");
    PutPOC(POC(), 1, "Lopez", "Lyn");
    for (int day = 1; day <= 10; ++day) {
      char date[9];
      std::snprintf(date, sizeof date, "202403%02d", day);
      const int slot = Activity.Order[Activity.Add(date, "", "Camping")];
      CopyText(Activity.Date[slot], date);
      CopyText(Activity.Type[slot], "Camping");
    }
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    ClearTestClock();
    AdultsTest::TearDown();
  }

  // A family record of its own for the scout with the home phone (type 0:
  // a phone without a type).
  static void GiveHomePhone(int slot, int family, int16_t type, const char* number) {
    ParentData.Reset();
    ParentData.HomePhone.Type = type;
    CopyText(ParentData.HomePhone.Number, number);
    ASSERT_TRUE(ParentData.Write(family));
    ASSERT_TRUE(ScoutData.Read(slot));
    ScoutData.FamilyRecord = family;
    ASSERT_TRUE(ScoutData.Write(slot));
  }

  // A parent or relative of a family record under the name.
  static void SetPerson(FAMILY_PERSON& person, const char* first, const char* last) {
    CopyText(person.Name.First, first);
    CopyText(person.Name.Nickname, first);
    CopyText(person.Name.Last, last);
  }

  // A phone of the type in area 434.
  static void SetPhone(PHONE_NUMBER& phone, int type, const char* number) {
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, "434");
    CopyText(phone.Number, number);
  }

  // A family address in Virginia.
  static void SetAddress(ADDRESS& address, const char* street, const char* street2, const char* city) {
    CopyText(address.Line1, street);
    CopyText(address.Line2, street2);
    CopyText(address.City, city);
    CopyText(address.State, "VA");
    CopyText(address.Zip, "22901");
  }

  // The scout's or adult's record read, changed and written back.
  static void EditScout(int slot, const std::function<void()>& edit) {
    ASSERT_TRUE(ScoutData.Read(slot));
    edit();
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  static void EditAdult(int slot, const std::function<void()>& edit) {
    ASSERT_TRUE(AdultData.Read(slot));
    edit();
    ASSERT_TRUE(AdultData.Write(slot));
  }

  static void DateEntries(int slot, int from, int to, const char* date) {
    for (int k = from; k <= to; ++k)
      CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[slot] + k], date);
  }

 private:
  template <typename Ranks>
  static void AddScout(int slot, const char* last, const char* first, const char* born, int patrol, Ranks ranks) {
    ScoutData.Reset();
    CopyText(ScoutData.BirthDate, born);
    ScoutData.BoyScout = 1;
    ASSERT_TRUE(ScoutData.Write(slot));
    Advancement.Reset();
    ranks();
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
    ASSERT_GT(ScoutIndex.Add(last, first, "", "", false, slot), 0);
    ScoutIndex.BoyScout[slot] = 1;
    UnitInfo.Patrol[slot] = patrol;
  }
};
