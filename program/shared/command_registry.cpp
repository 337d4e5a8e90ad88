#include "program/shared/command_registry.h"

#include <map>

namespace {

// Made on first use.
std::map<UINT, CommandHandler>& Handlers() {
  static auto* handlers = new std::map<UINT, CommandHandler>;
  return *handlers;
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
