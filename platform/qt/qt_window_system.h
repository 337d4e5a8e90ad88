// The Qt window system: real windows behind the window model. This header
// holds no Qt, so programs and tools call it like any other platform header.
#pragma once
#include <vector>

#include "platform/window.h"

// Starts Qt (a QApplication unless one exists), the Fusion style, and puts
// the Qt window system, its message boxes, clipboard and desktop hand-over
// behind the model. argc and argv must live as long as the program.
bool InstallQtWindowSystem(int& argc, char** argv);
// SIGTERM, SIGHUP and the desktop session's end close the main window as
// its user would, so the program saves (platform/qt/qt_session_end.cpp).
void WatchForSessionEnd();
// Back to the headless window system; the QApplication stays.
void RemoveQtWindowSystem();
bool QtWindowSystemInstalled();

// Runs what Qt and the model have waiting (events, posted messages, due
// timers, peer updates) without waiting for more.
void ProcessQtEvents();

// Writes the window as it shows on the screen (client area) to a PNG file.
bool SaveWindowPicture(HWND h, const char* path);

// Controls of a shown window whose text does not fit them (for the
// screenshot tool and tests): one line each, naming the control.
std::vector<CString> ClippedControls(HWND window);
