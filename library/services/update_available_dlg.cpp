/*
 * Shows the offer text passed to the constructor and reports a click on the details button as a
 * DoModal result of its own.
 */
#include "library/services/update_available_dlg.h"

// Only the details button needs an entry here; CDialog itself ends the dialog for IDOK and
// IDCANCEL.
BEGIN_MESSAGE_MAP(CUpdateAvailable, CDialog)
  ON_BN_CLICKED(IDC_VIEW_DETAILS, OnViewDetails)
END_MESSAGE_MAP()

CUpdateAvailable::CUpdateAvailable(CString text, CWnd* parent) : CDialog(IDD, parent), m_Text(text) {}

BOOL CUpdateAvailable::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_TEXT, m_Text);
  return TRUE;
}

void CUpdateAvailable::OnViewDetails() { EndDialog(kViewDetails); }
