#include "program/shared/lds_unit_numbers_dlg.h"
#include "program/shared/lds_unit_numbers.h"

#include "library/foundation/string_utils.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_TROOP = 3266, IDC_TEAM = 3215, IDC_CREW = 1423;
constexpr int kNumberChars = 4;

// An empty number of an LDS unit's Troop, Team or Crew stands for the unit's
// own; a longer unit number keeps its first four characters, all one holds.
void FillWithUnitNumber(char (&number)[5]) {
  if (number[0] == '\0') CopyText(number, FieldText(UnitInfo.UnitNumber));
}

}  // namespace

CLDSUnitNumbersDlg::CLDSUnitNumbersDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CLDSUnitNumbersDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TROOP, m_troop);
  DDV_MaxChars(pDX, m_troop, kNumberChars);
  DDX_Text(pDX, IDC_TEAM, m_team);
  DDV_MaxChars(pDX, m_team, kNumberChars);
  DDX_Text(pDX, IDC_CREW, m_crew);
  DDV_MaxChars(pDX, m_crew, kNumberChars);
}

BOOL CLDSUnitNumbersDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_troop = FieldText(RecharterInfo.UnitNumber);
  m_team = FieldText(RecharterInfo.TeamNumber);
  m_crew = FieldText(RecharterInfo.CrewNumber);
  UpdateData(FALSE);
  return TRUE;
}

void CLDSUnitNumbersDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  CopyText(RecharterInfo.UnitNumber, RemoveChars(m_troop, " ", " "));
  CopyText(RecharterInfo.TeamNumber, RemoveChars(m_team, " ", " "));
  CopyText(RecharterInfo.CrewNumber, RemoveChars(m_crew, " ", " "));
  FillWithUnitNumber(RecharterInfo.UnitNumber);
  FillWithUnitNumber(RecharterInfo.TeamNumber);
  FillWithUnitNumber(RecharterInfo.CrewNumber);
  // A failed write has told the user and marked the data damaged.
  RecharterInfo.Write();
  CDialog::OnOK();
}

void CompleteUnitNumbers() {
  FillWithUnitNumber(RecharterInfo.UnitNumber);
  if (UnitInfo.LDSUnit && (RecharterInfo.TeamNumber[0] == '\0' || RecharterInfo.CrewNumber[0] == '\0'))
    EditLDSUnitNumbers(nullptr);
}

void EditLDSUnitNumbers(CWnd* parent) {
  CLDSUnitNumbersDlg dialog(parent);
  dialog.DoModal();
}
