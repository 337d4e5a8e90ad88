// The commands of the main window that other parts of the program carry out.
// A handler is registered under the command id of its menu item (the toolbar
// button and the accelerator send the same id); the main frame runs it when
// the user chooses the command. A menu command nobody has registered yet
// tells the user so instead of doing nothing. The commands of the main menus
// are the rows of menu_commands.cpp; private commands register here:
//
//   const CCommandRegistration startUp(ID_STARTUP_COMMAND, RunStartUp);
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
// Tells the user that the command of the menu item is not available yet.
void ShowCommandNotAvailable(UINT id);
// Tells the user that the named part of the program (empty: the command) is
// not available yet.
void ShowNotAvailable(const CString& name);

// Registers a handler while the program's static objects are made.
struct CCommandRegistration {
  CCommandRegistration(UINT id, CommandHandler handler) { RegisterCommandHandler(id, std::move(handler)); }
};
