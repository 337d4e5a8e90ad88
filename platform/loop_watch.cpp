#include "platform/loop_watch.h"

#include <vector>

#include "platform/window.h"

namespace {

CLoopWatcher*& Watcher() {
  static CLoopWatcher* watcher = nullptr;
  return watcher;
}

}  // namespace

void SetLoopWatcher(CLoopWatcher* watcher) { Watcher() = watcher; }

void LoopQueueChanged() {
  if (Watcher()) Watcher()->QueueChanged();
}

bool WatchDescriptor(int fd, std::function<void()> ready) {
  return Watcher() && Watcher()->WatchDescriptor(fd, std::move(ready));
}

void UnwatchDescriptor(int fd) {
  if (Watcher()) Watcher()->UnwatchDescriptor(fd);
}

void RunWhenDrawn(std::function<void()> run) {
  if (Watcher()) Watcher()->RunWhenDrawn(std::move(run));
  else run();
}

void WaitUntilDrawn() {
  if (!Watcher()) return;
  CNestedLoop nested;
  Watcher()->WaitUntilDrawn();
}

void TurnLoop(int milliseconds) {
  if (!Watcher()) return;
  CNestedLoop nested;
  Watcher()->TurnLoop(milliseconds);
}

void TakeWaitingInput() {
  if (!Watcher()) return;
  CNestedLoop nested;
  Watcher()->TakeWaitingInput();
}

namespace {

int nestedLoops = 0;
constexpr UINT_PTR kNothingOpenTimer = 0x0E1D;

std::vector<std::function<void()>>& WaitingForNothingOpen() {
  static auto* waiting = new std::vector<std::function<void()>>;
  return *waiting;
}

// The turn after the last nested loop ended: a later one may have begun
// meanwhile (the handler that ran the last opened another), and then the
// work waits for that one's end.
void RunWaitingWork(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, kNothingOpenTimer);
  if (nestedLoops > 0) return;
  std::vector<std::function<void()>> runs;
  runs.swap(WaitingForNothingOpen());
  for (const auto& run : runs) run();
}

}  // namespace

CNestedLoop::CNestedLoop() { ++nestedLoops; }

CNestedLoop::~CNestedLoop() {
  if (--nestedLoops == 0 && !WaitingForNothingOpen().empty()) SetTimer(nullptr, kNothingOpenTimer, 0, RunWaitingWork);
}

bool NestedLoopRuns() { return nestedLoops > 0; }

void RunWhenNothingOpen(std::function<void()> run) {
  if (nestedLoops > 0) WaitingForNothingOpen().push_back(std::move(run));
  else run();
}
