// What the message loop waits for beside the model's queue: descriptors to
// read and the windows' repaints. The Qt window system watches them; without
// it (headless) nothing is watched and callers poll with timers.
#pragma once
#include <functional>

// A loop turned inside a handler: a modal window, a box, a system dialog or
// pop-up menu, or work that lets the loop turn while it waits. Held for as
// long as that loop runs.
class CNestedLoop {
public:
  CNestedLoop();
  ~CNestedLoop();
  CNestedLoop(const CNestedLoop&) = delete;
  CNestedLoop& operator=(const CNestedLoop&) = delete;
};
// Whether a nested loop runs: something is open in front of the main window,
// or a task that waits on the loop is under way.
bool NestedLoopRuns();
// Runs run once no nested loop runs: at once when none runs now, else from
// the first turn of the outermost loop after the last has ended, where no
// handler that opened one is under way any more.
void RunWhenNothingOpen(std::function<void()> run);

class CLoopWatcher {
public:
  virtual ~CLoopWatcher() = default;
  // A message was posted or a timer set: a loop asleep looks at them again.
  virtual void QueueChanged() = 0;
  virtual bool WatchDescriptor(int fd, std::function<void()> ready) = 0;
  virtual void UnwatchDescriptor(int fd) = 0;
  virtual void RunWhenDrawn(std::function<void()> run) = 0;
  virtual void WaitUntilDrawn() = 0;
  virtual void TurnLoop(int milliseconds) = 0;
  virtual void TakeWaitingInput() = 0;
};

// Installs the watcher (nullptr: none).
void SetLoopWatcher(CLoopWatcher* watcher);

// Tells the loop that the model's queue or timers changed.
void LoopQueueChanged();
// Runs ready on the user-interface thread whenever fd can be read (or is
// closed), until UnwatchDescriptor; false when nothing watches descriptors,
// and the caller polls instead.
bool WatchDescriptor(int fd, std::function<void()> ready);
void UnwatchDescriptor(int fd);
// Runs run once the windows have drawn what has changed so far, outside
// every handler; at once where nothing is drawn.
void RunWhenDrawn(std::function<void()> run);
// The same, waited for: the loop turns (posted messages and timers, not the
// user's input, which waits) until the windows have drawn; at once where
// nothing is drawn.
void WaitUntilDrawn();
// Lets the loop turn for the time (posted messages, timers, the window
// system's events; the user's input waits); 0 takes what has come meanwhile
// without waiting. At once where nothing turns the loop.
void TurnLoop(int milliseconds);
// The user's input that waited while the program was busy (a click, a key,
// the close box) reaches the windows now, with whatever else has come.
void TakeWaitingInput();
// Long work on the user-interface thread calls this often: the user's input
// for the window it shows meanwhile (a status window's Cancel) is taken.
void TakeInputWhileBusy(class CWnd& window);
