/*
 * Edits one longer text in a modal dialog: opening copies m_Value into the edit control, typing
 * raises a flag, and m_Value is written back only through OnOK, which the Cancel path also uses
 * when the user chooses to save.
 */
#include "library/foundation/large_text_dialog.h"

#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"

BEGIN_MESSAGE_MAP(CGetLargeText, CDialog)
  ON_EN_CHANGE(IDC_TEXT, OnChange)
END_MESSAGE_MAP()

CGetLargeText::CGetLargeText(CString caption, int maxLength, CString prompt, CWnd* parent)
    : CDialog(IDD, parent), m_Prompt(prompt), m_Caption(caption), m_MaxLength(maxLength) {}

BOOL CGetLargeText::OnInitDialog() {
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_TEXT))->LimitText(m_MaxLength);
  SetWindowText(m_Caption);
  SetDlgItemText(IDC_PROMPT, m_Prompt);
  SetDlgItemText(IDC_TEXT, m_Value);
  // Showing the value is no change of the user's.
  m_Changed = false;
  return TRUE;
}

void CGetLargeText::OnChange() { m_Changed = true; }

void CGetLargeText::OnOK() {
  CString text;
  GetDlgItemText(IDC_TEXT, text);
  // Blanks and line breaks at the end are dropped; those at the start stay.
  m_Value = RemoveChars(text, " \t\r\n", nullptr);
  EndDialog(IDOK);
}

void CGetLargeText::OnCancel() {
  // Answering yes here ends the dialog with IDOK, so the caller sees an ordinary OK.
  if (m_Changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}
