// The program's own place, starting other programs, and handing files and
// addresses to the desktop.
#pragma once
#include <functional>
#include <vector>

#include "platform/cstring.h"

// The folder that plays the role of the program folder: QUORVANE_HOME, else
// $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane; created on first use.
CString ProgramFolder();
// The running executable's full path and its folder.
CString ExecutablePath();
CString ExecutableFolder();
// The running executable's build identity (its linker's build ID, in hex),
// which differs between any two builds; empty when it was linked without one.
CString ProgramBuildId();

// Once at the start of a program: the C library keeps freed heap for reuse
// up to the bounds it would itself grow to, instead of handing memory back
// and mapping blocks afresh for work that makes and frees large buffers over
// and over (Qt compresses each PDF page that way).
void KeepFreedHeapForReuse();
// Hands the heap freed so far back to the system: once a burst of work is
// over and the program waits for its user, what it kept for reuse would
// otherwise stay resident while it idles.
void GiveBackFreedHeap();
// The same a moment later, from the message loop (a modal one too), so that
// the window waits for nothing and what the work right after frees (a window
// built and drawn, a question put to the user) goes back as well. With it go
// the pages of the program's and ZEL's files that a start uses once: the
// loader's relocation and symbol tables, the embedded files
// (ReleaseFilePages), and their code and constant data, most of which only
// the start uses (ReleaseProgramCode). Called again, the moment moves on.
void GiveBackFreedHeapSoon();
// The loader's tables of the program's and ZEL's files, once a start is over:
// the relocations it applied, which are dead, and the symbol tables it looks
// names up in, read again from the file when a call not made before is bound.
void ReleaseLoaderTables();
// The code and constant data of the program's and ZEL's files, once the
// program waits for its user: most of what a start ran and read (opening the
// data, the loading passes) is not used while it waits, and what is comes
// back from the page cache.
void ReleaseProgramCode();
// Tells the system that the whole pages from one address to another need not
// stay resident. Only pages of a loaded program file that nothing ever
// writes qualify, those of a segment without write access that the loader
// did not relocate and then protect: read again, they come back unchanged
// from the file. A range anywhere else is left alone.
void ReleaseFilePages(const void* from, const void* to);
// The whole pages from one address to another mapped in one go, for storage
// about to be filled whole (a large record read, a table built at start):
// it then takes no page faults one page at a time. Where the system cannot,
// pages are mapped as they are touched.
void MapStorageAtOnce(const void* from, const void* to);

struct ProgramLaunch {
  CString program;
  std::vector<CString> args;
  CString folder;       // the working folder; empty: this program's own
  bool hidden = false;  // shows no window: no terminal output, Qt programs offscreen
};

// Starts a program with an argument list, never through a shell. With wait
// set it waits for the end and stores the exit code (a tool's run, always
// real). Without, the program is handed the work and runs on its own: while
// hand-overs are recorded (headless, the default) it is only recorded. False
// when it could not be started.
bool StartProgram(const ProgramLaunch& launch, bool wait = false, int* exitCode = nullptr);
bool StartProgram(const char* program, const std::vector<CString>& args, bool wait = false,
                  int* exitCode = nullptr);
// A program run in the background (a tool, never recorded) whose end the
// caller polls, so the user-interface thread never blocks on it. A child still
// running when the object goes is stopped and reaped.
class ChildProcess {
public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Starts the program with its standard output and error going to
  // outputFd (-1: nowhere). False when it could not be started.
  bool Start(const ProgramLaunch& launch, int outputFd = -1);
  // True once the child has ended; exitCode then holds its code (-1 when
  // killed, 127 when the program was missing).
  bool Finished(int& exitCode);
  // Waits for the end; false when nothing was started.
  bool Wait(int& exitCode);
  bool Started() const { return pid_ > 0; }

private:
  bool Reap(int options, int& exitCode);
  int pid_ = -1;
  int exitCode_ = -1;
  bool ended_ = false;
};
// The window system turns recording off: its hand-overs start for real.
void RecordProgramStarts(bool record);
// Hand-overs recorded, oldest first (for tests).
std::vector<ProgramLaunch>& RecordedProgramStarts();

// ShellExecute "open": files, web addresses and mailto: links go to the
// desktop's default handler. The window system installs the handler; without
// one the request is only recorded. False when the request could not be
// handed over; a handler that learns only later that the desktop could not
// open the target (its opener ended with a failure) calls failed then, on the
// user-interface thread, and never for a request it returned false for.
using ShellOpenFailed = std::function<void()>;
using ShellOpenHandler =
    std::function<bool(const CString& target, const CString& parameters, const ShellOpenFailed& failed)>;
void SetShellOpenHandler(ShellOpenHandler handler);
bool ShellOpen(const char* target, const char* parameters = "", const ShellOpenFailed& failed = nullptr);
// Requests made while no handler was installed, oldest first (for tests).
std::vector<CString>& RecordedShellOpens();
