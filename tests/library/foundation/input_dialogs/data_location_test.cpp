// The configuration file, the data-set checks, the numbered archives and
// copying a set's files, on temporary folder trees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/locate_files_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/selection_dialog.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/test_support.h"

namespace {

void SetSlot(int slot, const CString& folder) { std::strcpy(FileDir[slot], folder); }

// A program folder with the frame's settings, and the globals put back after.
class DataLocation : public testing::Test {
protected:
  void SetUp() override {
    std::memcpy(savedDirs_, FileDir, sizeof FileDir);
    std::memcpy(savedExts_, FileExt, sizeof FileExt);
    savedName_ = ConfigFileName;
    program_ = MakeTempFolder("program");
    SetSlot(0, program_);
    ASSERT_TRUE(SetDataSetGlobals());
    SetSlot(1, "");
    SetSlot(2, "");
    DataFilesDamaged = false;
    SetExitProgramHandler([] {});
  }
  void TearDown() override {
    std::memcpy(FileDir, savedDirs_, sizeof FileDir);
    std::memcpy(FileExt, savedExts_, sizeof FileExt);
    ConfigFileName = savedName_;
    DataFilesDamaged = false;
    SetExitProgramHandler(nullptr);
  }

  CString ConfigPath() const { return JoinPath(program_, "config.zel"); }
  static CString Folder(const CString& parent, const char* name) {
    CString folder = JoinPath(parent, name);
    CreateFolder(folder);
    return folder;
  }
  static void Touch(const CString& folder, const char* name, const std::string& bytes = "x") {
    ASSERT_TRUE(WriteBytes(JoinPath(folder, name), bytes));
  }

  CString program_;

private:
  char savedDirs_[4][260];
  char savedExts_[4][10];
  CString savedName_;
};

TEST_F(DataLocation, FrameSettings) {
  EXPECT_EQ(ConfigFileName, "config.zel");
  EXPECT_STREQ(FileExt[0], ".exe");
  EXPECT_STREQ(FileExt[1], ".qv4");
  EXPECT_STREQ(FileExt[2], ".qv4a");
  EXPECT_STREQ(FileExt[3], ".qv4t");
  EXPECT_EQ(FileSet, 1);
  EXPECT_EQ(CString(FileDir[3]), program_);
  EXPECT_EQ(std::strlen(EncodeString), 67u);
}

TEST_F(DataLocation, ConfigurationRoundTrip) {
  CString active = Folder(MakeTempFolder("data"), "My Unit");
  CString archive = Folder(active, "Archive 7");
  SetSlot(1, active);
  SetSlot(2, archive);
  ASSERT_TRUE(ConfigFile(1));
  EXPECT_EQ(ReadBytes(ConfigPath()), active.str() + "\n" + archive.str() + "\n");

  SetSlot(1, "elsewhere");
  SetSlot(2, "elsewhere too");
  ASSERT_TRUE(ConfigFile(0));
  EXPECT_EQ(CString(FileDir[1]), active);
  EXPECT_EQ(CString(FileDir[2]), archive);
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(DataLocation, TheArchiveBecomesANumberedFolderOfTheActiveData) {
  CString old = MakeTempFolder("old");
  Folder(old, "Archive 7");
  CString active = MakeTempFolder("data");
  struct Case {
    std::string secondLine;
    const char* archive;
  } cases[] = {
      {(JoinPath(old, "Archive 7") + "\r").str(), "Archive 7"},  // an old data folder that still exists
      {"Archive 12", "Archive 12"},                              // a name inside the active folder
      {JoinPath(old, "Archive 9").str(), "Archive 1"},           // gone
      {old.str(), "Archive 1"},                                  // no number
      {(JoinPath(old, "Archive 7") + "\\").str(), "Archive 7"},
      {"", "Archive 1"},
  };
  Folder(active, "Archive 12");
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteBytes(ConfigPath(), (active + "\\\r\n").str() + c.secondLine + "\n"));
    ASSERT_TRUE(ConfigFile(0));
    EXPECT_EQ(CString(FileDir[1]), active) << c.secondLine;
    EXPECT_EQ(CString(FileDir[2]), JoinPath(active, c.archive)) << c.secondLine;
  }
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(DataLocation, TheDistrictProgramKeepsLineTwo) {
  ASSERT_TRUE(WriteBytes(ConfigPath(), "/data/unit\n/somewhere/else/\n"));
  ASSERT_TRUE(WOLKConfigFile(0));
  EXPECT_STREQ(FileDir[1], "/data/unit");
  EXPECT_STREQ(FileDir[2], "/somewhere/else");
}

TEST_F(DataLocation, DamagedConfigurationFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    bool write;  // false: no file at all
    std::string active;
    std::vector<std::string> told;
  } cases[] = {
      // The box says what the file is for and what comes next.
      {"missing", "", false, "before",
       {"Error: Unable to open Configuration File.\n\n" + ConfigPath().str() +
        "\nThe file or its folder does not exist.\n\nThis file records where your data files are. Quorvane will now "
        "search for them; when they are found, answer Yes to save their location again."}},
      {"empty", "", true, "", {"Error: Could not read data path from Configuration File."}},
      {"blank line", "\r\n/x/Archive 3\n", true, "", {"Error: Could not read data path from Configuration File."}},
      {"no line end", "/data/unit", true, "/data/unit", {}},
      {"zero byte", std::string("/data/unit\0garbage\n", 19), true, "/data/unit", {}},
      {"overlong", std::string(300, 'a') + "\n/x\n", true, std::string(259, 'a'), {}},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    std::remove(ConfigPath());
    if (c.write) {
      ASSERT_TRUE(WriteBytes(ConfigPath(), c.bytes));
    }
    SetSlot(1, "before");
    SetSlot(2, "archive before");
    for (size_t i = 0; i < c.told.size(); ++i) QueueMessageBoxAnswer(IDOK);
    EXPECT_TRUE(ConfigFile(0)) << c.name;
    EXPECT_EQ(std::string(FileDir[1]), c.active) << c.name;
    if (!c.write) {
      EXPECT_STREQ(FileDir[2], "archive before");
    }
    EXPECT_EQ(MessageBoxLines(), c.told) << c.name;
  }
}

TEST_F(DataLocation, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(WriteBytes(ConfigPath(), "/data/unit\n/data/unit/Archive 2\n"));
  // A folder where the new file would go: the replace cannot happen.
  ASSERT_TRUE(CreateFolder(ReplacementTempPath(ConfigPath())));
  SetSlot(1, "/new/place");
  SetSlot(2, "/new/place/Archive 1");
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);  // do not end the program
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ConfigFile(1));
  EXPECT_EQ(ReadBytes(ConfigPath()), "/data/unit\n/data/unit/Archive 2\n");
  EXPECT_TRUE(DataFilesDamaged);
  ASSERT_GE(MessageBoxLines().size(), 2u);
  EXPECT_EQ(MessageBoxLines()[0], "Error: Unable to write Configuration File.");
  EXPECT_EQ(RecordedMessageBoxes()[1].caption, "Fatal Error");
}

TEST_F(DataLocation, CheckVersionLooksAtTheSetsExtension) {
  CString folder = MakeTempFolder("archived");
  Touch(folder, "Scout.QV4A");
  EXPECT_FALSE(CheckVersion(folder, 1, false, false));
  EXPECT_TRUE(CheckVersion(folder, 2, false, false));

  struct Case {
    CString folder;
    bool atStartup;
    std::string told;
  } cases[] = {
      {folder, true,
       "ACTIVE Data Files: Unable to locate ACTIVE Data Files at " + folder.str() +
           ".\n\nStartup will now search for data files."},
      {"", true, "ACTIVE Data Files: Unable to locate ACTIVE Data Files.\n\nStartup will now search for data files."},
      {folder, false, "File Version: Unable to locate ACTIVE Data Files at " + folder.str() + "."},
      {"", false, "File Version: Unable to locate ACTIVE Data Files."},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(CheckVersion(c.folder, 1, c.atStartup, true));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{c.told});
  }
}

TEST_F(DataLocation, FilesExistAsksBeforeOverwriting) {
  CString folder = MakeTempFolder("target");
  EXPECT_FALSE(FilesExist(folder, 2));
  Touch(folder, "Scout.qv4a");
  EXPECT_FALSE(FilesExist(folder, 1));  // other set: nothing to ask
  QueueMessageBoxAnswer(IDNO);
  EXPECT_TRUE(FilesExist(folder, 2));
  QueueMessageBoxAnswer(IDYES);
  EXPECT_FALSE(FilesExist(folder, 2));
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(MessageBoxLines()[0],
            "Overwrite Files?: Folder contains Archive data files. Do you wish to overwrite them?");
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
}

TEST_F(DataLocation, ArchiveNumbering) {
  CString active = MakeTempFolder("data");
  SetSlot(1, active);
  for (const char* name : {"Archive 1", "Archive 3", "Archive 100", "Archive 101", "Archive 0", "Other"})
    Folder(active, name);
  Touch(active, "Archive 5");  // a file, not an archive folder

  EXPECT_EQ(BuildArchivePath(3), JoinPath(active, "Archive 3"));
  char names[100][20];
  ASSERT_EQ(GetArchiveList(names, false), 3);
  EXPECT_STREQ(names[0], "Archive 1");
  EXPECT_STREQ(names[1], "Archive 3");
  EXPECT_STREQ(names[2], "Archive 100");
  ASSERT_EQ(GetArchiveList(names, true), 3);
  EXPECT_STREQ(names[2], "Archive 100\t\t100\n");

  struct Case {
    CString folder;
    int number;
  } cases[] = {
      {JoinPath(active, "Archive 3"), 3}, {"Archive 100", 100}, {"Archive 0", 1},
      {"Other", 1},                       {"Archive 9", 1},     {JoinPath(active, "Archive 101"), 101},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetArchiveNumber(c.folder), c.number) << c.folder.str();
    EXPECT_EQ(GetArchiveName(c.folder), "Archive " + std::to_string(c.number));
  }
}

// An archive folder named in another case, as a copy from another system
// leaves it, is the archive of its number: listed, built, numbered and
// recorded as the data folder spells it. The name as written wins where both
// are folders; a link of either name counts as the folder it leads to, as it
// always has; a file or a link to nothing is no archive.
TEST_F(DataLocation, ArchiveFoldersInAnyCase) {
  const CString elsewhere = MakeTempFolder("linked-archive");
  struct Case {
    const char* what;
    std::vector<const char*> folders;
    const char* link;  // a link to a folder elsewhere, or nullptr
    const char* file;  // a file of an archive's name, or nullptr
    const char* spelled;  // what BuildArchivePath(7) names; nullptr: no archive 7
  } cases[] = {
      {"upper case", {"ARCHIVE 7"}, nullptr, nullptr, "ARCHIVE 7"},
      {"lower case", {"archive 7"}, nullptr, nullptr, "archive 7"},
      {"mixed case", {"aRcHiVe 7"}, nullptr, nullptr, "aRcHiVe 7"},
      {"as written", {"Archive 7"}, nullptr, nullptr, "Archive 7"},
      {"both spellings", {"ARCHIVE 7", "Archive 7"}, nullptr, nullptr, "Archive 7"},
      {"a file of the name beside", {"ARCHIVE 7"}, nullptr, "Archive 7", "ARCHIVE 7"},
      {"a link", {}, "Archive 7", nullptr, "Archive 7"},
      {"a link in upper case", {}, "ARCHIVE 7", nullptr, "ARCHIVE 7"},
      {"only a file", {}, nullptr, "ARCHIVE 7", nullptr},
  };
  const CString gone = JoinPath(elsewhere, "gone");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CString active = MakeTempFolder("data");
    SetSlot(1, active);
    Folder(active, "Archive 2");
    for (const char* name : c.folders) Folder(active, name);
    if (c.link) {
      ASSERT_EQ(symlink(elsewhere, JoinPath(active, c.link)), 0);
    }
    if (c.file) Touch(active, c.file);
    ASSERT_EQ(symlink(gone, JoinPath(active, "ARCHIVE 9")), 0);  // leads nowhere

    const CString built = JoinPath(active, c.spelled ? c.spelled : "Archive 7");
    EXPECT_EQ(BuildArchivePath(7), built);
    char names[100][20];
    const std::vector<std::string> listed =
        c.spelled ? std::vector<std::string>{"Archive 2", "Archive 7"} : std::vector<std::string>{"Archive 2"};
    ASSERT_EQ(GetArchiveList(names, false), static_cast<int>(listed.size()));
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(names[i], listed[i]);
    EXPECT_EQ(GetArchiveNumber("Archive 7"), c.spelled ? 7 : 1);
    EXPECT_EQ(GetArchiveNumber(JoinPath(active, "Archive 7")), c.spelled ? 7 : 1);

    // The configuration names it as an earlier run wrote it; read, it is the folder there.
    ASSERT_TRUE(WriteBytes(ConfigPath(), active.str() + "\n" + JoinPath(active, "Archive 7").str() + "\n"));
    ASSERT_TRUE(ConfigFile(0));
    EXPECT_EQ(CString(FileDir[2]), c.spelled ? built : JoinPath(active, "Archive 1"));
  }
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(DataLocation, SelectArchiveOffersTheArchivesWithTheCurrentOneChosen) {
  CString active = MakeTempFolder("data");
  SetSlot(1, active);
  for (const char* name : {"Archive 2", "Archive 4", "Archive 10"}) Folder(active, name);
  SetSlot(2, JoinPath(active, "Archive 4"));
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Open Archive");
    EXPECT_EQ(user.Text(CGetSelection::IDC_UPPER), "\nOpen Archive");
    EXPECT_EQ(user.Text(IDOK), "Select");
    EXPECT_EQ(user.Text(CGetSelection::IDC_SECOND), "Cancel");
    EXPECT_EQ(user.Items(CGetSelection::IDC_LIST),
              (std::vector<CString>{"Archive 10\t", "Archive 2\t", "Archive 4\t"}));
    EXPECT_EQ(user.Selection(CGetSelection::IDC_LIST), "Archive 4\t");
    user.Choose(CGetSelection::IDC_LIST, "Archive 10\t");
    user.Click(IDOK);
  });
  EXPECT_EQ(SelectArchive("Open Archive"), 10);

  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) { user.Click(CGetSelection::IDC_SECOND); });
  EXPECT_EQ(SelectArchive("Open Archive"), 0);
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) { user.Close(); });
  EXPECT_EQ(SelectArchive("Open Archive"), 0);
}

TEST_F(DataLocation, CopyFileListCopiesTheSetsFiles) {
  CString source = MakeTempFolder("restore");
  CString target = MakeTempFolder("active");
  Touch(source, "Scout.qv4", "scouts");
  Folder(source, "Photo");
  Touch(JoinPath(source, "Photo"), "Index.qv4", "photos");
  Touch(target, "Scout.qv4", "old");
  SetReadOnlyFile(JoinPath(target, "Scout.qv4"), true);
  const char names[][50] = {"Scout", "Photo\\Index"};
  CStatic status;
  ASSERT_TRUE(status.Create("", WS_CHILD, CRect(0, 0, 10, 10), nullptr));
  EXPECT_TRUE(CopyFileList(source + "/", " " + target, names, 2, 1, &status));
  EXPECT_EQ(ReadBytes(JoinPath(target, "Scout.qv4")), "scouts");
  EXPECT_EQ(ReadBytes(JoinPath(JoinPath(target, "Photo"), "Index.qv4")), "photos");
  CString shown;
  status.GetWindowText(shown);
  EXPECT_EQ(shown, "Copying:   Photo\\Index.qv4");
  status.DestroyWindow();
}

TEST_F(DataLocation, CopyFileListRefusals) {
  CString source = MakeTempFolder("restore");
  CString empty = MakeTempFolder("empty");
  CString target = MakeTempFolder("active");
  Touch(source, "Scout.qv4", "scouts");
  Touch(target, "Adult.qv4", "kept");
  const char names[][50] = {"Scout", "Adult"};
  struct Case {
    CString from;
    CString to;
    std::string told;
  } cases[] = {
      {source, source + "/", "Info: Source folder must be different from destination folder."},
      {source, target, "File Restore: Unable to locate file:  Adult\n\nBackup files either missing or damaged."},
      {empty, target, "File Version: Unable to locate ACTIVE Data Files at " + empty.str() + "."},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(CopyFileList(c.from, c.to, names, 2, 1, nullptr));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{c.told});
  }
  EXPECT_EQ(ReadBytes(JoinPath(target, "Adult.qv4")), "kept");
  EXPECT_FALSE(CopyFileList("  ", target, names, 2, 1, nullptr));
  EXPECT_TRUE(MessageBoxLines().size() == 1);
}

TEST_F(DataLocation, UpdateDataLocationFindsTheDataUnderTheProgramFolder) {
  CString data = Folder(Folder(program_, "Data"), "Troop 12");
  Touch(data, "UnitInfo.qv4");
  // The current archive of the old place moves along, by its number.
  Folder(data, "Archive 3");
  SetSlot(2, "/old/place/Archive 3");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  EXPECT_EQ(CString(FileDir[1]), data);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Active Data Files: Data files appear to be located at " +
                                                        data.str() + ". Save new location?"});
  EXPECT_EQ(ReadBytes(ConfigPath()), data.str() + "\n" + JoinPath(data, "Archive 3").str() + "\n");
  EXPECT_FALSE(DataFilesDamaged);

  ClearMessageBoxes();
  SetSlot(1, "");
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  EXPECT_STREQ(FileDir[1], "");
  EXPECT_TRUE(DataFilesDamaged);
  ASSERT_EQ(MessageBoxLines().size(), 2u);
  // The files were found: the answer is told as the user's choice, not as a failed search.
  EXPECT_EQ(MessageBoxLines()[1], "Info: The data files at " + data.str() +
                                      " are not used. You will only have access to the 'File>Restore' and "
                                      "'File>Repair' menu items.");
}

// A switch's work folder (a restore or a conversion cut short) and the
// program folder's work folders hold copies on their way, never the data:
// the search passes them by and offers the set beside them. A folder of the
// user's that is only named like one is searched.
TEST_F(DataLocation, TheSearchNeverOffersAWorkFolderOfOurs) {
  const CString data = Folder(program_, "Data");
  const CString work = Folder(data, ".restore-a1b2c3");
  for (const CString& copy : {Folder(work, "new"), Folder(work, "old"), Folder(Folder(program_, "Temp"), "Converted"),
                              Folder(program_, "TempDecrypt"), Folder(program_, "TempEmail")})
    Touch(copy, "UnitInfo.qv4");
  CString folder = program_;
  EXPECT_FALSE(FindFile("UnitInfo.qv4", folder, false, true)) << folder;

  const CString own = Folder(Folder(program_, "Units"), "Temp");
  Touch(own, "UnitInfo.qv4");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  EXPECT_EQ(CString(FileDir[1]), own);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Active Data Files: Data files appear to be located at " +
                                                        own.str() + ". Save new location?"});
  EXPECT_FALSE(DataFilesDamaged);
}

// A folder that holds the unit's files without its unit file is offered
// when the search finds no unit file, before the user is asked where to
// search; it comes before a unit file the search finds elsewhere too (an
// older copy, say), which is offered only when no such folder is known.
TEST_F(DataLocation, AFolderKnownToHoldTheSetIsOfferedBeforeAnyTheSearchFinds) {
  const CString holding = Folder(program_, "Data");
  Touch(holding, "ScoutIndex.qv4");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo", holding));
  EXPECT_EQ(CString(FileDir[1]), holding);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Active Data Files: Data files appear to be located at " +
                                                        holding.str() + ". Save new location?"});
  EXPECT_EQ(ReadBytes(ConfigPath()), holding.str() + "\n" + JoinPath(holding, "Archive 1").str() + "\n");
  EXPECT_FALSE(DataFilesDamaged);

  ClearMessageBoxes();
  const CString whole = Folder(Folder(program_, "Units"), "Troop 12");
  Touch(whole, "UnitInfo.qv4");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo", holding));
  EXPECT_EQ(CString(FileDir[1]), holding);
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  EXPECT_EQ(CString(FileDir[1]), whole);
}

TEST_F(DataLocation, UpdateDataLocationAsksWhereToSearchWhenTheProgramFolderFails) {
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(WaitCursorDepth(), 0);  // the user is asked with the normal cursor
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Error: Search was unable to locate data files. You will only have "
                                     "access to the 'File>Restore' and 'File>Repair' menu items."});
}

TEST_F(DataLocation, UpdateDataLocationRecordsWhatTheSearchFound) {
  const char* savedHome = std::getenv("HOME");
  std::string keepHome = savedHome ? savedHome : "";
  CString home = MakeTempFolder("home");
  CString data = Folder(Folder(home, "Scouting"), "Troop 12");
  Touch(data, "UnitInfo.qv4");
  setenv("HOME", home, 1);
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  setenv("HOME", keepHome.c_str(), 1);
  EXPECT_EQ(CString(FileDir[1]), data);
  // No current archive before: the first one of the folder found.
  EXPECT_EQ(ReadBytes(ConfigPath()), data.str() + "\n" + JoinPath(data, "Archive 1").str() + "\n");
  EXPECT_FALSE(DataFilesDamaged);
}


// A folder of exactly length characters below parent.
CString FolderOfLength(CString folder, int length) {
  while (folder.GetLength() < length) {
    const int room = length - folder.GetLength() - 1;
    folder = JoinPath(folder, std::string(static_cast<size_t>(room > 100 ? 60 : room), 'd').c_str());
    CreateFolder(folder);
  }
  return folder;
}

// A folder whose path is as long as a folder slot keeps (259 characters):
// written whole and read back whole. A data folder leaves room in as many
// characters for the longest name written below it ("/Archive 100/" and a
// member's attendance file: 32): one longer, found by the search or typed,
// is refused before it is recorded, and the configuration stays as it was.
TEST_F(DataLocation, TheLongestDataPathIsReadBackWholeAndALongerOneIsRefused) {
  const CString longest = FolderOfLength(MakeTempFolder("long"), 259);
  ASSERT_EQ(longest.GetLength(), 259);
  SetSlot(1, longest);
  SetSlot(2, "");
  ASSERT_TRUE(ConfigFile(1));
  SetSlot(1, "before");
  ASSERT_TRUE(ConfigFile(0));
  EXPECT_EQ(CString(FileDir[1]), longest);
  EXPECT_TRUE(MessageBoxLines().empty());

  const CString fits = FolderOfLength(MakeTempFolder("fits"), 227);
  EXPECT_TRUE(DataPathFits(fits, "New Data Location"));
  SetSlot(1, fits);
  EXPECT_EQ(BuildArchivePath(100), fits + "/Archive 100");
  EXPECT_EQ((fits + "/Archive 100/ScoutAttend249.qv4a").GetLength(), 259);
  EXPECT_TRUE(MessageBoxLines().empty());
  for (const int length : {228, 250, 259}) {
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    const CString folder = FolderOfLength(MakeTempFolder("too-long"), length);
    EXPECT_FALSE(DataPathFits(folder, "New Data Location"));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"New Data Location: The path of the folder\n\n" + folder.str() +
                                                          "\n\nis " + std::to_string(length) +
                                                          " characters long, and a data folder's path can have at "
                                                          "most 227. Choose a folder with a shorter path."});
  }

  ClearMessageBoxes();
  const std::string config = ReadBytes(ConfigPath());
  for (const int length : {250, 300}) {
    SCOPED_TRACE(length);
    std::filesystem::remove_all(JoinPath(program_, "Data").GetString());
    const CString found = FolderOfLength(Folder(program_, "Data"), length);
    Touch(found, "UnitInfo.qv4");
    ClearMessageBoxes();
    DataFilesDamaged = false;
    QueueMessageBoxAnswer(IDOK);
    EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
    EXPECT_TRUE(DataFilesDamaged);
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Active Data Files");
    EXPECT_NE(MessageBoxPairs()[0].first.find("a data folder's path can have at most 227"), std::string::npos)
        << MessageBoxPairs()[0].first;
    EXPECT_EQ(ReadBytes(ConfigPath()), config);
  }
}

// A data folder whose path holds a line break is written as any other, in
// the file's two lines, and read back whole with its archive, so the next
// start finds it where it is. One ending in a line break cannot be kept
// whole and is refused where it is chosen.
TEST_F(DataLocation, ADataPathHoldingALineBreakIsReadBackWhole) {
  const CString home = MakeTempFolder("leader\nhome");
  for (const char* name : {"Troop\n12", "\nTroop 12", "Troop\r12", "Troop\n\n12", "Troop 12"}) {
    SCOPED_TRACE(name);
    const CString active = Folder(home, name);
    const CString archive = Folder(active, "Archive 7");
    SetSlot(1, active);
    SetSlot(2, archive);
    ASSERT_TRUE(ConfigFile(1));
    EXPECT_EQ(ReadBytes(ConfigPath()), active.str() + "\n" + archive.str() + "\n");
    SetSlot(1, "before");
    SetSlot(2, "before");
    ASSERT_TRUE(ConfigFile(0));
    EXPECT_EQ(CString(FileDir[1]), active);
    EXPECT_EQ(CString(FileDir[2]), archive);
    EXPECT_TRUE(DataPathFits(active, "New Data Location"));
  }
  EXPECT_TRUE(MessageBoxLines().empty());

  // Found by the search, the set is recorded so and read back so.
  const CString found = Folder(Folder(program_, "Data\nTroop"), "\n12");
  const CString data = Folder(found, "Scouts");
  Touch(data, "UnitInfo.qv4");
  Folder(data, "Archive 3");
  SetSlot(2, "/old/place/Archive 3");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(UpdateDataLocation("UnitInfo"));
  SetSlot(1, "before");
  ASSERT_TRUE(ConfigFile(0));
  EXPECT_EQ(CString(FileDir[1]), data);
  EXPECT_EQ(CString(FileDir[2]), JoinPath(data, "Archive 3"));
  EXPECT_FALSE(DataFilesDamaged);

  for (const char* ending : {"Troop\n", "Troop\r"}) {
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    const CString folder = Folder(home, ending);
    EXPECT_FALSE(DataPathFits(folder, "New Data Location"));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"New Data Location: The path of the folder\n\n" + folder.str() +
                                                          "\n\nends in a line break, which the configuration file "
                                                          "cannot keep. Choose another folder."});
  }
}

}  // namespace
