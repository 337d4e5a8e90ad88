// The main window's placement kept in the profile between runs, and the rule
// that only one copy runs: a later copy (a child process here) asks the first
// to come forward and ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/persistent_dialog.h"
#include "library/foundation/persistent_frame.h"
#include "library/foundation/program_info.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/single_instance.h"
#include "tests/support/test_support.h"

namespace {

class CTestFrame : public CPersistentFrame {};

class CTestApp : public CWinApp {
public:
  CTestApp() : CWinApp("PlacementTest") {}
};

class Frame : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::remove(app.ProfilePath().str());
    CloseInstanceMarkers();
  }
  void TearDown() override { CloseInstanceMarkers(); }

  // A new frame, shown for the first time as the program shows it.
  CTestFrame* Open() {
    auto* frame = new CTestFrame;
    EXPECT_TRUE(frame->LoadFrame(0));
    frame->ActivateFrame();
    return frame;
  }
  void Store(const char* rect, int iconic, int maximized) {
    if (rect) app.WriteProfileString("Window size", "Rect", rect);
    app.WriteProfileInt("Window size", "Iconic", iconic);
    app.WriteProfileInt("Window size", "Maximized", maximized);
  }
  CString Stored(const char* entry) { return app.GetProfileString("Window size", entry, "(none)"); }

  static CRect Normal(CWnd* frame) {
    WINDOWPLACEMENT wp;
    frame->GetWindowPlacement(&wp);
    return wp.rcNormalPosition;
  }

  CTestApp app;
};

TEST_F(Frame, ConstructionNamesTheProgramFolderAndTheContainerWorkFile) {
  FileDir[0][0] = '\0';
  auto* frame = new CTestFrame;
  EXPECT_EQ(CString(FileDir[0]), ProgramFolder());
  EXPECT_EQ(TEMP_ZIP_FILE, JoinPath(ProgramFolder(), "~~~.$$$"));
  delete frame;
}

TEST_F(Frame, FirstRunOpensMaximisedOverTheDefaultRectangle) {
  CTestFrame* frame = Open();
  EXPECT_TRUE(frame->IsZoomed());
  EXPECT_FALSE(frame->IsIconic());
  EXPECT_EQ(Normal(frame), CRect(20, 20, 600, 400));
  frame->DestroyWindow();
  EXPECT_EQ(Stored("Rect"), CString("0020 0020 0600 0400"));
  EXPECT_EQ(Stored("Iconic"), CString("0"));
  EXPECT_EQ(Stored("Maximized"), CString("1"));
}

struct Restored {
  const char* rect;
  int iconic, maximized;
  CRect normal;
  bool shownIconic, shownZoomed;
};

TEST_F(Frame, RestoresWhatTheProfileHolds) {
  const Restored cases[] = {
      {"0100 0050 0900 0700", 0, 0, CRect(100, 50, 900, 700), false, false},
      {"0100 0050 0900 0700", 0, 1, CRect(100, 50, 900, 700), false, true},
      {"0100 0050 0900 0700", 1, 0, CRect(100, 50, 900, 700), true, false},
      {"", 0, 0, CRect(20, 20, 600, 400), false, false},
      // A window on a monitor to the left: the five-character number does
      // not shift the fields after it, and neither do two of them.
      {"-0020 0030 0600 0400", 0, 0, CRect(-20, 30, 600, 400), false, false},
      {"-1200 -0030 -0100 0400", 0, 0, CRect(-1200, -30, -100, 400), false, false},
      {"0100 0050", 0, 0, CRect(20, 20, 600, 400), false, false},
  };
  for (const Restored& c : cases) {
    SCOPED_TRACE(c.rect);
    Store(c.rect, c.iconic, c.maximized);
    CTestFrame* frame = Open();
    EXPECT_EQ(Normal(frame), c.normal);
    EXPECT_EQ(static_cast<bool>(frame->IsIconic()), c.shownIconic);
    EXPECT_EQ(static_cast<bool>(frame->IsZoomed()), c.shownZoomed);
    frame->DestroyWindow();
    CloseInstanceMarkers();
  }
}

TEST_F(Frame, ClosedMinimisedFromMaximisedComesBackMinimisedRestoringToMaximised) {
  Store("0100 0050 0900 0700", 0, 1);
  CTestFrame* frame = Open();
  frame->ShowWindow(SW_MINIMIZE);
  frame->DestroyWindow();
  EXPECT_EQ(Stored("Iconic"), CString("1"));
  EXPECT_EQ(Stored("Maximized"), CString("1"));
  CloseInstanceMarkers();

  frame = Open();
  EXPECT_TRUE(frame->IsIconic());
  EXPECT_EQ(Normal(frame), CRect(100, 50, 900, 700));
  frame->ShowWindow(SW_RESTORE);
  EXPECT_TRUE(frame->IsZoomed());
  frame->DestroyWindow();
}

TEST_F(Frame, StoresTheNormalRectangleAndState) {
  Store("0100 0050 0900 0700", 0, 0);
  CTestFrame* frame = Open();
  frame->MoveWindow(30, 40, 500, 300);
  frame->ShowWindow(SW_MINIMIZE);
  frame->DestroyWindow();
  EXPECT_EQ(Stored("Rect"), CString("0030 0040 0530 0340"));
  EXPECT_EQ(Stored("Iconic"), CString("1"));
  EXPECT_EQ(Stored("Maximized"), CString("0"));
  CloseInstanceMarkers();

  frame = Open();
  frame->ShowWindow(SW_RESTORE);
  frame->MoveWindow(-1200, -30, 700, 500);
  frame->DestroyWindow();
  EXPECT_EQ(Stored("Rect"), CString("-1200 -030 -500 0470"));
  EXPECT_EQ(Stored("Iconic"), CString("0"));
  EXPECT_EQ(Stored("Maximized"), CString("0"));
  CloseInstanceMarkers();
  frame = Open();
  EXPECT_EQ(Normal(frame), CRect(-1200, -30, -500, 470));
  frame->DestroyWindow();
}

TEST_F(Frame, LaterActivationsPassTheShowCommandOn) {
  CTestFrame* frame = Open();
  frame->ActivateFrame(SW_SHOWNORMAL);
  EXPECT_FALSE(frame->IsZoomed());
  frame->DestroyWindow();
}

TEST_F(Frame, TheFrameAnswersTheRegisteredMessageWithItsId) {
  CTestFrame* frame = Open();
  UINT message = PreviousInstanceMessage();
  EXPECT_GE(message, 0xC000u);
  EXPECT_EQ(message, RegisterWindowMessage(CString("WMU_PREVIOUS_INSTANCE-") + kInstanceGuid));
  EXPECT_EQ(static_cast<UINT>(frame->SendMessage(message)), message);
  HWND found = nullptr;
  EXPECT_FALSE(CPersistentFrame::searcher(frame->m_hWnd, reinterpret_cast<LPARAM>(&found)));
  EXPECT_EQ(found, frame->m_hWnd);
  frame->DestroyWindow();
}

TEST(InstanceMarker, OneHolderPerName) {
  CloseInstanceMarkers();
  EXPECT_TRUE(CreateInstanceMarker("Marker test-{GUID}"));
  EXPECT_FALSE(CreateInstanceMarker("Marker test-{GUID}"));
  EXPECT_TRUE(CreateInstanceMarker("Another/name"));
  CloseInstanceMarkers();
  EXPECT_TRUE(CreateInstanceMarker("Marker test-{GUID}"));
  CloseInstanceMarkers();
}

TEST(InstanceMarker, NobodyListeningMeansNoAnswer) {
  CloseInstanceMarkers();
  EXPECT_FALSE(AskFirstInstance("Nobody-{GUID}", 50));
}

// The sockets of copies of this name, of any scope.
int SocketsNamed(const std::string& name) {
  const std::filesystem::path one = InstanceSocketPath(name.c_str(), "/");
  const std::string stem = one.filename().string();
  const std::string prefix = stem.substr(0, stem.rfind('-') + 1);
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(one.parent_path())) {
    const std::string file = entry.path().filename().string();
    if (file.compare(0, prefix.size(), prefix) == 0 && entry.path().extension() == ".sock") ++count;
  }
  return count;
}

// The socket a copy listens on goes when the copy ends; one left by a copy
// that was killed goes when a copy of the same name next listens, once it
// is older than a minute and nobody answers on it.
TEST(InstanceMarker, NoSocketOutlivesItsCopy) {
  CloseInstanceMarkers();
  const std::string name = "Sockets-" + std::to_string(getpid());
  auto socketOf = [&](const CString& scope) { return std::filesystem::path(InstanceSocketPath(name.c_str(), scope)); };
  // A copy in a process of its own, which ends normally or is killed.
  auto runCopy = [&](const CString& scope, bool killed) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (!ListenForLaterInstances(name.c_str(), [] { return false; }, scope)) _exit(1);
      if (killed) raise(SIGKILL);
      std::exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
  };
  const CString ended = MakeTempFolder("ended"), killed = MakeTempFolder("killed"), young = MakeTempFolder("young"),
                live = MakeTempFolder("live"), next = MakeTempFolder("next");
  ASSERT_FALSE(socketOf(ended).empty()) << "no runtime folder";
  runCopy(ended, false);
  EXPECT_EQ(SocketsNamed(name), 0) << "a copy that ended removed its socket";
  runCopy(killed, true);
  runCopy(young, true);
  ASSERT_EQ(SocketsNamed(name), 2) << "killed copies leave theirs";
  ASSERT_TRUE(ListenForLaterInstances(name.c_str(), [] { return false; }, live));
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const CString& scope : {killed, live}) std::filesystem::last_write_time(socketOf(scope), old);
  runCopy(next, false);
  EXPECT_FALSE(std::filesystem::exists(socketOf(killed))) << "old and unanswered";
  EXPECT_TRUE(std::filesystem::exists(socketOf(young))) << "too young to tell";
  EXPECT_TRUE(std::filesystem::exists(socketOf(live))) << "its copy answers";
  CloseInstanceMarkers();
  EXPECT_FALSE(std::filesystem::exists(socketOf(live)));
  std::filesystem::remove(socketOf(young));
}

// A later copy as its own process: it opens a frame, which either ends the
// copy (exit code 42) or opens (exit code 0).
pid_t StartLaterCopy() {
  pid_t pid = fork();
  if (pid == 0) {
    SetExitProgramHandler([] { _exit(42); });
    auto* frame = new CTestFrame;
    _exit(frame->LoadFrame(0) ? 0 : 1);
  }
  return pid;
}

// Answers the later copy's requests until it ends; its exit code.
int ServeUntilEnd(pid_t pid) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    AnswerInstanceRequests();
    usleep(1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Frame, ALaterCopyRestoresTheFirstAndEnds) {
  CTestFrame* frame = Open();
  frame->ShowWindow(SW_MINIMIZE);
  EXPECT_EQ(ServeUntilEnd(StartLaterCopy()), 42);
  EXPECT_FALSE(frame->IsIconic());
  EXPECT_TRUE(frame->IsZoomed());
  EXPECT_EQ(CWnd::GetActiveWindow(), frame);
  frame->DestroyWindow();
}

TEST_F(Frame, ALaterCopyBringsTheFirstCopysDialogToTheFront) {
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 30701 "Busy"
SIZE 100 40
DEFPUSHBUTTON IDOK "OK" 25 20 50 14
END
)",
                                                     "persistent_frame_test");
  ASSERT_TRUE(loaded);
  CTestFrame* frame = Open();
  frame->ShowWindow(SW_MINIMIZE);
  ExpectDialog(30701, [&](CHeadlessUser& user) {
    SetActiveWindowHandle(nullptr);  // another program is in front
    EXPECT_EQ(ServeUntilEnd(StartLaterCopy()), 42);
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_EQ(CWnd::GetActiveWindow(), user.Window());
    user.Click(IDOK);
  });
  CDialog busy(30701, frame);
  EXPECT_EQ(busy.DoModal(), IDOK);
  frame->DestroyWindow();
}

TEST_F(Frame, ALaterCopyStartsWhenTheFirstDoesNotAnswer) {
  CTestFrame* frame = Open();
  // Nobody serves the socket: the later copy waits 200 ms and opens.
  pid_t pid = StartLaterCopy();
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  frame->DestroyWindow();
}

TEST_F(Frame, ALaterCopyStartsWhileTheFirstHasNoFrameYet) {
  ASSERT_TRUE(CreateInstanceMarker(InstanceMarkerName(GetProductName())));
  ASSERT_TRUE(ListenForLaterInstances(InstanceMarkerName(GetProductName()), [] { return false; }));
  EXPECT_EQ(ServeUntilEnd(StartLaterCopy()), 0);
}

class CSingleDialog : public CPersistentDialog {
public:
  CSingleDialog() : CPersistentDialog(30702, nullptr) {}
};

TEST_F(Frame, ASecondCopyOfADialogProgramClosesAtOnce) {
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 30702 "Converter Test"
SIZE 100 40
DEFPUSHBUTTON IDOK "OK" 25 20 50 14
END
)",
                                                     "persistent_frame_test");
  ASSERT_TRUE(loaded);
  ExpectDialog(30702, [](CHeadlessUser& user) {
    // Already running: this copy closes without showing itself.
    CSingleDialog second;
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    user.Click(IDOK);
  });
  CSingleDialog first;
  EXPECT_EQ(first.DoModal(), IDOK);
}

// A later copy that claims the data folder as its own process, once a byte
// arrives on go (when given): 42 when it ended there, 0 when the folder
// became its own. It starts before the first copy claims anything, as a
// process of its own holds nothing of the first.
pid_t StartLaterCopyOn(const CString& folder, const char* programFolder = nullptr, int go = -1) {
  pid_t pid = fork();
  if (pid == 0) {
    char byte;
    if (go >= 0 && read(go, &byte, 1) != 1) _exit(2);
    if (programFolder) setenv("QUORVANE_HOME", programFolder, 1);
    SetExitProgramHandler([] { _exit(42); });
    // The explanation when the first copy does not answer.
    QueueMessageBoxAnswer(IDOK);
    _exit(ClaimDataFolder(folder) ? 0 : 1);
  }
  return pid;
}

// The data folder spelled another way, or reached from another program
// folder, is the same folder: the later copy brings the first forward and ends.
TEST_F(Frame, ALaterCopyOnTheSameDataFolderHoweverSpelledHandsOver) {
  const CString data = MakeTempFolder("frame-data-folder");
  const CString linked = data + "-linked";
  std::filesystem::remove(linked.GetString());
  std::filesystem::create_directory_symlink(data.GetString(), linked.GetString());
  const CString otherProgram = MakeTempFolder("frame-other-program");
  struct Later {
    CString folder;
    const char* programFolder;
    int go[2];
    pid_t pid;
  };
  Later later[] = {{data + "/", nullptr, {}, 0}, {linked, nullptr, {}, 0}, {data, otherProgram, {}, 0}};
  for (Later& copy : later) {
    ASSERT_EQ(pipe(copy.go), 0);
    copy.pid = StartLaterCopyOn(copy.folder, copy.programFolder, copy.go[0]);
  }
  CTestFrame* frame = Open();
  ASSERT_TRUE(ClaimDataFolder(data));
  EXPECT_TRUE(ClaimDataFolder(data + "/"));  // this copy holds it already
  for (Later& copy : later) {
    SCOPED_TRACE(std::string(copy.folder));
    frame->ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(write(copy.go[1], "g", 1), 1);
    EXPECT_EQ(ServeUntilEnd(copy.pid), 42);
    EXPECT_FALSE(frame->IsIconic());
    close(copy.go[0]);
    close(copy.go[1]);
  }
  frame->DestroyWindow();
  CloseInstanceMarkers();
  // Free again: a later copy takes it.
  EXPECT_EQ(ServeUntilEnd(StartLaterCopyOn(linked)), 0);
}

// The first copy is stopped: its queue of waiting connections fills, yet
// none of seven later copies waits longer than its own short timeout.
// Another copy as a process of its own (holding nothing of this one's) that
// claims the data folder, then goes on as then says; -1 when it could not.
pid_t StartHolderOf(const CString& data, const std::function<void()>& then) {
  return StartClaimHolder([data] { return ClaimDataFolder(data); }, then);
}

TEST(DataFolderLock, AStoppedFirstCopyKeepsNoLaterCopyWaiting) {
  const CString data = MakeTempFolder("stopped-copy-data");
  const pid_t first = StartHolderOf(data, [] { raise(SIGSTOP); });
  ASSERT_GT(first, 0);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, WUNTRACED), first);
  ASSERT_TRUE(WIFSTOPPED(status));

  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> later;
  for (int i = 0; i < 7; ++i) later.push_back(StartLaterCopyOn(data));
  const auto deadline = start + std::chrono::seconds(5);
  for (pid_t pid : later) {
    int code = -1;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      usleep(2000);
    }
    if (WIFEXITED(status)) code = WEXITSTATUS(status);
    EXPECT_EQ(code, 42) << "a later copy did not end by itself";
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
}

// A later copy with a frame that then claims the data folder, as the
// program starts: 42 when it ended unseen, 43 when it ended telling why, 0
// when the folder became its own.
pid_t StartFramedCopyOn(const CString& folder) {
  pid_t pid = fork();
  if (pid == 0) {
    SetExitProgramHandler([] { _exit(RecordedMessageBoxes().empty() ? 42 : 43); });
    QueueMessageBoxAnswer(IDOK);
    auto* frame = new CTestFrame;
    if (!frame->LoadFrame(0)) _exit(1);
    _exit(ClaimDataFolder(folder) ? 0 : 1);
  }
  return pid;
}

// Copies started at once: the first copy holds the program folder's marker,
// but another copy it did not answer in time claimed the data first. A later
// copy is not handed to the first, which will not keep running, but goes on
// to the data and is handed to the copy that holds them.
TEST_F(Frame, ALaterCopyIsHandedOnlyToTheCopyThatHoldsTheData) {
  const CString data = MakeTempFolder("frame-claimed-data");
  HandOverOnceDataClaimed();
  CTestFrame* frame = Open();
  frame->ShowWindow(SW_MINIMIZE);
  const pid_t holder = StartHolderOf(data, [] {
    for (;;) {
      AnswerInstanceRequests();
      usleep(1000);
    }
  });
  ASSERT_GT(holder, 0);

  EXPECT_EQ(ServeUntilEnd(StartFramedCopyOn(data)), 42) << "ended unseen: the holder came forward";
  EXPECT_TRUE(frame->IsIconic()) << "the first copy did not come forward";
  // The first copy's own claim ends it, handed to the holder as well.
  int ends = 0;
  SetExitProgramHandler([&] { ++ends; });
  EXPECT_FALSE(ClaimDataFolder(data));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  SetExitProgramHandler(nullptr);
  EXPECT_TRUE(ClaimDataFolder(data)) << "free again once the holder ended";
  frame->DestroyWindow();
}

// Once its data are claimed, the first copy is the one a later copy is
// handed to.
TEST_F(Frame, ACopyThatHoldsItsDataIsHandedLaterCopies) {
  const CString data = MakeTempFolder("frame-held-data");
  HandOverOnceDataClaimed();
  CTestFrame* frame = Open();
  ASSERT_TRUE(ClaimDataFolder(data));
  frame->ShowWindow(SW_MINIMIZE);
  pid_t later = fork();
  if (later == 0) {
    SetExitProgramHandler([] { _exit(42); });
    auto* copy = new CTestFrame;
    _exit(copy->LoadFrame(0) ? 0 : 1);
  }
  EXPECT_EQ(ServeUntilEnd(later), 42);
  EXPECT_FALSE(frame->IsIconic());
  frame->DestroyWindow();
}

// The frame of a copy in the test below: notes its process id in a shared
// file each time it is found as the copy to come forward.
class CRacingFrame : public CPersistentFrame {
public:
  static const char* notes;

protected:
  afx_msg LRESULT OnFound(WPARAM, LPARAM) {
    const std::string line = std::to_string(getpid()) + "\n";
    const int fd = open(notes, O_WRONLY | O_APPEND | O_CREAT, 0600);
    (void)!write(fd, line.data(), line.size());
    close(fd);
    return PreviousInstanceMessage();
  }
  DECLARE_MESSAGE_MAP()
};

const char* CRacingFrame::notes = nullptr;

BEGIN_MESSAGE_MAP(CRacingFrame, CPersistentFrame)
  ON_REGISTERED_MESSAGE(PreviousInstanceMessage(), OnFound)
END_MESSAGE_MAP()

enum RaceEnd { kKept = 0, kEndedUnseen = 42, kEndedTelling = 43 };

// One of several copies started at once: its frame comes up, it answers
// later copies a little while, then claims the data; the copy that holds
// them answers until stop ends.
pid_t StartRacingCopy(const CString& data, int go, int stop, int writeEnd, int index) {
  pid_t pid = fork();
  if (pid == 0) {
    close(writeEnd);
    char byte;
    if (read(go, &byte, 1) != 1) _exit(2);
    SetExitProgramHandler([] { _exit(RecordedMessageBoxes().empty() ? kEndedUnseen : kEndedTelling); });
    QueueMessageBoxAnswer(IDOK);
    HandOverOnceDataClaimed();
    auto* frame = new CRacingFrame;
    if (!frame->LoadFrame(0)) _exit(1);
    frame->ActivateFrame();
    const auto claimAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(40 * index);
    while (std::chrono::steady_clock::now() < claimAt) {
      AnswerInstanceRequests();
      usleep(1000);
    }
    if (!ClaimDataFolder(data)) _exit(1);
    pollfd stopped = {stop, POLLIN, 0};
    while (poll(&stopped, 1, 1) == 0) AnswerInstanceRequests();
    _exit(kKept);
  }
  return pid;
}

// Eight copies started at once on the same data: one keeps them, and every
// other ends either telling why or unseen, handed to that one.
TEST(DataFolderLock, OfCopiesStartedAtOnceEveryRefusedOneSaysWhyOrHandsOverToTheKeeper) {
  CloseInstanceMarkers();
  const CString data = MakeTempFolder("racing-copies-data");
  const std::string notes = JoinPath(MakeTempFolder("racing-copies"), "found.txt").str();
  CRacingFrame::notes = notes.c_str();
  int go[2], stop[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(stop), 0);
  std::vector<pid_t> copies;
  for (int i = 0; i < 8; ++i) copies.push_back(StartRacingCopy(data, go[0], stop[0], stop[1], i % 4));
  ASSERT_EQ(write(go[1], "gggggggg", 8), 8);
  std::map<pid_t, int> ends;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Every copy but the keeper ends by itself; then the keeper is stopped.
  while (ends.size() + 1 < copies.size() && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid > 0) ends[pid] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else usleep(2000);
  }
  close(stop[1]);
  for (pid_t pid : copies) {
    if (ends.count(pid)) continue;
    int status = 0;
    waitpid(pid, &status, 0);
    ends[pid] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(stop[0]);
  close(go[0]);
  close(go[1]);
  pid_t keeper = 0;
  for (const auto& [pid, end] : ends) {
    EXPECT_TRUE(end == kKept || end == kEndedUnseen || end == kEndedTelling) << "copy " << pid << " ended " << end;
    if (end == kKept) {
      EXPECT_EQ(keeper, 0) << "two copies kept the data";
      keeper = pid;
    }
  }
  EXPECT_NE(keeper, 0) << "no copy kept the data";
  std::istringstream found(ReadBytes(notes.c_str()));
  for (std::string line; std::getline(found, line);)
    EXPECT_EQ(std::stoi(line), keeper) << "a copy came forward and then ended";
}

// Whether a process of its own could take the data folder's lock now.
bool FreeForAnother(const CString& data) {
  const pid_t pid = fork();
  if (pid == 0) {
    CloseInstanceMarkers();
    _exit(LockFolder(data, ".quorvane.lock") ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ConvertQV's claim on the folder it converts into is Quorvane's own: a
// Quorvane started meanwhile ends before it reads anything, telling who holds
// the data. A converter killed leaves its lock files, and they keep nobody out.
TEST(DataFolderLock, AConversionKeepsQuorvaneOutByName) {
  CloseInstanceMarkers();
  const CString data = MakeTempFolder("converted-data");
  const pid_t converter = StartClaimHolder([data] { return ClaimFolderForConversion(data) == DATA_HOLDER::None; });
  ASSERT_GT(converter, 0);
  int ends = 0;
  SetExitProgramHandler([&] { ++ends; });
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ClaimDataFolder(data));
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Data Files In Use");
  const std::string text = MessageBoxPairs()[0].first;
  EXPECT_EQ(text.rfind("The data files at " + data.str() + " are being converted by ConvertQV.", 0), 0u) << text;
  EndClaimHolder(converter);
  EXPECT_TRUE(FileExists(JoinPath(data, ".convertqv.lock")));
  EXPECT_TRUE(ClaimDataFolder(data));
  EXPECT_EQ(ends, 1);
  SetExitProgramHandler(nullptr);
  CloseInstanceMarkers();
}

// The converter is told who holds the folder it would convert into; once the
// holder ended (killed, its lock file left) or the converter gave its own
// claim up, the folder is free again.
TEST(DataFolderLock, AConversionIsToldWhoHoldsItsFolder) {
  const struct {
    const char* holder;
    std::function<bool(const CString&)> claim;
    DATA_HOLDER told;
  } cases[] = {
      {"Quorvane", [](const CString& data) { return ClaimDataFolder(data); }, DATA_HOLDER::Quorvane},
      {"another conversion",
       [](const CString& data) { return ClaimFolderForConversion(data) == DATA_HOLDER::None; },
       DATA_HOLDER::Conversion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holder);
    CloseInstanceMarkers();
    const CString data = MakeTempFolder("conversion-target");
    const auto claim = c.claim;
    const pid_t holder = StartClaimHolder([claim, data] { return claim(data); });
    ASSERT_GT(holder, 0);
    EXPECT_EQ(ClaimFolderForConversion(data + "/"), c.told);
    EndClaimHolder(holder);
    EXPECT_EQ(ClaimFolderForConversion(data), DATA_HOLDER::None);
    // Held by this process now: another one is refused, until it is given up.
    EXPECT_FALSE(FreeForAnother(data));
    ReleaseFolderForConversion(data);
    EXPECT_TRUE(FreeForAnother(data));
  }
  CloseInstanceMarkers();
}

// How an account's claim on the folder ended: 0 taken; else refused, and
// which of these failed: the program ended (2), one box "Data Files In Use"
// that says what is asked (4).
std::function<int()> ClaimAs(const CString& data, const char* said) {
  return [data, said] {
    ClearMessageBoxes();
    int ends = 0;
    SetExitProgramHandler([&] { ++ends; });
    QueueMessageBoxAnswer(IDOK);
    if (ClaimDataFolder(data)) return 0;
    const auto boxes = MessageBoxPairs();
    const bool told = boxes.size() == 1 && boxes[0].second == "Data Files In Use" &&
                      boxes[0].first.find(said) != std::string::npos;
    return 1 | (ends == 1 ? 0 : 2) | (told ? 0 : 4);
  };
}

// An account that holds the claim until told to end.
struct ACCOUNT_HOLDING {
  pid_t pid = -1;
  int end[2] = {-1, -1};
  bool taken = false;

  ACCOUNT_HOLDING(uid_t uid, const CString& data) {
    int said[2];
    if (pipe(said) != 0 || pipe(end) != 0) return;
    const int wait = end[0];
    pid = StartAsMember(uid, kLeaders, [data, said, wait] {
      const char taken = ClaimDataFolder(data) ? '1' : '0';
      (void)!write(said[1], &taken, 1);
      char go = 0;
      (void)!read(wait, &go, 1);
      return 0;
    });
    char answer = '0';
    taken = read(said[0], &answer, 1) == 1 && answer == '1';
    close(said[0]);
    close(said[1]);
  }
  ~ACCOUNT_HOLDING() {
    (void)!write(end[1], "1", 1);
    WaitForAccount(pid);
    close(end[0]);
    close(end[1]);
  }
};

// Every account that may read a data folder sees who holds it, whatever
// stands at its lock file's place and whatever rights the folder gives: a
// folder the group may only read (2755), one it may write (2775), one that
// keeps each account's files its own (the sticky bit, 3775). Nothing left
// there (a private lock file of an account since removed or of root, a
// folder, a link to nowhere, a named pipe) shuts a leader out or makes a
// start wait, and never do two accounts hold the data at once.
TEST(DataFolderLock, EveryAccountOfTheGroupSeesTheClaimAndNothingLeftThereShutsItOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the claims are taken as several accounts";
  const struct {
    const char* left;
    void (*make)(const char* lock);
  } lefts[] = {
      {"nothing", [](const char*) {}},
      {"a private lock file of a removed account",
       [](const char* lock) {
         WriteBytes(lock, "");
         (void)!chown(lock, 1999, 1999);
         chmod(lock, 0600);
       }},
      {"a private lock file of root",
       [](const char* lock) {
         WriteBytes(lock, "");
         chmod(lock, 0600);
       }},
      {"a folder", [](const char* lock) { mkdir(lock, 0700); }},
      {"a link to nowhere", [](const char* lock) { (void)!symlink("/nonexistent/quorvane.lock", lock); }},
      {"a named pipe", [](const char* lock) { MakeNamedPipe(lock); }},
  };
  CloseInstanceMarkers();
  for (const mode_t rights : {02755, 02775, 03775}) {
    for (const auto& left : lefts) {
      SCOPED_TRACE(std::string(left.left) + " in a folder " + std::to_string(rights));
      const CString data = MakeLeadersFolder("group-data", rights);
      const CString lock = JoinPath(data, ".quorvane.lock");
      left.make(lock);
      for (const auto& [holder, other] : {std::pair{kLeader, kOtherLeader}, std::pair{kOtherLeader, kLeader}}) {
        SCOPED_TRACE("held by " + std::to_string(holder));
        {
          ACCOUNT_HOLDING holding(holder, data);
          ASSERT_TRUE(holding.taken);
          EXPECT_EQ(WaitForAccount(StartAsMember(other, kLeaders, ClaimAs(data, "in use by another copy"))), 1);
        }
        // Once its holder has ended, the other opens.
        EXPECT_EQ(WaitForAccount(StartAsMember(other, kLeaders, ClaimAs(data, ""))), 0);
      }
      struct stat st {};
      if (std::string(left.left) == "nothing") {
        ASSERT_EQ(stat(lock, &st), 0);
        EXPECT_EQ(st.st_gid, kLeaders);
        EXPECT_EQ(st.st_mode & 0060, 0060u) << "the group may open the lock file";
      }
    }
  }
  CloseInstanceMarkers();
}

// An account that cannot open the folder itself sees no lock on it; where
// the lock file is closed to it as well, it cannot tell whether another copy
// works with the data and says so, naming what to do, and opens nothing.
TEST(DataFolderLock, AnAccountThatCannotTellWhetherTheDataAreHeldSaysSoAndStaysOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the claims are taken as several accounts";
  CloseInstanceMarkers();
  const CString data = MakeLeadersFolder("closed-data", 02751);
  const CString lock = JoinPath(data, ".quorvane.lock");
  ASSERT_TRUE(WriteBytes(lock, ""));
  ASSERT_EQ(chown(lock, kLeader, kLeader), 0);
  ASSERT_EQ(chmod(lock, 0600), 0);
  const pid_t outsider = StartAsMember(kOutsider, kOutsider, [data, lock] {
    const int claimed = ClaimAs(data, "cannot tell whether another copy works with the data files")();
    const auto boxes = MessageBoxPairs();
    const bool named = !boxes.empty() && boxes[0].first.find("make " + lock.str() + " a plain empty file that your "
                                                             "account may read and write") != std::string::npos;
    const bool noOnce = !boxes.empty() && boxes[0].first.find("Once ") == std::string::npos;
    return claimed | (named ? 0 : 8) | (noOnce ? 0 : 16);
  });
  EXPECT_EQ(WaitForAccount(outsider), 1);
  // The group's accounts open as before.
  EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, ClaimAs(data, ""))), 0);
  CloseInstanceMarkers();
}

// The claim stands only while the folder and its lock file are the ones this
// copy locked: a folder moved away and another put in its place, or a lock
// file replaced (another program may hold the new one), is a claim lost. A
// later claim there takes the new lock file.
TEST(DataFolderLock, TheClaimStandsOnlyOnTheFolderAndLockFileItTook) {
  const struct {
    const char* change;
    void (*make)(const std::string& folder);
    DATA_CLAIM claim;
  } cases[] = {
      {"nothing", [](const std::string&) {}, DATA_CLAIM::Standing},
      {"the folder moved away",
       [](const std::string& folder) { std::filesystem::rename(folder, folder + "-moved"); }, DATA_CLAIM::Lost},
      {"another folder in its place",
       [](const std::string& folder) {
         std::filesystem::rename(folder, folder + "-moved");
         std::filesystem::create_directory(folder);
         std::filesystem::copy_file(folder + "-moved/.quorvane.lock", folder + "/.quorvane.lock");
       },
       DATA_CLAIM::Lost},
      {"its lock file replaced",
       [](const std::string& folder) {
         std::filesystem::remove(folder + "/.quorvane.lock");
         WriteBytes((folder + "/.quorvane.lock").c_str(), "");
       },
       DATA_CLAIM::Lost},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    CloseInstanceMarkers();
    const CString data = MakeTempFolder("claimed-data");
    std::filesystem::remove_all((data + "-moved").GetString());
    EXPECT_EQ(DataFolderClaim(data), DATA_CLAIM::None);
    ASSERT_TRUE(ClaimDataFolder(data));
    c.make(data.str());
    EXPECT_EQ(DataFolderClaim(data), c.claim);
    EXPECT_EQ(DataFolderClaim(data + "/"), c.claim);
    if (!FolderExists(data)) continue;
    EXPECT_TRUE(ClaimDataFolder(data));
    EXPECT_EQ(DataFolderClaim(data), DATA_CLAIM::Standing);
    EXPECT_FALSE(FreeForAnother(data));
  }
  CloseInstanceMarkers();
}

}  // namespace
