/*
 * Collects the unit and the effective date of an enrollment and hands them on through the global
 * RecharterInfo and Preferences records. OnInitDialog fills the controls from the stored records,
 * DoDataExchange moves values between controls and members in either direction, and OnOK checks,
 * stores and writes them before it opens the selection dialog on top of this one. The dialog ends
 * with IDOK only when that selection was not cancelled.
 */
#include "program/exchange/additional_enrollment_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/exchange/recharter_selection_dlg.h"
#include "program/exchange/recharter_selections.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

BEGIN_MESSAGE_MAP(CAdditionalEnrollmentDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CAdditionalEnrollmentDlg::CAdditionalEnrollmentDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CAdditionalEnrollmentDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, IDC_UNIT_LEVEL, m_unitLevel);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_unitNumber);
  DDX_Date(pDX, m_effectiveCtrl, m_effectiveDate);
  DDX_Check(pDX, IDC_PRINT_TRANSMITTAL, m_printTransmittal);
  DDX_Radio(pDX, IDC_HOME_ADDRESS, m_addressChoice);
}

BOOL CAdditionalEnrollmentDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_effectiveCtrl.SubclassEdit(IDC_EFFECTIVE_DATE, this, "", 0);
  static_cast<CEdit*>(GetDlgItem(IDC_UNIT_NUMBER))->LimitText(4);
  CComboBox& levels = *static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_LEVEL));
  FillRecharterUnitLevels(levels);
  FillReportGeneratedBy(*static_cast<CComboBox*>(GetDlgItem(IDC_REPORT_BY)));
  m_unitNumber = RecharterUnitNumberText();
  const RECHARTER_INFO& r = RecharterInfo;
  // The list must be filled before this test, since the limit is its count: with five levels a
  // stored 5 or -1 falls back to 0, the first entry.
  m_unitLevel = r.UnitLevel >= 0 && r.UnitLevel < levels.GetCount() ? r.UnitLevel : 0;
  SetDlgItemText(IDC_UNIT_EXPIRES, CDate8().Display(FieldText(UnitInfo.ExpirationDate)));
  m_printTransmittal = r.PrintTransmittal ? TRUE : FALSE;
  m_addressChoice = r.CouncilReportAddress == 1 ? 1 : 0;
  m_effectiveDate = GetTodaysDate(false);
  // The members set above reach the controls only here; the base class call at the top showed
  // their defaults.
  UpdateData(FALSE);
  return TRUE;
}

void CAdditionalEnrollmentDlg::OnOK() {
  UpdateData(TRUE);
  if (MissingField("Unit Number", *static_cast<CEdit*>(GetDlgItem(IDC_UNIT_NUMBER)), false)) return;
  if (!m_effectiveCtrl.Valid("Effective Date")) return;
  // An enrollment never carries the choices of an earlier run.
  ResetRecharterSelections();
  RECHARTER_INFO& r = RecharterInfo;
  // A combo box without a selection gives -1, which is stored as the first level.
  r.UnitLevel = m_unitLevel < 0 ? 0 : m_unitLevel;
  CopyText(r.UnitNumber, m_unitNumber);
  CopyText(r.EffectiveDate, m_effectiveDate);
  CopyText(r.OldExpireDate, FieldText(UnitInfo.ExpirationDate));
  r.PrintTransmittal = m_printTransmittal ? 1 : 0;
  r.CouncilReportAddress = m_addressChoice == 1 ? 1 : 0;
  Preferences.EnrollmentReportBy = SelectedItemData(*static_cast<CComboBox*>(GetDlgItem(IDC_REPORT_BY)));
  // Both records are written before the selection opens, so cancelling there keeps the entries and
  // returns to this dialog.
  RecharterInfo.Write();
  Preferences.Write(FileDir[0]);
  CRecharterSelectionDlg selection(1, this);
  if (selection.DoModal() == IDCANCEL) return;
  EndDialog(IDOK);
}

void CAdditionalEnrollmentDlg::OnHelp() { ViewHelp("12.11h"); }
