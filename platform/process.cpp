#include "platform/process.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/untouched_pages.h"
#include "platform/window.h"

extern char** environ;

namespace {

ShellOpenHandler& Handler() {
  static ShellOpenHandler handler;
  return handler;
}

// The GNU build ID note among one program header's notes.
CString BuildIdNote(const char* notes, size_t size) {
  for (size_t at = 0; at + sizeof(ElfW(Nhdr)) <= size;) {
    ElfW(Nhdr) note;
    std::memcpy(&note, notes + at, sizeof note);
    const size_t name = at + sizeof note;
    const size_t desc = name + ((note.n_namesz + 3) & ~size_t{3});
    const size_t next = desc + ((note.n_descsz + 3) & ~size_t{3});
    if (next > size) break;
    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(notes + name, "GNU", 4) == 0) {
      CString hex;
      for (size_t i = 0; i < note.n_descsz; ++i) hex.AppendFormat("%02x", static_cast<unsigned char>(notes[desc + i]));
      return hex;
    }
    at = next;
  }
  return CString();
}

}  // namespace

CString ProgramBuildId() {
  CString id;
  // The executable comes first in the loader's list.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          if (header.p_type != PT_NOTE) continue;
          *static_cast<CString*>(out) =
              BuildIdNote(reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr), header.p_memsz);
          if (!static_cast<CString*>(out)->IsEmpty()) break;
        }
        return 1;
      },
      &id);
  return id;
}

void KeepFreedHeapForReuse() {
  // The largest mapping threshold the C library reaches by itself on 64-bit
  // systems, and the trim threshold it pairs with it.
  constexpr int kMapThreshold = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
  mallopt(M_TRIM_THRESHOLD, 2 * kMapThreshold);
}

void GiveBackFreedHeap() { malloc_trim(0); }

namespace {

constexpr UINT_PTR kGiveBackTimer = 0x51F3;
// Long enough for the windows a finished command leaves (a question to the
// user) to be shown and drawn.
constexpr UINT kGiveBackDelay = 300;

// A GNU hash table of a file's symbols: its header, the bloom filter (of
// address-wide words), a bucket per hash and a chain entry per symbol from
// the first hashed one on.
struct GnuHashTable {
  explicit GnuHashTable(const uint32_t* table)
      : header(table),
        bucket(reinterpret_cast<const uint32_t*>(reinterpret_cast<const ElfW(Addr)*>(table + 4) + table[2])),
        chain(bucket + table[0]) {}
  // The table holds no count: the chain of the highest bucket ends with the
  // last symbol.
  size_t Symbols() const {
    uint32_t last = 0;
    for (uint32_t i = 0; i < header[0]; ++i) last = std::max(last, bucket[i]);
    if (last < header[1]) return header[1];
    while (!(chain[last - header[1]] & 1)) ++last;
    return last + 1;
  }
  uintptr_t End(size_t symbols) const { return reinterpret_cast<uintptr_t>(chain + (symbols - header[1])); }
  const uint32_t *header, *bucket, *chain;
};

// The span of the tables the loader reads in one loaded file: the relocations
// it applied once and the symbol tables it looks names up in, which a call
// bound at its first run reads again.
std::pair<uintptr_t, uintptr_t> LoaderTables(const dl_phdr_info* info, const ElfW(Dyn)* dynamic) {
  // Where the loader may write the dynamic section it adds the load address to
  // its addresses; elsewhere they are offsets, which lie far below it.
  const auto at = [info](ElfW(Addr) address) {
    return address < info->dlpi_addr ? info->dlpi_addr + address : address;
  };
  uintptr_t rela = 0, relaSize = 0, relr = 0, relrSize = 0, plt = 0, pltSize = 0;
  uintptr_t symbols = 0, symbolSize = sizeof(ElfW(Sym)), strings = 0, stringSize = 0, versions = 0;
  const uint32_t *hash = nullptr, *gnuHash = nullptr;
  for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_RELA: rela = at(d->d_un.d_ptr); break;
      case DT_RELASZ: relaSize = d->d_un.d_val; break;
      case DT_RELR: relr = at(d->d_un.d_ptr); break;
      case DT_RELRSZ: relrSize = d->d_un.d_val; break;
      case DT_JMPREL: plt = at(d->d_un.d_ptr); break;
      case DT_PLTRELSZ: pltSize = d->d_un.d_val; break;
      case DT_SYMTAB: symbols = at(d->d_un.d_ptr); break;
      case DT_SYMENT: symbolSize = d->d_un.d_val; break;
      case DT_STRTAB: strings = at(d->d_un.d_ptr); break;
      case DT_STRSZ: stringSize = d->d_un.d_val; break;
      case DT_VERSYM: versions = at(d->d_un.d_ptr); break;
      case DT_HASH: hash = reinterpret_cast<const uint32_t*>(at(d->d_un.d_ptr)); break;
      case DT_GNU_HASH: gnuHash = reinterpret_cast<const uint32_t*>(at(d->d_un.d_ptr)); break;
      default: break;
    }
  }
  // The SysV hash table counts the symbols.
  const size_t count = hash ? hash[1] : gnuHash ? GnuHashTable(gnuHash).Symbols() : 0;
  std::pair<uintptr_t, uintptr_t> span{UINTPTR_MAX, 0};
  const auto add = [&span](uintptr_t from, size_t size) {
    if (!from || !size) return;
    span = {std::min(span.first, from), std::max(span.second, from + size)};
  };
  add(rela, relaSize);
  add(relr, relrSize);
  add(plt, pltSize);
  add(symbols, count * symbolSize);
  add(strings, stringSize);
  add(versions, count * sizeof(ElfW(Half)));
  if (hash) add(reinterpret_cast<uintptr_t>(hash), (2 + hash[0] + hash[1]) * sizeof *hash);
  if (gnuHash) add(reinterpret_cast<uintptr_t>(gnuHash), GnuHashTable(gnuHash).End(count) - reinterpret_cast<uintptr_t>(gnuHash));
  return span;
}

// A moment after the start the program waits for its user: the loader's
// tables are done with, the embedded files the start read were read once or
// copied out (a dialog's template is read again, from the file, when the
// dialog is shown), and most of the code ran only for the start.
void GiveBackOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, kGiveBackTimer);
  GiveBackFreedHeap();
  ReleaseLoaderTables();
  ReleaseResourcePages();
  ReleaseProgramCode();
}

}  // namespace

namespace {

using Spans = std::vector<std::pair<uintptr_t, uintptr_t>>;

// What add(info, spans) gives of the executable (first in the loader's list)
// and of ZEL, the file of this code. Released only after the loader's list is
// walked: the release reads that list itself.
template <class Add>
void ReleaseSpansOfOurFiles(Add add) {
  struct State {
    int index = 0;
    Add* add;
    Spans spans;
  } state{0, &add, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& state = *static_cast<State*>(data);
        const auto here = reinterpret_cast<uintptr_t>(&ReleaseLoaderTables);
        bool ours = state.index++ == 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          if (header.p_type == PT_LOAD && here - (info->dlpi_addr + header.p_vaddr) < header.p_memsz) ours = true;
        }
        if (ours) (*state.add)(info, state.spans);
        return 0;
      },
      &state);
  for (const auto& [from, to] : state.spans)
    if (from < to) ReleaseFilePages(reinterpret_cast<const void*>(from), reinterpret_cast<const void*>(to));
}

}  // namespace

// Both files' tables lie together ahead of their code.
void ReleaseLoaderTables() {
  ReleaseSpansOfOurFiles([](dl_phdr_info* info, Spans& spans) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
      const ElfW(Phdr)& header = info->dlpi_phdr[i];
      if (header.p_type == PT_DYNAMIC)
        spans.push_back(LoaderTables(info, reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + header.p_vaddr)));
    }
  });
}

void ReleaseProgramCode() {
  ReleaseSpansOfOurFiles([](dl_phdr_info* info, Spans& spans) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
      const ElfW(Phdr)& header = info->dlpi_phdr[i];
      if (header.p_type != PT_LOAD || (header.p_flags & PF_W)) continue;
      const uintptr_t start = info->dlpi_addr + header.p_vaddr;
      spans.emplace_back(start, start + header.p_memsz);
    }
  });
}

void GiveBackFreedHeapSoon() {
  SetTimer(nullptr, kGiveBackTimer, kGiveBackDelay, GiveBackOnTimer);
}

void MapStorageAtOnce(const void* from, const void* to) {
  // Whole pages only: those at the ends may hold other data.
  const uintptr_t page = PageBytes();
  const uintptr_t first = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(to) + page - 1) & ~(page - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

void ReleaseFilePages(const void* from, const void* to) {
  // Whole pages only: those at the ends may hold other data.
  const uintptr_t page = PageBytes();
  struct Range {
    uintptr_t page, first, last;
    bool clean = false;
  } range{page, (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1),
          reinterpret_cast<uintptr_t>(to) & ~(page - 1)};
  if (range.last <= range.first) return;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& range = *static_cast<Range*>(data);
        bool inReadOnly = false, written = false;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          const uintptr_t start = info->dlpi_addr + header.p_vaddr, end = start + header.p_memsz;
          if (header.p_type == PT_LOAD && !(header.p_flags & PF_W) && start <= range.first && range.last <= end)
            inReadOnly = true;
          // The loader writes the relocated part before it protects it, and
          // text relocations over read-only segments.
          if (header.p_type == PT_GNU_RELRO && (start & ~(range.page - 1)) < range.last && range.first < end)
            written = true;
          if (header.p_type == PT_DYNAMIC)
            for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(start); d->d_tag != DT_NULL; ++d)
              if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL))) written = true;
        }
        if (!inReadOnly) return 0;
        range.clean = !written;
        return 1;
      },
      &range);
  // Dropped from a private mapping, a clean page of the file is mapped again
  // from the page cache when next read; a written one would be lost.
  if (range.clean) madvise(reinterpret_cast<void*>(range.first), range.last - range.first, MADV_DONTNEED);
}

CString ProgramFolder() {
  CString folder;
  if (const char* home = std::getenv("QUORVANE_HOME"); home && *home) {
    folder = home;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = JoinPath(xdg, "quorvane");
  } else {
    const char* user = std::getenv("HOME");
    folder = JoinPath(JoinPath(user ? user : "/tmp", ".local/share"), "quorvane");
  }
  CreateFolder(folder);
  return folder;
}

CString ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? CString(buf, static_cast<int>(n)) : CString();
}

CString ExecutableFolder() { return PathFolder(ExecutablePath()); }

namespace {

bool recordStarts = true;

// The environment of a program that shows no window.
std::vector<char*> HiddenEnvironment(std::vector<std::string>& storage) {
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) storage.emplace_back(*e);
  storage.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> env;
  for (std::string& s : storage) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

pid_t SpawnChild(const ProgramLaunch& launch, int outputFd) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(launch.program.GetString()));
  for (const CString& a : launch.args) argv.push_back(const_cast<char*>(a.GetString()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!launch.folder.IsEmpty()) {
    // A folder that is missing fails the start rather than running elsewhere.
    if (!FolderExists(launch.folder)) {
      posix_spawn_file_actions_destroy(&actions);
      return -1;
    }
    posix_spawn_file_actions_addchdir_np(&actions, launch.folder.GetString());
  }
  std::vector<std::string> storage;
  std::vector<char*> hiddenEnv;
  if (launch.hidden) {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    hiddenEnv = HiddenEnvironment(storage);
  }
  if (outputFd >= 0) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
  }
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, launch.program.GetString(), &actions, nullptr, argv.data(),
                            launch.hidden ? hiddenEnv.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

bool Spawn(const ProgramLaunch& launch, bool wait, int* exitCode) {
  pid_t pid = SpawnChild(launch, -1);
  if (pid < 0) return false;
  if (!wait) return true;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // posix_spawnp reports a missing program only through the child's exit.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

}  // namespace

bool StartProgram(const ProgramLaunch& launch, bool wait, int* exitCode) {
  if (!wait && recordStarts) {
    RecordedProgramStarts().push_back(launch);
    return true;
  }
  return Spawn(launch, wait, exitCode);
}

bool StartProgram(const char* program, const std::vector<CString>& args, bool wait, int* exitCode) {
  ProgramLaunch launch;
  launch.program = program;
  launch.args = args;
  return StartProgram(launch, wait, exitCode);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || ended_) return;
  kill(pid_, SIGTERM);
  int code = 0;
  Wait(code);
}

bool ChildProcess::Start(const ProgramLaunch& launch, int outputFd) {
  if (pid_ > 0 && !ended_) return false;
  ended_ = false;
  exitCode_ = -1;
  pid_ = SpawnChild(launch, outputFd);
  return pid_ > 0;
}

bool ChildProcess::Reap(int options, int& exitCode) {
  if (pid_ <= 0) return false;
  while (!ended_) {
    int status = 0;
    pid_t got = waitpid(pid_, &status, options);
    if (got == 0) return false;
    if (got < 0 && errno == EINTR) continue;
    ended_ = true;
    exitCode_ = got > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  exitCode = exitCode_;
  return true;
}

bool ChildProcess::Finished(int& exitCode) { return Reap(WNOHANG, exitCode); }

bool ChildProcess::Wait(int& exitCode) { return Reap(0, exitCode); }

void RecordProgramStarts(bool record) { recordStarts = record; }

std::vector<ProgramLaunch>& RecordedProgramStarts() {
  static std::vector<ProgramLaunch> recorded;
  return recorded;
}

void SetShellOpenHandler(ShellOpenHandler handler) { Handler() = std::move(handler); }

bool ShellOpen(const char* target, const char* parameters, const ShellOpenFailed& failed) {
  if (Handler()) return Handler()(target, parameters, failed);
  CString entry = target;
  if (parameters && *parameters) entry += CString(" ") + parameters;
  RecordedShellOpens().push_back(entry);
  return true;
}

std::vector<CString>& RecordedShellOpens() {
  static std::vector<CString> recorded;
  return recorded;
}
