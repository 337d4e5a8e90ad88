// Work run in a child process, so that its peak memory is its own: the time
// it took (measured in the child, on the clock and in processor time, which
// other work on a busy machine disturbs less) and the child's peak resident
// memory.
#pragma once
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

struct ChildRun {
  double seconds = -1;  // -1: the work failed
  double cpuSeconds = -1;
  long peakKb = -1;
  int status = -1;  // as wait gave it
};

inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A child forked to do work, its result still to be read.
struct StartedChild {
  pid_t pid = -1;
  int result = -1;  // the pipe the child tells its times through
};

// prepare runs in the child before the work and does not count: what it
// freed goes back to the system and the peak starts again from what it left
// resident. stopped: the child stops itself before its clocks start and
// works only once it is continued. cpu: the processor the child keeps to
// (-1: any this process may use).
inline StartedChild StartChild(const std::function<bool()>& work, const std::function<bool()>& prepare,
                               bool stopped, int cpu = -1) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (prepare) {
      if (!prepare()) _exit(1);
      malloc_trim(0);
      std::FILE* peak = std::fopen("/proc/self/clear_refs", "w");
      if (!peak || std::fputs("5", peak) < 0 || std::fclose(peak) != 0) _exit(1);
    }
    if (cpu >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      if (sched_setaffinity(0, sizeof one, &one) != 0) _exit(1);
    }
    if (stopped) ::raise(SIGSTOP);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    if (!work()) _exit(1);
    const double seconds[2] = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                               CpuSeconds() - cpuStart};
    _exit(::write(pipe[1], seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
  }
  ::close(pipe[1]);
  if (child < 0) {
    ::close(pipe[0]);
    return {};
  }
  StartedChild started{child, pipe[0]};
  int status = 0;
  if (stopped && (waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status))) {
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ::close(pipe[0]);
    return {};
  }
  return started;
}

// The child's times, once it has ended with the status and usage given.
inline ChildRun ChildResult(StartedChild& child, int status, const rusage& usage) {
  ChildRun run;
  run.status = status;
  double seconds[2] = {-1, -1};
  const bool told = ::read(child.result, seconds, sizeof seconds) == sizeof seconds;
  ::close(child.result);
  child.result = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told) return run;
  run.seconds = seconds[0];
  run.cpuSeconds = seconds[1];
  run.peakKb = usage.ru_maxrss;
  return run;
}

inline ChildRun RunInChild(const std::function<bool()>& work, const std::function<bool()>& prepare = nullptr) {
  StartedChild child = StartChild(work, prepare, false);
  if (child.pid < 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child.pid, &status, 0, &usage) != child.pid) status = -1;
  return ChildResult(child, status, usage);
}

// Two pieces of work, each in a child, run in turns of `slice` on the clock
// (the other child stopped meanwhile) until each has ended: on a shared
// machine the processor time of one piece of work moves with what else runs
// beside it, and in turns both meet the same. Both keep to one processor,
// as processors of a virtual machine run at speeds of their own (a child
// woken on its last one would keep to it, each to another); calls take the
// processors this process may use in turn. The first given runs first. The
// times on the clock include the turns waited, so only the processor times
// and peaks compare.
inline std::pair<ChildRun, ChildRun> RunInTurns(const std::function<bool()>& first,
                                                const std::function<bool()>& second,
                                                std::chrono::milliseconds slice) {
  int cpu = -1;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
    static int call = 0;
    int skip = call++ % CPU_COUNT(&allowed);
    for (cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &allowed) && skip-- == 0) break;
  }
  StartedChild children[2] = {StartChild(first, nullptr, true, cpu), StartChild(second, nullptr, true, cpu)};
  ChildRun runs[2];
  bool running[2] = {children[0].pid > 0, children[1].pid > 0};
  const timespec pause{static_cast<time_t>(slice.count() / 1000), static_cast<long>(slice.count() % 1000) * 1000000};
  while (running[0] || running[1]) {
    for (int i = 0; i < 2; ++i) {
      if (!running[i]) continue;
      const pid_t pid = children[i].pid;
      ::kill(pid, SIGCONT);
      // Alone: no turns to take.
      if (running[1 - i]) nanosleep(&pause, nullptr), ::kill(pid, SIGSTOP);
      int status = 0;
      rusage usage{};
      const pid_t told = wait4(pid, &status, running[1 - i] ? WUNTRACED : 0, &usage);
      if (told == pid && WIFSTOPPED(status)) continue;
      running[i] = false;
      runs[i] = told == pid ? ChildResult(children[i], status, usage) : ChildRun{};
    }
  }
  for (StartedChild& child : children)
    if (child.result >= 0) ::close(child.result);
  return {runs[0], runs[1]};
}
