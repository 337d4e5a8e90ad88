/*
 * Exchanges three check boxes with the unit flags; the inherited OK stores them, and Cancel leaves
 * them unchanged.
 */
#include "program/records/dialogs/select_units_dlg.h"

namespace {

constexpr int IDC_TROOP = 3266, IDC_TEAM = 3215, IDC_CREW = 1423;

}  // namespace

CSelectUnitsDlg::CSelectUnitsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSelectUnitsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_TROOP, m_Troop);
  DDX_Check(pDX, IDC_TEAM, m_Team);
  DDX_Check(pDX, IDC_CREW, m_Crew);
}
