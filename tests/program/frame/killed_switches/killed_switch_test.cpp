// Every switch that puts a restored or converted set in place, killed before
// each step of its commit in turn, and then the program's own start: the
// start finishes or takes the switch back before it looks for the data, so
// it never searches for them, never finds them damaged, and opens wholly the
// set before or wholly the new one. (The steps before the commit only fill
// the switch's work folders: no live file changes there.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/dataset_encryption.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/shared/program_start.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/program/records/identity_bytes.h"
#include "tests/support/next_start.h"

namespace {

namespace fs = std::filesystem;
using SetFiles = std::map<std::string, std::string>;

// How the switch puts the new set in place.
enum class SWITCH_KIND { Restore, Converter };

struct KILLED_SWITCH {
  const char* name;
  SWITCH_KIND kind;
  // The archives of the set before and of the new one.
  int archivesBefore, archivesAfter;
  // The converter's entries: "" the active data, "Archive n/" an archive.
  const char* below;
};

void PrintTo(const KILLED_SWITCH& row, std::ostream* out) { *out << row.name; }

const KILLED_SWITCH kKilledSwitches[] = {
    {"Restore", SWITCH_KIND::Restore, 0, 0, ""},
    // Archive 1 replaced, Archive 2 gone with the restore.
    {"ArchiveRestore", SWITCH_KIND::Restore, 2, 1, ""},
    {"ConvertQVActiveData", SWITCH_KIND::Converter, 1, 1, ""},
    {"ConvertQVArchive", SWITCH_KIND::Converter, 1, 1, "Archive 1/"},
};

CString BackupFolder() { return JoinPath(TestHome(), "Backups"); }
// Where the converter leaves a converted set for its switch.
CString ConvertedFolder() { return JoinPath(JoinPath(TestHome(), "Temp"), "Converted"); }

// The kill before a numbered disk step of the commit. The steps are
// numbered from the start of the run, so that it runs them in order on one
// thread; the commit's count from where it begins. Without a kill the
// names of the commit's steps go, a line each, to stepNames.
int killStep = 0, commitBegins = 0, stepsSoFar = 0, stepNames = -1;
bool KillAtStep(int step, const char* what) {
  stepsSoFar = step;
  if (commitBegins < 0) return true;
  if (step == commitBegins + killStep) kill(getpid(), SIGKILL);
  const std::string line = std::string(what) + "\n";
  if (killStep == 0 && write(stepNames, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
  return true;
}
void CommitBegins() { commitBegins = stepsSoFar; }

// A kill before the step after a sync leaves the disk as the kill before
// the sync: the same trial.
bool OnlySyncs(const std::string& step) { return step.rfind("sync ", 0) == 0; }

// The steps to kill before, one a trial, of a run of those named steps:
// this test's share of them (every nth), and always the first and the last,
// so that each share sees both sides of the moment the switch counts.
std::vector<int> TrialSteps(const std::vector<std::string>& steps) {
  std::vector<int> trials;
  for (int step = 1; step <= static_cast<int>(steps.size()); ++step)
    if (step == 1 || !OnlySyncs(steps[step - 2])) trials.push_back(step);
  std::vector<int> mine;
  for (size_t k = 0; k < trials.size(); ++k)
    if (k == 0 || k + 1 == trials.size() || InStepShare(static_cast<int>(k))) mine.push_back(trials[k]);
  return mine;
}

// The switch as its command runs it, the steps of its commit numbered.
void RunSwitch(const KILLED_SWITCH& row) {
  commitBegins = -1;
  SetDiskStepHook(KillAtStep);
  if (row.kind == SWITCH_KIND::Converter) {
    // As ConvertQV puts a converted set in place (CNewDataSwitch).
    CRestoreSwitch change;
    if (!change.Begin(FileDir[1]) || !change.StageSet(ConvertedFolder(), row.below)) return;
    CommitBegins();
    change.Commit();
    return;
  }
  // As File > Restore runs it, the backup's date accepted.
  QueueMessageBoxAnswer(IDYES);
  CRestoreRun run;
  const CString backups = BackupFolder();
  if (!run.Begin() || !RestoreActiveData(backups, true, true, nullptr, true) || !RestoreArchives(backups, nullptr) ||
      !RestoreActivePhotos(backups, nullptr) || !RestoreArchivePhotos(backups, nullptr))
    return;
  CommitBegins();
  DATA_DAMAGE damage;
  run.Commit([&damage] { return FindDataDamage(CString(), &damage); });
}

// As a first start makes its set, every step numbered.
void RunFirstStart() {
  commitBegins = 0;
  SetDiskStepHook(KillAtStep);
  CreateFirstDataSet("Data");
}

// The switches run in children of a small process forked before the first
// start: a child of the test process itself would share all its memory
// (hundreds of megabytes under AddressSanitizer), and every page either
// side wrote afterwards would be copied, for each of hundreds of kills.
class CSwitchRunner {
 public:
  void Start() {
    int requests[2], answers[2];
    ASSERT_EQ(pipe(requests), 0);
    ASSERT_EQ(pipe(answers), 0);
    runner_ = fork();
    ASSERT_GE(runner_, 0);
    if (runner_ == 0) {
      close(requests[1]);
      close(answers[0]);
      Serve(requests[0], answers[1]);
      _exit(0);
    }
    close(requests[0]);
    close(answers[1]);
    request_ = requests[1];
    answers_ = fdopen(answers[0], "r");
  }
  void Stop() {
    if (runner_ <= 0) return;
    close(request_);
    std::fclose(answers_);
    waitpid(runner_, nullptr, 0);
    runner_ = 0;
  }
  // The switch of row (-1: a first start's) killed before the step of its
  // commit (0: never, and steps gets the names of the commit's steps); true
  // when it was killed.
  // A negative step readies the runner for the row's backups: their key is
  // derived once, not in every child.
  bool Run(int row, int step, std::vector<std::string>* steps = nullptr) {
    const int request[2] = {row, step};
    EXPECT_EQ(write(request_, request, sizeof request), static_cast<ssize_t>(sizeof request));
    for (char line[256]; std::fgets(line, sizeof line, answers_);) {
      const std::string said(line, std::strcspn(line, "\n"));
      if (said == "killed" || said == "done") return said == "killed";
      if (steps) steps->push_back(said);
    }
    ADD_FAILURE() << "the switch runner ended";
    return false;
  }

 private:
  static void Serve(int requests, int answers) {
    CKeepDerivedKeys* keys = nullptr;
    for (int request[2]; read(requests, request, sizeof request) == static_cast<ssize_t>(sizeof request);) {
      SetDataSetGlobals();
      std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
      std::snprintf(FileDir[1], sizeof FileDir[1], "%s", JoinPath(TestHome(), "Data").GetString());
      FileSet = 1;
      DataFilesDamaged = false;
      Preferences.Read(TestHome());
      const char* answer = "done\n";
      if (request[1] < 0) {
        delete keys;
        keys = new CKeepDerivedKeys;
        std::string plain;
        DecryptBackupFile(BackupFolder(), "QV4Data.bak", plain);
      } else {
        WaitForRemovedFiles();
        const pid_t child = fork();
        if (child == 0) {
          killStep = request[1];
          stepNames = answers;
          if (request[0] < 0)
            RunFirstStart();
          else
            RunSwitch(kKilledSwitches[request[0]]);
          WaitForRemovedFiles();
          _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) answer = "killed\n";
      }
      if (write(answers, answer, std::strlen(answer)) != static_cast<ssize_t>(std::strlen(answer))) break;
    }
  }

  pid_t runner_ = 0;
  int request_ = -1;
  FILE* answers_ = nullptr;
};

CSwitchRunner switchRunner;

// The names of the files in which two sets differ.
std::string SetDifference(const SetFiles& a, const SetFiles& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names += " +" + name;
  return names;
}

class KilledSwitch : public StartUpTest, public testing::WithParamInterface<KILLED_SWITCH> {
 protected:
  static void SetUpTestSuite() { switchRunner.Start(); }
  static void TearDownTestSuite() { switchRunner.Stop(); }

  void SetUp() override {
    StartUpTest::SetUp();
    for (const char* name : {"Temp", "User Defined", "notes.txt", "Backups"})
      fs::remove_all(JoinPath(TestHome(), name).GetString());
    // The passwords are scrambled with the record key.
    ASSERT_TRUE(SetDataSetGlobals());
    UsePassword("chief", [] { Preferences.SetEncryptionPassword("Hike 2007"); });
  }

  // What the switches replace: the data folder (below "data/") and the
  // program folder's notes and layouts (below "program/"); the running
  // copy's lock is no part of it.
  static SetFiles SetOnDisk() {
    SetFiles files;
    WaitForRemovedFiles();
    const auto add = [&files](const char* part, const CString& root, const CString& below) {
      const fs::path start = fs::path(root.GetString()) / below.GetString();
      std::error_code ec;
      if (!fs::exists(start, ec)) return;
      const auto take = [&](const fs::path& path) {
        if (path.filename() == ".quorvane.lock") return;
        const std::string name = part + fs::relative(path, root.GetString()).string();
        files[name] = fs::is_directory(path) ? std::string("<folder>") : ReadBytes(path.c_str());
      };
      if (!fs::is_directory(start)) return take(start);
      for (const auto& entry : fs::recursive_directory_iterator(start)) take(entry.path());
    };
    add("data/", DataFolder(), "");
    add("program/", TestHome(), "notes.txt");
    add("program/", TestHome(), "User Defined");
    return files;
  }

  // Puts exactly those files in place.
  static void Lay(const SetFiles& files) {
    for (const char* name : {"Data", "User Defined", "notes.txt"}) fs::remove_all(JoinPath(TestHome(), name).GetString());
    for (const auto& [name, bytes] : files) {
      const bool data = name.rfind("data/", 0) == 0;
      const CString path = JoinPath(data ? DataFolder() : TestHome(), name.substr(data ? 5 : 8).c_str());
      ASSERT_TRUE(MakeDirectory(bytes == "<folder>" ? path : PathFolder(path)));
      if (bytes != "<folder>") {
        ASSERT_TRUE(WriteBytes(path, bytes));
      }
    }
  }

  // A unit's data as a leader keeps them: its number, archives each with a
  // scout, a picture, the notes and a layout.
  static void MakeUnit(const char* number, const char* scout, int archives) {
    DataFilesDamaged = false;
    fs::remove_all(DataFolder().GetString());
    MakeDataSet([number] { CopyText(UnitInfo.UnitNumber, number); });
    FileSet = 2;
    for (int n = 1; n <= archives; ++n) {
      const CString archive = JoinPath(DataFolder(), ("Archive " + std::to_string(n)).c_str());
      ASSERT_TRUE(MakeDirectory(archive) && CreateEmptyDataSet(archive));
      ASSERT_NE(ScoutIndex.Add(scout, "Pat", "", "", false, -1), 0);
      ASSERT_TRUE(ScoutIndex.Write(archive));
      ScoutIndex.Reset();
    }
    FileSet = 1;
    ASSERT_TRUE(MakeDirectory(JoinPath(DataFolder(), "Photo")));
    ASSERT_TRUE(WriteBytes(JoinPath(DataFolder(), "Photo/Scout001.jpg"), std::string("a picture of ") + scout));
    ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), "notes.txt"), std::string("notes of ") + number));
    ASSERT_TRUE(MakeDirectory(JoinPath(TestHome(), "User Defined")));
    ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), "User Defined/Patrol A.mbr"), number));
  }

  // The new set, made where its switch takes it from: backed up for a
  // restore, converted into the work folder for the converter.
  void MakeNewSet() {
    const KILLED_SWITCH& row = GetParam();
    MakeUnit("456", "Young", row.archivesAfter);
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    if (row.kind == SWITCH_KIND::Restore) {
      ASSERT_TRUE(MakeDirectory(BackupFolder()) && DBAccess.Read());
      CBackupSetSwitch set;
      ASSERT_TRUE(set.Begin(BackupFolder()) && BackupActiveData(BackupFolder(), nullptr) &&
                  BackupArchives(BackupFolder(), nullptr) && BackupActivePhotos(BackupFolder(), nullptr) &&
                  BackupArchivePhotos(BackupFolder(), nullptr) && set.Commit());
      DBAccess.Reset();
      switchRunner.Run(Row(), -1);
      return;
    }
    const fs::path from = fs::path(DataFolder().GetString()) / row.below;
    for (const char* folder : {"", "Photo/"}) {
      std::error_code ec;
      for (const auto& entry : fs::directory_iterator(from / folder, ec))
        if (entry.is_regular_file()) converted[folder + entry.path().filename().string()] = ReadBytes(entry.path().c_str());
    }
  }

  int Row() const {
    for (size_t row = 0; row < std::size(kKilledSwitches); ++row)
      if (std::strcmp(kKilledSwitches[row].name, GetParam().name) == 0) return static_cast<int>(row);
    return -1;
  }

  // The switch killed before the step of its commit (0: never); true when
  // it was killed.
  bool SwitchKilledAt(int step, std::vector<std::string>* steps = nullptr) {
    fs::remove_all(ConvertedFolder().GetString());
    for (const auto& [name, bytes] : converted) {
      const CString path = JoinPath(ConvertedFolder(), name.c_str());
      EXPECT_TRUE(MakeDirectory(PathFolder(path)) && WriteBytes(path, bytes));
    }
    return switchRunner.Run(Row(), step, steps);
  }

  // The program's own start and close. What it found of the set once it
  // had settled the data and read the unit, before the loading passes
  // write anything; problems gets what the start found wrong with the data.
  SetFiles StartProgram(std::string& problems) {
    ClearMessageBoxes();
    CloseInstanceMarkers();
    DataFilesDamaged = false;
    SetFiles opened;
    SetStartPointAction([&opened](StartPoint point) {
      if (point == StartPoint::PageShown) opened = SetOnDisk();
    });
    ExpectLoadingWindow();
    bool damaged = false;
    RunProgram([&damaged](CHeadlessUser& user) {
      damaged = DataFilesDamaged;
      user.Close();
    });
    // Ended, the program holds nothing: the switch's own process uses the
    // work folders next.
    CloseInstanceMarkers();
    SetStartPointAction(nullptr);
    problems = NextStartDamage().str();
    if (damaged) problems += "the start marked the data damaged\n";
    return opened;
  }

  SetFiles converted;
};

TEST_P(KilledSwitch, AKillBeforeAnyStepOfItsCommitLeavesOneWholeSetForTheNextStart) {
  MakeNewSet();
  MakeUnit("123", "Older", GetParam().archivesBefore);
  const SetFiles before = SetOnDisk();
  // The switch run to its end gives the new set.
  std::vector<std::string> steps;
  ASSERT_FALSE(SwitchKilledAt(0, &steps));
  std::string problems;
  const SetFiles after = StartProgram(problems);
  ASSERT_EQ(problems, "");
  ASSERT_EQ(MessageBoxLines(), std::vector<std::string>{});
  ASSERT_NE(SetDifference(before, after), "");
  int tried = 0, questions = 0, damaged = 0, mixed = 0, old = 0, renewed = 0;
  for (const int step : TrialSteps(steps)) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    Lay(before);
    ASSERT_TRUE(SwitchKilledAt(step));
    ++tried;
    const SetFiles opened = StartProgram(problems);
    const bool asked = !MessageBoxLines().empty();
    questions += asked ? 1 : 0;
    damaged += problems.empty() ? 0 : 1;
    old += opened == before ? 1 : 0;
    renewed += opened == after ? 1 : 0;
    const bool whole = opened == before || opened == after;
    mixed += whole ? 0 : 1;
    EXPECT_FALSE(asked) << testing::PrintToString(MessageBoxLines());
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(whole) << "differs from the set before in" << SetDifference(before, opened)
                       << "\nand from the new one in" << SetDifference(after, opened);
  }
  std::printf("%s: %zu steps, killed before %d of those that leave the disk otherwise than the step before: %d "
              "questions, %d damaged, %d mixed (%d the set before, %d the new one)\n",
              GetParam().name, steps.size(), tried, questions, damaged, mixed, old, renewed);
  // The kills reach both sides of the moment the switch counts.
  EXPECT_GT(old, 0);
  EXPECT_GT(renewed, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, KilledSwitch, testing::ValuesIn(kKilledSwitches),
                         [](const testing::TestParamInfo<KILLED_SWITCH>& info) { return info.param.name; });

// A first start on an empty program folder, without a password of this
// computer's or tips.
class KilledFirstStart : public KilledSwitch {
 protected:
  void SetUp() override {
    KilledSwitch::SetUp();
    StorePreferences([] {
      std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
      Preferences.PromptBackupOnExit = 0;
      Preferences.ShowTips = 0;
    });
    Clear();
  }
  static void Clear() {
    for (const char* name : {"Data", "config.zel", "Temp"}) fs::remove_all(JoinPath(TestHome(), name).GetString());
  }
  // The set the start opened, with the configuration naming it.
  SetFiles StartedSet(std::string& problems) {
    SetFiles opened = StartProgram(problems);
    opened["program/config.zel"] = ReadBytes(JoinPath(TestHome(), "config.zel"));
    // Every first start makes a set of its own: its identity (random) aside.
    for (auto& [name, bytes] : opened) bytes = WithoutIdentities(name, bytes);
    // Nothing of a switch cut short outlives the start.
    for (const auto& entry : fs::directory_iterator(TestHome().GetString()))
      if (IsSwitchWorkFolder(entry.path().filename().c_str())) opened["program/" + entry.path().filename().string()];
    return opened;
  }
};

// The data files, the archive's and the configuration go in with one
// switch: a first start killed before any step of it leaves the next start
// no half-made set that locks it out, and no question; that start opens the
// very set a first start run to its end gives.
TEST_F(KilledFirstStart, AKillBeforeAnyStepLeavesTheNextStartAWholeEmptySet) {
  std::vector<std::string> steps;
  ASSERT_FALSE(switchRunner.Run(-1, 0, &steps));
  std::string problems;
  const SetFiles whole = StartedSet(problems);
  ASSERT_EQ(problems, "");
  ASSERT_EQ(MessageBoxLines(), std::vector<std::string>{});
  ASSERT_EQ(SetFileCounts(whole), std::make_pair(31, 16));
  int tried = 0, found = 0;
  for (const int step : TrialSteps(steps)) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    Clear();
    ASSERT_TRUE(switchRunner.Run(-1, step));
    ++tried;
    // Whether the kill came once the switch had begun to put the set in
    // place (its folder made): the next start finishes it then.
    found += FileExists(JoinPath(TestHome(), "config.zel")) || FolderExists(DataFolder());
    const SetFiles opened = StartedSet(problems);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(opened == whole) << "differs from a whole first set in" << SetDifference(whole, opened);
  }
  std::printf("%zu steps, killed before %d of those that leave the disk otherwise than the step before; "
              "%d of them left the set partly in place\n",
              steps.size(), tried, found);
  EXPECT_GT(found, 0);
  EXPECT_LT(found, tried);
}

// The empty files an earlier version's first start wrote before it was
// killed: this first start makes them again with its set, setting each aside
// in its switch. Killed before the first step, before each file set aside
// and before the last step, it leaves the next start the whole set a first
// start gives, with no question.
TEST_F(KilledFirstStart, OverTheEmptyFilesOfAnEarlierOneLeavesTheNextStartAWholeSet) {
  ASSERT_FALSE(switchRunner.Run(-1, 0));
  std::string problems;
  const SetFiles whole = StartedSet(problems);
  ASSERT_EQ(problems, "");
  const auto layEmptyFiles = [] {
    Clear();
    ASSERT_TRUE(WriteKilledFirstStartFiles(DataFolder()));
  };
  layEmptyFiles();
  std::vector<std::string> steps;
  ASSERT_FALSE(switchRunner.Run(-1, 0, &steps));
  std::vector<int> kills = {1};
  for (size_t step = 0; step < steps.size(); ++step)
    if (steps[step] == "keep old file") kills.push_back(static_cast<int>(step) + 1);
  ASSERT_EQ(kills.size(), 6u);
  kills.push_back(static_cast<int>(steps.size()));
  for (const int step : kills) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    layEmptyFiles();
    ASSERT_TRUE(switchRunner.Run(-1, step));
    const SetFiles opened = StartedSet(problems);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(opened == whole) << "differs from a whole first set in" << SetDifference(whole, opened);
  }
}

}  // namespace
