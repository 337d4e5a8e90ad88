// SIGTERM or SIGHUP during a conversion (a shut-down, a closed terminal):
// the run stops at its next safe point, between two areas or before the
// switch, and ConvertQV ends without a box; one that comes while a box is
// shown ends it after that box, without a question. Nothing is put in place after
// the signal, what went in before stays, the work folders go, and the
// status file tells whoever started the converter the outcome. The run is a
// process of its own that catches the signals as ConvertQV's main does; it
// stops itself at the chosen moment, where the test sends the real signal.
// ConvertQV itself, signalled the moment it catches them, ends in order.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "converter/app/conversion_areas.h"
#include "converter/app/convert_dlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/session_end.h"
#include "tests/converter/app/conversion_fixture.h"

extern char** environ;

namespace {

// The source location of the active and archive dialogs.
constexpr UINT kEndedLocation = 1008;

// Creates the empty set of the run's kind, then stops the process there.
bool HoldInArea() {
  if (!CreateEmptyDataSet(FileDir[FileSet])) return false;
  raise(SIGSTOP);
  return true;
}

// A step of two areas that stops the process in its first.
EditionStep StoppedBetweenAreas() {
  return [](CString, int& status, CProgressBar* bar) {
    const bool result = RunConversionAreas(
        {{"Unit General Information", HoldInArea},
         {"Scout Data", [] { return WriteBytes(JoinPath(FileDir[0], "second-area"), "ran"); }}},
        status, bar, kCaption2005);
    return result && status != -1;
  };
}

// A step that goes through and stops the process at its end, just before
// the switch would put its set in place.
EditionStep StoppedBeforeTheSwitch() {
  return [](CString, int&, CProgressBar*) { return HoldInArea(); };
}

struct MOMENT {
  const char* name;
  int signal;
  bool earlierData;      // the new data folder holds an earlier conversion
  bool activeStops;      // else the active run goes through, an archive's stops
  EditionStep step;      // of the run that stops
  Strings boxes;         // "caption: first line" of each box shown
  std::string status;    // of "ConvertStatus.zel"
  // The box the process stops in, its answer given once the signal came;
  // null: the run stops in its step.
  const char* heldBox = nullptr;
};

class EndedFromOutsideTest : public ConversionTest {
 protected:
  // The whole conversion in a child process; true once it ended by itself
  // with code 0 after the signal. Its boxes are in "boxes.txt".
  bool RunEndedAt(const MOMENT& m) {
    const pid_t child = fork();
    if (child == 0) _exit(RunInChild(m));
    int status = 0;
    if (child < 0 || waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
      ADD_FAILURE() << "the run never reached its moment";
      return false;
    }
    kill(child, m.signal);
    kill(child, SIGCONT);
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
      ADD_FAILURE() << "the run did not end by itself";
      return false;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's own checks failed";
    return WEXITSTATUS(status) == 0;
  }

  int RunInChild(const MOMENT& m) {
    WatchTerminationSignals();
    if (m.heldBox)
      SetMessageBoxHandler([&m](const char* text, const char* caption, UINT type) {
        if (std::string(text) == m.heldBox) raise(SIGSTOP);
        return AnswerMessageBoxHeadlessly(text, caption, type);
      });
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Type(kEndedLocation, source_);
      ConversionSteps().from2005 = m.activeStops ? m.step : Step(true, 0);
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    if (!m.activeStops)
      ExpectDialog(130, [&](CHeadlessUser& user) {
        user.Type(kEndedLocation, source_ + "/Archive 1");
        ConversionSteps().from2005 = m.step;
        user.Click(IDOK);
        EXPECT_TRUE(user.Ended());
      });
    QueueMessageBoxAnswer(m.earlierData ? IDYES : IDOK);  // overwrite, or the active data's completion
    if (m.heldBox) QueueMessageBoxAnswer(IDOK);
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
    std::ofstream out(JoinPath(FileDir[0], "boxes.txt").GetString());
    for (const std::string& box : Boxes()) out << box << "\n";
    out.close();
    return ::testing::Test::HasFailure() ? 3 : 0;
  }

  static Strings BoxesOfChild() {
    std::istringstream in(ReadBytes(JoinPath(FileDir[0], "boxes.txt")));
    Strings boxes;
    for (std::string line; std::getline(in, line);) boxes.push_back(line);
    return boxes;
  }
};

TEST_F(EndedFromOutsideTest, TheRunStopsAtASafePointAndEndsWithoutABox) {
  const MOMENT moments[] = {
      {"between two areas of the active data", SIGTERM, true, true, StoppedBetweenAreas(),
       {"Overwrite Existing Files: This location currently contains data. Converting from your old database will "
        "overwrite ALL data in the current files."},
       "1"},
      {"before the active data's switch", SIGHUP, true, true, StoppedBeforeTheSwitch(),
       {"Overwrite Existing Files: This location currently contains data. Converting from your old database will "
        "overwrite ALL data in the current files."},
       "1"},
      {"in an archive, the active data in place", SIGTERM, false, false, StoppedBetweenAreas(),
       {"Info: Active data conversion complete"}, "0"},
      // The archive is in; the question for another one is not asked.
      {"at an archive's completion box", SIGTERM, false, false, Step(true, 0),
       {"Info: Active data conversion complete", "Info: Archive data conversion complete"}, "0",
       "Archive data conversion complete"},
  };
  for (const MOMENT& m : moments) {
    SCOPED_TRACE(m.name);
    TearDown();
    SetUp();
    WriteUnit(source_.GetString());
    WriteUnit((source_ + "/Archive 1").GetString(), ".qv3a", 'R');
    WriteBytes(JoinPath(FileDir[0], "convert.txt"), "After the conversion...\r\n");
    std::remove(JoinPath(FileDir[0], "second-area"));
    if (m.earlierData) ConvertEarlierUnit();
    const auto before = Snapshot(NewDataFolder);
    if (!RunEndedAt(m)) continue;
    EXPECT_EQ(BoxesOfChild(), m.boxes);
    EXPECT_EQ(Status(), m.status);
    EXPECT_FALSE(FileExists(JoinPath(FileDir[0], "second-area")));
    if (m.activeStops) {
      EXPECT_TRUE(Snapshot(NewDataFolder) == before) << "the new data folder changed";
    } else {
      EXPECT_FALSE(Snapshot(NewDataFolder) == before) << "the active data were not put in place";
      EXPECT_EQ(FolderExists(ArchiveFolder(1)), m.heldBox != nullptr);
    }
    ExpectSoundAtStart(NewDataFolder, 1);
    EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
    EXPECT_FALSE(FolderExists(TempFolder()));
    EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  }
}

// Whether the process catches the signal (its SigCgt mask in /proc).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// ConvertQV itself, on real windows (offscreen where there is no display),
// signalled the moment it catches the signals, before its window system is
// up: it ends in order, with code 0, converting nothing and leaving no
// status file.
TEST_F(EndedFromOutsideTest, ConvertQVSignalledAtItsFirstMomentEndsInOrder) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const CString home = MakeTempFolder(signal == SIGTERM ? "convertqv-sigterm" : "convertqv-sighup");
    const std::string binary = QV_BINARY_DIR "/converter/convertqv";
    const std::string homeVariable = "QUORVANE_HOME=" + std::string(home.GetString());
    std::vector<std::string> variables{homeVariable};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("QUORVANE_HOME=", 0) != 0) variables.push_back(*e);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    const auto start = std::chrono::steady_clock::now();
    while (!Catches(pid, signal) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) FAIL() << "ConvertQV ended before it caught the signal";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(Catches(pid, signal));
    kill(pid, signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(FileExists(JoinPath(home, "ConvertStatus.zel")));
    EXPECT_FALSE(FolderExists(JoinPath(home, "Data")));
  }
}

}  // namespace
