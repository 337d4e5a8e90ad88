// A unit record with every field the ScoutNET files require, an old original
// charter date and a recharter record, built byte by byte from the layouts.
#pragma once
#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "program/records/recharter_info.h"
#include "tests/program/scouts/unit_fixture.h"

namespace unit_info_layout {
// Writes a unit record and a recharter record to disk as raw bytes, then loads them into the
// global UnitInfo and RecharterInfo, so a dialog under test starts from known data. After the
// dialog has saved, the helpers read the files again at the same offsets, which shows what reached
// the disk and not what the globals hold. Both records start at level 0, so a newly chosen level
// can be looked for in each file.
constexpr size_t kLDS = 36, kLevel = 40, kSpecialNeeds = 52, kDistrict = 1147, kCounty = 1177;
constexpr size_t kCharterOrganization = 1207, kOriginalCharter = 1257, kExpiration = 1266;
constexpr size_t kCharterAddress = 1442, kCharterPhone = 1540, kMeetingPlace = 1568, kMeetingAddress = 1608;
constexpr size_t kMeetingPhone = 1706, kDescription = 2176, kOANumber = 101226, kPhotoKind = 102532;
// Inside ADDRESS and PHONE_NUMBER.
constexpr size_t kCity = 60, kState = 80, kZip = 83, kCountry = 94, kAreaCode = 2, kNumber = 7;
// Recharter record.
constexpr size_t kRecharterBytes = 13168, kRecharterLevel = 56, kTeamNumber = 116, kCrewNumber = 121;
}  // namespace unit_info_layout

constexpr int IDC_LEVEL = 3305, IDC_LDS = 1929, IDC_WEBSITE_BUTTON = 3316, IDC_WEBSITE = 3356, IDC_DISTRICT = 1527,
              IDC_OA_NUMBER = 1408, IDC_LODGE = 1409, IDC_SPECIAL_NEEDS = 2652, IDC_DESCRIPTION = 1504,
              IDC_ORIGINAL = 2160, IDC_EXPIRATION = 1277, IDC_UNIT_PHOTO = 4119, IDC_CHARTER_PHONE = 1281;

class UnitInfoTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    // Saved ahead of the assertions below, because TearDown puts this value back even when one of
    // them ends SetUp early.
    savedUSTroop_ = USTroop;
    USTroop = 1;
    LoadSystemLists();
    using namespace unit_info_layout;
    RecordImage unit(unit_layout::kUnitBytes);
    unit.Int(kLevel, 0).Text(kDistrict, "Blue Ridge").Text(kCounty, "Albemarle");
    unit.Text(kCharterOrganization, "First Church").Text(kOriginalCharter, "19300105").Text(kExpiration, "20261231");
    Address(unit, kCharterAddress, "1 Church Street");
    Address(unit, kMeetingAddress, "2 Hall Road");
    // The parts of a phone number are offsets inside the field: the area code lands at 1540 + 2 =
    // 1542, the number at 1540 + 7 = 1547.
    unit.Text(kCharterPhone + kAreaCode, "434").Text(kCharterPhone + kNumber, "555-1212");
    unit.Text(kMeetingPlace, "Scout Hall").Text(kMeetingPhone + kAreaCode, "434");
    unit.Text(kMeetingPhone + kNumber, "555-3434").Text(kOANumber, "OA-1");
    ASSERT_TRUE(WriteBytes(Path(active, "UnitInfo.qv4"), unit.bytes()));
    // Read takes its data from the file, so the bytes have to be written first.
    ASSERT_TRUE(UnitInfo.Read());
    RecordImage recharter(kRecharterBytes);
    recharter.Int(kRecharterLevel, 0).Text(kTeamNumber, "1234");
    ASSERT_TRUE(WriteBytes(Path(active, "RecharterInfo.qv4"), recharter.bytes()));
    ASSERT_TRUE(RecharterInfo.Read());
  }
  void TearDown() override {
    USTroop = savedUSTroop_;
    UnitTest::TearDown();
  }
  // Fills an address field starting at `at`; for the meeting address at 1608 the city goes to 1668
  // and the country to 1702, just before the meeting phone at 1706.
  static void Address(RecordImage& image, size_t at, const char* line) {
    using namespace unit_info_layout;
    image.Text(at, line).Text(at + kCity, "Charlottesville").Text(at + kState, "VA").Text(at + kZip, "22901");
    image.Text(at + kCountry, "US");
  }
  int32_t FileInt(const char* file, size_t offset) {
    RecordImage image(0);
    // The empty image takes over the whole file, so IntAt can use the record's own offsets.
    image.bytes() = FileBytes(file);
    return image.IntAt(offset);
  }
  // Going through c_str() cuts the text at its first zero byte; without it the rest of the record
  // would follow.
  std::string FileText(const char* file, size_t offset) { return FileBytes(file).substr(offset).c_str(); }
  int32_t UnitLevelInFile() { return FileInt("UnitInfo.qv4", unit_info_layout::kLevel); }
  int32_t RecharterLevelInFile() { return FileInt("RecharterInfo.qv4", unit_info_layout::kRecharterLevel); }

  int savedUSTroop_ = 1;
};
