/*
 * Runs the dialog that collects the choices for a participation summary and hands them to
 * BuildParticipationSummary. The mode radio governs the rest: ApplyMode clears and disables what
 * the mode does not allow, then calls ApplyChecks, which does the same for options that depend on
 * check boxes. Both follow one pattern: read the screen into the members, correct the members,
 * write them back, then enable or disable controls. BuildReport copies the members into a
 * PARTICIPATION_CHOICES without checking the combinations again, so it relies on those two methods
 * having kept them consistent.
 */
#include "program/reports/general/rep_participation_summary_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/participation_summary_report.h"

namespace {
constexpr int IDC_FIRST_MODE = 2068, IDC_LAST_MODE = 2073, IDC_SINCE_JOINED = 1162, IDC_SINCE_RANK = 1163;
constexpr int IDC_MEMBERS = 1508, IDC_BY_PATROL = 1719, IDC_SEPARATE_PAGES = 2616, IDC_ZERO_ATTENDANCE = 3371;
constexpr int IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_PRIOR_TOTALS = 2376;
constexpr int IDC_SUMMARY = 3203, IDC_UNIT_TOTALS = 3205, IDC_MEMBER_TOTALS = 3206, IDC_DOUBLE_SPACE = 1533;
constexpr int IDC_PORTRAIT = 1670;
constexpr int kAdultLeadersEntry = 1;
}  // namespace

CRepParticipationSummary::CRepParticipationSummary(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01g") {
  UseTypeList(IDC_TYPES, true);
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  // m_totalsChoice is remembered rather than m_totals, because m_totals drops to -1 whenever the
  // totals radios are cleared and the user's choice would be lost with it.
  Remember(offsetof(PREFERENCES, ParticipationSummary.GroupByPatrol), m_byPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.PatrolPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.IncludeZeroAttendance), m_zeroAttendance, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.Setting), m_priorTotals, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.IncludeSummary), m_summary, 1, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.UnitTotalsChoice), m_totalsChoice, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.DoubleSpace), m_doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, ParticipationSummary.AlwaysPortrait), m_portrait, 0, 1);
}

void CRepParticipationSummary::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_FIRST_MODE, m_mode);
  DDX_Radio(pDX, IDC_SINCE_JOINED, m_since);
  DDX_Check(pDX, IDC_BY_PATROL, m_byPatrol);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
  DDX_Check(pDX, IDC_ZERO_ATTENDANCE, m_zeroAttendance);
  DDX_Check(pDX, IDC_PRIOR_TOTALS, m_priorTotals);
  DDX_Check(pDX, IDC_SUMMARY, m_summary);
  DDX_Radio(pDX, IDC_UNIT_TOTALS, m_totals);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_portrait);
  // With no radio selected DDX_Radio returns -1, which must not replace the last real choice. For
  // example, member totals (1) survive switching the summary off, and ApplyChecks selects that
  // radio again when the summary returns.
  if (pDX->m_bSaveAndValidate && m_totals >= 0) m_totalsChoice = m_totals;
}

BOOL CRepParticipationSummary::OnInitDialog() {
  // The base class goes first because ApplyMode starts by reading the controls, which must already
  // show the remembered values.
  CActivityReportDialog::OnInitDialog();
  ApplyMode();
  return TRUE;
}

BOOL CRepParticipationSummary::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return handled;
  if (id >= IDC_FIRST_MODE && id <= IDC_LAST_MODE)
    ApplyMode();
  else if (id == IDC_PRIOR_TOTALS || id == IDC_SUMMARY || id == IDC_BY_PATROL)
    ApplyChecks();
  return handled;
}

// A new mode: the members combo of its kind and the options it allows.
void CRepParticipationSummary::ApplyMode() {
  UpdateData(TRUE);
  // This comparison relies on the adult modes coming after the scout modes in the enumeration, in
  // the order of the radios.
  const bool adults = m_mode >= ADULT_AMOUNTS;
  SetupMemberCombo(IDC_MEMBERS, adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, adults ? kAdultLeadersEntry : 0);
  if (m_mode == SCOUT_RATIOS || m_mode == ADULT_RATIOS) m_summary = 0;
  if (m_mode != SCOUT_AMOUNTS && m_mode != ADULT_AMOUNTS) m_priorTotals = 0;
  // Each run of ApplyMode puts scout percentages back to "since joining"; in other modes -1 leaves
  // both radios empty.
  m_since = m_mode == SCOUT_PERCENTAGES ? 0 : -1;
  if (adults) m_byPatrol = m_separatePages = 0;
  GetDlgItem(IDC_SUMMARY)->EnableWindow(m_mode != SCOUT_RATIOS && m_mode != ADULT_RATIOS);
  GetDlgItem(IDC_PRIOR_TOTALS)->EnableWindow(m_mode == SCOUT_AMOUNTS || m_mode == ADULT_AMOUNTS);
  GetDlgItem(IDC_SINCE_JOINED)->EnableWindow(m_mode == SCOUT_PERCENTAGES);
  GetDlgItem(IDC_SINCE_RANK)->EnableWindow(m_mode == SCOUT_PERCENTAGES);
  GetDlgItem(IDC_BY_PATROL)->EnableWindow(!adults);
  // The corrected values must reach the screen before ApplyChecks, whose first step reads the
  // screen back and would otherwise restore the old ones.
  UpdateData(FALSE);
  ApplyChecks();
}

// Prior totals take every activity; the totals radios only mean something
// for an amount summary; separate pages only for patrols.
void CRepParticipationSummary::ApplyChecks() {
  UpdateData(TRUE);
  if (m_priorTotals) m_start = m_end = "";
  const bool amountSummary = m_summary && (m_mode == SCOUT_AMOUNTS || m_mode == ADULT_AMOUNTS);
  m_totals = amountSummary ? m_totalsChoice : -1;
  if (!m_byPatrol) m_separatePages = 0;
  UpdateData(FALSE);
  GetDlgItem(IDC_START)->EnableWindow(!m_priorTotals);
  GetDlgItem(IDC_END)->EnableWindow(!m_priorTotals);
  GetDlgItem(IDC_UNIT_TOTALS)->EnableWindow(amountSummary);
  GetDlgItem(IDC_MEMBER_TOTALS)->EnableWindow(amountSummary);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(m_byPatrol && m_mode < ADULT_AMOUNTS);
}

bool CRepParticipationSummary::BuildReport() {
  PARTICIPATION_CHOICES c;
  c.mode = m_mode;
  c.sinceLastRank = m_since == 1;
  c.types = ChosenTypes();
  c.range = Range();
  c.byPatrol = m_byPatrol != 0;
  c.separatePages = m_separatePages != 0;
  c.zeroAttendance = m_zeroAttendance != 0;
  c.priorTotals = m_priorTotals != 0;
  c.summary = m_summary != 0;
  // Cleared radios (-1) count as unit totals here, just as a cleared m_since counts as not since
  // the last rank above.
  c.memberTotals = m_totals == 1;
  c.doubleSpace = m_doubleSpace != 0;
  c.portrait = m_portrait != 0;
  const bool built = BuildParticipationSummary(c);
  ShowRange(c.range);
  return built;
}
