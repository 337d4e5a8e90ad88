/*
 * Offers one month and day in both centuries and stores the chosen date in m_Date on OK.
 */
#include "library/foundation/get_century_dlg.h"

#include "library/foundation/formatters.h"

CGetCentury::CGetCentury(CString date, CString label, CWnd* parent)
    : CDialog(IDD, parent), m_Date(date), m_Label(label) {}

void CGetCentury::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_1900S, m_Century);
  DDX_Text(pDX, IDC_LABEL, m_Label);
}

BOOL CGetCentury::OnInitDialog() {
  CDialog::OnInitDialog();
  // From 19450312 this takes 450312, which gives the choices 19450312 and 20450312, whatever
  // century the date came with.
  CString yymmdd = m_Date.Right(6);
  m_Date1900.Format("19%s", yymmdd);
  m_Date2000.Format("20%s", yymmdd);
  SetDlgItemText(IDC_1900S, CDate.Display(m_Date1900, true, 1));
  SetDlgItemText(IDC_2000S, CDate.Display(m_Date2000, true, 1));
  return TRUE;
}

void CGetCentury::OnOK() {
  UpdateData(TRUE);
  m_Date = m_Century == 0 ? m_Date1900 : m_Date2000;
  EndDialog(IDOK);
}
