// A window system that hands every call to another one: a test or benchmark
// derives from it and overrides only what it changes (the keyboard, the
// document surfaces).
#pragma once
#include <memory>
#include <vector>

#include "platform/winsys.h"

// Passes the arguments of each call to the base window system and returns the base's answer
// unchanged, so a derived class keeps the base's behaviour wherever it overrides nothing. A call
// the base makes on itself stays in the base and does not reach an override in the derived class.
class CForwardingWindowSystem : public CWindowSystem {
public:
  // The base is borrowed, not owned, and must outlive this object.
  explicit CForwardingWindowSystem(CWindowSystem& base) : base_(base) {}

  void RunModalLoop(CWnd* wnd) override { base_.RunModalLoop(wnd); }
  int RunMessageLoop() override { return base_.RunMessageLoop(); }
  void TakeInputWhileBusy(CWnd& window) override { base_.TakeInputWhileBusy(window); }
  int ShowMessageBox(const char* text, const char* caption, UINT type) override {
    return base_.ShowMessageBox(text, caption, type);
  }
  UINT TrackPopupMenu(CMenu& menu, UINT flags, CPoint point, CWnd* owner) override {
    return base_.TrackPopupMenu(menu, flags, point, owner);
  }
  // The request is passed on by reference, so whatever the base writes into it is seen by the
  // caller directly.
  bool ChooseFile(FileDialogRequest& request) override { return base_.ChooseFile(request); }
  bool ChooseFolder(FolderDialogRequest& request) override { return base_.ChooseFolder(request); }
  bool ChooseColor(ColorDialogRequest& request) override { return base_.ChooseColor(request); }
  bool ChooseFont(FontDialogRequest& request) override { return base_.ChooseFont(request); }
  bool SendMail(const MailRequest& mail) override { return base_.SendMail(mail); }
  // Ownership of the surface goes straight to the caller; nothing is kept here.
  std::unique_ptr<CDrawSurface> CreateWindowSurface(HWND h) override { return base_.CreateWindowSurface(h); }
  std::unique_ptr<CDrawSurface> CreateMemorySurface() override { return base_.CreateMemorySurface(); }
  std::unique_ptr<CDrawSurface> CreateDocumentSurface(const DocumentRequest& request) override {
    return base_.CreateDocumentSurface(request);
  }
  std::vector<CString> PrinterNames() override { return base_.PrinterNames(); }
  CSize DialogBaseUnits(int pointSize, const char* face) override { return base_.DialogBaseUnits(pointSize, face); }
  CRect WorkArea() override { return base_.WorkArea(); }

private:
  CWindowSystem& base_;
};
