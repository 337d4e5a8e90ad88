// The repair run while an archive is open (the menu refuses it, the repair
// itself allows it): only the archive's own files are examined, nothing of
// the active set is touched and the links are left as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "program/records/data_sets.h"
#include "tests/program/administration/repair/repair_fixture.h"

namespace {

class ArchiveRepairTest : public DatabaseRepairTest {
 protected:
  void SetUp() override {
    DatabaseRepairTest::SetUp();
    FileSet = 2;
    ReadOpenSet();
  }

  CString ArchivePath(const char* file) { return JoinPath(archive, CString(file) + ".qv4a"); }
  void PutInArchive(const char* file, const RecordImage& image, int n) { PutAt(ArchivePath(file), image, n); }
  RecordImage GetFromArchive(const char* file, size_t size, int n) { return GetAt(ArchivePath(file), size, n); }
  static std::map<std::string, std::string> FolderBytes(const CString& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
      files[entry.path().filename().string()] = ReadBytes(entry.path().string().c_str());
    return files;
  }
};

// Able (0, family 0) and a scout whose last name runs past its field (1) in
// the archive, and an adult there whose relative link the family does not
// answer. In the active set the fundraiser file, the activity table and the
// access record are unreadable.
TEST_F(ArchiveRepairTest, OnlyTheArchivesFilesAreRepairedAndLinksStay) {
  PutInArchive("ParentData", FamilyOf(0, {0}), 0);
  ParentIndex.InUse[0] = 1;
  ASSERT_TRUE(ParentIndex.Write());
  PutInArchive("ScoutData", Scout("Ann", "Able", 0), 0);
  ASSERT_GT(ScoutIndex.Add("Able", "Ann", "", "", false, 0), 0);
  ASSERT_TRUE(ScoutIndex.Write());
  RecordImage longName = Scout("Dan", "", 0);
  PutInArchive("ScoutData", longName.Text(kScoutName + kLast, "Dawsonwilliamsonsmit"), 1);
  RecordImage adult = Adult().Int(kAdultRelativeLink, 1);
  Name(adult, kAdultName, "Carl", "Cole", "");
  PutInArchive("AdultData", adult, 0);
  ASSERT_GT(AdultIndex.Add("Cole", "Carl", "", "", false, 0), 0);
  ASSERT_TRUE(AdultIndex.Write());
  for (const char* file : {"ScoutFund", "Activity", "DBAccess"}) ASSERT_TRUE(WriteBytes(FilePath(file), "short"));
  const std::map<std::string, std::string> activeBefore = FolderBytes(active);
  std::set<std::string> archiveFiles;
  for (const auto& [name, bytes] : FolderBytes(archive)) archiveFiles.insert(name);

  CDatabaseRepair repair;
  EXPECT_EQ(Repair(repair),
            std::vector<CString>{"Scout Data\tUnable to read - Recovered as many records as possible"});
  EXPECT_FALSE(repair.LinkDamage());
  EXPECT_EQ(FileSet, 2);

  // Nothing of the active set was read as damaged or written, and no file
  // of the active set's kinds was made in the archive.
  EXPECT_EQ(FolderBytes(active), activeBefore);
  std::set<std::string> archiveAfter;
  for (const auto& [name, bytes] : FolderBytes(archive)) archiveAfter.insert(name);
  EXPECT_EQ(archiveAfter, archiveFiles);
  EXPECT_EQ(archiveFiles.size(), 16u);
  // The archive's own files are repaired; the unanswered link stays.
  EXPECT_EQ(Text(GetFromArchive("ScoutData", kScoutBytes, 1), kScoutName + kLast), "");
  EXPECT_EQ(Text(GetFromArchive("ScoutData", kScoutBytes, 0), kScoutName + kLast), "Able");
  EXPECT_EQ(GetFromArchive("AdultData", kAdultBytes, 0).IntAt(kAdultRelativeLink), 1);
  EXPECT_EQ(GetFromArchive("ParentData", kFamilyBytes, 0).IntAt(kBlock[1] + 416), -1);
  EXPECT_FALSE(FileExists(DataJournalPath(archive)));
}

}  // namespace
