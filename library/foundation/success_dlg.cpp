/*
 * Plays a short series of bitmaps in a message box and leaves the last one standing. OnInitDialog
 * fits the box to its text, loads the frames and starts the timer; each tick then shows the next
 * frame, and OnDestroy frees them.
 */
#include "library/foundation/success_dlg.h"

namespace {

constexpr UINT kTimer = 0;
// Frames 0 to 8 are bitmaps 16163 to 16171; the finished mark is 16162.
constexpr UINT kFirstFrame = 16163;
constexpr UINT kLastFrame = 16162;

}  // namespace

BEGIN_MESSAGE_MAP(CSuccess, CDialog)
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSuccess::CSuccess(CString text, CString caption, int interval, CWnd* parent)
    : CDialog(IDD, parent), m_text(text), m_caption(caption), m_interval(interval) {}

BOOL CSuccess::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_caption);
  SetDlgItemText(kTextId, m_text);
  FitText();
  for (int i = 0; i < kFrames; ++i)
    m_frames[i].LoadBitmap(i < kFrames - 1 ? kFirstFrame + static_cast<UINT>(i) : kLastFrame);
  SetTimer(kTimer, static_cast<UINT>(m_interval));
  return TRUE;
}

// A longer text wraps onto more lines and the box grows to show them all.
void CSuccess::FitText() {
  CWnd* text = GetDlgItem(kTextId);
  CRect place;
  text->GetWindowRect(&place);
  ScreenToClient(&place);
  CClientDC dc(text);
  CFont* old = dc.SelectObject(text->GetFont());
  // The width is given and DT_CALCRECT works out the height the wrapped text needs.
  CRect needed(0, 0, place.Width(), 0);
  dc.DrawText(m_text, &needed, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  dc.SelectObject(old);
  // A place 40 high and a text needing 66 give 26: the button moves down and the box grows by that
  // much.
  int more = needed.Height() - place.Height();
  if (more <= 0) return;
  text->MoveWindow(place.left, place.top, place.Width(), needed.Height());
  CWnd* ok = GetDlgItem(IDOK);
  CRect button;
  ok->GetWindowRect(&button);
  ScreenToClient(&button);
  button.OffsetRect(0, more);
  ok->MoveWindow(&button);
  CRect box;
  GetWindowRect(&box);
  SetWindowPos(nullptr, 0, 0, box.Width(), box.Height() + more, SWP_NOMOVE | SWP_NOZORDER);
}

void CSuccess::OnTimer(UINT_PTR id) {
  if (id == kTimer && m_shown < kFrames) {
    static_cast<CStatic*>(GetDlgItem(kPictureId))->SetBitmap(m_frames[m_shown]);
    // m_shown now equals kFrames, so a tick still waiting in the queue finds no frame to show and
    // cannot index past the array.
    if (++m_shown == kFrames) KillTimer(kTimer);
  }
  CDialog::OnTimer(id);
}

void CSuccess::OnDestroy() {
  for (CBitmap& frame : m_frames) frame.DeleteObject();
  CDialog::OnDestroy();
}
