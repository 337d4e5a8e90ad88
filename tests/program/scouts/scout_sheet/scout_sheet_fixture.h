// A data set for the scout record sheet: the family-link files of
// LinksTest plus the scout file, the per-scout files a new scout resets,
// the activity totals and the unit record, and helpers that put scouts and
// families built byte by byte from the layouts into the files.
#pragma once
#include <memory>
#include <string>

#include "library/foundation/code_tables.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"
#include "tests/program/scouts/links_fixture.h"

// Controls of the scout sheet that several tests use.
constexpr UINT IDC_LAST = 1925, IDC_FIRST = 1656, IDC_LINK_SIBLING = 1961, IDC_SIBLINGS = 2633;

constexpr size_t kScoutBytes = 6104;
constexpr int kTroop = 0, kCrew = 3;
// Within a scout record.
constexpr size_t kScoutName = 4, kScoutPhone = 104, kScoutEmail1 = 160, kScoutEmail2 = 220, kScoutReports1 = 280,
                 kScoutReports2 = 284, kScoutBirth = 288, kScoutGrade = 309, kScoutLicense = 390, kScoutFamily = 416,
                 kScoutRelation = 420, kScoutSex = 444;
// Within a family record.
constexpr size_t kHomePhone = 1364, kHomeAddress = 1548, kScoutCount = 2824, kScoutList = 2828, kOwnRecord = 2868;

class ScoutSheetTest : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    SetTestClock(1765000000);  // December 2025
    USTroop = 1;
    LoadSystemLists();
    MakeRecords<CScoutData>();
    MakeRecords<CAdvancement>();
    MakeRecords<CVarsity>();
    MakeRecords<CVenture>();
    MakeRecords<CSeaScout>();
    MakeRecords<CDutyToGod>();
    for (int n = 0; n < kRecords; ++n) {
      COA oa(0);
      CMOS mos(0);
      CFund fund(0);
      ASSERT_TRUE(n == 0 ? oa.Create() && mos.Create() && fund.Create() : oa.Write(n) && mos.Write(n) && fund.Write(n));
    }
    ASSERT_TRUE(ActivityTotals.Create());
    Activity.Reset();
    UnitInfo.Reset();
    CopyText(UnitInfo.City, "Springfield");
    CopyText(UnitInfo.State, "IL");
    CopyText(UnitInfo.Zip, "62701");
    CopyText(UnitInfo.AreaCode, "217");
    UnitInfo.UnitLevel = kCrew;  // a crew has no patrols to ask for
    ASSERT_TRUE(UnitInfo.Write());
    ScoutData.Reset();
    ScoutFilter.Reset(false);
  }
  void TearDown() override {
    ClearTestClock();
    LinksTest::TearDown();
  }

  // A scout of the family, listed in the index at its slot.
  static RecordImage Scout(const char* first, const char* last, int family) {
    RecordImage scout(kScoutBytes);
    Name(scout, kScoutName, first, last, first);
    return scout.Int(kScoutFamily, family);
  }
  void PutScout(const RecordImage& scout, int slot) {
    Put("ScoutData", scout, slot);
    const std::string& b = scout.bytes();
    ASSERT_GT(ScoutIndex.Add(b.c_str() + kScoutName + kLast, b.c_str() + kScoutName + kNickname, "", "", false, slot),
              0);
    ASSERT_TRUE(ScoutIndex.Write());
  }
  // A family listing the scouts in this order.
  static RecordImage FamilyOf(int own, std::initializer_list<int> scouts) {
    RecordImage family = Family(own);
    int i = 0;
    for (int scout : scouts) family.Int(kScoutList + 4 * i++, scout);
    return family.Int(kScoutCount, i);
  }
  RecordImage ScoutRecord(int slot) { return Get("ScoutData", kScoutBytes, slot); }
  RecordImage FamilyRecord(int n) { return Get("ParentData", kFamilyBytes, n); }
  std::unique_ptr<CScoutIndex> IndexOnFile() {
    auto index = std::make_unique<CScoutIndex>();
    std::string bytes = FileBytes("ScoutIndex");
    bytes.resize(sizeof(SCOUT_INDEX));
    std::memcpy(static_cast<SCOUT_INDEX*>(index.get()), bytes.data(), sizeof(SCOUT_INDEX));
    return index;
  }

  // Opens the sheet on the scout of the slot, as Scout Management does.
  static void Edit(int slot, DialogScript script) {
    ExpectPropertySheet(std::move(script));
    EditScout(slot, -1);
  }
  static void Add(DialogScript script) {
    ExpectPropertySheet(std::move(script));
    AddScouts();
  }

 private:
  template <class Record>
  void MakeRecords() {
    auto record = std::make_unique<Record>();
    ASSERT_TRUE(record->Create());
    for (int n = 1; n < kRecords; ++n) ASSERT_TRUE(record->Write(n));
  }
};
