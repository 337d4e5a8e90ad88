// Saving the one-record files at shut-down.
#include <gtest/gtest.h>

#include <string>

#include "program/records/member_indexes.h"
#include "program/records/record_catalogue.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

class SaveAllTest : public RecordFileTest {};

const char* const kSaved[] = {"ScoutIndex", "ParentIndex", "EagleHonorRoll", "AdultIndex", "POCIndex",
                              "MBCIndex",   "Activity",    "ActivityTotals", "UnitInfo",   "RecharterInfo",
                              "TourPermit", "DBAccess",    "UserList"};

size_t RecordBytes(const char* name) {
  for (const DATA_FILE& file : DataFileCatalogue)
    if (std::string(file.FileName) == name)
      return file.RecordBytes;
  return 0;
}

TEST_F(SaveAllTest, WritesThePreferencesAndEveryOneRecordFile) {
  ScoutIndex.Reset();
  ScoutIndex.Add("Baker", "Al", "", "", false, -1);
  SaveAllDataFiles();
  EXPECT_EQ(ReadBytes(Path(program, "Preferences.zel")).size(), 21860u);
  for (const char* name : kSaved)
    EXPECT_EQ(ReadBytes(Path(active, (std::string(name) + ".qv4").c_str())).size(), RecordBytes(name)) << name;
  EXPECT_EQ(ReadBytes(Path(active, "ScoutIndex.qv4")).substr(12012, 6), std::string("Baker\0", 6));
  // The per-member files are their dialogs' business.
  EXPECT_FALSE(FileExists(Path(active, "ScoutData.qv4")));
  EXPECT_FALSE(FileExists(Path(active, "Attend.qv4")));
}

TEST_F(SaveAllTest, WritesOnlyTheArchiveSetsFilesThere) {
  FileSet = 2;
  SaveAllDataFiles();
  EXPECT_TRUE(FileExists(Path(archive, "ScoutIndex.qv4a")));
  EXPECT_TRUE(FileExists(Path(archive, "ActivityTotals.qv4a")));
  EXPECT_FALSE(FileExists(Path(archive, "Activity.qv4a")));
  EXPECT_FALSE(FileExists(Path(archive, "UserList.qv4a")));
}

TEST_F(SaveAllTest, WritesNothingWhileTheDataAreDamaged) {
  DataFilesDamaged = true;
  SaveAllDataFiles();
  EXPECT_FALSE(FileExists(Path(program, "Preferences.zel")));
  for (const char* name : kSaved)
    EXPECT_FALSE(FileExists(Path(active, (std::string(name) + ".qv4").c_str()))) << name;
}

}  // namespace
