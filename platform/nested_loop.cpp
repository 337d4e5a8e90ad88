// The nested loops of the window layer, and the work that waits for them
// to end (loop_watch.h).
#include "platform/loop_watch.h"

#include <vector>

#include "platform/window.h"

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
