/*
 * Collects the choices for the attendance matrix and hands them to BuildAttendanceMatrix. The
 * constructor registers controls and stored preferences with CActivityReportDialog; OnInitDialog
 * then fills the level list and the length combo and sets the dependent controls. While the dialog
 * runs, two check boxes drive others: the type box governs the length combo, and the scouts box
 * governs patrol grouping. BuildReport copies the members into one choices struct and reads types
 * and levels straight from their lists.
 */
#include "program/reports/general/rep_activity_attendance_matrix_dlg.h"

#include <cstddef>

#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "program/activities/activity_lists.h"
#include "program/records/preferences.h"
#include "program/reports/general/attendance_matrix_report.h"

namespace {
constexpr int IDC_TITLE = 3229, IDC_TYPES = 1962, IDC_LEVELS = 1940, IDC_START = 3173, IDC_END = 1608;
constexpr int IDC_CALENDAR_ONLY = 1235, IDC_SHORT_DATES = 1486, IDC_INCLUDE_TYPE = 1797, IDC_TYPE_LENGTH = 3294;
constexpr int IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_BY_PATROL = 1719, IDC_INCLUDE_ADULTS = 1059;
constexpr int IDC_ADULTS = 1510, IDC_PHONE = 2280, IDC_TOTALS = 1773, IDC_PORTRAIT = 1670, IDC_VERTICAL = 3210;
constexpr int kTitleChars = 49, kAdultLeadersEntry = 1, kTipWidth = 250;

// The character counts travel as combo item data into m_typeChars; the largest, 10, is also the
// upper limit given to Remember for that member.
const struct {
  const char* text;
  int chars;
} kTypeLengths[] = {{"First Character", 1}, {"Four Characters", 4}, {"Whole Type Name", 10}};
}  // namespace

CRepActivityAttendanceMatrix::CRepActivityAttendanceMatrix(CWnd* parent)
    : CActivityReportDialog(IDD, parent, "12.01d") {
  UseTypeList(IDC_TYPES, true);
  UseDates(IDC_START, IDC_END);
  UseIncludedMembers(IDC_INCLUDE_SCOUTS, IDC_SCOUTS, MEMBERS_SCOUTS, 0);
  UseIncludedMembers(IDC_INCLUDE_ADULTS, IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersEntry);
  // The third argument repeats the member's initial value from the header and the fourth is its
  // highest value: 0 and 1 for an option that starts off, 1 and 10 for m_typeChars. m_title and
  // m_heads are not registered here.
  Remember(offsetof(PREFERENCES, AttendanceMatrix.DateChoice), m_longDates, 0, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.IncludeActivityType), m_includeType, 1, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.CalendarOnly), m_calendarOnly, 0, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.Setting1), m_totals, 0, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.IncludeScouts), m_scouts, 1, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.GroupByPatrol), m_byPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.IncludeAdults), m_adults, 1, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.IncludePhone), m_phone, 1, 1);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.Setting2), m_typeChars, 1, 10);
  Remember(offsetof(PREFERENCES, AttendanceMatrix.AlwaysPortrait), m_portrait, 0, 1);
}

void CRepActivityAttendanceMatrix::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TITLE, m_title);
  DDX_Check(pDX, IDC_CALENDAR_ONLY, m_calendarOnly);
  DDX_Radio(pDX, IDC_SHORT_DATES, m_longDates);
  DDX_Check(pDX, IDC_INCLUDE_TYPE, m_includeType);
  DDX_Check(pDX, IDC_INCLUDE_SCOUTS, m_scouts);
  DDX_Check(pDX, IDC_BY_PATROL, m_byPatrol);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_adults);
  DDX_Check(pDX, IDC_PHONE, m_phone);
  DDX_Check(pDX, IDC_TOTALS, m_totals);
  DDX_Check(pDX, IDC_PORTRAIT, m_portrait);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
  auto* length = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE_LENGTH));
  // Skipped while the dialog is being loaded, because the combo is still empty during the first
  // exchange; OnInitDialog selects an entry later. With no selection, as when the type is left
  // out, m_typeChars keeps its former value.
  if (pDX->m_bSaveAndValidate && length->GetCurSel() >= 0)
    m_typeChars = static_cast<int>(length->GetItemData(length->GetCurSel()));
}

BOOL CRepActivityAttendanceMatrix::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_TITLE))->LimitText(kTitleChars);
  auto* levels = static_cast<CListBox*>(GetDlgItem(IDC_LEVELS));
  AddActivityLevels(*levels);
  // The remembered level alone, or every level when it is none of them.
  const int remembered = levels->FindStringExact(-1, ActivityDefault.Level);
  if (remembered >= 0)
    levels->SetSel(remembered, TRUE);
  else
    levels->SelItemRange(TRUE, 0, levels->GetCount() - 1);
  auto* length = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE_LENGTH));
  // AddString returns the index at which the text landed, so the count stays with its text even if
  // the combo sorts.
  for (const auto& entry : kTypeLengths) length->SetItemData(length->AddString(entry.text), entry.chars);
  SelectItemData(*length, static_cast<UINT>(m_typeChars), false);
  SetupIncludedMembers();
  ApplyIncludeType();
  m_toolTip.Create(this);
  m_toolTip.SetMaxTipWidth(kTipWidth);
  m_toolTip.AddTool(GetDlgItem(IDC_TYPE_LENGTH),
                    "This allows you to save space by truncating the activity type name in the column headers.");
  m_toolTip.Activate(TRUE);
  return TRUE;
}

BOOL CRepActivityAttendanceMatrix::PreTranslateMessage(MSG* pMsg) {
  // The range covers the mouse messages the tip needs. Messages can arrive before OnInitDialog has
  // created the tip window, hence the handle test.
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MOUSEWHEEL && m_toolTip.m_hWnd)
    m_toolTip.RelayEvent(pMsg);
  return CActivityReportDialog::PreTranslateMessage(pMsg);
}

BOOL CRepActivityAttendanceMatrix::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  if (LOWORD(wParam) == IDC_INCLUDE_TYPE && HIWORD(wParam) == BN_CLICKED) ApplyIncludeType();
  return handled;
}

// The length combo shows "First Character" while the type is included.
void CRepActivityAttendanceMatrix::ApplyIncludeType() {
  const bool on = IsDlgButtonChecked(IDC_INCLUDE_TYPE) == BST_CHECKED;
  auto* length = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE_LENGTH));
  // -1 clears the selection, which makes DoDataExchange leave m_typeChars alone.
  length->SetCurSel(on ? 0 : -1);
  length->EnableWindow(on);
}

void CRepActivityAttendanceMatrix::OnIncludeChanged(int boxId, bool on) {
  if (boxId != IDC_INCLUDE_SCOUTS) return;
  // Greying the box would leave its tick in place, and the next exchange would still read patrol
  // grouping as on.
  if (!on) CheckDlgButton(IDC_BY_PATROL, BST_UNCHECKED);
  GetDlgItem(IDC_BY_PATROL)->EnableWindow(on);
}

// The level list's caret item.
CString CRepActivityAttendanceMatrix::ChosenLevelText() const {
  const auto* levels = static_cast<const CListBox*>(GetDlgItem(IDC_LEVELS));
  CString text;
  // A caret index alone does not prove that there is an item, so the count is tested too; an empty
  // list gives an empty string.
  if (levels->GetCaretIndex() >= 0 && levels->GetCount() > 0) levels->GetText(levels->GetCaretIndex(), text);
  return text;
}

bool CRepActivityAttendanceMatrix::BuildReport() {
  ATTENDANCE_MATRIX_CHOICES c;
  c.title = m_title;
  c.types = ListChoice(IDC_TYPES);
  c.levels = ListChoice(IDC_LEVELS);
  c.range = Range();
  c.calendarOnly = m_calendarOnly != 0;
  c.longDates = m_longDates == 1;
  c.includeType = m_includeType != 0;
  c.typeChars = m_typeChars;
  c.scouts = m_scouts != 0;
  c.byPatrol = m_byPatrol != 0;
  c.adults = m_adults != 0;
  c.phone = m_phone != 0;
  c.totals = m_totals != 0;
  c.portrait = m_portrait != 0;
  c.vertical = m_heads == 0;
  const bool built = BuildAttendanceMatrix(c);
  // Runs even when the build fails, so the dialog gets c.range back either way.
  ShowRange(c.range);
  return built;
}
