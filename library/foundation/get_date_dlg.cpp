/*
 * Asks for one date and hands it back in stored or displayed form. The date control checks the
 * entry, and the GetDate functions change the caller's value only after OK.
 */
#include "library/foundation/get_date_dlg.h"

#include <cstring>

#include "library/foundation/string_utils.h"

CGetDate::CGetDate(CString date, CString prompt, CString allowed, CWnd* parent)
    : CDialog(IDD, parent), m_Prompt(prompt), m_DateCtrl(allowed), m_Allowed(allowed) {
  m_Date = AllDigits(date, false) ? date : CDate8(allowed).GetDate(date);
}

void CGetDate::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PROMPT, m_Prompt);
  DDX_Date(pDX, m_DateCtrl, m_Date);
}

BOOL CGetDate::OnInitDialog() {
  CDialog::OnInitDialog();
  m_DateCtrl.SubclassEdit(IDC_DATE, this, m_Allowed, 0);
  // CDialog::OnInitDialog ran the exchange before the control was attached, so it is repeated
  // here.
  UpdateData(FALSE);
  return TRUE;
}

// An empty or invalid date never closes the dialog.
void CGetDate::OnOK() {
  if (!UpdateData(TRUE) || !m_DateCtrl.Valid("Date")) return;
  EndDialog(IDOK);
}

bool GetDate(CString& date, CString prompt, CString allowed, bool asValue) {
  CGetDate dlg(date, prompt, allowed);
  if (dlg.DoModal() != IDOK) return false;
  date = asValue ? dlg.m_Date : dlg.m_DateCtrl.Display(false, 0);
  return true;
}

bool GetDate(char* date, CString prompt, CString allowed, bool asValue) {
  CString text = date;
  if (!GetDate(text, prompt, allowed, asValue)) return false;
  // At most 8 characters are copied; strncpy fills the rest of the 9 bytes with zeros, which ends
  // the text.
  std::strncpy(date, text.Left(8), 9);
  return true;
}
