#include <cstdio>
#include <cstring>

#include "converter/app/convert_dlg.h"
#include "library/zel.h"
#include "program/advancement/rules/rules_connection.h"
#include "platform/process.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

// The one application object.
CConvertApp theApp;

int main(int argc, char** argv) {
  KeepFreedHeapForReuse();
  ConnectAdvancementRules();
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ConvertQV %s\n", ProductVersion().GetString());
    return 0;
  }
#ifdef QV_HAVE_QT
  if (!InstallQtWindowSystem(argc, argv)) {
    std::fprintf(stderr, "ConvertQV: the window system could not start\n");
    return 1;
  }
#endif
  return AfxWinMain(argc, argv);
}
