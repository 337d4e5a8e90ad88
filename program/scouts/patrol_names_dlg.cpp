/*
 * Edits the patrol names in m_name and copies them to UnitInfo only on OK, so cancelling has no
 * names to undo. OnOK takes the boxes, stores the names, unassigns scouts whose patrol lost its
 * name, then writes the user list and the unit record. The order matters, as the orphan pass looks
 * at the new names.
 */
#include "program/scouts/patrol_names_dlg.h"

#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_passes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

// The box ids must run without a gap in patrol order: patrol 5 is box 2145, and with 24 patrols
// the last is 2163.
constexpr int IDC_FIRST_NAME = 2140, IDC_LAST_NAME = IDC_FIRST_NAME + UNIT_PATROLS - 1, IDC_HELP_TOPIC = 16000;
constexpr int kNameCharacters = 19;

}  // namespace

BEGIN_MESSAGE_MAP(CPatrolNamesDlg, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_FIRST_NAME, IDC_LAST_NAME, OnNameChange)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CPatrolNamesDlg::CPatrolNamesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void PatrolNames() {
  if (!CommandAllowed(false, true, false)) return;
  CPatrolNamesDlg dialog(nullptr);
  dialog.DoModal();
}

bool MayChangePatrols(bool ask) { return ConfirmAdministratorChange(ask); }

void CPatrolNamesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol) {
    DDX_Text(pDX, IDC_FIRST_NAME + patrol, m_name[patrol]);
    DDV_MaxChars(pDX, m_name[patrol], kNameCharacters);
  }
}

BOOL CPatrolNamesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol)
    static_cast<CEdit*>(GetDlgItem(IDC_FIRST_NAME + patrol))->LimitText(kNameCharacters);
  LoadNames();
  if (!MayChangePatrols(false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CPatrolNamesDlg::LoadNames() {
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol) m_name[patrol] = FieldText(UnitInfo.PatrolName[patrol]);
  UpdateData(FALSE);
  // Filling the boxes sends EN_CHANGE, which sets the flag, so it is cleared afterwards and only
  // later edits count as a change.
  m_changed = false;
}

void CPatrolNamesDlg::OnNameChange(UINT) { m_changed = true; }

void CPatrolNamesDlg::StoreNames() {
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol) CopyText(UnitInfo.PatrolName[patrol], m_name[patrol]);
  UpdatePatrolAdvisorPositions();
}

void CPatrolNamesDlg::UnassignOrphans() {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    int32_t& patrol = UnitInfo.Patrol[ScoutIndex.SlotAt(p)];
    // The range is tested before the name is read, so numbers outside the patrols stay as they
    // are.
    if (patrol >= 0 && patrol < UNIT_PATROLS && UnitInfo.PatrolName[patrol][0] == '\0') patrol = UNIT_NO_PATROL;
  }
}

void CPatrolNamesDlg::OnOK() {
  // A locked dialog never writes, however OK was reached.
  if (!MayChangePatrols(false) || !UpdateData(TRUE)) return;
  StoreNames();
  UnassignOrphans();
  // A failed write keeps the dialog open, and the unit record is not written when the user list
  // fails.
  if (!UserList.Write() || !UnitInfo.Write()) return;
  EndDialog(IDOK);
}

void CPatrolNamesDlg::OnCancel() {
  if (m_changed && MayChangePatrols(true)) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CPatrolNamesDlg::OnHelp() { ViewHelp("04.03"); }
