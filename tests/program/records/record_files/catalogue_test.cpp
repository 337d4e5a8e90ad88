// The catalogue: sizes, ranges and set membership of the 31 data files, and
// the names that backups list per set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/records/record_catalogue.h"
#include "program/records/record_file.h"

namespace {

std::vector<std::string> Names(int set, const char* prefix) {
  char names[40][50] = {};
  int count = 0;
  DataFileNames(names, &count, set, prefix);
  return std::vector<std::string>(names, names + count);
}

TEST(DataFileNames, ArchiveSetListsTheSixteenMemberFilesInListOrder) {
  const std::vector<std::string> expected = {"ScoutIndex", "ScoutData",  "Advancement", "Varsity",
                                             "Venture",    "SeaScout",   "DutyToGod",   "ScoutOA",
                                             "ScoutMOS",   "ParentIndex", "ParentData", "AdultIndex",
                                             "AdultData",  "AdultOA",    "AdultMOS",    "ActivityTotals"};
  EXPECT_EQ(Names(2, ""), expected);
  EXPECT_EQ(Names(3, ""), expected);
}

TEST(DataFileNames, ActiveSetListsAllThirtyOneWithThePrefix) {
  std::vector<std::string> names = Names(1, "x/");
  ASSERT_EQ(names.size(), 31u);
  EXPECT_EQ(names[7], "x/EagleHonorRoll");
  EXPECT_EQ(names[8], "x/ScoutFund");
  EXPECT_EQ(names[15], "x/AdultFund");
  EXPECT_EQ(names[30], "x/UserList");
}

TEST(DataFileNames, AppendsBehindExistingEntriesAndIgnoresUnknownSets) {
  char names[80][50] = {};
  int count = 0;
  DataFileNames(names, &count, 2, "");
  DataFileNames(names, &count, 0, "");
  DataFileNames(names, &count, 7, "");
  EXPECT_EQ(count, 16);
  DataFileNames(names, &count, 1, "");
  EXPECT_EQ(count, 47);
  EXPECT_STREQ(names[16], "ScoutIndex");
}

TEST(Catalogue, PersonalFilesAreScrambledAndVersioned) {
  for (DataFileId id : {DataFileId::ScoutData, DataFileId::ParentData, DataFileId::AdultData, DataFileId::POCData,
                        DataFileId::MBCData}) {
    EXPECT_TRUE(CatalogueEntry(id).Scrambled) << CatalogueEntry(id).FileName;
    EXPECT_TRUE(CatalogueEntry(id).Versioned);
    EXPECT_FALSE(CatalogueEntry(id).VersionTested);
  }
  int scrambled = 0, tested = 0;
  for (const DATA_FILE& file : DataFileCatalogue) {
    scrambled += file.Scrambled;
    tested += file.VersionTested;
  }
  EXPECT_EQ(scrambled, 5);
  EXPECT_EQ(tested, 5);
}

TEST(Catalogue, NoDataFileBelongsToSetZeroAndEveryOneToTheActiveSet) {
  for (size_t i = 1; i < std::size(DataFileCatalogue); ++i) {
    EXPECT_FALSE(DataFileCatalogue[i].InFileSet[0]) << DataFileCatalogue[i].FileName;
    EXPECT_TRUE(DataFileCatalogue[i].InFileSet[1]) << DataFileCatalogue[i].FileName;
  }
}

TEST(Catalogue, PairedFilesHaveScoutAndAdultRanges) {
  for (DataFileId id : {DataFileId::OA, DataFileId::MOS, DataFileId::Fund}) {
    EXPECT_EQ(CatalogueEntry(id).LastRecord, 249);
    EXPECT_EQ(CatalogueEntry(id).AdultLastRecord, 499);
    ASSERT_NE(CatalogueEntry(id).AdultFileName, nullptr);
  }
  EXPECT_EQ(CatalogueEntry(DataFileId::Attend).LastRecord, 1999);
  EXPECT_EQ(CatalogueEntry(DataFileId::Activity).RecordBytes, 482044u);
}

}  // namespace
