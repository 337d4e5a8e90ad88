/*
 * Collects the choices for a unit calendar, printed as a list or as calendar pages, and passes
 * them to BuildUnitCalendar. The format and details handlers read the controls into the members,
 * adjust the members that conflict, and let ApplyEnabling write them back.
 */
#include "program/reports/general/rep_unit_calendar_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/unit_calendar_report.h"

namespace {
constexpr int IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_THEME = 1573;
constexpr int IDC_LIST = 1675, IDC_CALENDAR = 1676, IDC_DETAILS = 1506, IDC_DESCRIPTION = 1504;
constexpr int IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1670;
constexpr int kThemeChars = 29;
}  // namespace

CRepUnitCalendar::CRepUnitCalendar(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01j") {
  UseTypeList(IDC_TYPES, true);
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  Remember(offsetof(PREFERENCES, UnitCalendar.ListChoice), m_calendar, 1, 1);
  Remember(offsetof(PREFERENCES, UnitCalendar.IncludeDetails), m_details, 1, 1);
  Remember(offsetof(PREFERENCES, UnitCalendar.IncludeDescription), m_description, 1, 1);
  Remember(offsetof(PREFERENCES, UnitCalendar.DoubleSpace), m_doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, UnitCalendar.AlwaysPortrait), m_portrait, 0, 1);
}

void CRepUnitCalendar::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_THEME, m_theme);
  // MFC ties this check to the control exchanged just before it, so it has to stay directly after
  // the DDX_Text of the theme.
  DDV_MaxChars(pDX, m_theme, kThemeChars);
  DDX_Radio(pDX, IDC_LIST, m_calendar);
  DDX_Check(pDX, IDC_DETAILS, m_details);
  DDX_Check(pDX, IDC_DESCRIPTION, m_description);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_portrait);
}

// Every type starts chosen.
BOOL CRepUnitCalendar::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  auto* types = static_cast<CListBox*>(GetDlgItem(IDC_TYPES));
  types->SelItemRange(TRUE, 0, types->GetCount() - 1);
  // ApplyFormat comes first: remembered choices of a calendar with descriptions but no details
  // then gain the details. In the other order ApplyDetails would clear the description instead.
  ApplyFormat();
  ApplyDetails();
  return TRUE;
}

BOOL CRepUnitCalendar::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  if (HIWORD(wParam) != BN_CLICKED) return handled;
  const int id = LOWORD(wParam);
  if (id == IDC_LIST || id == IDC_CALENDAR) ApplyFormat();
  if (id == IDC_DETAILS) ApplyDetails();
  return handled;
}

// A list has no details; a calendar with descriptions lists its details.
void CRepUnitCalendar::ApplyFormat() {
  UpdateData(TRUE);
  // The description survives a switch to the list. From a calendar with both ticked, the list
  // clears the details; going back finds the description still set and ticks the details again.
  if (!m_calendar)
    m_details = 0;
  else if (m_description)
    m_details = 1;
  ApplyEnabling();
}

// A calendar shows descriptions only in its details.
void CRepUnitCalendar::ApplyDetails() {
  UpdateData(TRUE);
  if (m_calendar && !m_details) m_description = 0;
  ApplyEnabling();
}

void CRepUnitCalendar::ApplyEnabling() {
  // Writes the adjusted members to the controls, which would otherwise keep showing the old ticks.
  // A list leaves the description box open but not the details; a calendar opens the description
  // once details are ticked.
  UpdateData(FALSE);
  GetDlgItem(IDC_DETAILS)->EnableWindow(m_calendar);
  GetDlgItem(IDC_DESCRIPTION)->EnableWindow(!m_calendar || m_details);
}

bool CRepUnitCalendar::BuildReport() {
  UNIT_CALENDAR_CHOICES c;
  c.types = ChosenTypes();
  c.range = Range();
  c.theme = m_theme;
  c.calendar = m_calendar != 0;
  c.details = m_details != 0;
  c.description = m_description != 0;
  c.doubleSpace = m_doubleSpace != 0;
  c.portrait = m_portrait != 0;
  // Empty dates are filled inside the build only: they stay empty for the
  // next calendar.
  return BuildUnitCalendar(c);
}
