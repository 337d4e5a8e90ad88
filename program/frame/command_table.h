// One row per menu command: the guard asked first, a further check and what
// the command opens. The main menus (menu_commands.cpp) and the Reports menu
// (report_commands.cpp) register their tables through RegisterCommandTable.
#pragma once
#include <cstddef>

#include "platform/afx.h"

// What CommandAllowed is asked before anything else.
struct GUARD {
  bool asked, archiveOk, anyUser, damagedOk;
};
constexpr GUARD Guard(bool archiveOk, bool anyUser, bool damagedOk) { return {true, archiveOk, anyUser, damagedOk}; }
// Runs whatever the state: the command needs no guard.
constexpr GUARD kNoGuard = {false, true, true, true};
// The opener asks CommandAllowed itself (it is also called from elsewhere).
constexpr GUARD kOpenerGuards = kNoGuard;

struct MENU_COMMAND {
  UINT id;
  GUARD guard;
  bool (*check)();  // after the guard; false ends the command
  void (*open)();
};

// The guard, the check, then the opener.
void RunMenuCommand(const MENU_COMMAND& command);
// Registers every row (the table must outlive the program's run).
void RegisterCommandRows(const MENU_COMMAND* rows, size_t count);
template <size_t N>
void RegisterCommandTable(const MENU_COMMAND (&table)[N]) {
  RegisterCommandRows(table, N);
}
// The rows of the main menus (menu_commands.cpp) and of the Reports menu
// (report_commands.cpp).
void RegisterMenuCommands();
void RegisterReportCommands();
