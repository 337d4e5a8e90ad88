// A unit for the district packages: the scout sheet's data set with the
// activity, recharter and list files besides, members put in through the
// record classes, and a reader that unpacks a package and reads its record
// files by the offsets of the district program's layouts (never through
// the writer's structures).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "program/exchange/district_transfer.h"
#include "program/records/activity.h"
#include "program/records/recharter_info.h"
#include "program/records/user_list.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

// One record of a transfer file, read by offset.
class TransferRecord {
 public:
  explicit TransferRecord(std::string bytes) : bytes_(std::move(bytes)) {}
  // The bytes of the slot up to the first zero.
  std::string Text(size_t offset, size_t width) const {
    const std::string slot = bytes_.substr(offset, width);
    return slot.substr(0, slot.find('\0'));
  }
  int32_t Int(size_t offset) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_.at(offset + i));
    return static_cast<int32_t>(v);
  }
  int Byte(size_t offset) const { return static_cast<unsigned char>(bytes_.at(offset)); }
  bool Zero(size_t offset, size_t width) const { return bytes_.substr(offset, width) == std::string(width, '\0'); }
  bool AllZero() const { return Zero(0, bytes_.size()); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A record file of the package: its whole bytes and record length.
struct TransferFileBytes {
  std::string bytes;
  size_t length = 0;
  int Records() const { return static_cast<int>(bytes.size() / length); }
  TransferRecord Record(int n) const { return TransferRecord(bytes.substr(n * length, length)); }
};

// Record lengths of the four files.
constexpr size_t kUnitLength = 11764, kScoutLength = 8796, kAdultLength = 9164, kMBCLength = 5996;

class DistrictTransferTest : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    ASSERT_TRUE(Activity.Create() && ActivityDesc.Create() && Attend.Create() && RecharterInfo.Create());
    UserList.Reset();
    UnitInfo.UnitLevel = kTroop;
    CopyText(UnitInfo.UnitNumber, "123");
    CopyText(RecharterInfo.UnitNumber, "123");
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    MBCFilter.Reset(false);
    target = MakeTempFolder(("district-target-" + std::to_string(++serial_)).c_str());
  }
  void TearDown() override {
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    MBCFilter.Reset(false);
    ScoutSheetTest::TearDown();
  }

  // Every per-member file of scouts (adults) long enough for that many records.
  void GrowScoutFiles(int records) {
    for (int n = kRecords; n < records; ++n) {
      ScoutData.Reset();
      Advancement.Reset();
      Varsity.Reset();
      Venture.Reset();
      ScoutOA.Reset(true);
      ASSERT_TRUE(ScoutData.Write(n) && Advancement.Write(n) && Varsity.Write(n) && Venture.Write(n) &&
                  ScoutOA.Write(n));
    }
  }
  void GrowAdultFiles(int records) {
    for (int n = kRecords; n < records; ++n) {
      AdultData.Reset();
      AdultOA.Reset(true);
      ASSERT_TRUE(AdultData.Write(n) && AdultOA.Write(n));
    }
  }

  // A scout with a family record and empty advancement records.
  void AddScout(int slot, const char* first, const char* last, int family = -1) {
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, first);
    CopyText(ScoutData.Name.Last, last);
    ScoutData.FamilyRecord = family;
    ASSERT_TRUE(ScoutData.Write(slot));
    Advancement.Reset();
    Varsity.Reset();
    Venture.Reset();
    ScoutOA.Reset(true);
    ASSERT_TRUE(Advancement.Write(slot) && Varsity.Write(slot) && Venture.Write(slot) && ScoutOA.Write(slot));
    ASSERT_GT(ScoutIndex.Add(last, first, "", "", false, slot), 0);
    ASSERT_TRUE(ScoutIndex.Write());
  }
  // An adult holding the position of the list in his first slot (0: none).
  void AddAdult(int slot, const char* first, const char* last, int position) {
    AdultData.Reset();
    CopyText(AdultData.Name.First, first);
    CopyText(AdultData.Name.Last, last);
    AdultData.PositionCode[0] = position;
    CopyText(AdultData.PositionTitle[0], UserList.AdultPositionName(position));
    ASSERT_TRUE(AdultData.Write(slot));
    AdultOA.Reset(true);
    ASSERT_TRUE(AdultOA.Write(slot));
    ASSERT_GT(AdultIndex.Add(last, first, "", "", false, slot), 0);
    ASSERT_TRUE(AdultIndex.Write());
  }
  void AddCounselor(int slot, const char* first, const char* last, bool active) {
    MBCData.Reset();
    CopyText(MBCData.Name.First, first);
    CopyText(MBCData.Name.Last, last);
    MBCData.Active = active;
    ASSERT_TRUE(MBCData.Write(slot));
    const int position = MBCIndex.Add(last, first, false, slot);
    ASSERT_GT(position, 0);
    MBCIndex.Active[slot] = active;
    ASSERT_TRUE(MBCIndex.Write());
  }
  // A dated activity of the type; the scouts and adults listed attended.
  static void AddActivity(const char* date, const char* type, std::initializer_list<int> scouts,
                          std::initializer_list<int> adults = {}) {
    const int position = Activity.Add(date, "", type);
    ASSERT_GT(position, 0);
    const int slot = Activity.Order[position];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], type);
    ASSERT_TRUE(Activity.Write());
    Attend.Reset();
    for (int scout : scouts) Attend.Value[scout] = 1;
    for (int adult : adults) Attend.Value[ATTEND_SCOUTS + adult] = 1;
    ASSERT_TRUE(Attend.Write(slot));
  }

  // The package unpacked after checking its header text and entry order.
  std::vector<TransferFileBytes> Unpack(const CString& package, const char* comment,
                                        const std::vector<std::pair<const char*, size_t>>& files) {
    const std::string container = ReadBytes(JoinPath(target, package));
    std::vector<TransferFileBytes> out;
    std::string header = comment;
    header.resize(ZIP_HEADER_LENGTH, ' ');
    EXPECT_EQ(container.substr(0, ZIP_HEADER_LENGTH), header);
    // Entries follow the header: size, CRC, name (176 bytes), then the data.
    std::vector<std::string> names;
    for (size_t at = ZIP_HEADER_LENGTH; at + 184 <= container.size();) {
      uint32_t size = 0;
      for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(container[at + i]);
      names.push_back(container.c_str() + at + 8);
      at += 184 + size;
    }
    std::vector<std::string> expected;
    for (const auto& [name, length] : files) expected.push_back(name);
    EXPECT_EQ(names, expected);
    const CString unpacked = MakeTempFolder(("district-unpacked-" + std::to_string(++serial_)).c_str());
    header.push_back('\0');
    EXPECT_TRUE(UncompressZIPFile(JoinPath(target, package), unpacked, header.c_str(), "backup"));
    for (const auto& [name, length] : files) out.push_back({ReadBytes(JoinPath(unpacked, name)), length});
    return out;
  }
  std::vector<TransferFileBytes> UnpackUnit(const CString& package = "Troop 123 Transfer.xfr") {
    return Unpack(package, "District Transfer V1.01",
                  {{"UnitInfoTransfer.xfr", kUnitLength},
                   {"ScoutDataTransfer.xfr", kScoutLength},
                   {"AdultDataTransfer.xfr", kAdultLength}});
  }

  CString target;

 private:
  static inline int serial_ = 0;
};
