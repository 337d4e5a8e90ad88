/*
 * Preselects a unit by age and on OK turns the chosen radio index into the three flags.
 */
#include "program/records/dialogs/select_unit_dlg.h"

#include "program/records/member_groups.h"

namespace {

constexpr int IDC_TROOP = 3266;

}  // namespace

CSelectUnitDlg::CSelectUnitDlg(const CString& dateOfBirth, CWnd* parent) : CDialog(IDD, parent) {
  m_unit = UnitByAge(AgeToday(dateOfBirth));
}

void CSelectUnitDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_TROOP, m_unit); }

void CSelectUnitDlg::OnOK() {
  // If the exchange fails, the dialog stays open with the flags untouched.
  if (!UpdateData(TRUE)) return;
  m_Troop = m_unit == 0;
  m_Team = m_unit == 1;
  m_Crew = m_unit == 2;
  EndDialog(IDOK);
}
