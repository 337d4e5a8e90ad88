// Start-up to the first paint of the main window: the program on the data set
// its first start makes (made by a first start run to its end), beside a
// minimal Qt Widgets program showing an empty main window
// (bench/startup/bare_window.cpp) and one showing a window furnished as the
// program's is (bench/startup/furnished_window.cpp), in the same run. Each run
// starts a program afresh; bench/startup/first_paint_probe.cpp, preloaded
// into all, reports the clock at the first paint and ends the process. The
// three start in turns, a round at a time. The lines at the end give each
// one's median time and the shared objects loaded by then, and the median of
// the rounds' ratios of our time over the bare window's (it should stay at or
// below 1.1) and over the furnished one's, on the clock and in the processes'
// own CPU time (steadier on a busy machine). Run it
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
#include "bench/first_start.h"
#include "bench/spread.h"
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

// A first start's home whose data set is then the full unit sample.
bool MakeFullUnitData() {
  return MakeFirstStartSet(fullFolder.Path()) && WriteUnitSample((fullFolder.Path() + "/Data").c_str(), 1);
}

// The three programs started in turns, so that a change of the processors'
// speed during the run reaches all alike.
struct Peer {
  const char* name;
  const char* program;
};
constexpr Peer kPeers[] = {{"quorvane", QV_PROGRAM}, {"bare", QV_BARE_WINDOW}, {"furnished", QV_FURNISHED_WINDOW}};

std::map<std::string, FirstPaint> medians;
// Our time over a peer's in the same round: "<peer>" on the clock, "<peer> cpu" in processor time.
std::map<std::string, Spread> ratios;
std::map<std::string, long> idleKb;

void BM_FirstPaintInTurns(benchmark::State& state) {
  static const bool made = MakeFirstStartSet(folder.Path());
  if (!made) return state.SkipWithError("the program's first start made no data set");
  // One round unmeasured, so all find their files in the page cache.
  for (const Peer& peer : kPeers)
    if (StartUntilFirstPaint(peer.program).seconds < 0)
      return state.SkipWithError("a program never painted its main window");
  std::map<std::string, std::vector<double>> times, cpuTimes, roundRatios;
  std::map<std::string, FirstPaint> last;
  for (auto _ : state) {
    for (const Peer& peer : kPeers) {
      const FirstPaint run = StartUntilFirstPaint(peer.program);
      if (run.seconds < 0) return state.SkipWithError("a program never painted its main window");
      times[peer.name].push_back(run.seconds);
      cpuTimes[peer.name].push_back(run.cpuSeconds);
      last[peer.name] = run;
    }
    const FirstPaint& ours = last["quorvane"];
    for (const char* peer : {"bare", "furnished"}) {
      roundRatios[peer].push_back(ours.seconds / last[peer].seconds);
      roundRatios[std::string(peer) + " cpu"].push_back(ours.cpuSeconds / last[peer].cpuSeconds);
    }
    state.SetIterationTime(ours.seconds);
  }
  for (const Peer& peer : kPeers) {
    FirstPaint median = last[peer.name];
    median.seconds = SpreadOf(times[peer.name]).median;
    median.cpuSeconds = SpreadOf(cpuTimes[peer.name]).median;
    medians[peer.name] = median;
    state.counters[std::string(peer.name) + "_ms"] = median.seconds * 1000;
    state.counters[std::string(peer.name) + "_cpu_ms"] = median.cpuSeconds * 1000;
  }
  for (const auto& [name, values] : roundRatios) ratios[name] = SpreadOf(values);
  state.counters["objects"] = medians["quorvane"].objects;
}
BENCHMARK(BM_FirstPaintInTurns)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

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
  static const bool made = MakeFirstStartSet(folder.Path());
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

// Prints the usual table, then the medians and our time over the peers'.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintIdle();
    const auto ours = medians.find("quorvane"), bare = medians.find("bare"), furnished = medians.find("furnished");
    if (ours == medians.end() || bare == medians.end() || furnished == medians.end()) return;
    const FirstPaint& a = ours->second;
    const FirstPaint& b = bare->second;
    const FirstPaint& f = furnished->second;
    std::printf("\nfirst paint, median: quorvane %.1f ms (%.1f ms CPU, %d objects), bare Qt window %.1f ms (%.1f ms CPU, "
                "%d objects), furnished Qt window %.1f ms (%.1f ms CPU)\n",
                a.seconds * 1000, a.cpuSeconds * 1000, a.objects, b.seconds * 1000, b.cpuSeconds * 1000, b.objects,
                f.seconds * 1000, f.cpuSeconds * 1000);
    std::printf("ratios, median of the rounds (quartiles):\n");
    PrintRatio("startup_ratio (quorvane / bare Qt window)", "bare");
    PrintRatio("quorvane / furnished", "furnished");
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

  static void PrintRatio(const char* title, const std::string& peer) {
    const Spread& clock = ratios[peer];
    const Spread& cpu = ratios[peer + " cpu"];
    std::printf("%s: %.2f (%.2f-%.2f), CPU %.2f (%.2f-%.2f)\n", title, clock.median, clock.low, clock.high, cpu.median,
                cpu.low, cpu.high);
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
