/*
 * Puts the selected scouts into the selected patrol. The assignments live in UnitInfo.Patrol,
 * indexed by scout slot: OnAssign changes them in memory, OnOK writes the unit record, and
 * OnCancel either saves through OnOK or reads the record back to drop them. List rows carry a slot
 * or patrol number as item data, which the handlers use instead of the shown text.
 */
#include "program/scouts/patrol_assign_dlg.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/scouts/patrol_names_dlg.h"

namespace {

constexpr int IDC_DISPLAY = 1508, IDC_SCOUTS = 2575, IDC_PATROLS = 2243, IDC_ASSIGN = 1016;
constexpr int IDC_DEFINE_PATROLS = 1019, IDC_HELP_TOPIC = 16000;
constexpr int kAllScouts = -1;
constexpr int kNameTabStop = 150;
constexpr int kArchiveSet = 2;

// UNIT_PATROLS itself passes the test along with the patrols below it; any other number gives an
// empty text instead of indexing the names.
CString PatrolName(int patrol) {
  return patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
}

// The data goes to the index AddString returns, because a sorted box may place the text anywhere.
template <class Box>
void AddItem(Box& box, const CString& text, int data) {
  const int index = box.AddString(text);
  box.SetItemData(index, static_cast<DWORD_PTR>(data));
}

// The named patrols in number order, then the unassigned entry, which is
// listed even where it has no name.
template <class Box>
void AddPatrols(Box& box) {
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol)
    if (UnitInfo.PatrolName[patrol][0]) AddItem(box, PatrolName(patrol), patrol);
  AddItem(box, "Unassigned", UNIT_NO_PATROL);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPatrolAssignDlg, CDialog)
  ON_BN_CLICKED(IDC_ASSIGN, OnAssign)
  ON_LBN_DBLCLK(IDC_SCOUTS, OnAssign)
  ON_LBN_DBLCLK(IDC_PATROLS, OnAssign)
  ON_BN_CLICKED(IDC_DEFINE_PATROLS, OnDefinePatrols)
  ON_CBN_SELCHANGE(IDC_DISPLAY, OnDisplayChange)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CPatrolAssignDlg::CPatrolAssignDlg(CWnd* parent) : CDialog(IDD, parent) {}

void PatrolAssignments() {
  if (!CommandAllowed(false, true, false)) return;
  CPatrolAssignDlg dialog(nullptr);
  dialog.DoModal();
}

CComboBox& CPatrolAssignDlg::Display() { return *static_cast<CComboBox*>(GetDlgItem(IDC_DISPLAY)); }
CListBox& CPatrolAssignDlg::Scouts() { return *static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS)); }
CListBox& CPatrolAssignDlg::Patrols() { return *static_cast<CListBox*>(GetDlgItem(IDC_PATROLS)); }

BOOL CPatrolAssignDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Scouts().SetTabStops(kNameTabStop);
  FillLists();
  if (!MayChangePatrols(false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  if (FileSet == kArchiveSet) GetDlgItem(IDC_DEFINE_PATROLS)->EnableWindow(FALSE);
  return TRUE;
}

void CPatrolAssignDlg::FillLists() {
  CComboBox& display = Display();
  display.ResetContent();
  // The blank in front keeps this entry ahead of the names in a sorted box; the selection of entry
  // 0 below counts on it being first.
  AddItem(display, " All Scouts", kAllScouts);
  AddPatrols(display);
  CListBox& patrols = Patrols();
  patrols.ResetContent();
  AddPatrols(patrols);
  display.SetCurSel(0);
  FillScoutList();
}

void CPatrolAssignDlg::FillScoutList() {
  CListBox& scouts = Scouts();
  // Emptying the list loses the scroll position, so it is kept here and restored after the refill.
  const int top = scouts.GetTopIndex();
  const int shown = Display().GetCurSel() < 0 ? kAllScouts : static_cast<int>(Display().GetItemData(Display().GetCurSel()));
  scouts.ResetContent();
  // Index positions start at 1 and include Listed(); the slot behind a position, not the position,
  // is the key to the patrol array.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    const int patrol = UnitInfo.Patrol[slot];
    if (shown != kAllScouts && patrol != shown) continue;
    CString row;
    row.Format("%s\t%s", ScoutIndex.GetName(slot, false).GetString(), PatrolName(patrol).GetString());
    AddItem(scouts, row, slot);
  }
  scouts.SetTopIndex(top);
}

void CPatrolAssignDlg::OnDisplayChange() { FillScoutList(); }

void CPatrolAssignDlg::OnAssign() {
  CListBox& scouts = Scouts();
  CListBox& patrols = Patrols();
  if (NoneSelected("Scouts", scouts) || NoneSelected("Patrol", patrols)) return;
  const int patrol = static_cast<int>(patrols.GetItemData(patrols.GetCurSel()));
  // GetSel returns a negative LB_ERR on failure, so only a value above zero counts as selected.
  for (int i = 0; i < scouts.GetCount(); ++i)
    if (scouts.GetSel(i) > 0) UnitInfo.Patrol[scouts.GetItemData(i)] = patrol;
  FillScoutList();
  m_changed = true;
}

// The names dialog writes the unit record: it goes out as on file, and the
// assignments made here stay pending until this dialog's OK.
void CPatrolAssignDlg::OnDefinePatrols() {
  // The copy comes first because Read replaces the record, pending assignments included.
  std::vector<int32_t> pending(std::begin(UnitInfo.Patrol), std::end(UnitInfo.Patrol));
  if (m_changed && !UnitInfo.Read()) return;
  CPatrolNamesDlg names(this);
  names.DoModal();
  if (m_changed) {
    std::copy(pending.begin(), pending.end(), std::begin(UnitInfo.Patrol));
    // A pending assignment may point at a patrol whose name was just removed, so orphans are
    // cleared again after the copy.
    CPatrolNamesDlg::UnassignOrphans();
  }
  FillLists();
}

void CPatrolAssignDlg::OnOK() {
  // A locked dialog never writes, however OK was reached.
  if (!MayChangePatrols(false) || !UnitInfo.Write()) return;
  EndDialog(IDOK);
}

void CPatrolAssignDlg::OnCancel() {
  if (m_changed) {
    // Agreeing saves through OnOK, which leaves the dialog open if the write fails. Otherwise the
    // record is read back, since the global UnitInfo would keep the dropped assignments.
    if (MayChangePatrols(true)) {
      OnOK();
      return;
    }
    UnitInfo.Read();
  }
  EndDialog(IDCANCEL);
}

void CPatrolAssignDlg::OnHelp() { ViewHelp("04.02"); }
