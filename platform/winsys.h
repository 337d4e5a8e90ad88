// The window system behind the window model: the headless one (the default)
// or the Qt one. It mirrors windows as peers, runs modal loops and shows the
// system's own dialogs. Nothing here includes a toolkit header.
#pragma once
#include "platform/window.h"


class CWindowSystem {
public:
  virtual ~CWindowSystem() = default;

  // Peers follow the model: created, changed (WindowChange bits), destroyed.
  virtual void WindowCreated(HWND) {}
  virtual void WindowChanged(HWND, UINT /*changes*/) {}
  virtual void WindowDestroyed(HWND) {}

  // Runs wnd's modal loop until wnd->ContinueModal() turns false, delivering
  // posted messages and timers meanwhile.
  virtual void RunModalLoop(CWnd* wnd) = 0;
  // The application's message loop; returns the exit code of WM_QUIT.
  virtual int RunMessageLoop() = 0;

  // A pop-up menu at a screen point; returns the command chosen, 0 for none.
  virtual UINT TrackPopupMenu(class CMenu& menu, UINT flags, CPoint point, CWnd* owner) = 0;

  // Metrics.
  virtual CSize DialogBaseUnits(int pointSize, const char* face) = 0;
  virtual CRect WorkArea() = 0;
};

// The window system in use; the headless one unless another was installed.
CWindowSystem& WindowSystem();
// Installs a window system (nullptr: back to the headless one).
void SetWindowSystem(CWindowSystem* system);
