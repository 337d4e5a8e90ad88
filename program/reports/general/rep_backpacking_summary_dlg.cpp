/*
 * Gathers the choices for a backpacking summary and passes them to BuildBackpackingSummary. The
 * constructor registers the level, dates, member lists and remembered boxes with the base dialog,
 * and DoDataExchange moves the check boxes to and from int members. BuildReport then turns those
 * members and the date range into one BACKPACKING_CHOICES.
 */
#include "program/reports/general/rep_backpacking_summary_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/backpacking_summary_report.h"

namespace {
constexpr int IDC_SCOUTS = 1795, IDC_SCOUT_COMBO = 1508, IDC_ADULTS = 1771, IDC_ADULT_COMBO = 1509;
constexpr int IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_ZERO_ATTENDANCE = 3371, IDC_DOUBLE_SPACE = 1533;
constexpr int kAllScoutsEntry = 0, kAdultLeadersEntry = 1;
}  // namespace

CRepBackpackingSummary::CRepBackpackingSummary(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01e") {
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  UseIncludedMembers(IDC_SCOUTS, IDC_SCOUT_COMBO, MEMBERS_SCOUTS, kAllScoutsEntry);
  UseIncludedMembers(IDC_ADULTS, IDC_ADULT_COMBO, MEMBERS_ADULTS, kAdultLeadersEntry);
  Remember(offsetof(PREFERENCES, BackpackingSummary.IncludeZeroAttendance), m_zeroAttendance, 0, 1);
  Remember(offsetof(PREFERENCES, BackpackingSummary.DoubleSpace), m_doubleSpace, 0, 1);
}

void CRepBackpackingSummary::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SCOUTS, m_scouts);
  DDX_Check(pDX, IDC_ADULTS, m_adults);
  DDX_Check(pDX, IDC_ZERO_ATTENDANCE, m_zeroAttendance);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepBackpackingSummary::OnInitDialog() {
  // Both are set before the base call, so that the data exchange at dialog start puts them in the
  // check boxes. Any nonzero preference counts as ticked.
  m_scouts = Preferences.BackpackingSummary.Setting != 0;
  m_adults = Preferences.BackpackingSummary.IncludeAdults != 0;
  CActivityReportDialog::OnInitDialog();
  SetupIncludedMembers();
  return TRUE;
}

bool CRepBackpackingSummary::BuildReport() {
  BACKPACKING_CHOICES c;
  c.scouts = m_scouts != 0;
  c.adults = m_adults != 0;
  c.range = Range();
  c.zeroAttendance = m_zeroAttendance != 0;
  c.doubleSpace = m_doubleSpace != 0;
  const bool built = BuildBackpackingSummary(c);
  // The range is shown whether or not the report was built, so the result is held until
  // afterwards.
  ShowRange(c.range);
  return built;
}
