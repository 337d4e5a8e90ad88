// Message boxes as a call into the window system. Headless, every box is
// recorded and answered from the answers a test queued beforehand.
#pragma once
#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// Buttons.
constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002,
               MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005;
// Icons.
constexpr UINT MB_ICONHAND = 0x0010, MB_ICONSTOP = 0x0010, MB_ICONERROR = 0x0010,
               MB_ICONQUESTION = 0x0020, MB_ICONEXCLAMATION = 0x0030, MB_ICONWARNING = 0x0030,
               MB_ICONASTERISK = 0x0040, MB_ICONINFORMATION = 0x0040;
// Default button and modality.
constexpr UINT MB_DEFBUTTON1 = 0x0000, MB_DEFBUTTON2 = 0x0100, MB_DEFBUTTON3 = 0x0200,
               MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000,
               MB_SETFOREGROUND = 0x10000, MB_TOPMOST = 0x40000;
constexpr UINT MB_TYPEMASK = 0x000F, MB_ICONMASK = 0x00F0, MB_DEFMASK = 0x0F00;

// Results.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

struct MessageBoxRecord {
  CString text;
  CString caption;
  UINT type = 0;  // buttons | icon | default button
  int answer = 0;
  bool expected = true;  // false when no answer was queued for it
};

// Shows a box with the product name as caption when caption is null.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int MessageBoxEx(const char* text, const char* caption, UINT type = MB_OK);
void MessageBeep(UINT type);

// The window system (CWindowSystem::ShowMessageBox) shows the box and returns
// the button pressed; a handler set here takes precedence over it.
using MessageBoxHandler = std::function<int(const char* text, const char* caption, UINT type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// Headless: answers to give to the next boxes, in order; every box shown is
// recorded. A box with no queued answer is recorded as unexpected and gets
// IDCANCEL (or IDOK when that is its only button).
void QueueMessageBoxAnswer(int answer);
std::vector<MessageBoxRecord>& RecordedMessageBoxes();
// Clears the boxes, the answers and the beeps.
void ClearMessageBoxes();
// What the headless window system does with a box: the next queued answer.
int AnswerMessageBoxHeadlessly(const char* text, const char* caption, UINT type);
// Every MessageBeep, oldest first (MB_OK, MB_ICONEXCLAMATION, ...).
std::vector<UINT>& RecordedBeeps();
