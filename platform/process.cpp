#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files.h"

extern char** environ;

namespace {

ShellOpenHandler& Handler() {
  static ShellOpenHandler handler;
  return handler;
}

}  // namespace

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

bool StartProgram(const char* program, const std::vector<CString>& args, bool wait, int* exitCode) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program));
  for (const CString& a : args) argv.push_back(const_cast<char*>(a.GetString()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) return false;
  if (!wait) return true;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // posix_spawnp reports a missing program only through the child's exit.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

void SetShellOpenHandler(ShellOpenHandler handler) { Handler() = std::move(handler); }

bool ShellOpen(const char* target, const char* parameters) {
  if (Handler()) return Handler()(target, parameters);
  CString entry = target;
  if (parameters && *parameters) entry += CString(" ") + parameters;
  RecordedShellOpens().push_back(entry);
  return true;
}

std::vector<CString>& RecordedShellOpens() {
  static std::vector<CString> recorded;
  return recorded;
}
