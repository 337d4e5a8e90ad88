/*
 * Sends each message box to the installed handler or, without one, to the window system, and keeps
 * the queue and records that a headless run works with. Answers are taken from the queue in the
 * order they were added, one per box answered headlessly. The records grow until ClearMessageBoxes
 * empties them.
 */
#include "platform/msgbox.h"

#include <deque>

#include "platform/loop_watch.h"
#include "platform/winsys.h"

namespace {

MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

std::deque<int>& Answers() {
  static std::deque<int> answers;
  return answers;
}

}  // namespace

int AnswerMessageBoxHeadlessly(const char* text, const char* caption, UINT type) {
  MessageBoxRecord r{text ? text : "", caption ? caption : "", type, 0, true};
  if (!Answers().empty()) {
    r.answer = Answers().front();
    Answers().pop_front();
  } else {
    r.expected = false;
    // The icon bits are masked off first: MB_OK | MB_ICONERROR is 0x0010, which leaves 0 under the
    // mask and so gives IDOK.
    r.answer = (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
  }
  RecordedMessageBoxes().push_back(r);
  return r.answer;
}

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) { return MessageBoxEx(text, QV_PRODUCT_NAME, type); }

int MessageBoxEx(const char* text, const char* caption, UINT type) {
  if (!caption) caption = QV_PRODUCT_NAME;
  // Covers the handler as well as the window system, so work that waits for nothing to be open
  // runs only after the box is answered.
  CNestedLoop nested;
  if (Handler()) return Handler()(text, caption, type);
  return WindowSystem().ShowMessageBox(text, caption, type);
}

void MessageBeep(UINT type) {
  RecordedBeeps().push_back(type);
  WindowSystem().Beep(type);
}

std::vector<UINT>& RecordedBeeps() {
  // Never destroyed, so a beep during the program's exit still finds the vector.
  static auto* beeps = new std::vector<UINT>;
  return *beeps;
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void QueueMessageBoxAnswer(int answer) { Answers().push_back(answer); }

std::vector<MessageBoxRecord>& RecordedMessageBoxes() {
  static std::vector<MessageBoxRecord> recorded;
  return recorded;
}

void ClearMessageBoxes() {
  RecordedMessageBoxes().clear();
  RecordedBeeps().clear();
  Answers().clear();
}
