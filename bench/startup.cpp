// Start-up to the first paint of the main window: the program on the data set
// its first start makes (made by a first start run to its end), beside a
// minimal Qt Widgets program showing an empty main window
// (bench/startup/bare_window.cpp) and one showing a window furnished as the
// program's is (bench/startup/furnished_window.cpp), in the same run. Each run
// starts a program afresh; bench/startup/first_paint_probe.cpp, preloaded
// into all, reports the clock at the first paint and ends the process. The
// table at the end gives our median time over the bare window's (it should
// stay at or below 1.1) and over the furnished one's, the same for the
// processes' own CPU time (steadier on a busy machine) and the shared objects
// each had loaded by then. Run it
// under xvfb-run and dbus-run-session, as a desktop session has its bus;
// without a display both draw offscreen.
// It also measures the resident memory once the program has started and
// loaded its data, idle two seconds after the first paint, on the data set
// of a first start and on the full unit sample, beside the furnished window's:
// the full unit should stay within 1.1 of the furnished window and the first
// start's set not above the full unit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"

extern char** environ;

namespace {

const CBenchFolder folder("startup");
const CBenchFolder fullFolder("startup-full");
constexpr int kIdleMilliseconds = 2000;

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct FirstPaint {
  double seconds = -1;  // from the start of the process; below 0 when it never painted
  double cpuSeconds = 0;  // the process's own time (user and system) until then
  int objects = 0;
  long residentKb = -1;  // idle, when asked for
};

// Starts program with the probe preloaded and waits for its first paint, or,
// with idleMs, that long after it for its resident memory.
FirstPaint StartUntilFirstPaint(const char* program, const std::string& home = folder.Path(), int idleMs = 0) {
  FirstPaint result;
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return result;
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.push_back(std::string("LD_PRELOAD=") + QV_FIRST_PAINT_PROBE);
  environment.push_back("QV_FIRST_PAINT_FD=3");
  environment.push_back("QUORVANE_HOME=" + home);
  if (idleMs > 0) environment.push_back("QV_IDLE_AFTER_MS=" + std::to_string(idleMs));
  if (!std::getenv("DISPLAY")) environment.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};
  const double start = Now();
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  char line[64] = {};
  size_t length = 0;
  for (ssize_t n; started && length < sizeof line - 1 && (n = read(pipe[0], line + length, sizeof line - 1 - length)) > 0;)
    length += static_cast<size_t>(n);
  close(pipe[0]);
  rusage usage{};
  if (started) wait4(pid, nullptr, 0, &usage);
  result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  double painted = 0;
  if (length > 0 && std::sscanf(line, "%lf %d %ld", &painted, &result.objects, &result.residentKb) == 3)
    result.seconds = painted - start;
  return result;
}

// The program's first start, run to its end: it makes the data set in the
// program folder, which the runs measured then open. SIGTERM closes the
// windows it shows (tips, the converter's offer) and saves.
bool MakeDefaultData(const std::string& home = folder.Path()) {
  const std::string unit = home + "/Data/UnitInfo.qv4";
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("QUORVANE_HOME", home.c_str(), 1);
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(QV_PROGRAM, QV_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int wait = 0; wait < 300 && access(unit.c_str(), F_OK) != 0; ++wait) usleep(100 * 1000);
  usleep(500 * 1000);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return access(unit.c_str(), F_OK) == 0;
}

// A first start's home whose data set is then the full unit sample.
bool MakeFullUnitData() {
  return MakeDefaultData(fullFolder.Path()) && WriteUnitSample((fullFolder.Path() + "/Data").c_str(), 1);
}

std::map<std::string, FirstPaint> medians;
std::map<std::string, long> idleKb;

void Measure(benchmark::State& state, const char* name, const char* program) {
  // One run unmeasured, so both find their files in the page cache.
  if (StartUntilFirstPaint(program).seconds < 0) {
    state.SkipWithError("the program never painted its main window");
    return;
  }
  std::vector<double> times, cpuTimes;
  FirstPaint last;
  for (auto _ : state) {
    last = StartUntilFirstPaint(program);
    if (last.seconds < 0) {
      state.SkipWithError("the program never painted its main window");
      return;
    }
    state.SetIterationTime(last.seconds);
    times.push_back(last.seconds);
    cpuTimes.push_back(last.cpuSeconds);
  }
  std::sort(times.begin(), times.end());
  std::sort(cpuTimes.begin(), cpuTimes.end());
  last.seconds = times[times.size() / 2];
  last.cpuSeconds = cpuTimes[cpuTimes.size() / 2];
  medians[name] = last;
  state.counters["median_ms"] = last.seconds * 1000;
  state.counters["cpu_ms"] = last.cpuSeconds * 1000;
  state.counters["objects"] = last.objects;
}

void BM_QuorvaneToFirstPaint(benchmark::State& state) {
  static const bool made = MakeDefaultData();
  if (!made) {
    state.SkipWithError("the program's first start made no data set");
    return;
  }
  Measure(state, "quorvane", QV_PROGRAM);
}
BENCHMARK(BM_QuorvaneToFirstPaint)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_BareQtWindowToFirstPaint(benchmark::State& state) { Measure(state, "bare", QV_BARE_WINDOW); }
BENCHMARK(BM_BareQtWindowToFirstPaint)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_FurnishedQtWindowToFirstPaint(benchmark::State& state) { Measure(state, "furnished", QV_FURNISHED_WINDOW); }
BENCHMARK(BM_FurnishedQtWindowToFirstPaint)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The median resident memory of 5 starts, idle after the first paint;
// prepare, when given, runs before each start.
void MeasureIdle(benchmark::State& state, const char* name, const char* program, const std::string& home,
                 bool (*prepare)() = nullptr) {
  for (auto _ : state) {
    std::vector<long> kb;
    for (int run = 0; run < 5; ++run) {
      if (prepare && !prepare()) return state.SkipWithError("the data set could not be prepared");
      const FirstPaint started = StartUntilFirstPaint(program, home, kIdleMilliseconds);
      if (started.residentKb <= 0) return state.SkipWithError("the program never painted or told its memory");
      kb.push_back(started.residentKb);
    }
    std::sort(kb.begin(), kb.end());
    idleKb[name] = kb[kb.size() / 2];
    state.counters["idle_kb"] = static_cast<double>(idleKb[name]);
  }
}

void BM_IdleMemoryFirstStartSet(benchmark::State& state) {
  static const bool made = MakeDefaultData();
  if (!made) return state.SkipWithError("the program's first start made no data set");
  MeasureIdle(state, "first start", QV_PROGRAM, folder.Path());
}
BENCHMARK(BM_IdleMemoryFirstStartSet)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleMemoryFullUnit(benchmark::State& state) {
  static const bool made = MakeFullUnitData();
  if (!made) return state.SkipWithError("the full unit's data set could not be made");
  // Each start rewrites index files while it loads; every run starts from the
  // sample as written, so all five measure the same intact unit.
  MeasureIdle(state, "full unit", QV_PROGRAM, fullFolder.Path(),
              [] { return WriteUnitSample((fullFolder.Path() + "/Data").c_str(), 1); });
}
BENCHMARK(BM_IdleMemoryFullUnit)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleMemoryFurnishedWindow(benchmark::State& state) {
  MeasureIdle(state, "furnished", QV_FURNISHED_WINDOW, folder.Path());
}
BENCHMARK(BM_IdleMemoryFurnishedWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints the usual table, then our median over the bare window's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintIdle();
    const auto ours = medians.find("quorvane"), bare = medians.find("bare");
    if (ours == medians.end() || bare == medians.end()) return;
    const FirstPaint& a = ours->second;
    const FirstPaint& b = bare->second;
    std::printf("\nfirst paint, median: quorvane %.1f ms (%.1f ms CPU, %d objects), bare Qt window %.1f ms (%.1f ms CPU, "
                "%d objects)\n",
                a.seconds * 1000, a.cpuSeconds * 1000, a.objects, b.seconds * 1000, b.cpuSeconds * 1000, b.objects);
    std::printf("startup_ratio (quorvane / bare Qt window): %.2f, CPU %.2f\n", a.seconds / b.seconds,
                a.cpuSeconds / b.cpuSeconds);
    if (const auto furnished = medians.find("furnished"); furnished != medians.end()) {
      const FirstPaint& f = furnished->second;
      std::printf("furnished Qt window %.1f ms (%.1f ms CPU); quorvane / furnished: %.2f, CPU %.2f\n",
                  f.seconds * 1000, f.cpuSeconds * 1000, a.seconds / f.seconds, a.cpuSeconds / f.cpuSeconds);
    }
  }

 private:
  static void PrintIdle() {
    const auto empty = idleKb.find("first start"), full = idleKb.find("full unit"), furnished = idleKb.find("furnished");
    if (empty == idleKb.end() || full == idleKb.end() || furnished == idleKb.end()) return;
    std::printf("idle memory: first start's set %ld KB, full unit %ld KB, furnished Qt window %ld KB; "
                "full unit / furnished %.2f, first start over full unit %+ld KB\n",
                empty->second, full->second, furnished->second,
                static_cast<double>(full->second) / static_cast<double>(furnished->second), empty->second - full->second);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
