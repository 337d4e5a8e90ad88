// Work run in a child process, so that its peak memory is its own: the time
// it took (measured in the child, on the clock and in processor time, which
// other work on a busy machine disturbs less) and the child's peak resident
// memory.
#pragma once
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

struct ChildRun {
  double seconds = -1;  // -1: the work failed
  double cpuSeconds = -1;
  long peakKb = -1;
};

inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// prepare runs in the child before the work and does not count: what it
// freed goes back to the system and the peak starts again from what it left
// resident.
inline ChildRun RunInChild(const std::function<bool()>& work, const std::function<bool()>& prepare = nullptr) {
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
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    if (!work()) _exit(1);
    const double seconds[2] = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                               CpuSeconds() - cpuStart};
    _exit(::write(pipe[1], seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
  }
  ::close(pipe[1]);
  ChildRun run;
  double seconds[2] = {-1, -1};
  const bool told = child > 0 && ::read(pipe[0], seconds, sizeof seconds) == sizeof seconds;
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told)
    return run;
  run.seconds = seconds[0];
  run.cpuSeconds = seconds[1];
  run.peakKb = usage.ru_maxrss;
  return run;
}
