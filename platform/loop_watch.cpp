/*
 * Passes the loop's requests to the one installed watcher; with none, descriptors are refused,
 * waits return at once and deferred work runs immediately. The watcher is not owned, so it must be
 * uninstalled before it is destroyed.
 */
#include "platform/loop_watch.h"

#include "platform/winsys.h"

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
  // Counts as a nested loop until this returns, so work given to RunWhenNothingOpen is held back
  // meanwhile.
  CNestedLoop nested;
  if (Watcher()) Watcher()->WaitUntilDrawn();
}

void TurnLoop(int milliseconds) {
  CNestedLoop nested;
  if (Watcher()) Watcher()->TurnLoop(milliseconds);
}

void TakeWaitingInput() {
  CNestedLoop nested;
  if (Watcher()) Watcher()->TakeWaitingInput();
}

void TakeInputWhileBusy(CWnd& window) {
  CNestedLoop nested;
  WindowSystem().TakeInputWhileBusy(window);
}
