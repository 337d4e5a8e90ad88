// Saving the one-record files at shut-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "library/foundation/persistent_frame.h"
#include "platform/single_instance.h"
#include "program/records/member_indexes.h"
#include "program/records/record_catalogue.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Calls SaveAllDataFiles against temporary folders and checks which files appear, how large they
// are and when nothing may be written. The outcome hangs on globals: FileSet picks the active or
// an archive set, DataFilesDamaged stops the save, and NoteOpenedSet records the set that a later
// save is compared with. The last test swaps folders or the lock file between opening and saving,
// so there the order claim, choose the set, note it, change it, save is essential.
class SaveAllTest : public RecordFileTest {};

// Names as the catalogue spells them, without extension; the tests add .qv4 to form the file name.
const char* const kSaved[] = {"ScoutIndex", "ParentIndex", "EagleHonorRoll", "AdultIndex", "POCIndex",
                              "MBCIndex",   "Activity",    "ActivityTotals", "UnitInfo",   "RecharterInfo",
                              "TourPermit", "DBAccess",    "UserList"};

// Looks the size up in the catalogue so that the test keeps no second list of sizes. The
// comparison is by content, and an unknown name gives 0.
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
  // Last names start at byte 12012 and the first scout added has record 0, so Baker stands there.
  // The explicit length 6 keeps the terminating zero in the expected string, which would otherwise
  // end before it.
  EXPECT_EQ(ReadBytes(Path(active, "ScoutIndex.qv4")).substr(12012, 6), std::string("Baker\0", 6));
  // The per-member files are their dialogs' business.
  EXPECT_FALSE(FileExists(Path(active, "ScoutData.qv4")));
  EXPECT_FALSE(FileExists(Path(active, "Attend.qv4")));
}

TEST_F(SaveAllTest, WritesOnlyTheArchiveSetsFilesThere) {
  // Set 2 is an archive, with its own folder and the extension .qv4a. It receives the scout index
  // and the activity totals, but not the activity table or the user list.
  FileSet = 2;
  SaveAllDataFiles();
  EXPECT_TRUE(FileExists(Path(archive, "ScoutIndex.qv4a")));
  EXPECT_TRUE(FileExists(Path(archive, "ActivityTotals.qv4a")));
  EXPECT_FALSE(FileExists(Path(archive, "Activity.qv4a")));
  EXPECT_FALSE(FileExists(Path(archive, "UserList.qv4a")));
}

// The flag holds back the preferences too, although they live in the program folder and not among
// the data files.
TEST_F(SaveAllTest, WritesNothingWhileTheDataAreDamaged) {
  DataFilesDamaged = true;
  SaveAllDataFiles();
  EXPECT_FALSE(FileExists(Path(program, "Preferences.zel")));
  for (const char* name : kSaved)
    EXPECT_FALSE(FileExists(Path(active, (std::string(name) + ".qv4").c_str()))) << name;
}

// Only the set read is saved over. When another set took its place while
// the program ran (the folder moved away and another put there, or the
// claim's lock file replaced by another program's), nothing is written
// anywhere, one box says so, and the session writes nothing more.
TEST_F(SaveAllTest, WritesNothingOverAnotherSetThanTheOneRead) {
  // make receives the folder of the chosen set and the active data folder, which differ for an
  // archive. The lambdas capture nothing, so they convert to plain function pointers.
  const struct {
    const char* change;
    int set;
    void (*make)(const std::string& folder, const std::string& data);
    bool saved;
  } cases[] = {
      {"nothing", 1, [](const std::string&, const std::string&) {}, true},
      {"nothing, an archive open", 2, [](const std::string&, const std::string&) {}, true},
      {"another folder in its place", 1,
       [](const std::string& folder, const std::string&) {
         // The new folder has the same path as the old one, so checking that the path exists would
         // not reveal the exchange.
         std::filesystem::rename(folder, folder + "-moved");
         std::filesystem::create_directory(folder);
       },
       false},
      {"another archive folder in its place", 2,
       [](const std::string& folder, const std::string&) {
         std::filesystem::rename(folder, folder + "-moved");
         std::filesystem::create_directory(folder);
       },
       false},
      {"the claim's lock file replaced", 1,
       [](const std::string&, const std::string& data) {
         // The lock file is looked for in the active data folder. Its replacement has the same
         // name, so its mere presence proves nothing.
         std::filesystem::remove(data + "/.quorvane.lock");
         WriteBytes((data + "/.quorvane.lock").c_str(), "");
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // The fixture is torn down and set up by hand to give each case fresh folders and flags, since
    // a refused save leaves DataFilesDamaged set.
    TearDown();
    SetUp();
    // Lets go of the claim held from the case before, so that the new active folder can be
    // claimed.
    CloseInstanceMarkers();
    ASSERT_TRUE(ClaimDataFolder(active));
    FileSet = c.set;
    const std::string folder = FileDir[c.set];
    // Must follow the choice of FileSet and precede make: noted any later, the replacement itself
    // would count as the set opened.
    NoteOpenedSet();
    c.make(folder, active.str());
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    SaveAllDataFiles();
    const CString index = CString("ScoutIndex") + FileExt[c.set];
    EXPECT_EQ(FileExists(JoinPath(folder.c_str(), index)), c.saved);
    EXPECT_EQ(FileExists(Path(program, "Preferences.zel")), c.saved);
    // The folder moved away must stay untouched as well; a save that followed the old folder
    // instead of its path would write there.
    EXPECT_FALSE(FileExists(JoinPath((folder + "-moved").c_str(), index)));
    // A refusal sets this flag, the same one that makes a save write nothing in the test above.
    EXPECT_EQ(DataFilesDamaged, !c.saved);
    if (c.saved) {
      EXPECT_TRUE(MessageBoxPairs().empty());
      continue;
    }
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Data Files Replaced");
    // rfind with position 0 matches at the very start or not at all, so this checks how the
    // message begins and leaves the rest of its wording free.
    EXPECT_EQ(MessageBoxPairs()[0].first.rfind("The data files in\n" + folder + "\nare no longer the ones Quorvane "
                                               "opened",
                                               0),
              0u)
        << MessageBoxPairs()[0].first;
    // The second save must stay silent: the count of boxes remains 1.
    SaveAllDataFiles();
    EXPECT_EQ(MessageBoxPairs().size(), 1u);
  }
  // Releases the last case's claim so that it does not carry over into later tests in this
  // process.
  CloseInstanceMarkers();
}

}  // namespace
