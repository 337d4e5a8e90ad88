/*
 * Shows a note in a dialog fitted to its text. OnInitDialog sizes the window before it fills in
 * the text, and both buttons end in Close, which reports the check box through the caller's
 * pointer.
 */
#include "library/foundation/fyi_dlg.h"

CFYI::CFYI(CString title, CString text, int* dontShowAgain, bool twoButtons, CWnd* parent)
    : CDialog(IDD, parent), m_title(title), m_text(text), m_dontShowAgain(dontShowAgain), m_twoButtons(twoButtons) {}

void CFYI::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, kCheckId, m_display);
}

BOOL CFYI::OnInitDialog() {
  CDialog::OnInitDialog();
  AdjustWindowSize();
  SetWindowText("System Message - " + m_title);
  SetDlgItemText(kTextId, m_text);
  UpdateData(FALSE);
  // The button left is IDCANCEL under the label "OK", so a note with one button ends with
  // IDCANCEL.
  if (!m_twoButtons) {
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "OK");
  }
  return TRUE;
}

void CFYI::AdjustWindowSize() {
  CenterWindow();
  CWnd* text = GetDlgItem(kTextId);
  CRect textRect;
  text->GetWindowRect(&textRect);
  CClientDC dc(text);
  // Text is measured in the control's own font; a new device context starts with another.
  CFont* old = dc.SelectObject(text->GetFont());
  CRect needed(0, 0, textRect.Width(), 0);
  dc.DrawText(m_text, &needed, DT_CALCRECT | DT_WORDBREAK);
  dc.SelectObject(old);
  // Text 120 pixels high in a control of 90 gives 30; a negative difference shrinks the dialog.
  int delta = needed.Height() - textRect.Height();

  CRect rect;
  GetWindowRect(&rect);
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + delta);
  for (UINT id : {kFrameId, kTextId}) {
    GetDlgItem(id)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    GetDlgItem(id)->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + delta);
  }
  for (UINT id : {UINT(IDOK), UINT(IDCANCEL), kCheckId}) {
    GetDlgItem(id)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    GetDlgItem(id)->MoveWindow(rect.left, rect.top + delta, rect.Width(), rect.Height());
  }
  CenterWindow();
}

void CFYI::Close(int result) {
  UpdateData(TRUE);
  if (m_dontShowAgain) *m_dontShowAgain = m_display ? 0 : 1;
  EndDialog(result);
}

void CFYI::OnOK() { Close(IDOK); }

void CFYI::OnCancel() { Close(IDCANCEL); }
