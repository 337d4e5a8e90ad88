#include "program/shared/command_registry.h"

#include <map>

#include "library/foundation/messages.h"
#include "platform/winres.h"
#include "program/shared/frame_ids.h"

namespace {

// Made on first use, so registrations from any static object find it.
std::map<UINT, CommandHandler>& Handlers() {
  static auto* handlers = new std::map<UINT, CommandHandler>;
  return *handlers;
}

// The item's words as the menu shows them, without the mnemonic, the
// shortcut and the trailing dots.
CString CommandName(UINT id) {
  CMenu menu;
  CString text;
  if (!menu.LoadMenu(IDR_MAINFRAME) || !menu.GetMenuString(id, text, MF_BYCOMMAND)) return CString();
  if (int tab = text.Find('\t'); tab >= 0) text = text.Left(tab);
  text.Remove('&');
  text.TrimRight(".");
  return text;
}

}  // namespace

CommandHandler RegisterCommandHandler(UINT id, CommandHandler handler) {
  CommandHandler& slot = Handlers()[id];
  CommandHandler previous = std::move(slot);
  slot = std::move(handler);
  return previous;
}

void UnregisterCommandHandler(UINT id) { Handlers().erase(id); }

bool HasCommandHandler(UINT id) { return Handlers().count(id) != 0; }

bool RunCommandHandler(UINT id) {
  auto it = Handlers().find(id);
  if (it == Handlers().end()) return false;
  // A copy: the handler may register or remove handlers while it runs.
  CommandHandler handler = it->second;
  handler();
  return true;
}

void RunCommandOrExplain(UINT id) {
  if (!RunCommandHandler(id)) ShowCommandNotAvailable(id);
}

void ShowCommandNotAvailable(UINT id) { ShowNotAvailable(CommandName(id)); }

void ShowNotAvailable(const CString& name) {
  CString text;
  if (name.IsEmpty()) text = "This command is not available yet in this version of Quorvane.";
  else text.Format("\"%s\" is not available yet in this version of Quorvane.", name.GetString());
  Message(text, "Info");
}
