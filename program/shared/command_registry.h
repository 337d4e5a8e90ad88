// The commands of the main window that other parts of the program carry out.
// A handler is registered under the command id of its menu item (the toolbar
// button and the accelerator send the same id); the main frame runs it when
// the user chooses the command. Every handler is registered in one list,
// ConnectProgramParts (program/frame/program_parts.cpp).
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

