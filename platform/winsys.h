// The window system behind the window model: the headless one (the default)
// or the Qt one. It mirrors windows as peers, runs modal loops and shows the
// system's own dialogs. Nothing here includes a toolkit header.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/window.h"


class CWindowSystem {
public:
  virtual ~CWindowSystem() = default;

  // Peers follow the model: created, changed (WindowChange bits), destroyed.
  virtual void WindowCreated(HWND) {}
  virtual void WindowChanged(HWND, UINT /*changes*/) {}
  virtual void WindowDestroyed(HWND) {}
  // A part of a window's client area to repaint.
  virtual void InvalidateArea(HWND, const CRect& /*area*/) {}
  // Brings the window's peer (and its children's) up to date and repaints it
  // at once, for UpdateWindow during long work that lets no loop turn.
  virtual void UpdateNow(HWND) {}

  // Runs wnd's modal loop until wnd->ContinueModal() turns false, delivering
  // posted messages and timers meanwhile.
  virtual void RunModalLoop(CWnd* wnd) = 0;
  // Destroys a modal window whose loop has ended. Nothing of its peer is on
  // the stack any more, so the peer may go at once rather than when the
  // outermost loop turns (a dialog closed inside another's loop).
  virtual void DestroyEndedModal(CWnd& wnd);
  // The application's message loop; returns the exit code of WM_QUIT.
  virtual int RunMessageLoop() = 0;
  // Work on the user-interface thread lets the user act on the window it
  // shows meanwhile (a status window's Cancel): the input waiting for the
  // windows is delivered, with posted messages and due timers.
  virtual void TakeInputWhileBusy(CWnd& window) = 0;

  // A message box (text, caption, MB_ buttons, icon and default button bits);
  // returns the button pressed.
  virtual int ShowMessageBox(const char* text, const char* caption, UINT type) = 0;
  virtual void Beep(UINT) {}

  // A pop-up menu at a screen point; returns the command chosen, 0 for none.
  virtual UINT TrackPopupMenu(class CMenu& menu, UINT flags, CPoint point, CWnd* owner) = 0;

  // The system's dialogs; each returns false when the user cancels.
  virtual bool ChooseFile(struct FileDialogRequest& request) = 0;
  virtual bool ChooseFolder(struct FolderDialogRequest& request) = 0;
  virtual bool ChooseColor(struct ColorDialogRequest& request) = 0;
  virtual bool ChooseFont(struct FontDialogRequest& request) = 0;
  // Hands a message to the desktop's mail program; false when none takes it.
  virtual bool SendMail(const struct MailRequest& mail) = 0;

  // Drawing surfaces: a window's client area, a bitmap in memory.
  virtual std::unique_ptr<class CDrawSurface> CreateWindowSurface(HWND h) = 0;
  virtual std::unique_ptr<class CDrawSurface> CreateMemorySurface() = 0;
  // A printer job, a PDF file or page pictures (document.h); nullptr when it cannot be opened.
  virtual std::unique_ptr<class CDrawSurface> CreateDocumentSurface(const struct DocumentRequest& request) = 0;
  // The printers there are, the default first.
  virtual std::vector<CString> PrinterNames() = 0;
  // What the printer is doing, as the print dialog's status line says it.
  virtual CString PrinterStatus(const CString& /*name*/) { return "Ready"; }

  // Whether the key is down on the keyboard right now; nullopt when the
  // window system cannot tell (the model's own record then answers).
  virtual std::optional<bool> KeyHeldNow(int /*vk*/) { return std::nullopt; }

  // The wait cursor goes up (the first CWaitCursor) or down (the last gone).
  virtual void ShowWaitCursor(bool) {}

  // Metrics.
  virtual CSize DialogBaseUnits(int pointSize, const char* face) = 0;
  virtual CRect WorkArea() = 0;
};

// The window system in use; the headless one unless another was installed.
CWindowSystem& WindowSystem();
// Installs a window system (nullptr: back to the headless one).
void SetWindowSystem(CWindowSystem* system);
