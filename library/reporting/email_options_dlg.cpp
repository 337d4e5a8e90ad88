/*
 * Carries the choice between the two radio buttons to and from m_Choice.
 */
#include "library/reporting/email_options_dlg.h"

CEmailOptionsDlg::CEmailOptionsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CEmailOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SEPARATE, m_Choice);
}
