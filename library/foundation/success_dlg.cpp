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
  for (int i = 0; i < kFrames; ++i)
    m_frames[i].LoadBitmap(i < kFrames - 1 ? kFirstFrame + static_cast<UINT>(i) : kLastFrame);
  SetTimer(kTimer, static_cast<UINT>(m_interval));
  return TRUE;
}

void CSuccess::OnTimer(UINT_PTR id) {
  if (id == kTimer && m_shown < kFrames) {
    static_cast<CStatic*>(GetDlgItem(kPictureId))->SetBitmap(m_frames[m_shown]);
    if (++m_shown == kFrames) KillTimer(kTimer);
  }
  CDialog::OnTimer(id);
}

void CSuccess::OnDestroy() {
  for (CBitmap& frame : m_frames) frame.DeleteObject();
  CDialog::OnDestroy();
}
