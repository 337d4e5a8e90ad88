// A unit for the finance program's member files: every member file made
// empty, members put in through the record classes, and the expected record
// bytes built by offset from the file layouts (never through the writer's
// structures).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/tallybook_files.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"
#include "tests/support/test_support.h"

// One 512-byte record: zeros, with each text at its offset.
inline std::string TallybookRecord(std::initializer_list<std::pair<size_t, std::string>> fields) {
  // Each replace overwrites as many bytes as the text has, so the length stays 512 as long as
  // offset plus text size does not pass it: "Benny" at 16 fills bytes 16 to 20. The text is a
  // std::string, so zero bytes inside it are kept.
  std::string bytes(512, '\0');
  for (const auto& [offset, text] : fields) bytes.replace(offset, text.size(), text);
  return bytes;
}

// The record objects are globals that keep their contents between calls. SetUp therefore saves the
// two settings it changes, creates the unit's files and empties the member files, and TearDown
// puts the settings back before the base class cleans up.
class TallybookTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    savedUSTroop_ = USTroop;
    savedAreaCode_ = DefaultAreaCode;
    USTroop = 1;
    DefaultAreaCode = "434";
    UnitInfo.Reset();
    // A scout whose UnitInfo.Patrol entry is 1 is expected to be written with this name.
    CopyText(UnitInfo.PatrolName[1], "Hawks");
    ASSERT_TRUE(UnitInfo.Create());
    UnitInfo.Reset();
    CopyText(UnitInfo.PatrolName[1], "Hawks");
    ASSERT_TRUE(UnitInfo.Write());
    EmptyUnit();
    // The running number gives each test in the process a folder name of its own.
    folder = MakeTempFolder(("tallybook-" + std::to_string(++serial_)).c_str());
  }
  void TearDown() override {
    USTroop = savedUSTroop_;
    DefaultAreaCode = savedAreaCode_;
    RecordFileTest::TearDown();
  }

  // Every member file empty, as a new data set has them.
  static void EmptyUnit() {
    // The braces run all the Create calls, in this order, before the loop checks the first result.
    // A failed ASSERT leaves only this function, not the test that called it.
    for (bool created :
         {ScoutIndex.Create(), ScoutData.Create(), ParentIndex.Create(), ParentData.Create(), Advancement.Create(),
          Varsity.Create(), Venture.Create(), SeaScout.Create(), DutyToGod.Create(), EagleHonorRoll.Create(),
          ScoutFund.Create(), ScoutOA.Create(), ScoutMOS.Create(), AdultIndex.Create(), AdultData.Create(),
          AdultFund.Create(), AdultOA.Create(), AdultMOS.Create(), MBCIndex.Create(), MBCData.Create(),
          POCIndex.Create(), POCData.Create(), Activity.Create(), ActivityTotals.Create()})
      ASSERT_TRUE(created);
  }

  static void Phone(PHONE_NUMBER& phone, int type, const char* area, const char* number, const char* extension = "") {
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, area);
    CopyText(phone.Number, number);
    CopyText(phone.Extension, extension);
  }

  // A scout in slot, listed by last name and nickname; family -1 for none.
  static void AddScout(int slot, const char* last, const char* nickname, int family = -1) {
    // The reset keeps fields of the scout added before out of this one. ScoutData still holds the
    // new scout on return, so a test can add fields and write the same slot again. The first name
    // is "Formal" for everyone, which is what an empty nickname falls back to.
    ScoutData.Reset();
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.First, "Formal");
    CopyText(ScoutData.Name.Nickname, nickname);
    ScoutData.FamilyRecord = family;
    ASSERT_TRUE(ScoutData.Write(slot));
    ASSERT_GT(ScoutIndex.Add(last, nickname, "", "", false, slot), 0);
    ASSERT_TRUE(ScoutIndex.Write());
  }
  // The names go into the index only. AdultData is written as it stands, so the caller fills it
  // beforehand or writes the slot again afterwards.
  static void AddAdult(int slot, const char* last, const char* nickname, int leader) {
    ASSERT_GT(AdultIndex.Add(last, nickname, "", "", false, slot), 0);
    AdultIndex.LeaderReports[slot] = leader;
    ASSERT_TRUE(AdultIndex.Write());
    ASSERT_TRUE(AdultData.Write(slot));
  }

  std::string File(const char* name) const { return ReadBytes(JoinPath(folder, name)); }
  // The zero records that follow the members: Padding(197) is 100,864 bytes.
  static std::string Padding(int records) { return std::string(static_cast<size_t>(records) * 512, '\0'); }

  CString folder;

 private:
  int savedUSTroop_ = 1;
  CString savedAreaCode_;
  static inline int serial_ = 0;
};
