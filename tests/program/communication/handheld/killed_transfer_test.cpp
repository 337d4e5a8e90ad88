// A Download and a Sync killed before each system call of theirs that
// changes a file or folder of the program (the handheld database and its
// copies, the data files): the next start finds no damage, every copy of a
// download left is whole and carries its own mark, and the next real Sync of
// the handheld's file takes every change the handheld made without undoing
// one made on the desktop, or, where the download the handheld took has no
// copy, asks before anything merges.
//
// These steps are the engine's, the copy's and the data files' own system
// calls, which no disk-step hook of ours numbers: the killed child traps them
// with a seccomp filter that raises SIGSYS, and its handler counts each, kills
// the child before the chosen one and otherwise makes the call itself (on
// x86-64, whose registers and call numbers it reads).
#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "program/administration/member_deletion.h"
#include "program/database/startup.h"
#include "tests/program/communication/handheld/upload_fixture.h"
#include "tests/support/next_start.h"

// The one system call instruction the filter lets through: the handler's
// own calls on behalf of the code it stopped.
extern "C" long qv_passed_syscall(long number, long a1, long a2, long a3, long a4, long a5, long a6);
extern "C" const char qv_passed_syscall_return[];
asm(R"(
  .text
  .globl qv_passed_syscall
  .hidden qv_passed_syscall
  .type qv_passed_syscall, @function
qv_passed_syscall:
  movq %rdi, %rax
  movq %rsi, %rdi
  movq %rdx, %rsi
  movq %rcx, %rdx
  movq %r8, %r10
  movq %r9, %r8
  movq 8(%rsp), %r9
  syscall
  .globl qv_passed_syscall_return
  .hidden qv_passed_syscall_return
qv_passed_syscall_return:
  ret
)");

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// ---- The killed child's disk steps ----

// Where counted steps happen (the test home), the step that kills (0: none)
// and the names of the steps so far.
std::string stepRoot;
int killStep = 0, stepsSoFar = 0;
std::vector<std::string> stepNames;

// A path as the call names it, made whole against its folder descriptor.
std::string CalledPath(long folder, long path) {
  const char* name = reinterpret_cast<const char*>(path);
  if (name[0] == '/') return name;
  char base[4096] = {};
  if (static_cast<int>(folder) == AT_FDCWD) {
    if (!getcwd(base, sizeof base - 1)) return name;
  } else if (readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), base, sizeof base - 1) < 0) {
    return name;
  }
  return std::string(base) + "/" + name;
}

std::string OpenedPath(long fd) {
  char target[4096] = {};
  return readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1) < 0 ? std::string()
                                                                                                   : target;
}

// A path below the test home as the steps show it; empty for one outside.
std::string Below(const std::string& path) {
  return path.rfind(stepRoot, 0) == 0 ? path.substr(stepRoot.size()) : std::string();
}

bool Exists(const std::string& path) {
  struct stat found {};
  return ::lstat(path.c_str(), &found) == 0;
}

// The step a trapped call takes, "what path" below the test home; empty for
// a call outside it (a pipe, the test's output) or one that changes nothing.
std::string StepOf(long number, const greg_t* r) {
  const long a1 = r[REG_RDI], a2 = r[REG_RSI], a3 = r[REG_RDX];
  std::string what, path, to;
  switch (number) {
    case SYS_write: case SYS_pwrite64: case SYS_writev: case SYS_pwritev: case SYS_pwritev2:
      what = "write", path = OpenedPath(a1);
      break;
    case SYS_fsync: case SYS_fdatasync: case SYS_sync_file_range:
      what = "sync", path = OpenedPath(a1);
      break;
    case SYS_ftruncate: case SYS_fallocate: what = "truncate", path = OpenedPath(a1); break;
    case SYS_truncate: what = "truncate", path = CalledPath(AT_FDCWD, a1); break;
    case SYS_rename: case SYS_link:
      what = number == SYS_link ? "link" : "rename", path = CalledPath(AT_FDCWD, a1), to = CalledPath(AT_FDCWD, a2);
      break;
    case SYS_renameat: case SYS_renameat2: case SYS_linkat:
      what = number == SYS_linkat ? "link" : "rename", path = CalledPath(a1, a2), to = CalledPath(a3, r[REG_R10]);
      break;
    // Removing what is not there, making a folder or opening a file that is
    // there without emptying it changes nothing.
    case SYS_unlink: case SYS_rmdir: case SYS_unlinkat:
      what = "remove", path = number == SYS_unlinkat ? CalledPath(a1, a2) : CalledPath(AT_FDCWD, a1);
      if (!Exists(path)) return std::string();
      break;
    case SYS_mkdir: case SYS_mkdirat:
      what = "make folder", path = number == SYS_mkdirat ? CalledPath(a1, a2) : CalledPath(AT_FDCWD, a1);
      if (Exists(path)) return std::string();
      break;
    case SYS_creat: case SYS_open: case SYS_openat: {
      const long flags = number == SYS_creat ? O_TRUNC : number == SYS_openat ? a3 : a2;
      what = "create", path = number == SYS_openat ? CalledPath(a1, a2) : CalledPath(AT_FDCWD, a1);
      if (!(flags & O_TRUNC) && Exists(path)) return std::string();
      break;
    }
    default: return std::string();
  }
  const std::string below = Below(path);
  return below.empty() ? std::string() : what + " " + below + (to.empty() ? "" : " to " + Below(to));
}

void OnTrappedCall(int, siginfo_t* info, void* context) {
  greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
  const std::string step = StepOf(info->si_syscall, r);
  if (!step.empty()) {
    if (++stepsSoFar == killStep) kill(getpid(), SIGKILL);
    stepNames.push_back(step);
  }
  r[REG_RAX] = qv_passed_syscall(info->si_syscall, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], r[REG_R8],
                                 r[REG_R9]);
}

// Traps every call that may change a file (an open only with O_CREAT or
// O_TRUNC) but the handler's own; false when the kernel refuses the filter.
bool TrapDiskCalls() {
  struct sigaction action {};
  action.sa_sigaction = OnTrappedCall;
  action.sa_flags = SA_SIGINFO;
  if (sigaction(SIGSYS, &action, nullptr) != 0) return false;
  const auto passed = reinterpret_cast<uint64_t>(qv_passed_syscall_return);
  constexpr uint32_t kNumber = offsetof(seccomp_data, nr), kArch = offsetof(seccomp_data, arch),
                     kCaller = offsetof(seccomp_data, instruction_pointer);
  const auto argument = [](int n) { return static_cast<uint32_t>(offsetof(seccomp_data, args) + 8 * n); };
  const uint32_t kChanging = O_CREAT | O_TRUNC;
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArch),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kCaller),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(passed), 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kCaller + 4),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(passed >> 32), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // open and openat trap by their flags.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_open, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument(1)),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kChanging, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument(2)),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kChanging, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
  };
  const uint32_t kTrapped[] = {SYS_write,     SYS_pwrite64,  SYS_writev,    SYS_pwritev,         SYS_pwritev2,
                               SYS_fsync,     SYS_fdatasync, SYS_ftruncate, SYS_sync_file_range, SYS_fallocate,
                               SYS_truncate,  SYS_rename,    SYS_renameat,  SYS_renameat2,       SYS_link,
                               SYS_linkat,    SYS_unlink,    SYS_unlinkat,  SYS_rmdir,           SYS_mkdir,
                               SYS_mkdirat,   SYS_creat};
  const size_t count = std::size(kTrapped);
  for (size_t i = 0; i < count; ++i)
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kTrapped[i], static_cast<uint8_t>(count - i), 0));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// ---- The transfers ----

enum class TRANSFER { Download, Sync };

struct KILLED_TRANSFER {
  const char* name;
  TRANSFER transfer;
};

void PrintTo(const KILLED_TRANSFER& row, std::ostream* out) { *out << row.name; }

const KILLED_TRANSFER kKilledTransfers[] = {
    {"Download", TRANSFER::Download},
    // The read-back of the handheld's file after the Sync's own download.
    {"Sync", TRANSFER::Sync},
};

// The fields the handheld's five edits change (FiveEdits), then those the
// desktop changed after the handheld took its file, as the records hold them
// after a Sync that took the edits.
const std::vector<std::string> kSynced = {"carl@hand.example", "Dr. Hill", "555-9001", "pat@hand.example",
                                          "555-8001",          "Dr. Desk", "555-7002", "Camp Pine"};
constexpr size_t kEdits = 5;

class KilledTransfer : public HandheldUpload, public testing::WithParamInterface<KILLED_TRANSFER> {
 protected:
  void SetUp() override {
    HandheldUpload::SetUp();
    stepRoot = fs::canonical(TestHome().str()).string() + "/";
    // After a download no handheld took, the handheld took one and changed
    // five fields; the desktop then changed others, and made as many
    // downloads as may come before the handheld's Sync (Syncs that brought
    // nothing, Downloads it never took).
    ASSERT_TRUE(WriteHandheldDatabase(false));
    ASSERT_TRUE(WriteHandheldDatabase(false));
    handheldFile = WithHandheldEdits(HandheldDatabasePath());
    ASSERT_TRUE(ScoutData.Read(kScout));
    CopyText(ScoutData.Doctor, "Dr. Desk");
    ASSERT_TRUE(ScoutData.Write(kScout));
    ASSERT_TRUE(MBCData.Read(kCounselor));
    CopyText(MBCData.Phone[1].Number, "555-7002");
    ASSERT_TRUE(MBCData.Write(kCounselor));
    ASSERT_TRUE(Activity.Read());
    CopyText(Activity.Location[campout], "Camp Pine");
    ASSERT_TRUE(Activity.Write());
    for (int n = 0; n < kNeverTaken; ++n) ASSERT_TRUE(WriteHandheldDatabase(false));
    // A Sync is killed as it reads the handheld's file back, after its own
    // download.
    if (GetParam().transfer == TRANSFER::Sync) {
      ASSERT_TRUE(WriteHandheldDatabase(false));
    }
    ASSERT_TRUE(WriteBytes(HandheldDatabasePath(), handheldFile));
    before = OnDisk();
  }

  // The file with the handheld's edits: the download the handheld took.
  std::string WithHandheldEdits(const CString& download) {
    const CString side = JoinPath(MakeTempFolder("handheld-side"), "handheld.qv4");
    EXPECT_TRUE(CopyFileTo(download, side));
    EditFile(side, FiveEdits());
    return ReadBytes(side);
  }

  // The data folder's files and the handheld folder's, by path below the
  // test home.
  Files OnDisk() const {
    Files files;
    for (const CString& folder : {active, HandheldFolder()})
      for (const auto& entry : fs::recursive_directory_iterator(folder.str()))
        if (entry.is_regular_file())
          files[fs::relative(entry.path(), TestHome().str()).string()] = ReadBytes(entry.path().c_str());
    return files;
  }
  // Files as they were; one the trial left as it was is not written again.
  void Lay(const Files& files) const {
    const Files found = OnDisk();
    for (const auto& [name, bytes] : found)
      if (!files.count(name)) fs::remove(fs::path(TestHome().str()) / name);
    for (const auto& [name, bytes] : files)
      if (!found.count(name) || found.at(name) != bytes)
        ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), name.c_str()), bytes));
  }

  // The transfer of the row (or what run does) in a child killed before its
  // disk step (0: never; steps then gets the names of its steps); true when it
  // was killed.
  bool KilledAt(int step, std::vector<std::string>* steps = nullptr, const std::function<void()>& run = {}) {
    // The child's steps are its own: none of the parent's writes waits for
    // its sync there.
    SyncDataFiles();
    int names[2];
    if (pipe(names) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
      close(names[0]);
      killStep = step;
      if (!TrapDiskCalls()) _exit(kTrapRefused);
      if (run)
        run();
      else if (GetParam().transfer == TRANSFER::Download)
        WriteHandheldDatabase(false);
      else
        Upload();
      std::string said;
      for (const std::string& name : stepNames) said += name + "\n";
      _exit(write(names[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 3);
    }
    close(names[1]);
    std::string said;
    char block[4096];
    for (ssize_t n; (n = read(names[0], block, sizeof block)) > 0;) said.append(block, static_cast<size_t>(n));
    close(names[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (steps)
      for (size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
        steps->push_back(said.substr(at, end - at));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    trapRefused = WIFEXITED(status) && WEXITSTATUS(status) == kTrapRefused;
    EXPECT_TRUE(trapRefused || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the transfer's child ended with " << status;
    return false;
  }

  // Every copy of a download the handheld folder holds opens as such a copy
  // and carries the mark it is kept for; one left as it was before the
  // transfer is such a copy.
  void ExpectWholeCopies() const {
    for (const auto& entry : fs::directory_iterator(HandheldFolder().str())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("handheld.qv4.", 0) != 0 || !name.ends_with(".sent")) continue;
      const auto laid = before.find(fs::relative(entry.path(), TestHome().str()).string());
      if (laid != before.end() && laid->second == ReadBytes(entry.path().c_str())) continue;
      SCOPED_TRACE(name);
      CDaoDatabase file;
      ASSERT_TRUE(file.Open(entry.path().c_str(), false, true)) << file.ErrorText();
      const CString mark = HandheldFileMark(file);
      file.Close();
      EXPECT_EQ(HandheldCopyPath(mark), CString(entry.path().c_str()));
      CDaoDatabase copy;
      ASSERT_TRUE(OpenHandheldCopy(mark, copy));
      EXPECT_EQ(HandheldFileMark(copy), mark);
      EXPECT_TRUE(copy.ReadEveryTable(HandheldUploadTables())) << copy.ErrorText();
    }
  }

  // The file a killed Download left, when the handheld can take it: it
  // opens whole and carries a mark.
  static bool TakenByHandheld() {
    CDaoDatabase file;
    return file.Open(HandheldDatabasePath(), false, true) && file.ReadEveryTable(HandheldUploadTables()) &&
           !HandheldFileMark(file).IsEmpty();
  }

  // The fields the handheld and the desktop changed, as the records hold them.
  std::vector<std::string> Fields() const {
    std::vector<std::string> fields;
    EXPECT_TRUE(ScoutData.Read(kScout));
    fields.push_back(ScoutData.Email1);
    const std::string doctor = ScoutData.Doctor;
    EXPECT_TRUE(ScoutData.Read(kEagle));
    fields.push_back(ScoutData.Doctor);
    EXPECT_TRUE(ParentData.Read(kFamily));
    fields.push_back(ParentData.Parent[0].Phone[0].Number);
    EXPECT_TRUE(AdultData.Read(kAdult));
    fields.push_back(AdultData.Email1);
    EXPECT_TRUE(MBCData.Read(kCounselor));
    fields.push_back(MBCData.Phone[0].Number);
    fields.push_back(doctor);
    fields.push_back(MBCData.Phone[1].Number);
    EXPECT_TRUE(Activity.Read());
    fields.push_back(Activity.Location[campout]);
    return fields;
  }
  size_t EditsIn() const {
    const std::vector<std::string> fields = Fields();
    size_t in = 0;
    for (size_t i = 0; i < kEdits; ++i) in += fields[i] == kSynced[i] ? 1 : 0;
    return in;
  }

  // The next real Sync: its own download, the handheld's file put back by
  // the handheld's sync, the read-back; the boxes it showed. The question
  // about a missing copy is answered No.
  std::vector<std::string> SyncAgain(const std::string& file) {
    ClearMessageBoxes();
    EXPECT_TRUE(WriteBytes(HandheldDatabasePath(), file));
    SyncOwnDownloadOver();
    QueueMessageBoxAnswer(IDNO);
    Upload();
    std::vector<std::string> boxes = MessageBoxLines();
    ClearMessageBoxes();
    return boxes;
  }

  // As many as the copies kept allow beside the Syncs' own downloads.
  static constexpr int kTrapRefused = 2, kNeverTaken = kKeptDownloads - 2;
  std::string handheldFile;
  Files before;
  bool trapRefused = false;
};

// A kill before the step right after a sync leaves the disk as the kill
// before the sync: the same trial. Within a run of writes to one file (the
// engine's pages, a copy's pieces) the kills before its first and its last
// write stand for the others.
std::vector<int> TrialSteps(const std::vector<std::string>& steps) {
  const int count = static_cast<int>(steps.size());
  const auto is = [&steps](int step, const char* what) { return steps[step - 1].rfind(what, 0) == 0; };
  const auto sameWrite = [&](int a, int b) { return b <= count && steps[a - 1] == steps[b - 1] && is(a, "write "); };
  std::vector<int> trials;
  for (int step = 1; step <= count; ++step)
    if (step == 1 || (!is(step - 1, "sync ") && !(sameWrite(step - 1, step) && sameWrite(step, step + 1))))
      trials.push_back(step);
  return trials;
}

// Whether this run takes trial k of count: its share of them, and always the
// first and the last, so that every share sees both sides.
bool InTrialShare(size_t k, size_t count) { return k == 0 || k + 1 == count || InStepShare(static_cast<int>(k)); }

TEST_P(KilledTransfer, AfterAKillAtAnyDiskStepTheNextSyncTakesEveryHandheldEditAndRevertsNothing) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const bool download = GetParam().transfer == TRANSFER::Download;
  std::vector<std::string> steps;
  Lay(before);
  ReopenAsStarted();
  ASSERT_FALSE(KilledAt(0, &steps));
  if (trapRefused) GTEST_SKIP() << "this system refuses the child its seccomp filter";
  ASSERT_GT(steps.size(), 0u);
  // Sides: the Download's (before its copy was in place the handheld kept
  // its earlier file or took the new one without a copy; after, with it)
  // and the Sync's (no edit merged yet, all of them).
  int tried = 0, kept = 0, asked = 0, took = 0, noneIn = 0, someIn = 0, allIn = 0;
  const std::vector<int> trials = TrialSteps(steps);
  bool everyTrial = true;
  for (size_t k = 0; k < trials.size(); ++k) {
    if (!InTrialShare(k, trials.size())) {
      everyTrial = false;
      continue;
    }
    const int step = trials[k];
    SCOPED_TRACE("killed before step " + std::to_string(step) + " (" + steps[step - 1] + ")");
    Lay(before);
    ReopenAsStarted();
    ASSERT_TRUE(KilledAt(step));
    ++tried;
    EXPECT_EQ(NextStartDamage(), CString());
    ASSERT_TRUE(FinishDataJournal(active));
    ReopenAsStarted();
    ExpectWholeCopies();
    const size_t in = EditsIn();
    (in == 0 ? noneIn : in == kEdits ? allIn : someIn) += 1;
    // The handheld takes a killed Download's file when it can.
    std::string file = handheldFile;
    const bool taken = download && TakenByHandheld();
    if (taken) file = WithHandheldEdits(HandheldDatabasePath());
    const auto dataBefore = DataFiles();
    const std::vector<std::string> boxes = SyncAgain(file);
    if (boxes == std::vector<std::string>{kNoCopyQuestion}) {
      ++asked;
      EXPECT_TRUE(taken) << "only a download killed before its copy was kept has none";
      EXPECT_TRUE(DataFiles() == dataBefore);
      // Answered No: the data set is not reloaded, and its window's script goes.
      ResetHeadlessState();
      continue;
    }
    (taken ? took : kept) += 1;
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(Fields(), kSynced);
  }
  std::printf("%s: %zu steps, killed before %d of those that leave the disk otherwise than the step before; ",
              GetParam().name, steps.size(), tried);
  if (download)
    std::printf("the handheld then kept its earlier file %d times, took the killed download's with its copy %d "
                "times and without (asked) %d times\n",
                kept, took, asked);
  else
    std::printf("the kill left no edit merged %d times, some %d times, all %d times\n", noneIn, someIn, allIn);
  if (download) {
    EXPECT_GT(kept + asked, 0);
    EXPECT_GT(took, 0);
    if (everyTrial) {
      EXPECT_GT(asked, 0);
    }
  } else {
    EXPECT_GT(noneIn, 0);
    EXPECT_GT(allIn, 0);
  }
}

// A counselor deleted on the desktop after the handheld took its download,
// the delete killed before each of its disk steps: the next start finds no
// damage, and once a newcomer of the same first name takes his place the
// next Sync gives the newcomer none of the handheld's values. Where the
// delete did not go through the counselor keeps his place and his identity,
// and takes the handheld's value.
// The handheld took the download (the fixture's Download row).
class KilledDelete : public KilledTransfer {};

TEST_P(KilledDelete, NeverLetsTheNextSyncMergeIntoTheNewcomerInItsPlace) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  // The handheld holds the download with its edits.
  ASSERT_TRUE(WriteBytes(HandheldDatabasePath(), handheldFile));
  const auto deleteCounselor = [] {
    MBCIndex.Current = MBCIndex.GetIndex(kCounselor);
    QueueMessageBoxAnswer(IDYES);
    DeleteMBC();
  };
  const Files start = OnDisk();
  std::vector<std::string> steps;
  Lay(start);
  ReopenAsStarted();
  ASSERT_FALSE(KilledAt(0, &steps, deleteCounselor));
  if (trapRefused) GTEST_SKIP() << "this system refuses the child its seccomp filter";
  ASSERT_GT(steps.size(), 0u);
  int deleted = 0, kept = 0;
  const std::vector<int> trials = TrialSteps(steps);
  for (size_t k = 0; k < trials.size(); ++k) {
    if (!InTrialShare(k, trials.size())) continue;
    const int step = trials[k];
    SCOPED_TRACE("killed before step " + std::to_string(step) + " (" + steps[step - 1] + ")");
    Lay(start);
    ReopenAsStarted();
    ASSERT_TRUE(KilledAt(step, nullptr, deleteCounselor));
    // The start completes a save the kill left whole in its journal first.
    ASSERT_TRUE(FinishDataJournal(active));
    EXPECT_EQ(NextStartDamage(), CString());
    ReopenAsStarted();
    const bool gone = MBCIndex.GetIndex(kCounselor) == 0;
    (gone ? deleted : kept) += 1;
    if (gone) ASSERT_NO_FATAL_FAILURE(AddNewcomerCounselor());
    SyncAgain(handheldFile);
    ResetHeadlessState();
    ASSERT_TRUE(MBCData.Read(kCounselor));
    if (gone)
      EXPECT_STREQ(MBCData.Phone[0].Number, "");
    else
      EXPECT_STREQ(MBCData.Phone[0].Number, "555-8001");
  }
  std::printf("%zu steps; the delete went through %d times and not %d times\n", steps.size(), deleted, kept);
  EXPECT_GT(deleted, 0);
  EXPECT_GT(kept, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTransfer, KilledTransfer, testing::ValuesIn(kKilledTransfers),
                         [](const testing::TestParamInfo<KILLED_TRANSFER>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(AfterADownload, KilledDelete, testing::Values(kKilledTransfers[0]),
                         [](const testing::TestParamInfo<KILLED_TRANSFER>& info) { return info.param.name; });

}  // namespace

#endif
