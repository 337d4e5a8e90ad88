// The clipboard as a call into the window system. Headless, the text is kept
// in memory so that a test can read what was copied.
#pragma once
#include <functional>

#include "platform/cstring.h"

// The window system places the text on the desktop's clipboard; false when
// the clipboard could not be had.
using ClipboardHandler = std::function<bool(const CString& text)>;
void SetClipboardHandler(ClipboardHandler handler);
bool SetClipboardText(const char* text);
// Headless: the text placed last.
CString ClipboardText();
