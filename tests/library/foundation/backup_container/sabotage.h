// Failures and kills planted at the numbered disk steps of a backup or
// restore (SetDiskStepHook).
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"

namespace sabotage {

// The step that fails, the one that kills the process, and where the names
// of the steps go (each may be 0 or null).
struct PLAN {
  int failAt = 0, killAt = 0;
  std::vector<std::string>* seen = nullptr;
};
inline PLAN plan;

inline bool Hook(int step, const char* what) {
  if (plan.seen) plan.seen->push_back(what);
  if (step == plan.killAt) kill(getpid(), SIGKILL);
  return step != plan.failAt;
}

// The names of the steps work takes.
template <class Work>
std::vector<std::string> Steps(Work work) {
  std::vector<std::string> seen;
  plan = {0, 0, &seen};
  SetDiskStepHook(Hook);
  work();
  SetDiskStepHook(nullptr);
  plan = {};
  return seen;
}

// Runs work with step failAt failing; what work returns.
template <class Work>
auto FailingAt(int failAt, Work work) {
  plan = {failAt, 0, nullptr};
  SetDiskStepHook(Hook);
  const auto result = work();
  SetDiskStepHook(nullptr);
  plan = {};
  return result;
}

// Runs work in a child process that the hook kills at step killAt (after
// failing step failAt); true when the child was killed.
template <class Work>
bool KilledAt(int killAt, int failAt, Work work) {
  // A thread left running (a switch's removals) may hold the allocator's
  // lock at the fork, and the child would wait on it for ever.
  WaitForRemovedFiles();
  const pid_t child = fork();
  if (child == 0) {
    plan = {failAt, killAt, nullptr};
    SetDiskStepHook(Hook);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The step by name: the nth step called name kills the process.
inline const char* killName = nullptr;
inline int killNth = 0;
inline bool NamedHook(int, const char* what) {
  if (killName && std::string(what) == killName && --killNth == 0) kill(getpid(), SIGKILL);
  return true;
}

// Runs work in a child process that is killed at the nth step called name;
// true when the child was killed.
template <class Work>
bool KilledAtNamed(const char* name, int nth, Work work) {
  WaitForRemovedFiles();
  const pid_t child = fork();
  if (child == 0) {
    killName = name;
    killNth = nth;
    SetDiskStepHook(NamedHook);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace sabotage
