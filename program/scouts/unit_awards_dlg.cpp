/*
 * Edits the awards of the whole unit or of one patrol in the same dialog, with m_patrol deciding
 * which arrays of UnitInfo are used. FillList turns the filled slots into list rows of name, tab
 * and displayed date. Adding, removing and redating touch only these rows and set m_changed. OnOK
 * copies the rows back into the slots and writes the record, and OnCancel goes through OnOK when
 * there are changes to keep.
 */
#include "program/scouts/unit_awards_dlg.h"

#include <cstdlib>

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/selection_dialog.h"
#include "program/records/command_guards.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/scouts/select_patrol.h"

namespace {

constexpr int IDC_AWARD = 1167, IDC_DATE = 1456, IDC_ADD = 4201, IDC_REMOVE = 4202, IDC_LIST = 1962,
              IDC_HELP_TOPIC = 16000;
// With the terminating null, 29 characters fill the 30 bytes of a stored award name.
constexpr int kNameCharacters = 29;
constexpr int kTabStop = 135;
constexpr int kPatrolListRows = 10;

using AwardNames = char (*)[30];
using AwardDates = char (*)[9];

// Unit and patrol awards have the same row shape, so the class works through these pointers
// without telling the two apart. UNIT_AWARDS_OF_UNIT is -1 and must not reach the patrol arrays as
// an index.
AwardNames NamesOf(int patrol) {
  return patrol == UNIT_AWARDS_OF_UNIT ? UnitInfo.UnitAward : UnitInfo.PatrolAward[patrol];
}
AwardDates DatesOf(int patrol) {
  return patrol == UNIT_AWARDS_OF_UNIT ? UnitInfo.UnitAwardDate : UnitInfo.PatrolAwardDate[patrol];
}

// The unit record is shared by every computer of the unit: only the
// administrator changes it.
bool MayChange(bool ask) { return ConfirmAdministratorChange(ask); }

// A row keeps its stored date as item data, so a date shown with a
// two-digit year goes back to the file in its own century.
DWORD_PTR DateData(const CString& date) { return static_cast<DWORD_PTR>(std::strtoul(date, nullptr, 10)); }
// An empty date travels as 0 and comes back empty. Padding to eight digits restores leading zeros
// that the number cannot hold.
CString DateOfData(DWORD_PTR data) {
  CString date;
  if (data) date.Format("%08lu", static_cast<unsigned long>(data));
  return date;
}

}  // namespace

BEGIN_MESSAGE_MAP(CUnitPatrolAwardsDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_LBN_DBLCLK(IDC_LIST, OnChangeDate)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CUnitPatrolAwardsDlg::CUnitPatrolAwardsDlg(int patrol, CWnd* parent) : CDialog(IDD, parent), m_patrol(patrol) {}

void UnitAwards() {
  if (!CommandAllowed(false, true, false)) return;
  CUnitPatrolAwardsDlg dialog(UNIT_AWARDS_OF_UNIT, nullptr);
  dialog.DoModal();
}

void PatrolAwards() {
  if (!CommandAllowed(false, true, false)) return;
  CString items;
  const int count = AddNamedPatrolItems(items);
  CGetSelection select("Patrol Awards", items, count, "patrol", "Select", "Cancel", true);
  select.m_UpperText = "\nSelect patrol";
  select.m_VisibleRows = kPatrolListRows;
  select.m_SelectedItem = 0;
  if (select.DoModal() != IDOK) return;
  CUnitPatrolAwardsDlg dialog(select.m_SelectedItem, nullptr);
  dialog.DoModal();
}

CListBox& CUnitPatrolAwardsDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CUnitPatrolAwardsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_AWARD, m_award);
  DDV_MaxChars(pDX, m_award, kNameCharacters);
  DDX_Date(pDX, m_dateCtrl, m_date);
}

BOOL CUnitPatrolAwardsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_dateCtrl.SubclassEdit(IDC_DATE, this, "", 0);
  static_cast<CEdit*>(GetDlgItem(IDC_AWARD))->LimitText(kNameCharacters);
  List().SetTabStops(kTabStop);
  FillList();
  if (m_patrol == UNIT_AWARDS_OF_UNIT) {
    SetWindowText("Unit Awards");
  } else {
    CString caption;
    caption.Format("%s Patrol Awards", FieldText(UnitInfo.PatrolName[m_patrol]).GetString());
    SetWindowText(caption);
  }
  if (!MayChange(false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CUnitPatrolAwardsDlg::AddRow(const CString& name, const CString& date, bool select) {
  CString row;
  row.Format("%s\t%s", name.GetString(), CDate8().Display(date).GetString());
  const int index = List().AddString(row);
  // The position comes from AddString, so the date is tied to the right row wherever the list box
  // placed it.
  List().SetItemData(index, DateData(date));
  if (select) List().SetCurSel(index);
}

void CUnitPatrolAwardsDlg::FillList() {
  AwardNames names = NamesOf(m_patrol);
  AwardDates dates = DatesOf(m_patrol);
  // Slots without a name are skipped, so gaps between stored awards close when OnOK writes the
  // rows back from slot 0.
  for (int k = 0; k < UNIT_AWARDS; ++k)
    if (names[k][0]) AddRow(FieldText(names[k]), FieldText(dates[k]), false);
  List().SetCurSel(0);
  UpdateButtons();
}

void CUnitPatrolAwardsDlg::UpdateButtons() {
  GetDlgItem(IDC_ADD)->EnableWindow(List().GetCount() < UNIT_AWARDS);
  GetDlgItem(IDC_REMOVE)->EnableWindow(List().GetCount() > 0);
}

void CUnitPatrolAwardsDlg::OnAdd() {
  // OnOK calls this too, so the limit is tested here and not left to the disabled Add button.
  // UpdateData fetches the typed award and date.
  if (List().GetCount() >= UNIT_AWARDS || !UpdateData(TRUE)) return;
  CEdit& award = *static_cast<CEdit*>(GetDlgItem(IDC_AWARD));
  if (MissingField("Award", award, false)) return;
  m_award.Trim();
  // FindString matches the beginning of a row without regard to case. The added tab marks the end
  // of the name, so "Honor" does not match a row for "Honor Unit".
  if (List().FindString(-1, m_award + "\t") != LB_ERR &&
      !YesNo("Duplicate - Add anyway?", m_patrol == UNIT_AWARDS_OF_UNIT ? "Unit Award" : "Patrol Award", true)) {
    m_award.Empty();
    m_date.Empty();
    UpdateData(FALSE);
    return;
  }
  if (!m_dateCtrl.Valid("Date")) return;
  AddRow(m_award, m_date, true);
  m_award.Empty();
  m_date.Empty();
  UpdateData(FALSE);
  award.SetFocus();
  m_changed = true;
  UpdateButtons();
}

void CUnitPatrolAwardsDlg::OnRemove() {
  if (!DeleteLBString("Award", List())) return;
  m_changed = true;
  UpdateButtons();
}

void CUnitPatrolAwardsDlg::OnChangeDate() {
  CListBox& list = List();
  const int row = list.GetCurSel();
  if (row < 0) return;
  CString text;
  list.GetText(row, text);
  // The name is what stands before the tab, or the whole row if there is no tab.
  const CString name = text.Left(text.Find('\t') < 0 ? text.GetLength() : text.Find('\t')).Left(kNameCharacters);
  CString date = DateOfData(list.GetItemData(row));
  if (!GetDate(date, name, "", true)) return;
  // A list box cannot replace the text of a row, so the row is deleted and added again; that
  // renews the displayed date and the item data together.
  list.DeleteString(row);
  AddRow(name, date, true);
  m_changed = true;
}

void CUnitPatrolAwardsDlg::OnOK() {
  // A locked dialog never writes, however OK was reached.
  if (!MayChange(false) || !UpdateData(TRUE)) return;
  // A complete entry not yet added is added first; the next OK saves.
  CString award = m_award, typed;
  GetDlgItemText(IDC_DATE, typed);
  if (!award.Trim().IsEmpty() && !CDate8().GetDate(typed).IsEmpty()) {
    OnAdd();
    return;
  }
  AwardNames names = NamesOf(m_patrol);
  AwardDates dates = DatesOf(m_patrol);
  // All slots are emptied first, or awards removed from the list would remain behind: with two
  // rows left, slots 0 and 1 are refilled and the later ones stay blank.
  for (int k = 0; k < UNIT_AWARDS; ++k) {
    CopyText(names[k], "");
    CopyText(dates[k], "");
  }
  CListBox& list = List();
  for (int row = 0; row < list.GetCount() && row < UNIT_AWARDS; ++row) {
    CString text;
    list.GetText(row, text);
    const int tab = text.Find('\t');
    CopyText(names[row], tab < 0 ? text : text.Left(tab));
    CopyText(dates[row], DateOfData(list.GetItemData(row)));
  }
  // After a failed write the dialog stays open with its rows, so OK can be tried again.
  if (!UnitInfo.Write()) return;
  EndDialog(IDOK);
}

// OnOK may keep the dialog open, for an entry not yet added or a failed write, so this path
// returns without closing it. Otherwise the rows are simply dropped.
void CUnitPatrolAwardsDlg::OnCancel() {
  if (m_changed && MayChange(true)) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CUnitPatrolAwardsDlg::OnHelp() { ViewHelp(m_patrol == UNIT_AWARDS_OF_UNIT ? "04.06" : "04.05"); }
