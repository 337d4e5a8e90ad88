// The end of the program from outside, in real windows: SIGTERM and SIGHUP
// (through the self-pipe of platform/session_end.h) and the desktop
// session's request to save close the main window as its user would.
#pragma once

// Called once, after the Qt window system is installed.
void WatchForSessionEnd();
