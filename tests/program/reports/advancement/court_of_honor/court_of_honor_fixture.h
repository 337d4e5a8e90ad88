// The report unit with awards for a Court of Honor: Clark's badges (one
// counselor with an ID), a special award and the Arrow of Light; Davis's
// older ranks, his Eagle reported but not presented; Evans's palms earned
// before he joined; the names the 4403 prints; last run ended 12/31/2023.
// The administrator "chief" is logged in; "viewer" holds no area.
#pragma once
#include <cstdio>
#include <cstring>

#include "library/foundation/globals.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/recharter_info.h"
#include "tests/program/reports/report_unit_fixture.h"

class CourtOfHonorUnitTest : public ReportUnitTest {
 protected:
  using CourtOfHonorBase = ReportUnitTest;
  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(Varsity.Create() && Venture.Create() && SeaScout.Create() && ScoutOA.Create() && AdultOA.Create() &&
                ParentData.Create());
    for (int slot = 0; slot < kScouts; ++slot)
      ASSERT_TRUE(Varsity.Write(slot) && Venture.Write(slot) && SeaScout.Write(slot) && ScoutOA.Write(slot));
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(AdultOA.Write(slot));
    RecharterInfo.Reset();
    CopyText(RecharterInfo.UnitNumber, "123");
    CopyText(RecharterInfo.LastReportEnd, "20231231");
    // Clark: two badges in the period (one with a counselor ID), a special
    // award, and the Arrow of Light that is never listed.
    ASSERT_TRUE(Advancement.Read(kStar));
    Advancement.BadgeNumber[0] = 10;
    CopyText(Advancement.BadgeDate[0], "20240215");
    CopyText(Advancement.Badge[10].Counselor, "Ida Irving");
    CopyText(Advancement.Badge[10].CounselorID, "A123");
    Advancement.BadgeNumber[1] = 20;
    CopyText(Advancement.BadgeDate[1], "20240320");
    CopyText(Advancement.Badge[20].Counselor, "Jay Jones");
    CopyText(Advancement.AwardName[0], "Mile Swim");
    CopyText(Advancement.AwardDate[0], "20240410");
    CopyText(Advancement.AwardName[1], "ARROW OF LIGHT");
    CopyText(Advancement.AwardDate[1], "20240410");
    ASSERT_TRUE(Advancement.Write(kStar, CString(), true));
    // Davis: his ranks are older; the council has his Eagle, which was not
    // presented yet ("P"), the others are neither ("R").
    ASSERT_TRUE(Advancement.Read(kPalm));
    for (int slot = 1; slot <= 5; ++slot) Advancement.RankPresented[slot] = 1;
    Advancement.RankReported[EAGLE_SLOT] = 1;
    ASSERT_TRUE(Advancement.Write(kPalm, CString(), true));
    // The names the 4403 prints; Evans joined after his palms ("&").
    const char* names[kScouts][3] = {{"Ben", "", "Adams"}, {"Carl", "J", "Baker"}, {"Dan", "", "Clark"},
                                     {"Eli", "M", "Davis"},  {"Fred", "", "Evans"}, {"Gus", "", "Ford"}};
    for (int slot = 0; slot < kScouts; ++slot) {
      ASSERT_TRUE(ScoutData.Read(slot));
      CopyText(ScoutData.Name.First, names[slot][0]);
      CopyText(ScoutData.Name.Initial, names[slot][1]);
      CopyText(ScoutData.Name.Last, names[slot][2]);
      if (slot == kAllPalms) CopyText(ScoutData.JoinedDate, "20240301");
      if (slot == kStar) CopyText(ScoutData.Name.Suffix, "Jr.");
      ASSERT_TRUE(ScoutData.Write(slot));
    }
    DBAccess.Reset();
    DBAccess.SetPassword(0, "chief");
    DBAccess.SetPassword(1, "viewer");
    LogIn(0);
  }
  void TearDown() override {
    DBAccess.Reset();
    std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
    CourtOfHonorBase::TearDown();
  }
  static void LogIn(int slot) {
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[slot], sizeof Preferences.DataAccessPassword);
  }

  // What the council's files need: the unit record's items and, for every
  // scout, grade, SSN and a family of his own with a home address and a
  // first parent. The chartered organization's name holds a comma.
  static void MakeScoutNetComplete() {
    USTroop = 1;
    CopyText(UnitInfo.District, "Blue Ridge");
    CopyText(UnitInfo.County, "Albemarle");
    CopyText(UnitInfo.CharterOrganization, "First Church, Inc");
    CopyText(UnitInfo.ExpirationDate, "20241231");
    SetAddress(UnitInfo.CharterAddress, "1 CHURCH ST.", "", "CHARLOTTESVILLE");
    SetPhone(UnitInfo.CharterPhone, 0, "555-1212");
    CopyText(UnitInfo.MeetingPlace, "Scout Hall");
    SetAddress(UnitInfo.MeetingAddress, "2 Hall Road", "", "Charlottesville");
    SetPhone(UnitInfo.MeetingPhone, 0, "555-3434");
    ASSERT_TRUE(UnitInfo.Write());
    for (int slot = 0; slot < kScouts; ++slot)
      EditScout(slot, [slot] { GiveFamily(slot, slot == kStar ? "123-45-6780" : "111-11-1111"); });
  }

  // The scout in ScoutData gets grade, SSN and a family record of his own
  // (home address, phone and first parent).
  static void GiveFamily(int slot, const char* ssn) {
    ParentData.Reset();
    SetAddress(ParentData.HomeAddress, "12 Elm St", "", "Charlottesville");
    SetPhone(ParentData.HomePhone, 0, "555-1000");
    SetPerson(ParentData.Parent[0], "John", ScoutData.Name.Last);
    ASSERT_TRUE(ParentData.Write(slot));
    ScoutData.FamilyRecord = slot;
    ScoutData.Relation[0] = 1;
    CopyText(ScoutData.Grade, "8");
    CopyText(ScoutData.SSN, ssn);
  }

  // Reading an advancement record stores the dates that follow from it the
  // first time: done for every scout, so a run's reads change no byte.
  static void SettleAdvancement() {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) ASSERT_TRUE(Advancement.Read(ScoutIndex.SlotAt(p)));
  }

  // Forty more scouts, complete for the council's files, with every badge
  // place filled in the period: more awards than one report takes.
  static void AddBusyScouts() {
    for (int slot = kScouts; slot < kScouts + 40; ++slot) {
      char last[12];
      std::snprintf(last, sizeof last, "Zed%02d", slot);
      ScoutData.Reset();
      CopyText(ScoutData.Name.Last, last);
      CopyText(ScoutData.Name.First, "Al");
      CopyText(ScoutData.BirthDate, "20100101");
      GiveFamily(slot, "");
      ASSERT_TRUE(ScoutData.Write(slot));
      Advancement.Reset();
      // Never all the World Conservation badges, so reading says nothing.
      int badge = 0;
      for (int place = 0; place < BADGE_PLACES; ++place) {
        do ++badge;
        while (badge == 4 || badge == 7 || badge == 51 || badge == 106);
        Advancement.BadgeNumber[place] = badge;
        CopyText(Advancement.BadgeDate[place], "20240301");
      }
      ASSERT_TRUE(Advancement.Write(slot, CString(), true));
      ASSERT_TRUE(Varsity.Write(slot) && Venture.Write(slot) && SeaScout.Write(slot) && ScoutOA.Write(slot));
      ASSERT_GT(ScoutIndex.Add(last, "Al", "", "", false, slot), 0);
      ScoutIndex.BoyScout[slot] = 1;
    }
  }
};
