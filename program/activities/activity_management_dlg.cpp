/*
 * Runs a modal dialog that lists activities as tab-separated lines, filtered by level and type.
 * FillList is the centre: it reads the filters and the remarks box, rebuilds the lines, picks the
 * selection and then updates the legend, caption and buttons. Each line carries its position in
 * Activity as item data, and TakeSelection copies that to Activity.Current before an edit or
 * delete acts on it. The handlers that add, edit or schedule refill the type filter and then the
 * list. A pending m_TargetDate steers the selection of one fill and is then cleared.
 */
#include "program/activities/activity_management_dlg.h"

#include <iterator>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/activities/activity_dlg.h"
#include "program/activities/activity_lists.h"
#include "program/activities/generate_schedule_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_LEVEL_FILTER = 1511, IDC_TYPE_FILTER = 1514, IDC_DISPLAY_REMARKS = 2411, IDC_ADD_NEW = 1016;
constexpr int IDC_DELETE = 1497, IDC_GENERATE = 2551, IDC_HELP_TOPIC = 16000, IDC_LIST = 1962;
constexpr int IDC_AMOUNT_HEADER = 2905, IDC_LOCATION_HEADER = 3183, IDC_LEGEND = 3034;
constexpr int kTabStops[] = {30, 78, 128, 150};
// The target activity shows this many lines below the top of the list.
constexpr int kTargetLinesBelowTop = 14;

// "  (CS)" for a camping trip at a cabin or summer camp; empty otherwise.
CString CampSuffix(int slot, bool& cabin, bool& summer) {
  if (FieldText(Activity.Type[slot]).CompareNoCase("Camping") != 0) return "";
  const bool c = Activity.CabinCamp[slot] != 0, s = Activity.SummerCamp[slot] != 0;
  if (!c && !s) return "";
  // The flags gather over the lines of one fill, so the legend explains only letters that appear
  // in the list.
  cabin |= c;
  summer |= s;
  CString suffix;
  suffix.Format("  (%s%s)", c ? "C" : "", s ? "S" : "");
  return suffix;
}

CString Legend(bool cabin, bool summer) {
  if (cabin && summer) return "(S)ummer Camp     (C)abin Camp";
  if (cabin) return "(C)abin Camp";
  return summer ? "(S)ummer Camp" : "";
}

}  // namespace

BEGIN_MESSAGE_MAP(CActivityManagementDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_LEVEL_FILTER, OnFilterChanged)
  ON_CBN_SELCHANGE(IDC_TYPE_FILTER, OnFilterChanged)
  ON_BN_CLICKED(IDC_DISPLAY_REMARKS, OnDisplayRemarks)
  ON_BN_CLICKED(IDC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_GENERATE, OnGenerateSchedule)
  ON_LBN_DBLCLK(IDC_LIST, OnEditReview)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CActivityManagementDlg::CActivityManagementDlg(CString date, CString type, CWnd* parent)
    : CDialog(IDD, parent), m_Date(date), m_Type(type), m_TargetDate(date) {}

void ActivityManagement(CString date, CString type) {
  CActivityManagementDlg dialog(date, type, nullptr);
  dialog.DoModal();
}

CComboBox& CActivityManagementDlg::LevelBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_LEVEL_FILTER)); }
CComboBox& CActivityManagementDlg::TypeBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_TYPE_FILTER)); }
CListBox& CActivityManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CActivityManagementDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DISPLAY_REMARKS, m_DisplayRemarks);
}

BOOL CActivityManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  List().SetTabStops(static_cast<int>(std::size(kTabStops)), kTabStops);
  CComboBox& levels = LevelBox();
  // The item data -1 marks the entry that filters nothing, since real entries carry an index from
  // 0 up.
  levels.SetItemData(levels.AddString(" All Levels"), static_cast<DWORD_PTR>(-1));
  AddActivityLevels(levels);
  levels.SetCurSel(0);
  FillTypeFilter();
  m_DisplayRemarks = Preferences.ActivityRemarks ? TRUE : FALSE;
  // Puts the stored preference into the check box before the first fill, because FillList reads
  // the box back and would otherwise lose it.
  UpdateData(FALSE);
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) GetDlgItem(IDC_ADD_NEW)->EnableWindow(FALSE);
  // Without a date the list opens at today, which OnFilterChanged sets as the target.
  if (m_TargetDate.IsEmpty())
    OnFilterChanged();
  else
    FillList();
  return TRUE;
}

void CActivityManagementDlg::FillTypeFilter() {
  CComboBox& types = TypeBox();
  const int chosen = types.GetCurSel();
  // The choice is kept as a type index because positions can shift when the types are refilled.
  // With nothing chosen, -1 matches the "All" entry, so the first fill selects that.
  const DWORD_PTR remembered = chosen < 0 ? static_cast<DWORD_PTR>(-1) : types.GetItemData(chosen);
  types.ResetContent();
  types.SetItemData(types.AddString(" All Activity Types"), static_cast<DWORD_PTR>(-1));
  AddActivityTypes(types);
  types.SetCurSel(0);
  for (int item = 0; item < types.GetCount(); ++item)
    if (types.GetItemData(item) == remembered) types.SetCurSel(item);
}

// The chosen entry's text; empty for the "All" entry.
CString CActivityManagementDlg::FilterText(CComboBox& box) const {
  const int item = box.GetCurSel();
  if (item < 0 || static_cast<int>(box.GetItemData(item)) < 0) return "";
  CString text;
  box.GetLBText(item, text);
  return text;
}

void CActivityManagementDlg::OnFilterChanged() {
  // A new filter drops the old place in the list, so the selection moves to today's activity or
  // the last one before it.
  m_TargetDate = GetTodaysDate(false);
  FillList();
}

void CActivityManagementDlg::FillList() {
  UpdateData(TRUE);
  CListBox& list = List();
  const int top = list.GetTopIndex();
  const CString level = FilterText(LevelBox()), type = FilterText(TypeBox());
  SetDlgItemText(IDC_LOCATION_HEADER, m_DisplayRemarks ? "Location  /  Remarks" : "Location");
  SetDlgItemText(IDC_AMOUNT_HEADER, type.IsEmpty() ? CString("Amount") : UserList.GetActivityUnit(type));
  list.ResetContent();
  bool cabin = false, summer = false, exact = false;
  int candidate = -1, current = -1;
  CDate8 date;
  for (int position = 1; position <= Activity.Listed(); ++position) {
    const int slot = Activity.SlotAt(position);
    const CString activityLevel = FieldText(Activity.Level[slot]), activityType = FieldText(Activity.Type[slot]);
    if (!level.IsEmpty() && activityLevel.CompareNoCase(level) != 0) continue;
    if (!type.IsEmpty() && activityType.CompareNoCase(type) != 0) continue;
    const CString suffix = CampSuffix(slot, cabin, summer);
    const CString stored = FieldText(Activity.Date[slot]), remarks = FieldText(Activity.Remarks[slot]);
    CString line;
    line.Format("%s\t%s%s\t%s\t%s\t%s", activityLevel.GetString(), activityType.GetString(), suffix.GetString(),
                date.Display(stored).GetString(), CMarker.Display(Activity.Amount[slot], false).GetString(),
                FieldText(Activity.Location[slot]).GetString());
    if (m_DisplayRemarks && !remarks.IsEmpty()) line += "  /  " + remarks;
    const int item = list.AddString(line);
    list.SetItemData(item, static_cast<DWORD_PTR>(position));
    if (position == Activity.Current) current = item;
    // The last activity on or before the target date, of the given type.
    if (!m_TargetDate.IsEmpty() && !exact && stored <= m_TargetDate && (m_Type.IsEmpty() || activityType == m_Type)) {
      // Dates as yyyymmdd compare in time order as text. For a target of 20240305 and lines of
      // 20240301, 20240305 and 20240305, the candidate moves to the second line, and exact then
      // keeps it there.
      candidate = item;
      exact = stored == m_TargetDate;
    }
  }
  list.SetTopIndex(top);
  if (!m_TargetDate.IsEmpty()) {
    // Cleared so that later fills return to the current activity instead of jumping back to this
    // date.
    m_TargetDate.Empty();
    if (candidate >= 0) list.SetTopIndex(candidate > kTargetLinesBelowTop ? candidate - kTargetLinesBelowTop : 0);
    list.SetCurSel(candidate >= 0 ? candidate : 0);
  } else {
    // Still -1 when the filters hide the current activity, which leaves no line selected.
    list.SetCurSel(current);
  }
  SetDlgItemText(IDC_LEGEND, Legend(cabin, summer));
  CString caption;
  caption.Format("Activity Management  (%d activit%s listed)", list.GetCount(), list.GetCount() == 1 ? "y" : "ies");
  SetWindowText(caption);
  UpdateButtons();
}

void CActivityManagementDlg::UpdateButtons() {
  const bool listed = List().GetCount() > 0;
  GetDlgItem(IDC_DELETE)->EnableWindow(listed && ConfirmDataChange(ACCESS_ACTIVITIES, false));
  GetDlgItem(IDOK)->EnableWindow(listed);
}

// FillList selects the line of Activity.Current, which a mere click does not move, so the
// highlighted line and scroll position are put back here. The filters are unchanged, so the same
// indexes still fit.
void CActivityManagementDlg::OnDisplayRemarks() {
  CListBox& list = List();
  const int top = list.GetTopIndex(), selected = list.GetCurSel();
  FillList();
  list.SetTopIndex(top);
  list.SetCurSel(selected);
}

void CActivityManagementDlg::OnAddNew() {
  if (RecordLimitReached(RECORD_ACTIVITIES, true)) return;
  CActivityDlg record(CActivityDlg::ADD, "", "", this);
  record.m_PresetDate = m_Date;
  record.DoModal();
  FillTypeFilter();
  FillList();
}

bool CActivityManagementDlg::TakeSelection() {
  if (NoneSelected("Activity", List())) return false;
  // The item data is the position FillList stored; the box index would be wrong whenever a filter
  // hides lines.
  Activity.Current = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

// Serves the double click and also OK, so pressing Enter opens the activity and leaves this dialog
// open.
void CActivityManagementDlg::OnEditReview() {
  if (!TakeSelection()) return;
  CActivityDlg record(CActivityDlg::EDIT, FilterText(LevelBox()), FilterText(TypeBox()), this);
  record.DoModal();
  FillTypeFilter();
  FillList();
}

void CActivityManagementDlg::OnDelete() {
  if (TakeSelection() && DeleteActivity()) FillList();
}

void CActivityManagementDlg::OnGenerateSchedule() {
  CGenerateScheduleDlg schedule(this);
  schedule.DoModal();
  FillTypeFilter();
  FillList();
}

// The one way out of the dialog, so the remarks setting and the totals are brought up to date
// here.
void CActivityManagementDlg::OnCancel() {
  UpdateData(TRUE);
  Preferences.ActivityRemarks = m_DisplayRemarks ? 1 : 0;
  // RecalcActivityTotals writes the totals record itself.
  RecalcActivityTotals(nullptr);
  EndDialog(IDCANCEL);
}

void CActivityManagementDlg::OnHelp() { ViewHelp("07.01"); }
