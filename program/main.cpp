#include <cstdio>
#include <cstring>

#include "library/zel.h"
#include "platform/process.h"
#include "platform/session_end.h"
#include "program/frame/program_parts.h"
#include "program/frame/qv4_app.h"
#include "program/shared/program_start.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

// The one application object.
CQV4App theApp;

int main(int argc, char** argv) {
  // SIGTERM and SIGHUP from the first moment on wait for the window system,
  // which turns them into the normal close.
  WatchTerminationSignals();
  KeepFreedHeapForReuse();
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", ProductName().GetString(), ProductVersion().GetString());
    return 0;
  }
  HoldAtStartPointFromEnvironment();
  ReachStartPoint(StartPoint::Entered);
  ConnectProgramParts();
#ifdef QV_HAVE_QT
  // Real windows from here on; without a display Qt draws offscreen.
  if (!InstallQtWindowSystem(argc, argv)) {
    std::fprintf(stderr, "%s: the window system could not start\n", ProductName().GetString());
    return 1;
  }
  // SIGTERM, SIGHUP and the desktop session's end close the window and save.
  WatchForSessionEnd();
#endif
  return AfxWinMain(argc, argv);
}
