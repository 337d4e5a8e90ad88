/*
 * Binds rows of a menu table to command ids; when a command is chosen, its row decides whether the
 * command may run and what it opens.
 */
#include "program/frame/command_table.h"

#include "platform/afxwin.h"
#include "program/records/command_guards.h"
#include "program/shared/command_registry.h"

void RunMenuCommand(const MENU_COMMAND& command) {
  const GUARD& guard = command.guard;
  if (guard.asked && !CommandAllowed(guard.archiveOk, guard.anyUser, guard.damagedOk)) return;
  if (command.check && !command.check()) return;
  command.open();
  // The prompt of the item chosen stays no longer than its command.
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void RegisterCommandRows(const MENU_COMMAND* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const MENU_COMMAND& command = rows[i];
    // The handler refers to the row itself and holds no copy, so it reads the table each time the
    // command runs.
    RegisterCommandHandler(command.id, [&command] { RunMenuCommand(command); });
  }
}
