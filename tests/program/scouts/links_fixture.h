// A data set for the family links: empty family, adult, contact and
// counselor files (ten records each), their indexes, and helpers that put
// records built byte by byte from the layouts into the files and read them
// back as images. Offsets are those of the records on disk; a relative's
// block lies at 0 (first parent), 680 (second parent) or 1740 (alternate).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/scout_data.h"
#include "tests/program/frame/users_fixture.h"

constexpr size_t kFamilyBytes = 3872;
constexpr size_t kAdultBytes = 12900;
constexpr size_t kPOCBytes = 2620;
constexpr size_t kMBCBytes = 2164;
constexpr size_t kBlock[4] = {0, 0, 680, 1740};  // by relative 1-3

// Within a FULL_NAME: title 0, first 5, middle 21, initial 37, last 39,
// suffix 59, nickname 64.
constexpr size_t kFirst = 5, kLast = 39, kNickname = 64;

class LinksTest : public UsersTest {
 protected:
  static constexpr int kRecords = 10;

  void SetUp() override {
    UsersTest::SetUp();
    FormalNameOnReports = 0;
    MakeFile<CParentData>();
    MakeFile<CAdultData>();
    MakeFile<CPOCData>();
    MakeFile<CMBCData>();
    ParentIndex.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    POCIndex.Reset();
    MBCIndex.Reset();
    WriteIndexes();
    COA(1).Create();
    CMOS(1).Create();
    CFund(1).Create();
    ParentData.Reset();
    AdultData.Reset();
    POCData.Reset();
    MBCData.Reset();
  }

  static void WriteIndexes() {
    ASSERT_TRUE(ParentIndex.Write());
    ASSERT_TRUE(ScoutIndex.Write());
    ASSERT_TRUE(AdultIndex.Write());
    ASSERT_TRUE(POCIndex.Write());
    ASSERT_TRUE(MBCIndex.Write());
  }

  // Records that only say "no links".
  static RecordImage Family(int own) {
    RecordImage family(kFamilyBytes);
    for (int relative = 1; relative <= 3; ++relative)
      family.Int(kBlock[relative] + 416, -1).Int(kBlock[relative] + 420, -1).Int(kBlock[relative] + 424, -1);
    for (int i = 0; i < 10; ++i) family.Int(2828 + 4 * i, -1);
    family.Int(2824, 0).Int(2868, own);
    return family;
  }
  static RecordImage Adult() { return RecordImage(kAdultBytes).Int(904, -1).Int(908, -1).Int(912, -1); }
  static RecordImage POC() { return RecordImage(kPOCBytes).Int(1000, -1).Int(1604, -1).Int(1608, -1).Int(1612, -1); }
  static RecordImage MBC() { return RecordImage(kMBCBytes).Int(968, -1).Int(972, -1).Int(976, -1); }

  // A person's first, last and nickname at the name's place.
  static void Name(RecordImage& record, size_t name, const char* first, const char* last, const char* nickname) {
    record.Text(name + kFirst, first).Text(name + kLast, last).Text(name + kNickname, nickname);
  }

  // Record n of a scrambled file in the active folder.
  void Put(const char* file, const RecordImage& image, int n) { PutAt(FilePath(file), image, n); }
  RecordImage Get(const char* file, size_t size, int n) { return GetAt(FilePath(file), size, n); }
  // The same for a scrambled file at any path.
  static void PutAt(const CString& path, const RecordImage& image, int n) {
    std::string bytes = ReadBytes(path);
    const size_t size = image.bytes().size();
    if (bytes.size() < (n + 1) * size) bytes.resize((n + 1) * size, '\0');
    bytes.replace(n * size, size, image.Scrambled(n).bytes());
    ASSERT_TRUE(WriteBytes(path, bytes));
  }
  static RecordImage GetAt(const CString& path, size_t size, int n) {
    const std::string bytes = ReadBytes(path);
    RecordImage image(size);
    if (bytes.size() < (n + 1) * size) return image;
    image.bytes() = bytes.substr(n * size, size);
    DecryptRecord(image.bytes().data(), static_cast<int>(size), n);
    return image;
  }
  // A record of a family in use, and members already listed at their slots.
  void PutFamilyRecord(const RecordImage& family, int n) {
    Put("ParentData", family, n);
    ParentIndex.InUse[n] = 1;
    ASSERT_TRUE(ParentIndex.Write());
  }
  void PutAdult(const RecordImage& adult, int slot, const char* last, const char* first) {
    Put("AdultData", adult, slot);
    ASSERT_GT(AdultIndex.Add(last, first, "", "", false, slot), 0);
    ASSERT_TRUE(AdultIndex.Write());
  }
  void PutPOC(const RecordImage& poc, int slot, const char* last, const char* first, int byOrganization = 0) {
    Put("POCData", poc, slot);
    ASSERT_GT(POCIndex.Add(last, first, "", "", byOrganization, false, slot), 0);
    ASSERT_TRUE(POCIndex.Write());
  }
  void PutMBC(const RecordImage& mbc, int slot, const char* last, const char* first) {
    Put("MBCData", mbc, slot);
    ASSERT_GT(MBCIndex.Add(last, first, false, slot), 0);
    ASSERT_TRUE(MBCIndex.Write());
  }

  std::string FileBytes(const char* file) { return ReadBytes(FilePath(file)); }
  CString FilePath(const char* file) { return Path(active, CString(file) + ".qv4"); }

  // The bytes of one field of a record image.
  static std::string Bytes(const RecordImage& record, size_t offset, size_t size) {
    return record.bytes().substr(offset, size);
  }
  static std::string Text(const RecordImage& record, size_t offset) {
    return std::string(record.bytes().c_str() + offset);
  }

 private:
  template <class Record>
  void MakeFile() {
    Record record;
    ASSERT_TRUE(record.Create());
    for (int n = 1; n < kRecords; ++n) ASSERT_TRUE(record.Write(n));
  }
};
