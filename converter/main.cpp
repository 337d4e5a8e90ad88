#include <cstdio>
#include <cstring>

#include "converter/app/convert_dlg.h"
#include "converter/app/converter_parts.h"
#include "library/zel.h"
#include "platform/process.h"
#include "platform/session_end.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

// The one application object.
CConvertApp theApp;

int main(int argc, char** argv) {
  // SIGTERM and SIGHUP from the first moment on end the program as its
  // window system ends it: a conversion stops at its next safe point.
  WatchTerminationSignals();
  KeepFreedHeapForReuse();
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ConvertQV %s\n", ProductVersion().GetString());
    return 0;
  }
  ConnectConverterParts();
#ifdef QV_HAVE_QT
  if (!InstallQtWindowSystem(argc, argv)) {
    std::fprintf(stderr, "ConvertQV: the window system could not start\n");
    return 1;
  }
  // SIGTERM, SIGHUP and the desktop session's end close the dialogs.
  WatchForSessionEnd();
#endif
  return AfxWinMain(argc, argv);
}
