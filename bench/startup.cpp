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
// own CPU time (steadier on a busy machine), taken by the probe at the paint.
// Beside it the CPU time once the process has ended: the end (its threads
// and address space torn down) is no part of the start, and the kernel
// charges it to the process or not depending on which thread ends last. Run it
// under xvfb-run and dbus-run-session, as a desktop session has its bus;
// without a display both draw offscreen. The benchmark keeps a connection to
// the display server open while it runs, as a desktop's own programs do: a
// server whose last client goes starts itself over (with its keymap compiled
// again), and the next start would wait for that.
// The first whole frame, the paint that shows the unit's name on the home
// page (the furnished window shows its unit's name in its first frame), is
// timed the same way in turns with the furnished window, on the first start's
// set and on the full unit sample: at most 1.1 of the furnished window. The
// same starts of the program go on until it is ready for input (the loading
// passes done, no wait cursor, the window that takes a click drawn: the main
// window, or the tip of the day a start shows), which is given over the
// furnished window's first frame: at most 1.5.
// It also measures the resident memory once the program has started and
// loaded its data, idle two seconds after the first paint, on the data set
// of a first start and on the full unit sample, beside the furnished window's:
// the full unit should stay within 1.1 of the furnished window and the first
// start's set not above the full unit.
// A figure taken while a message box is open would time a question: every
// benchmark stops with an error then.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "bench/bench_folder.h"
#include "bench/first_start.h"
#include "bench/spread.h"
#include "bench/unit_sample/unit_sample.h"
#include "program/frame/program_parts.h"

extern char** environ;

namespace {

const CBenchFolder folder("startup");
const CBenchFolder fullFolder("startup-full");
// A desktop session gives its programs a runtime folder of their own; without
// one the program's markers go to a folder below /tmp that every run of the
// tests and benchmarks on this machine has filled.
const CBenchFolder runtimeFolder("startup-runtime");
constexpr int kIdleMilliseconds = 2000;
// How long the program must stay ready for input before that counts: longer
// than any pause of the start between two of its steps.
constexpr int kReadySettleMilliseconds = 400;
constexpr double kStartLimitSeconds = 60;

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The unit's name on the home page of either set, and the furnished window's page.
constexpr char kUnitName[] = "Troop";

struct FirstPaint {
  double seconds = -1;  // from the start of the process; below 0 when it never painted
  // The process's own time (user and system, all threads) until the paint,
  // as the probe takes it there.
  double cpuSeconds = 0;
  // The same once the probe has ended the process, from wait4: the end of
  // the process (its threads and address space torn down) included.
  double cpuWithEndSeconds = 0;
  int objects = 0;
  long residentKb = -1;  // idle, when asked for
  int boxes = 0;  // message boxes open when it was taken
  // Ready for input, when asked for: from the start of the process, and
  // processor time; below 0 when it never was.
  double readySeconds = -1;
  double readyCpuSeconds = 0;
};

// What a start waits for: the first paint, or with wholeFrame the first
// paint of the unit's name; with idleMs that long after it, for the
// resident memory; with ready the moment the program is ready for input too.
struct Awaited {
  bool wholeFrame = false;
  int idleMs = 0;
  bool ready = false;
};

// Starts program with the probe preloaded and waits for the paint awaited.
FirstPaint StartUntilFirstPaint(const char* program, const std::string& home = folder.Path(), Awaited awaited = {}) {
  FirstPaint result;
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return result;
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.push_back(std::string("LD_PRELOAD=") + QV_FIRST_PAINT_PROBE);
  environment.push_back("QV_FIRST_PAINT_FD=3");
  environment.push_back("QUORVANE_HOME=" + home);
  if (awaited.wholeFrame) environment.push_back(std::string("QV_WHOLE_FRAME_TEXT=") + kUnitName);
  if (awaited.idleMs > 0) environment.push_back("QV_IDLE_AFTER_MS=" + std::to_string(awaited.idleMs));
  if (awaited.ready) environment.push_back("QV_READY_SETTLE_MS=" + std::to_string(kReadySettleMilliseconds));
  if (!std::getenv("DISPLAY")) environment.push_back("QT_QPA_PLATFORM=offscreen");
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::filesystem::permissions(runtimeFolder.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeFolder.Path());
  }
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
  char line[256] = {};
  size_t length = 0;
  // A start that neither reports nor ends within the limit is ended: it
  // gives no figure instead of holding the run.
  pollfd report{pipe[0], POLLIN, 0};
  for (ssize_t n; started && length < sizeof line - 1;) {
    const int left = std::max(0, static_cast<int>((start + kStartLimitSeconds - Now()) * 1000));
    if (poll(&report, 1, left) <= 0) {
      kill(pid, SIGKILL);
      length = 0;
      break;
    }
    if ((n = read(pipe[0], line + length, sizeof line - 1 - length)) <= 0) break;
    length += static_cast<size_t>(n);
  }
  close(pipe[0]);
  rusage usage{};
  if (started) wait4(pid, nullptr, 0, &usage);
  result.cpuWithEndSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  double painted = 0;
  if (length > 0 && std::sscanf(line, "%lf %d %ld %d %lf", &painted, &result.objects, &result.residentKb, &result.boxes,
                                &result.cpuSeconds) == 5)
    result.seconds = painted - start;
  // The probe's second line: the moment the program was ready for input.
  const char* second = std::strchr(line, '\n');
  double ready = 0;
  int objects = 0, boxes = 0;
  long kb = 0;
  if (awaited.ready && second &&
      std::sscanf(second + 1, "%lf %d %ld %d %lf", &ready, &objects, &kb, &boxes, &result.readyCpuSeconds) == 5) {
    result.readySeconds = ready - start;
    result.boxes += boxes;
  }
  return result;
}

// Why a start gives no figure; empty when it gave one.
const char* Unmeasured(const FirstPaint& run, const Awaited& awaited) {
  if (run.boxes > 0) return "a message box was open: the start waited for an answer";
  if (run.seconds < 0) return "a program never painted its main window";
  if (awaited.ready && run.readySeconds < 0) return "a program never became ready for input";
  return "";
}

// A first start's home whose data set is then the full unit sample.
bool MakeFullUnitData() {
  return MakeFirstStartSet(fullFolder.Path()) && WriteUnitSample((fullFolder.Path() + "/Data").c_str(), 1);
}

// The programs started in turns, so that a change of the processors' speed
// during the run reaches all alike; ours comes first.
struct Peer {
  const char* name;
  const char* program;
};
constexpr Peer kPaintPeers[] = {
    {"quorvane", QV_PROGRAM}, {"bare", QV_BARE_WINDOW}, {"furnished", QV_FURNISHED_WINDOW}};
constexpr Peer kWholeFramePeers[] = {{"quorvane", QV_PROGRAM}, {"furnished", QV_FURNISHED_WINDOW}};

// What one benchmark of starts in turns found, printed at the end.
struct TurnsFigures {
  std::map<std::string, FirstPaint> medians;
  // Our time over a peer's in the same round: "<peer>" on the clock, "<peer> cpu" in processor time;
  // "ready, <peer>" our readiness for input over the peer's paint.
  std::map<std::string, Spread> ratios;
};
std::map<std::string, TurnsFigures> turnsFigures;  // by what was timed
std::map<std::string, long> idleKb;

// Starts the peers in turns, a round per iteration after one not counted
// (so all find their files in the page cache), and keeps the medians and
// the rounds' ratios under title.
template <size_t N>
void StartInTurns(benchmark::State& state, const char* title, const Peer (&peers)[N], const std::string& home,
                  Awaited awaited) {
  for (const Peer& peer : peers)
    if (const char* why = Unmeasured(StartUntilFirstPaint(peer.program, home, awaited), awaited); *why)
      return state.SkipWithError(why);
  std::map<std::string, std::vector<double>> times, cpuTimes, cpuWithEndTimes, readyTimes, readyCpuTimes, roundRatios;
  std::map<std::string, FirstPaint> last;
  for (auto _ : state) {
    for (const Peer& peer : peers) {
      const FirstPaint run = StartUntilFirstPaint(peer.program, home, awaited);
      if (const char* why = Unmeasured(run, awaited); *why) return state.SkipWithError(why);
      times[peer.name].push_back(run.seconds);
      cpuTimes[peer.name].push_back(run.cpuSeconds);
      cpuWithEndTimes[peer.name].push_back(run.cpuWithEndSeconds);
      readyTimes[peer.name].push_back(run.readySeconds);
      readyCpuTimes[peer.name].push_back(run.readyCpuSeconds);
      last[peer.name] = run;
    }
    const FirstPaint& ours = last[peers[0].name];
    for (const Peer& peer : peers) {
      if (&peer == &peers[0]) continue;
      const FirstPaint& theirs = last[peer.name];
      roundRatios[peer.name].push_back(ours.seconds / theirs.seconds);
      roundRatios[std::string(peer.name) + " cpu"].push_back(ours.cpuSeconds / theirs.cpuSeconds);
      roundRatios[std::string(peer.name) + " cpu with end"].push_back(ours.cpuWithEndSeconds /
                                                                       theirs.cpuWithEndSeconds);
      if (!awaited.ready) continue;
      roundRatios["ready, " + std::string(peer.name)].push_back(ours.readySeconds / theirs.seconds);
      roundRatios["ready, " + std::string(peer.name) + " cpu"].push_back(ours.readyCpuSeconds / theirs.cpuSeconds);
    }
    state.SetIterationTime(ours.seconds);
  }
  TurnsFigures& figures = turnsFigures[title];
  for (const Peer& peer : peers) {
    FirstPaint median = last[peer.name];
    median.seconds = SpreadOf(times[peer.name]).median;
    median.cpuSeconds = SpreadOf(cpuTimes[peer.name]).median;
    median.cpuWithEndSeconds = SpreadOf(cpuWithEndTimes[peer.name]).median;
    median.readySeconds = SpreadOf(readyTimes[peer.name]).median;
    median.readyCpuSeconds = SpreadOf(readyCpuTimes[peer.name]).median;
    figures.medians[peer.name] = median;
    state.counters[std::string(peer.name) + "_ms"] = median.seconds * 1000;
    state.counters[std::string(peer.name) + "_cpu_ms"] = median.cpuSeconds * 1000;
    if (awaited.ready && &peer == &peers[0]) {
      state.counters["ready_ms"] = median.readySeconds * 1000;
      state.counters["ready_cpu_ms"] = median.readyCpuSeconds * 1000;
    }
  }
  for (const auto& [name, values] : roundRatios) figures.ratios[name] = SpreadOf(values);
  state.counters["objects"] = figures.medians[peers[0].name].objects;
}

void BM_FirstPaintInTurns(benchmark::State& state) {
  static const bool made = MakeFirstStartSet(folder.Path());
  if (!made) return state.SkipWithError("the program's first start made no data set");
  StartInTurns(state, "first paint", kPaintPeers, folder.Path(), {});
}
BENCHMARK(BM_FirstPaintInTurns)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The first whole frame on the first start's set (arg 0) and on the full
// unit sample (arg 1).
void BM_FirstWholeFrameInTurns(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  static const bool madeFirst = MakeFirstStartSet(folder.Path());
  if (!(full ? MakeFullUnitData() : madeFirst)) return state.SkipWithError("the data set could not be made");
  StartInTurns(state, full ? "first whole frame, full unit" : "first whole frame, first start's set",
               kWholeFramePeers, full ? fullFolder.Path() : folder.Path(), {true, 0, true});
}
BENCHMARK(BM_FirstWholeFrameInTurns)->Arg(0)->Arg(1)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The median resident memory of 5 starts, idle after the first paint;
// prepare, when given, runs before each start.
void MeasureIdle(benchmark::State& state, const char* name, const char* program, const std::string& home,
                 bool (*prepare)() = nullptr) {
  for (auto _ : state) {
    std::vector<long> kb;
    for (int run = 0; run < 5; ++run) {
      if (prepare && !prepare()) return state.SkipWithError("the data set could not be prepared");
      const Awaited idle{false, kIdleMilliseconds};
      const FirstPaint started = StartUntilFirstPaint(program, home, idle);
      if (const char* why = Unmeasured(started, idle); *why) return state.SkipWithError(why);
      if (started.residentKb <= 0) return state.SkipWithError("the program never told its memory");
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
  // Every run starts from the sample as written, so all five measure the
  // same unit whatever a start writes.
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
    for (const auto& [title, figures] : turnsFigures) PrintTurns(title, figures);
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

  static void PrintTurns(const std::string& title, const TurnsFigures& figures) {
    std::printf("\n%s, median:", title.c_str());
    // Where the starts went on to readiness, their end came later: the CPU
    // time with the process's end says nothing of the frame then.
    const FirstPaint& ours = figures.medians.at("quorvane");
    const bool ready = ours.readySeconds >= 0;
    const char* separator = " ";
    for (const auto& [name, median] : figures.medians) {
      std::printf("%s%s %.1f ms (%.1f ms CPU", separator, name.c_str(), median.seconds * 1000, median.cpuSeconds * 1000);
      if (!ready) std::printf(", %.1f ms with its end", median.cpuWithEndSeconds * 1000);
      std::printf(", %d objects)", median.objects);
      separator = ", ";
    }
    if (ready)
      std::printf("; quorvane ready for input %.1f ms (%.1f ms CPU)", ours.readySeconds * 1000,
                  ours.readyCpuSeconds * 1000);
    std::printf("\nquorvane over each, median of the rounds (quartiles):\n");
    for (const auto& [name, clock] : figures.ratios) {
      if (name.find(" cpu") != std::string::npos || name.rfind("ready, ", 0) == 0) continue;
      const Spread& cpu = figures.ratios.at(name + " cpu");
      std::printf("  %s: %.2f (%.2f-%.2f), CPU %.2f (%.2f-%.2f)", name.c_str(), clock.median, clock.low, clock.high,
                  cpu.median, cpu.low, cpu.high);
      const Spread& withEnd = figures.ratios.at(name + " cpu with end");
      if (!ready) std::printf(", with the process's end %.2f (%.2f-%.2f)", withEnd.median, withEnd.low, withEnd.high);
      std::printf("\n");
      const auto readiness = figures.ratios.find("ready, " + name);
      if (readiness == figures.ratios.end()) continue;
      const Spread& readyCpu = figures.ratios.at("ready, " + name + " cpu");
      std::printf("  ready for input over %s's first frame: %.2f (%.2f-%.2f), CPU %.2f (%.2f-%.2f)\n", name.c_str(),
                  readiness->second.median, readiness->second.low, readiness->second.high, readyCpu.median, readyCpu.low,
                  readyCpu.high);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  xcb_connection_t* const desktop = std::getenv("DISPLAY") ? xcb_connect(nullptr, nullptr) : nullptr;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (desktop) xcb_disconnect(desktop);
  return 0;
}
