// The program's own start-up on data sets the test lays out in its program
// folder: a first start, a normal set, a damaged one, a moved one.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "platform/winres.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

// Every file below the folder with its bytes; the lock a running copy keeps
// there is not data.
inline std::map<std::string, std::string> FolderBytes(const CString& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetString()))
    if (entry.is_regular_file() && entry.path().filename() != ".quorvane.lock")
      files[entry.path().string()] = ReadBytes(entry.path().c_str());
  return files;
}

// How many files of the active set and of archives the files (by path) are:
// a first start's whole set is 31 and 16.
inline std::pair<int, int> SetFileCounts(const std::map<std::string, std::string>& files) {
  std::pair<int, int> counts;
  for (const auto& [name, bytes] : files) {
    counts.first += std::filesystem::path(name).extension() == ".qv4";
    counts.second += std::filesystem::path(name).extension() == ".qv4a";
  }
  return counts;
}

// The empty files an earlier version's first start wrote in the data folder,
// in its order, before it was killed.
inline bool WriteKilledFirstStartFiles(const CString& data) {
  return MakeDirectory(data) && ScoutIndex.Create(data) && ScoutData.Create(data) && Advancement.Create(data) &&
         Varsity.Create(data) && Venture.Create(data);
}

// Each file below a folder: its inode, size and modification time. A file
// written in place changes its time and size, one replaced its inode.
inline std::map<std::string, std::tuple<ino_t, off_t, long long>> FileStamps(const CString& folder) {
  std::map<std::string, std::tuple<ino_t, off_t, long long>> stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetString())) {
    struct stat status = {};
    if (stat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    stamps[entry.path().string()] = {status.st_ino, status.st_size,
                                     status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
  }
  return stamps;
}

class StartUpTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (const char* name : {"Data", "Moved", "config.zel", "convertqv"})
      std::filesystem::remove_all(JoinPath(TestHome(), name).GetString());
    SetExitProgramHandler([this] { ++exits; });
  }
  void TearDown() override {
    SetKeyHeld(VK_SHIFT, false);
    SetKeyHeld(VK_CONTROL, false);
    SetExitProgramHandler(nullptr);
    ProgramTest::TearDown();
  }

  // The boxes of a start that finds the data damaged, answered to stay with
  // them, for File > Restore or Repair.
  static void StayWithDamagedData() {
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
  }
  // Runs the program when it is to close by itself, without the user.
  static void RunUntilItCloses() {
    CQV4App app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
  }

  static CString DataFolder() { return JoinPath(TestHome(), "Data"); }

  // An empty data set in the data folder, as an earlier run left it, with
  // the unit and the access record changed first; the configuration names it.
  static void MakeDataSet(const std::function<void()>& change = nullptr) {
    ASSERT_TRUE(SetDataSetGlobals());
    FileSet = 1;
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", DataFolder().GetString());
    ASSERT_TRUE(MakeDirectory(DataFolder()));
    ASSERT_TRUE(CreateEmptyDataSet(DataFolder()));
    DBAccess.SetPassword(0, "chief");
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "123");
    if (change) change();
    ASSERT_TRUE(UnitInfo.Write() && DBAccess.Write() && RecharterInfo.Write() && UserList.Write());
    WriteConfig(DataFolder());
    UnitInfo.Reset();
    DBAccess.Reset();
    RecharterInfo.Reset();
    UserList.Reset();
  }
  static void WriteConfig(const CString& folder) {
    ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), "config.zel"),
                           std::string(folder) + "\n" + std::string(JoinPath(folder, "Archive 1")) + "\n"));
  }
  // This computer works with the password, without tips at start.
  static void UsePassword(const char* password, const std::function<void()>& change = nullptr) {
    StorePreferences([&] {
      Preferences.SetDataAccessPassword(password);
      Preferences.PromptBackupOnExit = 0;
      Preferences.ShowTips = 0;
      if (change) change();
    });
  }
  // The next start opens the unit of MakeDataSet (or one numbered unit)
  // without a word, and the user closes it.
  void ExpectTheNextStartOpens(const char* unit = "123") {
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([unit](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_STREQ(UnitInfo.UnitNumber, unit);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }
  // The start makes a first start's new empty set without a word, and the
  // user closes it: the data folder holds the whole set, whose files (by
  // path) are returned.
  std::map<std::string, std::string> ExpectANewEmptySet() {
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_EQ(ScoutIndex.Listed(), 0);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    auto files = FolderBytes(DataFolder());
    EXPECT_EQ(SetFileCounts(files), std::make_pair(31, 16));
    return files;
  }
  // Notes a dialog among the boxes: the line and its place after the boxes so far.
  void Note(const char* what) { steps.push_back(std::string(what) + " after " + std::to_string(MessageBoxLines().size())); }

  static bool MenuHas(CHeadlessUser& user, UINT command) {
    HMENU owner = nullptr;
    int position = 0;
    return FindMenuItem(user.Window()->GetMenu()->GetSafeHmenu(), command, MF_BYCOMMAND, owner, position);
  }

  // How a program is run as another account: StartAsAccount or
  // StartAsMember with its account and groups bound.
  using AccountStart = std::function<pid_t(const std::function<int()>&)>;
  // A program run as an account, held open with its data until released.
  struct HELD_PROGRAM {
    pid_t pid = -1;
    int go[2] = {-1, -1};
  };
  // Starts the program through start and returns once its data are open;
  // ReleaseHeldProgram then lets it run whileOpen, and the user closes it.
  HELD_PROGRAM HoldProgramOpen(const AccountStart& start, const std::function<void()>& whileOpen = nullptr) {
    HELD_PROGRAM held;
    int opened[2];
    if (pipe(opened) != 0 || pipe(held.go) != 0) return held;
    const int wait = held.go[0];
    held.pid = start([this, opened, wait, whileOpen] {
      ExpectLoadingWindow();
      RunProgram([&](CHeadlessUser& user) {
        (void)!write(opened[1], "1", 1);
        char go = 0;
        (void)!read(wait, &go, 1);
        if (whileOpen) whileOpen();
        user.Close();
      });
      return HasFailure() ? 1 : 0;
    });
    char said = 0;
    if (held.pid < 0 || read(opened[0], &said, 1) != 1) held.pid = -1;
    close(opened[0]);
    close(opened[1]);
    return held;
  }
  // Its exit code: 0 when nothing failed in it.
  static int ReleaseHeldProgram(HELD_PROGRAM& held) {
    (void)!write(held.go[1], "1", 1);
    const int code = WaitForAccount(held.pid);
    close(held.go[0]);
    close(held.go[1]);
    return code;
  }
  // A start through start while another program holds the data: 0 when it
  // ended before it read the unit, having shown boxesBefore boxes (each
  // answered OK) and then "Data Files In Use" saying so; else which of these
  // failed.
  int RefusedStart(const AccountStart& start, int boxesBefore = 0) {
    return WaitForAccount(start([this, boxesBefore] {
      ClearMessageBoxes();
      exits = 0;
      for (int box = 0; box <= boxesBefore; ++box) QueueMessageBoxAnswer(IDOK);
      RunUntilItCloses();
      const auto boxes = MessageBoxPairs();
      const bool told = boxes.size() == static_cast<size_t>(boxesBefore) + 1 &&
                        boxes.back().second == "Data Files In Use" &&
                        boxes.back().first.find("in use by another copy") != std::string::npos;
      return (exits == 1 ? 0 : 1) | (told ? 0 : 2) | (UnitInfo.UnitNumber[0] == '\0' ? 0 : 4);
    }));
  }
  static AccountStart AsAccount(uid_t uid, gid_t gid) {
    return [uid, gid](const std::function<int()>& body) { return StartAsAccount(uid, gid, body); };
  }
  static AccountStart AsMember(uid_t uid, gid_t group) {
    return [uid, group](const std::function<int()>& body) { return StartAsMember(uid, group, body); };
  }

  std::vector<std::string> steps;
  int exits = 0;
};

// A start whose program folder is a folder of the test's own below the
// test's home (ProgramFolderIn gives its path), made anew for each test.
class OtherProgramFolderStart : public StartUpTest {
 protected:
  virtual std::string ProgramFolderIn(const std::string& home) const = 0;
  void SetUp() override {
    home = std::getenv("QUORVANE_HOME");
    const std::string program = ProgramFolderIn(home);
    std::filesystem::remove_all(program);
    ASSERT_TRUE(CreateFolder(program.c_str()));
    setenv("QUORVANE_HOME", program.c_str(), 1);
    StartUpTest::SetUp();
  }
  void TearDown() override {
    StartUpTest::TearDown();
    setenv("QUORVANE_HOME", home.c_str(), 1);
  }

  std::string home;
};
