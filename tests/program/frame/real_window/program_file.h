// The program file itself, started by a test in a program folder of its own.
#pragma once
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "library/foundation/file_utils.h"
#include "tests/support/test_support.h"

// Whether the process has stopped itself (SIGSTOP): the state after its name in /proc.
inline bool ProgramStopped(qint64 pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t name = stat.rfind(')');
  return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'T';
}

// A program folder without data, preferences or window place: a first start.
inline CString NewProgramHome(const char* name) {
  const CString home = MakeTempFolder(name);
  for (const char* file : {"Data", "config.zel", "Preferences.zel", "QV4.ini", "background.html"})
    std::filesystem::remove_all(JoinPath(home, file).GetString());
  // The update check must never reach the maker's server: a closed loopback port answers at once.
  WriteBytes(JoinPath(home, "builtin_settings.txt"), "UpdateServer=https://localhost:1\n");
  return home;
}
