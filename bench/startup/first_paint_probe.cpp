// Loaded into a program with LD_PRELOAD by bench_startup: at the first paint
// of a main window it writes the monotonic clock's seconds, the number of
// shared objects then loaded, the message boxes open and the process's
// processor time so far to the descriptor named by QV_FIRST_PAINT_FD, and
// ends the process at once, so both programs
// are timed to the same event. With QV_WHOLE_FRAME_TEXT it waits instead for
// the first paint of a main window's text view whose page holds that text
// (the unit's name on the home page: the first whole frame). With
// QV_IDLE_AFTER_MS it lets the program go on that long after the paint (its
// data loaded, nothing asked of it) and adds the resident memory in KB. With
// QV_READY_SETTLE_MS it writes the paint's line and goes on until the program
// is ready for input, then writes a second line of the same form for that
// moment and ends the process: no wait cursor, the window that takes the
// user's click (the modal window open, else the main window) shown on the
// screen and painted, and the loop turning (no more than 50 ms of the main
// thread's processor time between two of its events); the moment counts
// once that has held for the given milliseconds, since the start passes
// through such states on its way (the page drawn before the loading passes). A message box shown before
// the moment ends the process at once with the box counted: a figure taken
// then would time a question.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMessageBox>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The resident memory in KB, from the process's status.
long ResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
  std::fclose(status);
  return kb;
}

int OpenMessageBoxes() {
  int boxes = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->inherits("QMessageBox")) ++boxes;
  return boxes;
}

// The processor time of all the process's threads so far, in seconds.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void WriteLine(const timespec& painted, double cpu, int objects, long kb, int boxes) {
  if (const char* fd = std::getenv("QV_FIRST_PAINT_FD")) {
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%lld.%09ld %d %ld %d %.6f\n",
                                     static_cast<long long>(painted.tv_sec), painted.tv_nsec, objects, kb, boxes, cpu);
    if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) _exit(2);
  }
}

void Report(const timespec& painted, double cpu, int objects, long kb, int boxes) {
  WriteLine(painted, cpu, objects, kb, boxes);
  _exit(0);
}

// The paint the probe waits for: any of a main window, or with a text given,
// one of a text view in a main window whose page holds it.
bool IsAwaitedPaint(QObject* object, const char* text) {
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->window()->inherits("QMainWindow")) return false;
  if (!text) return true;
  auto* view = qobject_cast<QTextEdit*>(widget->parentWidget());
  return view && view->viewport() == widget && view->document()->toPlainText().contains(QLatin1String(text));
}

// The longest stretch of the main thread's processor time between two
// events of a loop that still answers a click at once: a longer one was work
// that held the loop without turning it.
constexpr double kHeldSeconds = 0.05;

double Seconds(const timespec& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9; }

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Seconds(now);
}

class FirstPaint;
FirstPaint* awaitingReady = nullptr;

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (painted_) {
      if (readySettle_ > 0) FollowReadiness(object, event->type());
      return false;
    }
    if (!object->isWidgetType()) return false;
    if (event->type() == QEvent::Show && object->inherits("QMessageBox")) Report(Now(), ProcessorSeconds(), 0, -1, 1);
    if (event->type() != QEvent::Paint || !IsAwaitedPaint(object, std::getenv("QV_WHOLE_FRAME_TEXT"))) return false;
    painted_ = true;
    const timespec now = Now();
    const double cpu = ProcessorSeconds();
    int objects = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; }, &objects);
    if (const char* settle = std::getenv("QV_READY_SETTLE_MS")) return AwaitReady(object, now, cpu, objects, settle);
    const char* idle = std::getenv("QV_IDLE_AFTER_MS");
    if (!idle) Report(now, cpu, objects, -1, OpenMessageBoxes());
    QTimer::singleShot(std::atoi(idle),
                       [now, cpu, objects] { Report(now, cpu, objects, ResidentKilobytes(), OpenMessageBoxes()); });
    return false;
  }

  // The wait cursor went up or down (it raises no event of its own).
  void CursorChanged() { CheckReadiness(Now()); }

 private:
  static timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
  }

  bool AwaitReady(QObject* painted, const timespec& now, double cpu, int objects, const char* settle) {
    WriteLine(now, cpu, objects, -1, OpenMessageBoxes());
    mainWindow_ = static_cast<QWidget*>(painted)->window();
    drawn_.insert(mainWindow_);
    readySettle_ = std::max(1, std::atoi(settle));
    objects_ = objects;
    lastEventCpu_ = ThreadSeconds();
    settleTimer_.setSingleShot(true);
    settleTimer_.setTimerType(Qt::PreciseTimer);
    settleTimer_.callOnTimeout([this] {
      const timespec now = Now();
      CheckReadiness(now);
      // A timer may come a little early: it waits out the rest.
      const int waited = static_cast<int>((Seconds(now) - Seconds(readyAt_)) * 1000);
      if (ready_) settleTimer_.start(std::max(1, readySettle_ - waited));
    });
    awaitingReady = this;
    CheckReadiness(now);
    return false;
  }

  // Which windows have been drawn since they were last shown, whether work
  // held the loop since the last event, then whether that makes the program
  // ready.
  void FollowReadiness(QObject* object, QEvent::Type type) {
    const timespec now = Now();
    const double cpu = ThreadSeconds();
    if (cpu - lastEventCpu_ > kHeldSeconds) ready_ = false;
    lastEventCpu_ = cpu;
    if (object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (type == QEvent::Show && widget->inherits("QMessageBox")) Report(now, ProcessorSeconds(), 0, -1, 1);
      if (type == QEvent::Paint) drawn_.insert(widget->window());
      else if ((type == QEvent::Show || type == QEvent::Hide) && widget->isWindow()) drawn_.remove(widget);
    }
    CheckReadiness(now);
  }

  bool ReadyForInput() const {
    if (QApplication::overrideCursor()) return false;
    QWidget* input = QApplication::activeModalWidget();
    if (!input) input = mainWindow_;
    return input && input->isVisible() && input->isEnabled() && !input->testAttribute(Qt::WA_DontShowOnScreen) &&
           drawn_.contains(input);
  }

  // Marks the moment the program became ready, and reports it once it has
  // held for the settling time.
  void CheckReadiness(const timespec& now) {
    const bool ready = ReadyForInput();
    if (ready && !ready_) {
      readyAt_ = now;
      readyCpu_ = ProcessorSeconds();
      settleTimer_.start(readySettle_);
    }
    ready_ = ready;
    if (ready_ && (Seconds(now) - Seconds(readyAt_)) * 1000 >= readySettle_)
      Report(readyAt_, readyCpu_, objects_, -1, OpenMessageBoxes());
  }

  bool painted_ = false;
  int readySettle_ = 0;
  QWidget* mainWindow_ = nullptr;
  QSet<QWidget*> drawn_;
  QTimer settleTimer_;
  double lastEventCpu_ = 0;
  bool ready_ = false;
  timespec readyAt_{};
  double readyCpu_ = 0;
  int objects_ = 0;
};

// Qt's own, found past the probe.
template <typename Call>
Call QtCall(const char* name) {
  return reinterpret_cast<Call>(dlvsym(RTLD_NEXT, name, "Qt_6"));
}

void Install() {
  // The programs the measured one starts (the update check's download) run
  // as they would without the probe: preloaded there, it would load Qt into
  // them, on the same processors.
  unsetenv("LD_PRELOAD");
  qApp->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

// The wait cursor is set and taken down by the program's own calls, which
// the probe, loaded first, answers: work that holds the loop under it turns
// no event the probe could see.
void QGuiApplication::setOverrideCursor(const QCursor& cursor) {
  static const auto set = QtCall<void (*)(const QCursor&)>("_ZN15QGuiApplication17setOverrideCursorERK7QCursor");
  set(cursor);
  if (awaitingReady) awaitingReady->CursorChanged();
}

void QGuiApplication::restoreOverrideCursor() {
  static const auto restore = QtCall<void (*)()>("_ZN15QGuiApplication21restoreOverrideCursorEv");
  restore();
  if (awaitingReady) awaitingReady->CursorChanged();
}
