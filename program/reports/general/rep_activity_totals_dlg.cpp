/*
 * Gathers the options for the activity totals and keeps the dependent controls in step. OnCommand
 * lets the base class act first, then calls the Apply method for the control that changed. These
 * methods read the controls into the members, adjust them and, where members changed, write them
 * back, so an edit elsewhere in the dialog is not lost.
 */
#include "program/reports/general/rep_activity_totals_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/activity_totals_report.h"

namespace {
constexpr int IDC_SCOUTS = 2068, IDC_ADULTS = 2069, IDC_MEMBERS = 1508, IDC_TYPES = 1962, IDC_CABIN = 1775;
constexpr int IDC_LEVEL = 1940, IDC_BY_PATROL = 1719, IDC_SEPARATE_PAGES = 2616, IDC_ZERO_ATTENDANCE = 3371;
constexpr int IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1670;
constexpr int kAdultLeadersEntry = 1;
}  // namespace

CRepActivityTotals::CRepActivityTotals(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01i") {
  UseTypeList(IDC_TYPES, true);
  UseLevelCombo(IDC_LEVEL);
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.GroupByPatrol), m_byPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.PatrolPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.IncludeZeroAttendance), m_zeroAttendance, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.DoubleSpace), m_doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.AlwaysPortrait), m_portrait, 0, 1);
  // The preference is tied to m_cabinChoice and not to m_cabin, because m_cabin is cleared
  // whenever Camping is not chosen.
  Remember(offsetof(PREFERENCES, ActivityTotalsReport.Setting), m_cabinChoice, 0, 1);
}

void CRepActivityTotals::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_adults);
  DDX_Check(pDX, IDC_CABIN, m_cabin);
  DDX_Check(pDX, IDC_BY_PATROL, m_byPatrol);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
  DDX_Check(pDX, IDC_ZERO_ATTENDANCE, m_zeroAttendance);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_portrait);
  // A disabled box has been cleared by ApplyCabin, so saving it would replace the user's choice
  // with 0.
  if (pDX->m_bSaveAndValidate && GetDlgItem(IDC_CABIN)->IsWindowEnabled()) m_cabinChoice = m_cabin;
}

BOOL CRepActivityTotals::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  // Disabled first so that ApplyCabin treats the box as newly available and loads m_cabinChoice
  // into it. If it were enabled, the exchange in ApplyKind would overwrite the remembered choice
  // with the empty box.
  GetDlgItem(IDC_CABIN)->EnableWindow(FALSE);
  ApplyKind();
  ApplyCabin();
  return TRUE;
}

BOOL CRepActivityTotals::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_TYPES && code == LBN_SELCHANGE) ApplyCabin();
  if ((id == IDC_SCOUTS || id == IDC_ADULTS) && code == BN_CLICKED) ApplyKind();
  if (id == IDC_BY_PATROL && code == BN_CLICKED) ApplyGrouping();
  return handled;
}

bool CRepActivityTotals::CampingChosen() const {
  const LISTED_CHOICE types = ListChoice(IDC_TYPES);
  for (size_t item = 0; item < types.items.size(); ++item)
    if (types.chosen[item] && types.items[item].CompareNoCase("Camping") == 0) return true;
  return false;
}

void CRepActivityTotals::ApplyKind() {
  UpdateData(TRUE);
  // The member combo is refilled for the chosen kind; adults start from kAdultLeadersEntry, scouts
  // from entry 0.
  SetupMemberCombo(IDC_MEMBERS, m_adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, m_adults ? kAdultLeadersEntry : 0);
  GetDlgItem(IDC_BY_PATROL)->EnableWindow(!m_adults);
  ApplyGrouping();
}

// The cabin box follows Camping in the type list: chosen, it comes back
// with the remembered choice; not chosen, it is cleared.
void CRepActivityTotals::ApplyCabin() {
  UpdateData(TRUE);
  const bool camping = CampingChosen();
  CWnd* box = GetDlgItem(IDC_CABIN);
  // With the box ticked, dropping Camping saves m_cabinChoice as 1 in the exchange above and sets
  // m_cabin to 0; choosing Camping again restores 1. If Camping stays chosen, the box is enabled
  // already and keeps what the user set.
  if (!camping)
    m_cabin = 0;
  else if (!box->IsWindowEnabled())
    m_cabin = m_cabinChoice;
  box->EnableWindow(camping);
  UpdateData(FALSE);
}

void CRepActivityTotals::ApplyGrouping() {
  UpdateData(TRUE);
  // A page for each patrol has no meaning without patrol grouping, so the tick goes with it.
  if (!m_byPatrol) m_separatePages = 0;
  UpdateData(FALSE);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(m_byPatrol && !m_adults);
}

bool CRepActivityTotals::BuildReport() {
  ACTIVITY_TOTALS_CHOICES c;
  c.adults = m_adults != 0;
  c.types = ChosenTypes();
  c.range = Range();
  // Tells the report whether the cabin question applied at all, so an unticked box differs from
  // one that was not available.
  c.cabinChoice = GetDlgItem(IDC_CABIN)->IsWindowEnabled();
  c.cabinCamping = m_cabin != 0;
  c.byPatrol = m_byPatrol != 0;
  c.separatePages = m_separatePages != 0;
  c.zeroAttendance = m_zeroAttendance != 0;
  c.doubleSpace = m_doubleSpace != 0;
  c.portrait = m_portrait != 0;
  return BuildActivityTotals(c);
}
