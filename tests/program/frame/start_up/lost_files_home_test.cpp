// Starts in homes whose data folder lost what tells it holds the unit's set
// (the configuration, the unit file, both), holds the empty files a first
// start of an earlier version left when it was killed, or is a link to a set
// kept on another disk. None locks the leader out: each start reaches the
// search, a whole new set (for those empty files alone) or File > Restore and
// Repair, with not one byte of the set changed, and the next start opens.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/success_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "program/records/member_indexes.h"
#include "program/shared/menu_ids.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// What the start reaches.
enum class REACHES { NewSet, Search, RestoreAndRepair };

struct LOST_HOME {
  const char* What;
  bool Linked;          // the set kept on another disk, a link named Data in its place
  bool UnitFile;        // the set keeps its unit file
  bool EmptyFiles;      // instead of the set: the files a killed first start wrote
  // Beside the empty files: "scout" one of them lists a scout, "picture" a
  // member's picture. Beside the set: "copy" an older, empty copy in the
  // program folder, "linked copy" a link to one on another disk, each named
  // before "Data".
  const char* Besides;
  REACHES Reaches;
  const char* Spelling = "Data";  // the set's folder in the program folder, as another system spelled it
};

const LOST_HOME kHomes[] = {
    {"a set without its unit file", false, false, false, "", REACHES::RestoreAndRepair},
    {"a linked set", true, true, false, "", REACHES::Search},
    {"a linked set without its unit file", true, false, false, "", REACHES::RestoreAndRepair},
    // The search would find the copy first by name: the set comes first.
    {"a set beside an older copy", false, true, false, "copy", REACHES::Search},
    {"a set beside a link to an older copy", false, true, false, "linked copy", REACHES::Search},
    {"a set spelled DATA beside an older copy", false, true, false, "copy", REACHES::Search, "DATA"},
    {"a set spelled data without its unit file", false, false, false, "", REACHES::RestoreAndRepair, "data"},
    {"the empty files of a killed first start", false, true, true, "", REACHES::NewSet},
    // The scout's index is as long as the empty one: bytes tell, not sizes.
    {"the empty files of a killed first start, one listing a scout", false, true, true, "scout",
     REACHES::RestoreAndRepair},
    {"the empty files of a killed first start beside a picture", false, true, true, "picture",
     REACHES::RestoreAndRepair},
};

void PrintTo(const LOST_HOME& lost, std::ostream* out) { *out << lost.What; }

std::string HomeName(const testing::TestParamInfo<LOST_HOME>& info) {
  std::string name = info.param.What;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The program folder is a folder of its own in the test's home, so that a
// set kept beside it is on "another disk": no search below the program
// folder walks into it.
class LostFilesHome : public OtherProgramFolderStart, public testing::WithParamInterface<LOST_HOME> {
 protected:
  std::string ProgramFolderIn(const std::string& home) const override { return home + "/Program"; }

  CString OtherDisk() const { return JoinPath(JoinPath(home.c_str(), "Other Disk"), "Troop 123"); }
  CString Backups() const { return JoinPath(home.c_str(), "Backups"); }

  // The unit's set, backed up, then laid out as the home has it.
  void LayHome(const LOST_HOME& lost) {
    MakeDataSet([] { AddScoutRecords("Avery", "Sam"); });
    // The online service's offer, made once to a set with members, is not what this is about.
    UsePassword("chief", [] {
      Preferences.SetEncryptionPassword("Hike 2007");
      Preferences.SembrixSettingsPrompt = 0;
    });
    fs::remove_all(Backups().GetString());
    ASSERT_TRUE(MakeDirectory(Backups()));
    CopyText(FileDir[0], TestHome());
    ASSERT_TRUE(DBAccess.Read());
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(Backups()) && BackupActiveData(Backups(), nullptr) && set.Commit());
    DBAccess.Reset();
    std::remove(JoinPath(TestHome(), "config.zel"));
    if (!lost.UnitFile) std::remove(JoinPath(DataFolder(), "UnitInfo.qv4"));
    if (lost.EmptyFiles) LayEmptyFiles(lost);
    if (std::string(lost.Besides) == "copy") MakeOlderCopy(JoinPath(TestHome(), "Copy of Data"));
    if (std::string(lost.Besides) == "linked copy") {
      const CString copy = JoinPath(JoinPath(home.c_str(), "Old Disk"), "Backup 2019");
      MakeOlderCopy(copy);
      ASSERT_EQ(symlink(copy, JoinPath(TestHome(), "Backup 2019")), 0);
    }
    if (HomeSet(lost) != DataFolder()) fs::rename(DataFolder().GetString(), HomeSet(lost).GetString());
    if (lost.Linked) {
      fs::remove_all(PathFolder(OtherDisk()).GetString());
      ASSERT_TRUE(MakeDirectory(PathFolder(OtherDisk())));
      fs::rename(DataFolder().GetString(), OtherDisk().GetString());
      ASSERT_EQ(symlink(OtherDisk(), DataFolder()), 0);
    }
  }

  // Instead of the set, what an earlier version's first start left.
  static void LayEmptyFiles(const LOST_HOME& lost) {
    fs::remove_all(DataFolder().GetString());
    const CString data = DataFolder();
    ASSERT_TRUE(WriteKilledFirstStartFiles(data));
    if (std::string(lost.Besides) == "scout") {
      ScoutIndex.Reset();
      ASSERT_NE(ScoutIndex.Add("Avery", "Sam", "", "", false, -1), 0);
      ASSERT_TRUE(ScoutIndex.Write(data));
    } else if (std::string(lost.Besides) == "picture") {
      ASSERT_TRUE(MakeDirectory(JoinPath(data, "Photo")));
      ASSERT_TRUE(WriteBytes(JoinPath(data, "Photo/Scout000.jpg"), "a picture of Sam"));
    }
  }

  // An empty set, as an older copy of the unit's that was never filled.
  static void MakeOlderCopy(const CString& folder) {
    fs::remove_all(folder.GetString());
    ASSERT_TRUE(MakeDirectory(folder));
    FileSet = 1;
    ASSERT_TRUE(CreateEmptyDataSet(folder));
  }

  // The set's folder in the program folder, as spelled there.
  static CString HomeSet(const LOST_HOME& lost) { return JoinPath(TestHome(), lost.Spelling); }
  // The set where it lies, the link's target for a linked one.
  CString SetFolder(const LOST_HOME& lost) const { return lost.Linked ? OtherDisk() : HomeSet(lost); }

  // Restores the backup from the menu: the unit opens again.
  void RestoreFromTheMenu(CHeadlessUser& user) {
    const CString backups = Backups();
    ExpectDialog(CRestoreDatabaseDlg::IDD, [backups](CHeadlessUser& restore) {
      restore.Type(CRestoreDatabaseDlg::IDC_FOLDER, backups);
      QueueMessageBoxAnswer(IDYES);  // the backup's date
      ExpectLoadingWindow();
      ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
      restore.Click(IDOK);
    });
    user.ChooseMenu(ID_FILE_RESTORE_DATABASE);
  }
};

std::vector<std::string> Captions() {
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  return captions;
}

TEST_P(LostFilesHome, TheStartReachesTheSearchRestoreAndRepairOrANewSet) {
  const LOST_HOME& lost = GetParam();
  LayHome(lost);
  if (lost.Reaches == REACHES::NewSet)
    StorePreferences([] {
      std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
      Preferences.PromptBackupOnExit = 0;
      Preferences.ShowTips = 0;
    });
  const auto before = FolderBytes(SetFolder(lost));
  ASSERT_FALSE(before.empty());
  ClearMessageBoxes();
  switch (lost.Reaches) {
    case REACHES::NewSet: {
      const auto after = ExpectANewEmptySet();
      for (const auto& [name, bytes] : before) EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name;
      break;
    }
    case REACHES::Search: {
      for (int answer : {IDOK, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
      std::map<std::string, std::string> opened;
      SetStartPointAction([&](StartPoint point) {
        if (point == StartPoint::PageShown) opened = FolderBytes(SetFolder(lost));
      });
      ExpectLoadingWindow();
      RunProgram([](CHeadlessUser& user) {
        EXPECT_FALSE(DataFilesDamaged);
        EXPECT_STREQ(UnitInfo.UnitNumber, "123");
        EXPECT_EQ(ScoutIndex.Listed(), 1);
        user.Close();
      });
      SetStartPointAction(nullptr);
      EXPECT_EQ(Captions(), (std::vector<std::string>{"Error", "ACTIVE Data Files", "Active Data Files"}));
      EXPECT_TRUE(opened == before);
      break;
    }
    case REACHES::RestoreAndRepair: {
      // The set found where it is; Yes records it; its lost files are told
      // once; No to leaving the program.
      for (int answer : {IDOK, IDOK, IDYES, IDOK, IDNO, IDOK}) QueueMessageBoxAnswer(answer);
      RunProgram([&](CHeadlessUser& user) {
        EXPECT_TRUE(DataFilesDamaged);
        EXPECT_TRUE(FolderBytes(SetFolder(lost)) == before);
        RestoreFromTheMenu(user);
        EXPECT_FALSE(DataFilesDamaged);
        EXPECT_STREQ(UnitInfo.UnitNumber, "123");
        EXPECT_EQ(ScoutIndex.Listed(), 1);
        user.Close();
      });
      EXPECT_EQ(Captions(),
                (std::vector<std::string>{"Error", "ACTIVE Data Files", "Active Data Files", "Damaged Data File",
                                          "Fatal Error", "Database Error", "Restore Database"}));
      break;
    }
  }
  if (lost.Reaches != REACHES::NewSet) {
    ASSERT_GE(MessageBoxLines().size(), 3u);
    EXPECT_EQ(MessageBoxLines()[2], "Active Data Files: Data files appear to be located at " +
                                        HomeSet(lost).str() + ". Save new location?");
  }
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
            HomeSet(lost).str() + "\n" + JoinPath(HomeSet(lost), "Archive 1").str() + "\n");
  EXPECT_EQ(fs::is_symlink(HomeSet(lost).GetString()), lost.Linked);
  EXPECT_EQ(NextStartDamage(), CString());
  // The next start opens without a word.
  ClearMessageBoxes();
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  if (lost.Linked) fs::remove(DataFolder().GetString());
}

INSTANTIATE_TEST_SUITE_P(LeadersHomes, LostFilesHome, testing::ValuesIn(kHomes), HomeName);

// A program folder whose first start's data folder is too long a path for
// the longest name written below it: refused by name before anything is
// made. One as long as may be gets its archive's path whole.
class LongHomeFirstStart : public OtherProgramFolderStart, public testing::WithParamInterface<int> {
 protected:
  // The program folder, so that its data folder's path is that long.
  std::string ProgramFolderIn(const std::string& home) const override {
    std::string program = home + "/";
    program.resize(static_cast<size_t>(GetParam()) - std::strlen("/Data"), 'p');
    return program;
  }
  void SetUp() override {
    OtherProgramFolderStart::SetUp();
    StorePreferences([] {
      Preferences.PromptBackupOnExit = 0;
      Preferences.ShowTips = 0;
    });
  }
};

// The longest data folder path kept whole with "/Archive 100/ScoutAttend249.qv4a" below it.
constexpr int kLongestDataPath = 259 - 32;

TEST_P(LongHomeFirstStart, IsRefusedByNameOrKeepsTheArchivesPathWhole) {
  ASSERT_EQ(DataFolder().GetLength(), GetParam());
  if (GetParam() > kLongestDataPath) {
    QueueMessageBoxAnswer(IDOK);
    RunUntilItCloses();
    EXPECT_TRUE(DataFilesDamaged);
    CString words;
    words.Format("Create Data Files: The path of the folder\n\n%s\n\nis %d characters long, and a data folder's path "
                 "can have at most %d. Choose a folder with a shorter path.",
                 DataFolder().GetString(), GetParam(), kLongestDataPath);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{words.str()});
    EXPECT_FALSE(FolderExists(DataFolder()));
    EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel")));
    return;
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "next start");
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_EQ(CString(FileDir[2]), JoinPath(DataFolder(), "Archive 1"));
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
              DataFolder().str() + "\n" + JoinPath(DataFolder(), "Archive 1").str() + "\n");
    EXPECT_EQ(NextStartDamage(), CString());
  }
}

INSTANTIATE_TEST_SUITE_P(DataPaths, LongHomeFirstStart, testing::Values(kLongestDataPath, 252),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
