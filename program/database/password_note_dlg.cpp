/*
 * Runs the common part of a password dialog: it moves the text between the edit and m_password,
 * checks it, and tracks edits in m_changed so that Cancel knows whether to ask. Derived classes
 * decide what storing and going back mean.
 */
#include "program/database/password_note_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/text_scrambling.h"
#include "library/foundation/window_layout.h"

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
  // Kept scrambled: a new password the scrambled form cannot hold whole is refused.
  if (pDX->m_bSaveAndValidate && !pDX->m_bFailed && SetsNewPassword() && !CanScramble(m_password)) {
    Message(kScrambledPasswordCharacters, "Info");
    pDX->Fail();
  }
  DDX_Text(pDX, IDC_NOTE, m_note);
}

BOOL CPasswordNoteDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD))->LimitText(kPasswordChars);
  // Filling the edit during CDialog::OnInitDialog can itself send EN_CHANGE, so the flag is
  // cleared after it.
  m_changed = false;
  StartBlinkingNote(this, IDC_REMINDER, m_blinkTimer);
  return TRUE;
}

void CPasswordNoteDlg::OnPasswordChange() { m_changed = true; }

// The reminder blinks while the dialog is open.
void CPasswordNoteDlg::OnTimer(UINT_PTR id) {
  if (id == m_blinkTimer) BlinkNote(this, IDC_REMINDER);
  CDialog::OnTimer(id);
}

void CPasswordNoteDlg::OnCancel() {
  // If OnOK refuses the text, the dialog stays open and Revert does not run.
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  Revert();
  CDialog::OnCancel();
}
