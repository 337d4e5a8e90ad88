/*
 * Adjusts windows through their placement, position and font. Moving and resizing work on the
 * normal placement, so they change the restored rectangle. SetNewFont derives a font from the
 * window's current one, hands it to the window and everything below it, and records the handle in
 * pFontList, because windows use a font without owning it.
 */
#include "library/foundation/window_layout.h"

#include <cstring>

#include "platform/afxwin.h"

FONT_HANDLE_LIST* pFontList = nullptr;

namespace {

// Every window below parent, children before their own children, as the
// system's child enumeration visits them.
void ForEachDescendant(CWnd* parent, HFONT font) {
  for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    SetWindowFont(child->m_hWnd, reinterpret_cast<LPARAM>(font));
    ForEachDescendant(child, font);
  }
}

}  // namespace

CSize GetBorderSize(CWnd* window, int n) {
  CRect outer;
  window->GetWindowRect(&outer);
  POINT client = {0, 0};
  window->ClientToScreen(&client);
  // With the outer left edge at 100, the client area at 104 and n 2, the width is 6.
  return CSize(n + client.x - outer.left, n + client.y - outer.top);
}

void MoveControl(CWnd* window, int dx, int dy) {
  WINDOWPLACEMENT placement;
  window->GetWindowPlacement(&placement);
  CRect r(placement.rcNormalPosition);
  r.OffsetRect(dx, dy);
  placement.rcNormalPosition = r;
  window->SetWindowPlacement(&placement);
}

void ResizeControl(CWnd* window, int dx, int dy, bool centreX, bool centreY) {
  WINDOWPLACEMENT placement;
  window->GetWindowPlacement(&placement);
  RECT& r = placement.rcNormalPosition;
  int left = centreX ? dx / 2 : 0;
  // The right side takes what the halving leaves over: a centred dx of 5 moves the left edge by 2
  // and the right by 3.
  int top = centreY ? dy / 2 : 0;
  r.left -= left;
  r.right += dx - left;
  r.top -= top;
  r.bottom += dy - top;
  window->SetWindowPlacement(&placement);
}

void SetNewFont(CWnd* window, long weight, const char* faceName, int growth, bool italic) {
  LOGFONT lf;
  CFont* current = window->GetFont();
  if (current)
    current->GetLogFont(&lf);
  else
    ::GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfWeight = static_cast<decltype(lf.lfWeight)>(weight);
  if (faceName && faceName[0]) {
    std::strncpy(lf.lfFaceName, faceName, sizeof lf.lfFaceName - 1);
    // strncpy writes no terminator when the name fills the buffer.
    lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
  }
  // A negative height means character height, so subtracting enlarges it: -12 with growth 14
  // becomes -26.
  lf.lfHeight -= growth;
  lf.lfItalic = italic ? 1 : 0;

  CFont font;
  if (!font.CreateFontIndirect(&lf))
    return;
  // Detached so that the CFont destructor does not delete a font the windows still use. Each call
  // adds one entry, and earlier fonts stay in the list.
  HFONT handle = static_cast<HFONT>(font.Detach());
  pFontList = new FONT_HANDLE_LIST{handle, pFontList};
  ::SendMessage(window->m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
  ForEachDescendant(window, handle);
}

int SetWindowFont(HWND child, LPARAM font) {
  ::SendMessage(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  return 1;
}

void SetWindowLocation(CWnd* window, int vertical, int horizontal) {
  CRect work = ScreenWorkArea();
  CRect r;
  window->GetWindowRect(&r);
  int top = vertical == 3 ? 0 : vertical == 4 ? work.bottom - r.Height() : (work.Height() - r.Height()) / 2;
  int left = horizontal == 1 ? 0 : horizontal == 2 ? work.right - r.Width() : (work.Width() - r.Width()) / 2;
  // The zero width and height are ignored because of SWP_NOSIZE.
  window->SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void StartBlinkingNote(CWnd* dialog, UINT noteId, UINT_PTR timer) {
  // The empty face and zero growth keep face and size, so only the weight and italic are set.
  SetNewFont(dialog->GetDlgItem(noteId), FW_BOLD, "", 0, false);
  dialog->SetTimer(timer, 700);
}

void BlinkNote(CWnd* dialog, UINT noteId) {
  CWnd* note = dialog->GetDlgItem(noteId);
  note->ShowWindow(note->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}
