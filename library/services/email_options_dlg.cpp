/*
 * Asks by radio button how a report is split, and sets the report's per-member flag only when OK
 * is pressed.
 */
#include "library/services/email_options_dlg.h"

#include "library/reporting/report_layouts.h"

CEmailOptionsDlg::CEmailOptionsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CEmailOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SEPARATE, m_Choice);
}

void CEmailOptionsDlg::OnOK() {
  UpdateData(TRUE);
  Report.PerMember = m_Choice == 0;
  EndDialog(IDOK);
}
