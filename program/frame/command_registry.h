// The commands of the main window that other parts of the program carry out.
// A part registers its handler under the command id of its menu item (the
// toolbar button and the accelerator send the same id); the main frame runs
// it when the user chooses the command. A menu command nobody has registered
// yet tells the user so instead of doing nothing.
//
//   // in the part's own .cpp:
//   const CCommandRegistration scoutManagement(ID_SCOUT_MANAGEMENT, [] {
//     if (!CommandAllowed(true, true, false)) return;
//     CScoutManagementDlg dlg(0);
//     dlg.DoModal();
//   });
#pragma once
#include <functional>

#include "platform/afx.h"

using CommandHandler = std::function<void()>;

// A later registration of the same id replaces the earlier one, which it
// returns (empty when there was none).
CommandHandler RegisterCommandHandler(UINT id, CommandHandler handler);
void UnregisterCommandHandler(UINT id);
bool HasCommandHandler(UINT id);
// Runs the handler registered for the id; false when there is none.
bool RunCommandHandler(UINT id);
// Runs the handler, or tells the user that the command named by its menu
// item is not available yet.
void RunCommandOrExplain(UINT id);
// Tells the user that the named part of the program (empty: the command) is
// not available yet.
void ShowNotAvailable(const CString& name);

// Registers a handler while the program's static objects are made.
struct CCommandRegistration {
  CCommandRegistration(UINT id, CommandHandler handler) { RegisterCommandHandler(id, std::move(handler)); }
};
