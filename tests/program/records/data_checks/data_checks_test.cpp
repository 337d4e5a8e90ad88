// The checks of a data set's files before they are read: a table of damages
// per file kind on a small unit, and random damages of a full unit, each
// either reported (with nothing written afterwards) or leaving every record
// the program reads exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "platform/msgbox.h"
#include "program/records/data_checks.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_file.h"
#include "program/records/scout_data.h"
#include "tests/program/records/record_versions.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Where the count and the order of each sorted table lie.
struct TABLE_PLACE {
  const char* File;
  size_t CountOffset;
  int Capacity;
};
constexpr TABLE_PLACE kTables[] = {{"ScoutIndex.qv4", 4, 250},
                                   {"AdultIndex.qv4", 4, 500},
                                   {"POCIndex.qv4", 4, 500},
                                   {"MBCIndex.qv4", 4, 500},
                                   {"Activity.qv4", 464004, 2000}};

int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}
void SetInt(std::string& bytes, size_t offset, int32_t value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Every file of a folder by name.
std::map<std::string, std::string> Snapshot(const CString& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder.GetString()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().c_str());
  return files;
}

// A unit of three of each kind, written once for the runner.
const std::map<std::string, std::string>& SmallUnit() {
  static const std::map<std::string, std::string> files = [] {
    const CString folder = MakeTempFolder("small-unit");
    UNIT_SAMPLE_SIZE size;
    size.Scouts = size.Adults = size.Contacts = size.Counselors = size.Activities = 3;
    size.Fundraisers = 1;
    EXPECT_TRUE(WriteUnitSample(folder, 7, size));
    return Snapshot(folder);
  }();
  return files;
}

class DataChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTempFolder("checked-unit");
    for (const auto& [name, bytes] : SmallUnit()) ASSERT_TRUE(WriteBytes(JoinPath(folder, name.c_str()), bytes));
    FileSet = 1;
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", folder.GetString());
    DataFilesDamaged = RepairDataFiles = false;
    SetExitProgramHandler([] {});
  }
  void TearDown() override {
    SetExitProgramHandler(nullptr);
    DataFilesDamaged = false;
  }
  std::string Path(const std::string& name) const { return JoinPath(folder, name.c_str()).GetString(); }

  CString folder;
};

TEST_F(DataChecksTest, AWholeSetPasses) {
  DATA_DAMAGE damage;
  EXPECT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  EXPECT_TRUE(CheckDataFiles());
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Valid data that is merely unusual: each opens clean.
struct UNUSUAL_CASE {
  const char* What;
  const char* File;
  void (*Change)(std::string& bytes);
};

// The record number of the first listed entry of a table.
int32_t FirstListed(const std::string& bytes, size_t orderOffset) { return IntAt(bytes, orderOffset + 4); }
void ClearText(std::string& bytes, size_t offset, size_t width) { std::memset(bytes.data() + offset, 0, width); }

constexpr size_t kActivityOrder = 464008;

const UNUSUAL_CASE kUnusual[] = {
    {"undated activity", "Activity.qv4",
     [](std::string& b) { ClearText(b, 40004 + 9 * FirstListed(b, kActivityOrder), 9); }},
    {"activity with only a location", "Activity.qv4",
     [](std::string& b) {
       const size_t slot = FirstListed(b, kActivityOrder);
       // Level, type, date, start and end: only the location is left.
       const std::pair<size_t, size_t> fields[] = {{4, 10}, {20004, 10}, {40004, 9}, {368004, 10}, {388004, 10}};
       for (const auto& [offset, width] : fields) ClearText(b, offset + width * slot, width);
     }},
    {"every activity place with a level, as converted", "Activity.qv4",
     [](std::string& b) {
       for (size_t slot = 0; slot < 2000; ++slot) std::memcpy(b.data() + 4 + 10 * slot, "Troop", 6);
     }},
    {"activity of zero length", "Activity.qv4",
     [](std::string& b) { SetInt(b, 408004 + 4 * FirstListed(b, kActivityOrder), 0); }},
    {"scout with only a first name", "ScoutIndex.qv4",
     [](std::string& b) { ClearText(b, 12012 + 20 * FirstListed(b, 8), 20); }},
    {"adult with only a last name", "AdultIndex.qv4",
     [](std::string& b) { ClearText(b, 22012 + 16 * FirstListed(b, 8), 16); }},
    {"counselor with only a last name", "MBCIndex.qv4",
     [](std::string& b) { ClearText(b, 14012 + 16 * FirstListed(b, 8), 16); }},
    {"contact with no name, its title kept", "POCIndex.qv4",
     [](std::string& b) {
       const size_t slot = FirstListed(b, 8);
       ClearText(b, 6012 + 20 * slot, 20);
       ClearText(b, 16012 + 16 * slot, 16);
       ClearText(b, 27512 + 30 * slot, 30);
       std::memcpy(b.data() + 24012 + 5 * slot, "Dr.", 4);
     }},
    {"empty family", "ParentData.qv4", [](std::string& b) { std::fill(b.begin(), b.end(), '\0'); }},
};

class UnusualDataTest : public DataChecksTest, public ::testing::WithParamInterface<UNUSUAL_CASE> {};

TEST_P(UnusualDataTest, OpensClean) {
  const UNUSUAL_CASE& test = GetParam();
  const std::string path = Path(test.File);
  std::string bytes = ReadBytes(path.c_str());
  const std::string before = bytes;
  test.Change(bytes);
  ASSERT_NE(bytes, before);
  ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
  DATA_DAMAGE damage;
  EXPECT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  EXPECT_TRUE(CheckDataFiles());
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_TRUE(MessageBoxLines().empty());
}

struct DAMAGE_CASE {
  const char* What;
  const char* File;
  const char* Reported;  // the file the check names
  const char* Words;     // part of the problem's text
  void (*Damage)(std::string& bytes, size_t recordBytes);
};

constexpr size_t kFamilyFlags = 0;

const DAMAGE_CASE kDamages[] = {
    {"one-record file cut mid-record", "UnitInfo.qv4", "UnitInfo.qv4", "cut short",
     [](std::string& b, size_t) { b.resize(b.size() - 7); }},
    {"one-record file grown", "TourPermit.qv4", "TourPermit.qv4", "longer",
     [](std::string& b, size_t) { b += "extra"; }},
    {"member file cut mid-record", "DutyToGod.qv4", "DutyToGod.qv4", "partway",
     [](std::string& b, size_t r) { b.resize(b.size() - r / 2); }},
    {"member file grown by a partial record", "AdultFund.qv4", "AdultFund.qv4", "partway",
     [](std::string& b, size_t) { b += std::string(100, 'x'); }},
    {"member file beyond its range", "MBCData.qv4", "MBCData.qv4", "more records",
     [](std::string& b, size_t r) { b.resize(r * 501); }},
    {"member file short of a listed record", "Venture.qv4", "Venture.qv4", "includes record 2",
     [](std::string& b, size_t r) { b.resize(r * 2); }},
    {"counselor file short of a listed record", "MBCData.qv4", "MBCData.qv4", "counselors includes record 2",
     [](std::string& b, size_t r) { b.resize(r * 2); }},
    {"activity descriptions short", "ActivityDesc.qv4", "ActivityDesc.qv4", "activities includes record 2",
     [](std::string& b, size_t r) { b.resize(r); }},
    {"one record left", "Advancement.qv4", "Advancement.qv4", "It holds only 1 record, but the list of scouts",
     [](std::string& b, size_t r) { b.resize(r); }},
    {"two records left", "AdultData.qv4", "AdultData.qv4", "It holds only 2 records, but the list of adults",
     [](std::string& b, size_t r) { b.resize(r * 2); }},
    {"count too high", "ScoutIndex.qv4", "ScoutIndex.qv4", "too high",
     [](std::string& b, size_t) { SetInt(b, 4, 4); }},
    {"activity count too high", "Activity.qv4", "Activity.qv4", "too high",
     [](std::string& b, size_t) { SetInt(b, 464004, 4); }},
    {"count too low", "AdultIndex.qv4", "AdultIndex.qv4", "too low", [](std::string& b, size_t) { SetInt(b, 4, 2); }},
    {"count zero", "POCIndex.qv4", "POCIndex.qv4", "leaves 3 contacts off",
     [](std::string& b, size_t) { SetInt(b, 4, 0); }},
    {"count beyond the table", "MBCIndex.qv4", "MBCIndex.qv4", "at most 500",
     [](std::string& b, size_t) { SetInt(b, 4, 501); }},
    {"count negative", "Activity.qv4", "Activity.qv4", "counts -1",
     [](std::string& b, size_t) { SetInt(b, 464004, -1); }},
    {"order with a repeated slot", "ScoutIndex.qv4", "ScoutIndex.qv4", "twice",
     [](std::string& b, size_t) { SetInt(b, 8 + 4 * 2, IntAt(b, 8 + 4)); }},
    {"order with an out-of-range slot", "AdultIndex.qv4", "AdultIndex.qv4", "does not exist",
     [](std::string& b, size_t) { SetInt(b, 8 + 4, 500); }},
    {"activity order out of range", "Activity.qv4", "Activity.qv4", "does not exist",
     [](std::string& b, size_t) { SetInt(b, 464008 + 4, -3); }},
    {"free list into the used area", "MBCIndex.qv4", "MBCIndex.qv4", "free places names record",
     [](std::string& b, size_t) { SetInt(b, 8 + 4 * 4, IntAt(b, 8 + 4)); }},
    {"family flag garbled", "ParentIndex.qv4", "ParentIndex.qv4", "garbled",
     [](std::string& b, size_t) { SetInt(b, kFamilyFlags + 4 * 1, 7); }},
    {"family records cut", "ParentData.qv4", "ParentData.qv4", "family records includes",
     [](std::string& b, size_t r) { b.resize(r); }},
    {"file missing", "SeaScout.qv4", "SeaScout.qv4", "missing", nullptr},
};

class DataDamageTest : public DataChecksTest, public ::testing::WithParamInterface<DAMAGE_CASE> {};

TEST_P(DataDamageTest, IsReportedAndNothingIsWrittenAfterwards) {
  const DAMAGE_CASE& test = GetParam();
  const std::string path = Path(test.File);
  size_t recordBytes = 0;
  for (const DATA_FILE& row : DataFileCatalogue)
    for (const char* name : {row.FileName, row.AdultFileName})
      if (name && std::string(name) + ".qv4" == test.File) recordBytes = row.RecordBytes;
  ASSERT_NE(recordBytes, 0u);
  if (test.Damage) {
    std::string bytes = ReadBytes(path.c_str());
    test.Damage(bytes, recordBytes);
    ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
  } else {
    fs::remove(path);
  }
  const auto damaged = Snapshot(folder);

  DATA_DAMAGE damage;
  ASSERT_FALSE(FindDataDamage(CString(), &damage));
  EXPECT_EQ(std::string(damage.File), test.Reported);
  EXPECT_NE(std::string(damage.Problem).find(test.Words), std::string::npos) << damage.Problem;

  // The start-up's check tells it once and takes the damaged path.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckDataFiles());
  EXPECT_TRUE(DataFilesDamaged);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].second, "Damaged Data File");
  EXPECT_NE(boxes[0].first.find(test.Reported), std::string::npos) << boxes[0].first;
  EXPECT_NE(boxes[0].first.find(std::string(damage.Problem)), std::string::npos);
  EXPECT_EQ(boxes[1].second, "Fatal Error");

  // The shut-down save and any other write leave every file as it is.
  SaveAllDataFiles();
  ScoutIndex.Write();
  EXPECT_FALSE(DataFile(false, true, DATA_WRITE, CString(), "AdultIndex", static_cast<ADULT_INDEX*>(&AdultIndex),
                        sizeof(ADULT_INDEX), 0, 0, 0));
  char record[3040] = {};  // an activity description
  EXPECT_FALSE(DataFile(false, true, DATA_WRITE, CString(), "ActivityDesc", record, sizeof record, 1, 0, 1999));
  EXPECT_TRUE(Snapshot(folder) == damaged);

  // A repair may write.
  RepairDataFiles = true;
  EXPECT_TRUE(DataFile(false, true, DATA_WRITE, CString(), "ActivityDesc", record, sizeof record, 0, 0, 1999));
  RepairDataFiles = false;
}

// A case's words as a test name.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.What;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DataDamageTest, ::testing::ValuesIn(kDamages), CaseName<DAMAGE_CASE>);
INSTANTIATE_TEST_SUITE_P(EveryKind, UnusualDataTest, ::testing::ValuesIn(kUnusual), CaseName<UNUSUAL_CASE>);

// A record of a newer edition: the versioned file, and the file that lists
// its members (a family index marks the records in use). Only the five
// files whose reads refuse a newer record refuse the set.
struct NEWER_CASE {
  const char* What;
  DataFileId Id;
  const char* Index;
  bool Refused;
};

const NEWER_CASE kNewer[] = {
    {"advancement", DataFileId::Advancement, "ScoutIndex.qv4", true},
    {"Varsity", DataFileId::Varsity, "ScoutIndex.qv4", true},
    {"Venturing", DataFileId::Venture, "ScoutIndex.qv4", true},
    {"Sea Scout", DataFileId::SeaScout, "ScoutIndex.qv4", true},
    {"Duty to God", DataFileId::DutyToGod, "ScoutIndex.qv4", true},
    {"scout record, read whatever its version", DataFileId::ScoutData, "ScoutIndex.qv4", false},
    {"family record, read whatever its version", DataFileId::ParentData, "ParentIndex.qv4", false},
    {"adult record, read whatever its version", DataFileId::AdultData, "AdultIndex.qv4", false},
    {"contact, read whatever its version", DataFileId::POCData, "POCIndex.qv4", false},
    {"counselor, read whatever its version", DataFileId::MBCData, "MBCIndex.qv4", false},
};

class NewerRecordTest : public DataChecksTest, public ::testing::WithParamInterface<NEWER_CASE> {};

// A listed member's record of a newer format is named with its file; the
// start's own check of the sizes and tables is not concerned (its read
// tells the older version), and a free place of any version is no concern.
// A file whose reads take any version is not refused for it.
TEST_P(NewerRecordTest, IsFoundWhenListedOnly) {
  const NEWER_CASE& test = GetParam();
  const std::string file = std::string(CatalogueEntry(test.Id).FileName) + ".qv4";
  const CString path = Path(file).c_str(), index = Path(test.Index).c_str();
  const int listed = test.Id == DataFileId::ParentData ? recordversions::FirstFamily(index)
                                                       : recordversions::FirstListed(index);
  ASSERT_GE(listed, 0);
  DATA_DAMAGE damage;
  ASSERT_TRUE(FindNewerRecords(CString(), 1, &damage)) << damage.File << ": " << damage.Problem;

  // A free place: a record past the end of the file, which holds every
  // listed one.
  const size_t recordBytes = CatalogueEntry(test.Id).RecordBytes;
  const std::string before = ReadBytes(path);
  const int free = static_cast<int>(before.size() / recordBytes);
  ASSERT_TRUE(WriteBytes(path, before + std::string(recordBytes, '\0')));
  recordversions::SetRecordVersion(path, test.Id, free, 7);
  EXPECT_TRUE(FindNewerRecords(CString(), 1, &damage)) << damage.File << ": " << damage.Problem;

  recordversions::SetRecordVersion(path, test.Id, listed, 1);
  EXPECT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  damage = DATA_DAMAGE();
  if (!test.Refused) {
    EXPECT_TRUE(FindNewerRecords(CString(), 1, &damage)) << damage.File << ": " << damage.Problem;
    return;
  }
  ASSERT_FALSE(FindNewerRecords(CString(), 1, &damage));
  EXPECT_TRUE(damage.Newer);
  EXPECT_EQ(std::string(damage.File), file);
  CString words;
  words.Format("Its record %d has format version 1; this version reads up to version 0.", listed);
  EXPECT_EQ(damage.Problem, words);
  // Told as the reads tell a newer record, not as damage.
  const CString told = ReceivedDamageText("backup x.bak", damage, "It has not been restored.");
  EXPECT_EQ(told.Find("The backup x.bak was made by a newer version of "), 0) << told;
  EXPECT_GT(told.Find("that does not recognize this newer file format"), 0) << told;
  EXPECT_EQ(told.Right(25), CString("It has not been restored.")) << told;
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_FALSE(DataFilesDamaged);
}

INSTANTIATE_TEST_SUITE_P(EveryVersionedFile, NewerRecordTest, ::testing::ValuesIn(kNewer), CaseName<NEWER_CASE>);

// Only the versions are read: a set whose tables are garbled or whose
// files are short is left to the checks of damage, and read no further than
// its files hold.
TEST_F(DataChecksTest, TheVersionsOfAGarbledSetAreReadWithinItsFiles) {
  std::string index = ReadBytes(Path("ScoutIndex.qv4").c_str());
  SetInt(index, 4, 100000);
  SetInt(index, 12, -5);
  SetInt(index, 16, 249);
  ASSERT_TRUE(WriteBytes(Path("ScoutIndex.qv4").c_str(), index));
  ASSERT_TRUE(WriteBytes(Path("AdultIndex.qv4").c_str(), "short"));
  std::string advancement = ReadBytes(Path("Advancement.qv4").c_str());
  advancement.resize(CatalogueEntry(DataFileId::Advancement).RecordBytes * 2);
  ASSERT_TRUE(WriteBytes(Path("Advancement.qv4").c_str(), advancement));
  DATA_DAMAGE damage;
  EXPECT_TRUE(FindNewerRecords(CString(), 1, &damage)) << damage.File << ": " << damage.Problem;
  EXPECT_FALSE(FindDataDamage(CString(), &damage));
  EXPECT_FALSE(damage.Newer);
}

// What the program reads of a file of a full unit: a table or one-record
// file whole, each record of a member file that the undamaged file holds
// (wholeBytes long; family records shared by siblings leave the family file
// short of its capacity).
std::vector<std::string> ReadRecords(const std::string& name, size_t wholeBytes) {
  std::vector<std::string> records;
  for (const DATA_FILE& row : DataFileCatalogue)
    for (int kind = 0; kind < (row.AdultFileName ? 2 : 1); ++kind) {
      if (std::string(kind ? row.AdultFileName : row.FileName) + ".qv4" != name) continue;
      std::string record(row.RecordBytes, '\0');
      const int held = static_cast<int>(wholeBytes / row.RecordBytes) - 1;
      for (int n = 0; n <= std::min(held, kind ? row.AdultLastRecord : row.LastRecord); ++n) {
        EXPECT_TRUE(ReadDataRecord(row, kind, record.data(), n, CString())) << name << " " << n;
        records.push_back(record);
      }
    }
  return records;
}

size_t RecordBytesOf(const std::string& name) {
  for (const DATA_FILE& row : DataFileCatalogue)
    for (const char* file : {row.FileName, row.AdultFileName})
      if (file && std::string(file) + ".qv4" == name) return row.RecordBytes;
  return 0;
}

TEST(FullUnitDamage, EveryRandomDamageIsReportedOrChangesNothingRead) {
  const CString folder = MakeTempFolder("damaged-full-unit");
  ASSERT_TRUE(WriteUnitSample(folder, 3));
  DATA_DAMAGE damage;
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  const auto whole = Snapshot(folder);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : whole) names.push_back(name);
  // What the whole file gives, read once it is needed.
  std::map<std::string, std::vector<std::string>> wholeRead;
  const auto readWhole = [&](const std::string& name) -> const std::vector<std::string>& {
    auto found = wholeRead.find(name);
    if (found != wholeRead.end()) return found->second;
    const std::string damaged = ReadBytes(JoinPath(folder, name.c_str()));
    EXPECT_TRUE(WriteBytes(JoinPath(folder, name.c_str()), whole.at(name)));
    auto& records = wholeRead[name] = ReadRecords(name, whole.at(name).size());
    EXPECT_TRUE(WriteBytes(JoinPath(folder, name.c_str()), damaged));
    return records;
  };

  std::mt19937 random(20261212);
  int reported = 0;
  for (int round = 0; round < 200; ++round) {
    const std::string& name = names[random() % names.size()];
    const std::string path = JoinPath(folder, name.c_str()).GetString();
    std::string bytes = whole.at(name);
    const int kind = static_cast<int>(random() % 3);
    if (kind == 0) {
      bytes.resize(random() % bytes.size());
    } else if (kind == 1) {
      bytes += std::string(1 + random() % 20000, static_cast<char>(random()));
    } else if (name == "ParentIndex.qv4") {
      SetInt(bytes, 4 * (random() % FAMILY_RECORDS), static_cast<int32_t>(random() % 600) - 50);
    } else {
      // A table's count or order entry; another file gains a whole record.
      bytes += std::string(RecordBytesOf(name), '\0');
      for (const TABLE_PLACE& table : kTables)
        if (name == table.File) {
          bytes = whole.at(name);
          SetInt(bytes, table.CountOffset + 4 * (random() % (table.Capacity + 2)),
                 static_cast<int32_t>(random() % 600) - 50);
        }
    }
    ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
    if (!FindDataDamage(CString(), &damage)) {
      ++reported;
    } else {
      EXPECT_TRUE(ReadRecords(name, whole.at(name).size()) == readWhole(name)) << "round " << round << ": " << name << " damaged unnoticed";
      EXPECT_TRUE(MessageBoxLines().empty());
    }
    ASSERT_TRUE(WriteBytes(path.c_str(), whole.at(name)));
  }
  EXPECT_GT(reported, 100);
}

}  // namespace

namespace {

// A listed member whose names are empty, in his table and in his record, as
// imports wrote him before they asked for a name: no damage, and the user
// learns which one he is.
struct NAMELESS_CASE {
  const char* What;
  const char* Index;
  const char* Kind;
  void (*ClearNames)(std::string& index, int slot);
  void (*ClearRecord)(int slot);
};

template <class Layout>
void ClearListedNames(std::string& index, int slot) {
  ClearText(index, offsetof(Layout, LastName) + sizeof(Layout::LastName[0]) * slot, sizeof(Layout::LastName[0]));
  ClearText(index, offsetof(Layout, FirstName) + sizeof(Layout::FirstName[0]) * slot, sizeof(Layout::FirstName[0]));
  ClearText(index, offsetof(Layout, Initial) + sizeof(Layout::Initial[0]) * slot, sizeof(Layout::Initial[0]));
  ClearText(index, offsetof(Layout, Suffix) + sizeof(Layout::Suffix[0]) * slot, sizeof(Layout::Suffix[0]));
}

const NAMELESS_CASE kNameless[] = {
    {"scout", "ScoutIndex.qv4", "scout", ClearListedNames<SCOUT_INDEX>,
     [](int slot) {
       ASSERT_TRUE(ScoutData.Read(slot));
       std::memset(&ScoutData.Name, 0, sizeof ScoutData.Name);
       ASSERT_TRUE(ScoutData.Write(slot));
     }},
    {"adult", "AdultIndex.qv4", "adult", ClearListedNames<ADULT_INDEX>,
     [](int slot) {
       ASSERT_TRUE(AdultData.Read(slot, CString(), false));
       std::memset(&AdultData.Name, 0, sizeof AdultData.Name);
       ASSERT_TRUE(AdultData.Write(slot));
     }},
};

class NamelessMemberTest : public DataChecksTest, public ::testing::WithParamInterface<NAMELESS_CASE> {};

TEST_P(NamelessMemberTest, IsKeptAndNamedToTheUserOnce) {
  const NAMELESS_CASE& test = GetParam();
  std::string index = ReadBytes(Path(test.Index).c_str());
  const int slot = FirstListed(index, 8);
  test.ClearNames(index, slot);
  ASSERT_TRUE(WriteBytes(Path(test.Index).c_str(), index));
  test.ClearRecord(slot);
  const auto before = Snapshot(folder);

  DATA_DAMAGE damage;
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  ASSERT_EQ(damage.Unnamed.size(), 1u);
  EXPECT_STREQ(damage.Unnamed[0].Kind, test.Kind);
  EXPECT_EQ(damage.Unnamed[0].Record, slot);
  EXPECT_TRUE(FindSetDamage(1, &damage)) << damage.File << ": " << damage.Problem;

  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(CheckDataFiles());
  EXPECT_FALSE(DataFilesDamaged);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Member Without a Name");
  const std::string named =
      std::string(test.Kind[0] == 'a' ? "an " : "a ") + test.Kind + " (record " + std::to_string(slot) + ")";
  EXPECT_NE(boxes[0].first.find(named), std::string::npos) << boxes[0].first;
  EXPECT_TRUE(Snapshot(folder) == before);
}

INSTANTIATE_TEST_SUITE_P(ScoutsAndAdults, NamelessMemberTest, ::testing::ValuesIn(kNameless),
                         CaseName<NAMELESS_CASE>);

// A count that lists a free place stays damage though the free record is
// on file: a record as a deletion leaves it holds no member.
TEST_F(DataChecksTest, ACountOverAFreeRecordOnFileIsStillTooHigh) {
  std::string index = ReadBytes(Path("ScoutIndex.qv4").c_str());
  const int free = IntAt(index, 8 + 4 * 4);
  SetInt(index, 4, 4);
  ASSERT_TRUE(WriteBytes(Path("ScoutIndex.qv4").c_str(), index));
  ScoutData.Reset();
  for (int n = 3; n <= free; ++n) ASSERT_TRUE(ScoutData.Write(n));
  DATA_DAMAGE damage;
  ASSERT_FALSE(FindDataDamage(CString(), &damage));
  EXPECT_EQ(std::string(damage.File), "ScoutIndex.qv4");
  EXPECT_NE(std::string(damage.Problem).find("too high"), std::string::npos) << damage.Problem;
  EXPECT_TRUE(damage.Unnamed.empty());
}

}  // namespace

namespace {

// A set copied from another system with its names in another case: the
// check gives every file the name the reads open, bytes unchanged.
struct CASE_CASE {
  const char* What;
  std::string (*Spell)(std::string name);
};

std::string Upper(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}
std::string Lower(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

const CASE_CASE kSpellings[] = {{"upper case", Upper}, {"lower case", Lower}};

class OtherCaseTest : public DataChecksTest, public ::testing::WithParamInterface<CASE_CASE> {
 protected:
  void Respell() {
    for (const auto& [name, bytes] : SmallUnit()) fs::rename(Path(name), Path(GetParam().Spell(name)));
  }
};

TEST_P(OtherCaseTest, FilesAreGivenTheNamesTheReadsOpen) {
  Respell();
  DATA_DAMAGE damage;
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  EXPECT_TRUE(Snapshot(folder) == SmallUnit());
  EXPECT_TRUE(CheckDataFiles());
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Cut off after each rename as a kill would cut it: what was renamed keeps
// its new name, the rest its old one, and the next check finishes.
TEST_P(OtherCaseTest, ARenamingCutShortIsFinishedByTheNextCheck) {
  Respell();
  for (size_t renamed = 0; renamed < 3; ++renamed) {
    // One rename goes through each time.
    SetDiskStepHook([](int step, const char*) { return step <= 1; });
    DATA_DAMAGE damage;
    EXPECT_FALSE(FindDataDamage(CString(), &damage));
    EXPECT_NE(std::string(damage.Problem).find("could not be given the name Quorvane reads"), std::string::npos)
        << damage.Problem;
    SetDiskStepHook(nullptr);
    size_t named = 0;
    for (const auto& [name, bytes] : Snapshot(folder)) named += SmallUnit().count(name);
    EXPECT_EQ(named, renamed + 1);
  }
  DATA_DAMAGE damage;
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
  EXPECT_TRUE(Snapshot(folder) == SmallUnit());
}

INSTANTIATE_TEST_SUITE_P(AnyCase, OtherCaseTest, ::testing::ValuesIn(kSpellings), CaseName<CASE_CASE>);

// A file of the exact name beside another spelling: two sets were put in
// the folder, and which files belong together cannot be told. Nothing is
// read or renamed, and the start says so once, as the restore does, without
// calling anything damaged.
TEST_F(DataChecksTest, AnotherSetsSpellingBesideTheSetIsToldNotReadPast) {
  const std::string other = ReadBytes(Path("ScoutIndex.qv4").c_str()) + "not read";
  ASSERT_TRUE(WriteBytes(Path("SCOUTINDEX.QV4").c_str(), other));
  const auto before = Snapshot(folder);
  DATA_DAMAGE damage;
  ASSERT_FALSE(FindDataDamage(CString(), &damage));
  EXPECT_EQ(std::string(damage.File), "ScoutIndex.qv4");
  EXPECT_EQ(std::string(damage.Spelling), "SCOUTINDEX.QV4");
  EXPECT_TRUE(IsWholeButUnusable(damage));
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDYES);
  EXPECT_FALSE(CheckDataFiles());
  EXPECT_TRUE(DataFilesDamaged);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{
                          "The folder\n\n" + std::string(folder) + "\n\nholds both SCOUTINDEX.QV4 and ScoutIndex.qv4"
                              ": one file under two spellings, so two sets of files were put there. Nothing is read "
                              "from it, so that one set's data never go with the other's pictures.\n\nKeep one set "
                              "in this folder and move the other to a folder of its own.",
                          "Data Files"}));
  EXPECT_EQ(boxes[1].second, "Fatal Error");
  EXPECT_TRUE(Snapshot(folder) == before);
}

// A whole set that cannot be used where it is: files the user may not
// read (copied with another account's rights), names in another case on a
// disk that cannot be written. The check says what stands in the way and
// what helps, never that the data are damaged, never to restore a backup
// over them; nothing is changed.
struct UNUSABLE_CASE {
  const char* What;
  // Lays the case out in the folder (as root); true when it could be.
  bool (*Lay)(const CString& folder, std::string& skipped);
  bool AsOrdinaryUser;
  const char* Reported;
  int Error;
  const char* Words;
};

bool AllUnreadable(const CString& folder, std::string&) {
  for (const auto& [name, bytes] : SmallUnit())
    if (chmod(JoinPath(folder, name.c_str()), 0600) != 0) return false;
  return true;
}
bool OneUnreadable(const CString& folder, std::string&) { return chmod(JoinPath(folder, "ScoutData.qv4"), 0600) == 0; }
bool Respelled(const CString& folder, bool upper) {
  for (const auto& [name, bytes] : SmallUnit()) {
    std::string spelled = name;
    for (char& c : spelled) c = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    std::error_code ec;
    fs::rename(JoinPath(folder, name.c_str()).GetString(), JoinPath(folder, spelled.c_str()).GetString(), ec);
    if (ec) return false;
  }
  return true;
}
bool UpperOnReadOnlyDisk(const CString& folder, std::string& skipped);
bool LowerInFolderNotWritable(const CString& folder, std::string&) {
  return Respelled(folder, false) && chmod(folder, 0555) == 0;
}

const UNUSABLE_CASE kUnusable[] = {
    {"every file another account's", AllUnreadable, true, "ScoutIndex.qv4", EACCES,
     "You do not have permission to read it. Ask its owner or an administrator to give you the right to read the "
     "data files, then start Quorvane again."},
    {"one file another account's", OneUnreadable, true, "ScoutData.qv4", EACCES,
     "You do not have permission to read it."},
    {"upper case on a read-only disk", UpperOnReadOnlyDisk, false, "ScoutIndex.qv4", EROFS,
     "It is named \"SCOUTINDEX.QV4\" here and could not be given the name Quorvane reads. The disk is read-only, so "
     "nothing can be saved on it. Copy the data folder to a disk that can be written, and use the data there."},
    {"lower case in a folder the user may not write", LowerInFolderNotWritable, true, "ScoutIndex.qv4", EACCES,
     "It is named \"scoutindex.qv4\" here and could not be given the name Quorvane reads. You do not have permission "
     "to use this file. Ask for the right to write in the data folder, then start Quorvane again."},
};

class UnusableDataTest : public DataChecksTest, public ::testing::WithParamInterface<UNUSABLE_CASE> {
 protected:
  void TearDown() override {
    mount.reset();
    chmod(folder, 0755);
    DataChecksTest::TearDown();
  }

 public:
  static std::unique_ptr<CReadOnlyMount> mount;
};
std::unique_ptr<CReadOnlyMount> UnusableDataTest::mount;

bool UpperOnReadOnlyDisk(const CString& folder, std::string& skipped) {
  if (!Respelled(folder, true)) return false;
  UnusableDataTest::mount = std::make_unique<CReadOnlyMount>(folder);
  if (!UnusableDataTest::mount->Available()) skipped = UnusableDataTest::mount->Hint();
  return true;
}

TEST_P(UnusableDataTest, IsToldAsWhatStandsInTheWayNotAsDamage) {
  const UNUSABLE_CASE& test = GetParam();
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the files stay out of reach only for another account";
  // Open to every account but for what the case takes away.
  ASSERT_EQ(chmod(folder, 0755), 0);
  for (const auto& [name, bytes] : SmallUnit()) ASSERT_EQ(chmod(Path(name).c_str(), 0644), 0);
  std::string skipped;
  ASSERT_TRUE(test.Lay(folder, skipped));
  if (!skipped.empty()) GTEST_SKIP() << skipped;
  const auto before = Snapshot(folder);
  // What the check found, and what the start said, from the child that ran them.
  const auto check = [&]() -> int {
    DATA_DAMAGE damage;
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDYES);
    const bool found = !FindDataDamage(CString(), &damage) && !CheckDataFiles() && DataFilesDamaged;
    const auto boxes = MessageBoxPairs();
    const bool told = boxes.size() == 2 && boxes[0].second == "Data Files" && boxes[1].second == "Fatal Error" &&
                      boxes[0].first ==
                          "The data file \"" + std::string(test.Reported) + "\" in " + std::string(folder) +
                              " cannot be used.\n\n" + std::string(damage.Problem) +
                              "\n\nThe file is not damaged, and Quorvane has not changed any of your data files: "
                              "do not restore a backup over them, which would put older data in their place.";
    // An archive or a set received from outside is told the same way.
    const std::string received(ReceivedDamageText("archive in " + folder, damage, "It has not been opened."));
    const bool named = std::string(damage.File) == test.Reported && damage.Error == test.Error &&
                       std::string(damage.Problem).find(test.Words) == 0 &&
                       received.find("The archive in " + std::string(folder) + " cannot be used as it is: its file \"" +
                                     test.Reported + "\" is not damaged") == 0;
    // A child's failures reach the test only as its exit code: they are shown here.
    if (!named || !told) {
      std::fprintf(stderr, "found %s: %s (%d)\n%s\n", damage.File.GetString(), damage.Problem.GetString(),
                   damage.Error, received.c_str());
      for (const auto& [text, caption] : boxes) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    return (found ? 0 : 1) | (named ? 0 : 2) | (told ? 0 : 4);
  };
  EXPECT_EQ(test.AsOrdinaryUser ? RunAsOrdinaryUser(check) : check(), 0);
  mount.reset();
  chmod(folder, 0755);
  EXPECT_TRUE(Snapshot(folder) == before);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, UnusableDataTest, ::testing::ValuesIn(kUnusable), CaseName<UNUSABLE_CASE>);

}  // namespace
