// Loaded into a program with LD_PRELOAD by bench_startup: at the first paint
// of a main window it writes the monotonic clock's seconds, the number of
// shared objects then loaded, the message boxes open and the process's
// processor time so far to the descriptor named by QV_FIRST_PAINT_FD, and
// ends the process at once, so both programs
// are timed to the same event. With QV_WHOLE_FRAME_TEXT it waits instead for
// the first paint of a main window's text view whose page holds that text
// (the unit's name on the home page: the first whole frame). With
// QV_IDLE_AFTER_MS it lets the program go on that long after the paint (its
// data loaded, nothing asked of it) and adds the resident memory in KB. A
// message box shown before the paint ends the process at once with the box
// counted: a figure taken then would time a question.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

void Report(const timespec& painted, double cpu, int objects, long kb, int boxes) {
  if (const char* fd = std::getenv("QV_FIRST_PAINT_FD")) {
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%lld.%09ld %d %ld %d %.6f\n",
                                     static_cast<long long>(painted.tv_sec), painted.tv_nsec, objects, kb, boxes, cpu);
    if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) _exit(2);
  }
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

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (painted_ || !object->isWidgetType()) return false;
    if (event->type() == QEvent::Show && object->inherits("QMessageBox")) Report(Now(), ProcessorSeconds(), 0, -1, 1);
    if (event->type() != QEvent::Paint || !IsAwaitedPaint(object, std::getenv("QV_WHOLE_FRAME_TEXT"))) return false;
    painted_ = true;
    const timespec now = Now();
    const double cpu = ProcessorSeconds();
    int objects = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; }, &objects);
    const char* idle = std::getenv("QV_IDLE_AFTER_MS");
    if (!idle) Report(now, cpu, objects, -1, OpenMessageBoxes());
    QTimer::singleShot(std::atoi(idle),
                       [now, cpu, objects] { Report(now, cpu, objects, ResidentKilobytes(), OpenMessageBoxes()); });
    return false;
  }

 private:
  static timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
  }
  bool painted_ = false;
};

void Install() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
