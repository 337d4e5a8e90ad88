// A whole empty data set (the family-link files with their helpers, the
// scout, activity and unit files, and the rest a start checks) for the
// imports from outside programs' files, with today fixed, the import files
// written in a folder of their own, everything an import may change read
// back as bytes, and the start-up's check of the set after an import.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/scouts/links_fixture.h"
#include "tests/support/next_start.h"

class OutsideImportTest : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
    ASSERT_TRUE(ScoutData.Create() && Advancement.Create() && Varsity.Create() && Venture.Create() &&
                SeaScout.Create() && DutyToGod.Create() && ScoutFund.Create() && ScoutOA.Create() &&
                ScoutMOS.Create() && Activity.Create() && ActivityDesc.Create() && Attend.Create() &&
                ActivityTotals.Create() && UnitInfo.Create() && EagleHonorRoll.Create() &&
                RecharterInfo.Create() && TourPermit.Create() && UserList.Create() && DBAccess.Write());
    static int serial = 0;
    files = MakeTempFolder(("outside-import-" + std::to_string(++serial)).c_str());
  }
  void TearDown() override {
    // What the import left opens at the next start.
    if (!IsSkipped() && !HasFatalFailure()) {
      EXPECT_EQ(NextStartDamage(), CString());
    }
    ClearTestClock();
    LinksTest::TearDown();
  }

  // What the next start's check of the data finds: nothing, and the
  // session's data are not marked damaged.
  static void ExpectSoundSet() {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(NextStartDamage(), CString());
  }

  CString WriteImportFile(const char* name, const std::string& text) {
    const CString path = JoinPath(files, name);
    EXPECT_TRUE(WriteBytes(path, text));
    return path;
  }

  // Every data file of the active set.
  std::string AllFiles() {
    std::string all;
    for (const char* file : {"ScoutIndex", "ScoutData", "Advancement", "Varsity", "Venture", "SeaScout",
                             "DutyToGod", "ScoutFund", "ScoutOA", "ScoutMOS", "ParentIndex", "ParentData",
                             "AdultIndex", "AdultData", "MBCIndex", "MBCData", "POCIndex", "POCData", "Activity",
                             "Attend", "ActivityTotals", "UnitInfo"})
      all += std::string(file) + ":" + FileBytes(file) + "\n";
    return all;
  }

  // The listed members of an index as "First Last", in name order.
  template <class Index>
  static std::vector<std::string> Listed(const Index& index) {
    std::vector<std::string> names;
    for (int p = 1; p <= index.Listed(); ++p) {
      const int slot = index.Order[p];
      names.push_back(std::string(index.FirstName[slot]) + " " + index.LastName[slot]);
    }
    return names;
  }

  CString files;
};
