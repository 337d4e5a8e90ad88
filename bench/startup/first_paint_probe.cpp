// Loaded into a program with LD_PRELOAD by bench_startup: at the first paint
// of a main window it writes the monotonic clock's seconds and the number of
// shared objects then loaded to the descriptor named by QV_FIRST_PAINT_FD, and
// ends the process at once, so both programs are timed to the same event.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <link.h>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
    if (!static_cast<QWidget*>(object)->window()->inherits("QMainWindow")) return false;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    int objects = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; }, &objects);
    if (const char* fd = std::getenv("QV_FIRST_PAINT_FD")) {
      char line[64];
      const int length = std::snprintf(line, sizeof line, "%lld.%09ld %d\n", static_cast<long long>(now.tv_sec),
                                       now.tv_nsec, objects);
      if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) _exit(2);
    }
    _exit(0);
  }
};

void Install() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
