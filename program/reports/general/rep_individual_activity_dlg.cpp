/*
 * Lists activities by level and type and builds an attendance report for those selected.
 * FillActivities rebuilds the list at the start and after each change of either combo, storing the
 * activity's slot with each row. CheckSelection tests for a selection, and BuildReport turns the
 * selected rows back into slots for BuildIndividualActivity.
 */
#include "program/reports/general/rep_individual_activity_dlg.h"

#include <algorithm>
#include <cstddef>

#include "library/foundation/date8.h"
#include "program/activities/activity_lists.h"
#include "program/records/activity.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/individual_activity_report.h"

namespace {
constexpr int IDC_LEVEL = 1940, IDC_TYPE = 3269, IDC_ACTIVITIES = 1962, IDC_SCOUTS = 2553, IDC_ADULTS = 1027;
constexpr const char* kAllTypes = " All Activity Types";
constexpr int kRowsBeforeToday = 14;  // rows shown above the last activity before today
constexpr int kTabStops[] = {33, 76, 97};
}  // namespace

CRepIndividualActivity::CRepIndividualActivity(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01a") {
  UseLevelCombo(IDC_LEVEL);
  Remember(offsetof(PREFERENCES, IndividualActivity.Setting), m_scouts, 1, 1);
  Remember(offsetof(PREFERENCES, IndividualActivity.IncludeAdultAttendance), m_adults, 0, 1);
}

void CRepIndividualActivity::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SCOUTS, m_scouts);
  DDX_Check(pDX, IDC_ADULTS, m_adults);
}

BOOL CRepIndividualActivity::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  auto* types = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE));
  types->SetItemData(types->AddString(kAllTypes), static_cast<DWORD_PTR>(-1));
  AddActivityTypes(*types);
  types->SetCurSel(0);
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ACTIVITIES));
  list->SetTabStops(static_cast<int>(std::size(kTabStops)), kTabStops);
  // The list is filled last because FillActivities reads the texts of both combos, so the type
  // combo must already have its selection.
  FillActivities();
  return TRUE;
}

BOOL CRepIndividualActivity::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The base class handles the command first, and its result is returned unchanged even when the
  // list is refilled.
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  const int id = LOWORD(wParam);
  if ((id == IDC_LEVEL || id == IDC_TYPE) && HIWORD(wParam) == CBN_SELCHANGE) FillActivities();
  return handled;
}

bool CRepIndividualActivity::CheckSelection() {
  return !NoneSelected("Activity", *static_cast<CListBox*>(GetDlgItem(IDC_ACTIVITIES)));
}

// The activities of the chosen level and type, scrolled so that the recent
// and coming ones are in view.
void CRepIndividualActivity::FillActivities() {
  CString level, type;
  GetDlgItemText(IDC_LEVEL, level);
  GetDlgItemText(IDC_TYPE, type);
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ACTIVITIES));
  list->ResetContent();
  const CString today = GetTodaysDate(false);
  int lastPast = -1;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    const CString itsLevel = FieldText(Activity.Level[slot]), itsType = FieldText(Activity.Type[slot]);
    // The entries for all levels and all types switch their test off; otherwise the activity's
    // text must match, ignoring case.
    if (level != ALL_LEVELS && itsLevel.CompareNoCase(level) != 0) continue;
    if (type != kAllTypes && itsType.CompareNoCase(type) != 0) continue;
    const CString date = FieldText(Activity.Date[slot]);
    const int item = list->AddString(itsLevel + "\t" + itsType + "\t" + CDate8().Display(date) + "\t" +
                                     FieldText(Activity.Location[slot]));
    // Filtering makes row numbers differ from slots, so the slot travels with the row for
    // BuildReport to collect.
    list->SetItemData(item, static_cast<DWORD_PTR>(slot));
    // This compares texts, so both dates must share a form with the year first for the order to be
    // right.
    if (date < today) lastPast = item;
  }
  // If row 40 is the last past activity, row 26 goes to the top. For row 5, or -1 when none is
  // past, the result is negative and the list starts at row 0.
  list->SetTopIndex(std::max(0, lastPast - kRowsBeforeToday));
}

bool CRepIndividualActivity::BuildReport() {
  INDIVIDUAL_ACTIVITY_CHOICES c;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_ACTIVITIES));
  for (int item = 0; item < list->GetCount(); ++item)
    if (list->GetSel(item) > 0) c.activities.push_back(static_cast<int>(list->GetItemData(item)));
  c.scouts = m_scouts != 0;
  c.adults = m_adults != 0;
  return BuildIndividualActivity(c);
}
