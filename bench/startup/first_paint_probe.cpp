// Loaded into a program with LD_PRELOAD by bench_startup: at the first paint
// of a main window it writes the monotonic clock's seconds and the number of
// shared objects then loaded to the descriptor named by QV_FIRST_PAINT_FD, and
// ends the process at once, so both programs are timed to the same event.
// With QV_IDLE_AFTER_MS it lets the program go on that long after the paint
// (its data loaded, nothing asked of it) and adds the resident memory in KB.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <link.h>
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

void Report(const timespec& painted, int objects, long kb) {
  if (const char* fd = std::getenv("QV_FIRST_PAINT_FD")) {
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%lld.%09ld %d %ld\n", static_cast<long long>(painted.tv_sec),
                                     painted.tv_nsec, objects, kb);
    if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) _exit(2);
  }
  _exit(0);
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (painted_ || event->type() != QEvent::Paint || !object->isWidgetType()) return false;
    if (!static_cast<QWidget*>(object)->window()->inherits("QMainWindow")) return false;
    painted_ = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    int objects = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; }, &objects);
    const char* idle = std::getenv("QV_IDLE_AFTER_MS");
    if (!idle) Report(now, objects, -1);
    QTimer::singleShot(std::atoi(idle), [now, objects] { Report(now, objects, ResidentKilobytes()); });
    return false;
  }

 private:
  bool painted_ = false;
};

void Install() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
