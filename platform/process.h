// The program's own place, starting other programs, and handing files and
// addresses to the desktop.
#pragma once
#include <functional>
#include <vector>

#include "platform/cstring.h"

// The folder that plays the role of the program folder: QUORVANE_HOME, else
// $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane; created on first use.
CString ProgramFolder();
// The running executable's full path and its folder.
CString ExecutablePath();
CString ExecutableFolder();

// Starts a program with an argument list, never through a shell. With wait
// set it waits for the end and stores the exit code. False when it could not
// be started.
bool StartProgram(const char* program, const std::vector<CString>& args, bool wait = false,
                  int* exitCode = nullptr);

// ShellExecute "open": files, web addresses and mailto: links go to the
// desktop's default handler. The window system installs the handler; without
// one the request is only recorded.
using ShellOpenHandler = std::function<bool(const CString& target, const CString& parameters)>;
void SetShellOpenHandler(ShellOpenHandler handler);
bool ShellOpen(const char* target, const char* parameters = "");
// Requests made while no handler was installed, oldest first (for tests).
std::vector<CString>& RecordedShellOpens();
