/*
 * Runs the dialog for the activities-by-type report: it ties the controls to members, keeps
 * dependent controls consistent and hands the choices to BuildActivitiesByType. The base class
 * supplies the type list, level and date range and gets the first turn in the overridden message
 * handlers. ApplyType and ApplyMatrices run at the start and again when the type or a matrix box
 * changes, so that disabled options do not keep a value.
 */
#include "program/reports/general/rep_activities_by_type_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/activities_by_type_report.h"

namespace {
// The numbers must match the dialog resource. For the radio groups the constant is the first
// button, as DDX_Radio expects; the second ones (2001, 1487, 3211) appear just in kMatrixControls.
constexpr int IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_BACKPACKING = 1177;
constexpr int IDC_SCOUT_MATRIX = 2553, IDC_BY_PATROL = 1719, IDC_ADULT_MATRIX = 1027, IDC_GRAND_TOTAL = 1705;
constexpr int IDC_ZERO_ATTENDANCE = 3371, IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1670, IDC_MARKERS = 2000;
constexpr int IDC_SHORT_DATES = 1486, IDC_VERTICAL = 3210;
// The controls that only mean something for a matrix.
constexpr int kMatrixControls[] = {IDC_GRAND_TOTAL, IDC_ZERO_ATTENDANCE, IDC_MARKERS, 2001, IDC_SHORT_DATES,
                                   1487, IDC_VERTICAL, 3211};
}  // namespace

// Preferences are tied to members by byte offset, so the compiler does not notice a wrong pairing.
// The backpacking flag and the choice of heads are not among them.
CRepActivitiesByType::CRepActivitiesByType(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01b") {
  UseTypeList(IDC_TYPES, false);
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  Remember(offsetof(PREFERENCES, ActivitiesByType.ScoutMatrix), m_scoutMatrix, 1, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.GroupScoutsByPatrol), m_byPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.AdultMatrix), m_adultMatrix, 1, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.MemberGrandTotal), m_grandTotal, 1, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.IncludeZeroAttendance), m_zeroAttendance, 0, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.DoubleSpace), m_doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.AttendanceMarkerChoice), m_markerAmounts, 0, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.DateChoice), m_longDates, 0, 1);
  Remember(offsetof(PREFERENCES, ActivitiesByType.AlwaysPortrait), m_portrait, 0, 1);
}

// Radio members hold the zero-based position of the chosen button, or -1 when none is chosen.
void CRepActivitiesByType::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_BACKPACKING, m_backpacking);
  DDX_Check(pDX, IDC_SCOUT_MATRIX, m_scoutMatrix);
  DDX_Check(pDX, IDC_BY_PATROL, m_byPatrol);
  DDX_Check(pDX, IDC_ADULT_MATRIX, m_adultMatrix);
  DDX_Check(pDX, IDC_GRAND_TOTAL, m_grandTotal);
  DDX_Check(pDX, IDC_ZERO_ATTENDANCE, m_zeroAttendance);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_portrait);
  DDX_Radio(pDX, IDC_MARKERS, m_markerAmounts);
  DDX_Radio(pDX, IDC_SHORT_DATES, m_longDates);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
}

// The base class comes first, since both steps work on existing controls. ApplyType precedes
// ApplyMatrices, whose UpdateData then picks up a backpacking box that was just cleared.
BOOL CRepActivitiesByType::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  ApplyType();
  ApplyMatrices();
  return TRUE;
}

// The base class handles the command first and its result is returned unchanged; the two updates
// are extra work.
BOOL CRepActivitiesByType::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_TYPES && code == LBN_SELCHANGE) ApplyType();
  if ((id == IDC_SCOUT_MATRIX || id == IDC_ADULT_MATRIX) && code == BN_CLICKED) ApplyMatrices();
  return handled;
}

// Backpacking is only flagged on camping and hiking.
void CRepActivitiesByType::ApplyType() {
  auto* types = static_cast<CListBox*>(GetDlgItem(IDC_TYPES));
  CString type;
  // Without a selection GetCurSel is negative, so type stays empty and backpacking is switched
  // off.
  if (types->GetCurSel() >= 0) types->GetText(types->GetCurSel(), type);
  const bool backpacking = type == "Camping" || type == "Hiking";
  // Disabling alone is not enough: a disabled box that is still checked would be read as chosen.
  if (!backpacking) CheckDlgButton(IDC_BACKPACKING, BST_UNCHECKED);
  GetDlgItem(IDC_BACKPACKING)->EnableWindow(backpacking);
}

// Without a matrix its options are cleared and off; with one every radio
// group has a choice.
void CRepActivitiesByType::ApplyMatrices() {
  // Fetches the current state of the controls first; otherwise the UpdateData(FALSE) below would
  // overwrite what the user has just changed.
  UpdateData(TRUE);
  const bool matrix = m_scoutMatrix || m_adultMatrix;
  // Grouping by patrol depends on the scout matrix; an adult matrix alone does not keep it.
  if (!m_scoutMatrix) m_byPatrol = 0;
  if (!matrix) {
    m_grandTotal = m_zeroAttendance = 0;
    // With -1 DDX_Radio leaves every button of the group unchecked.
    m_markerAmounts = m_longDates = m_heads = -1;
  } else {
    // Replaces just a missing choice by the first button, so an existing one survives.
    if (m_markerAmounts < 0) m_markerAmounts = 0;
    if (m_longDates < 0) m_longDates = 0;
    if (m_heads < 0) m_heads = 0;
  }
  UpdateData(FALSE);
  GetDlgItem(IDC_BY_PATROL)->EnableWindow(m_scoutMatrix);
  for (int id : kMatrixControls) GetDlgItem(id)->EnableWindow(matrix);
}

// Copies the members into the report's choices, turning the check box and radio numbers into
// flags.
bool CRepActivitiesByType::BuildReport() {
  ACTIVITIES_BY_TYPE_CHOICES c;
  // 0 stands for no chosen type; front() must not be called on an empty list.
  c.type = ChosenTypes().empty() ? 0 : ChosenTypes().front();
  c.range = Range();
  c.backpackingOnly = m_backpacking != 0;
  c.scoutMatrix = m_scoutMatrix != 0;
  c.byPatrol = m_byPatrol != 0;
  c.adultMatrix = m_adultMatrix != 0;
  c.grandTotal = m_grandTotal != 0;
  c.zeroAttendance = m_zeroAttendance != 0;
  c.doubleSpace = m_doubleSpace != 0;
  // A cleared radio group (-1) counts as its first option here, also for vertical, which tests
  // against 1.
  c.markerAmounts = m_markerAmounts == 1;
  c.longDates = m_longDates == 1;
  c.portrait = m_portrait != 0;
  c.vertical = m_heads != 1;
  const bool built = BuildActivitiesByType(c);
  // Shows the range again whatever the result, so that dates changed during the build reach the
  // dialog.
  ShowRange(c.range);
  return built;
}
