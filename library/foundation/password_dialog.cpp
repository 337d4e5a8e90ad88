/*
 * Takes a password typed twice and closes with IDOK only when both entries agree. Edits set
 * m_Changed, which makes Cancel offer to save; accepting that runs OnOK, so a mismatch keeps the
 * dialog open there too.
 */
#include "library/foundation/password_dialog.h"

#include "library/foundation/messages.h"

BEGIN_MESSAGE_MAP(CPassword, CDialog)
  ON_EN_CHANGE(IDC_PASSWORD, OnChange)
  ON_EN_CHANGE(IDC_CONFIRM, OnChange)
END_MESSAGE_MAP()

CPassword::CPassword(CWnd* parent) : CDialog(IDD, parent) {}

void CPassword::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PASSWORD, m_Password);
  DDV_MaxChars(pDX, m_Password, kMaxChars);
  DDX_Text(pDX, IDC_CONFIRM, m_Confirm);
  DDV_MaxChars(pDX, m_Confirm, kMaxChars);
}

BOOL CPassword::OnInitDialog() {
  static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD))->LimitText(kMaxChars);
  static_cast<CEdit*>(GetDlgItem(IDC_CONFIRM))->LimitText(kMaxChars);
  CDialog::OnInitDialog();
  // Reset after the base class has filled the edits, since setting their text can itself send
  // EN_CHANGE.
  m_Changed = false;
  return TRUE;
}

void CPassword::OnChange() { m_Changed = true; }

void CPassword::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_Password != m_Confirm) {
    Message("Passwords do not match.", "Info");
    GetDlgItem(IDC_PASSWORD)->SetFocus();
    return;
  }
  EndDialog(IDOK);
}

void CPassword::OnCancel() {
  if (m_Changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}
