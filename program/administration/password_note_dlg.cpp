/*
 * Takes a password of limited length and a note while a reminder blinks on a timer. An edit of the
 * password sets a flag that Cancel reads: with it set, the user is asked whether to save, and a
 * yes goes on through OnOK.
 */
#include "program/administration/password_note_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/window_layout.h"

namespace {

constexpr UINT kBlinkInterval = 700;

}  // namespace

BEGIN_MESSAGE_MAP(CPasswordNoteDlg, CDialog)
  ON_EN_CHANGE(IDC_PASSWORD, OnPasswordChange)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CPasswordNoteDlg::CPasswordNoteDlg(UINT templateId, CWnd* parent, const char* note, UINT_PTR blinkTimer)
    : CDialog(templateId, parent), m_note(note), m_blinkTimer(blinkTimer) {}

void CPasswordNoteDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PASSWORD, m_password);
  DDV_MaxChars(pDX, m_password, kPasswordChars);
  DDX_Text(pDX, IDC_NOTE, m_note);
}

BOOL CPasswordNoteDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetNewFont(GetDlgItem(IDC_REMINDER), FW_BOLD, "", 0, false);
  // Typing stops at the same length that DoDataExchange checks again when the text is read back.
  static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD))->LimitText(kPasswordChars);
  m_changed = false;
  SetTimer(m_blinkTimer, kBlinkInterval);
  return TRUE;
}

void CPasswordNoteDlg::OnPasswordChange() { m_changed = true; }

// The reminder blinks while the dialog is open.
void CPasswordNoteDlg::OnTimer(UINT_PTR id) {
  if (id == m_blinkTimer) {
    CWnd* reminder = GetDlgItem(IDC_REMINDER);
    reminder->ShowWindow(reminder->IsWindowVisible() ? SW_HIDE : SW_SHOW);
  }
  CDialog::OnTimer(id);
}

void CPasswordNoteDlg::OnCancel() {
  // After a yes, OnOK alone decides what follows. Revert runs after a no, and also when the
  // password was never edited.
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  Revert();
  CDialog::OnCancel();
}
