/*
 * Shows a line of text while the caller works and holds the parent window's input back until the
 * status window is closed.
 */
#include "library/foundation/status_window.h"

CStatus::CStatus(CString title, CWnd* parent) : CDialog(IDD, parent), m_Title(title) {}

BOOL CStatus::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow(m_pParentWnd);
  SetWindowText(m_Title);
  return TRUE;
}

void CStatus::SetStatus(CString text) {
  if (text.IsEmpty()) {
    Close();
    return;
  }
  if (m_pParentWnd) m_pParentWnd->EnableWindow(FALSE);
  SetDlgItemText(IDC_STATUS, text);
  // Shown while the caller's work goes on, before any loop turns.
  UpdateWindow();
}

void CStatus::Close() {
  // Comes before the window is destroyed: with its parent still disabled, Windows may activate
  // another program's window instead.
  if (m_pParentWnd) m_pParentWnd->EnableWindow(TRUE);
  if (!IsWindow(m_hWnd)) return;
  ShowWindow(SW_HIDE);
  DestroyWindow();
}

void CloseStatusWindow(CDialog& window, CWnd* parent, bool& shown) {
  if (shown && IsWindow(window.m_hWnd)) window.DestroyWindow();
  shown = false;
  if (!parent) return;
  parent->BringWindowToTop();
  parent->EnableWindow(TRUE);
}
