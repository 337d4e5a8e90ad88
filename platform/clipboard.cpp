/*
 * Passes copied text to the installed handler and returns its answer; without a handler, keeps the
 * text in memory and returns true.
 */
#include "platform/clipboard.h"

namespace {

ClipboardHandler& Handler() {
  static ClipboardHandler handler;
  return handler;
}

CString& Held() {
  static CString text;
  return text;
}

}  // namespace

void SetClipboardHandler(ClipboardHandler handler) { Handler() = std::move(handler); }

bool SetClipboardText(const char* text) {
  if (Handler()) return Handler()(text);
  Held() = text;
  return true;
}

CString ClipboardText() { return Held(); }
