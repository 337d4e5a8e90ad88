/*
 * Collects the members, activity types, dates and options of a participation report and passes
 * them to BuildIndividualParticipation. Clicks go to the base class first and then to an Apply
 * method, which reads the controls and adjusts those that depend on the clicked one. Totals govern
 * prior totals, which in turn govern the dates, ratios and percentages. While prior totals are on,
 * the emptied dates are kept out of the shared defaults.
 */
#include "program/reports/general/rep_individual_participation_dlg.h"

#include <cstddef>

#include "library/foundation/globals.h"
#include "program/records/preferences.h"
#include "program/reports/general/individual_participation_report.h"

namespace {
constexpr int IDC_SCOUTS = 1970, IDC_ADULTS = 1972, IDC_MEMBERS = 1508, IDC_MEMBER_LIST = 3269;
constexpr int IDC_SELECT_ALL = 3451, IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611;
constexpr int IDC_BACKPACKING = 1177, IDC_TOTALS = 3240, IDC_PRIOR_TOTALS = 2376, IDC_RATIOS = 2400;
constexpr int IDC_PERCENTAGES = 2275, IDC_DOUBLE_SPACE = 1533;
constexpr int kAdultLeadersEntry = 1;
}  // namespace

CRepIndividualParticipation::CRepIndividualParticipation(CWnd* parent)
    : CActivityReportDialog(IDD, parent, "12.01f") {
  UseTypeList(IDC_TYPES, true);
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  Remember(offsetof(PREFERENCES, IndividualParticipation.IncludeTotals), m_totals, 1, 1);
  Remember(offsetof(PREFERENCES, IndividualParticipation.IncludePriorTotals), m_priorTotals, 0, 1);
  Remember(offsetof(PREFERENCES, IndividualParticipation.IncludeRatios), m_ratios, 0, 1);
  Remember(offsetof(PREFERENCES, IndividualParticipation.IncludePercentages), m_percentages, 0, 1);
  Remember(offsetof(PREFERENCES, IndividualParticipation.DoubleSpace), m_doubleSpace, 0, 1);
}

void CRepIndividualParticipation::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_adults);
  DDX_Check(pDX, IDC_BACKPACKING, m_backpacking);
  DDX_Check(pDX, IDC_TOTALS, m_totals);
  DDX_Check(pDX, IDC_PRIOR_TOTALS, m_priorTotals);
  DDX_Check(pDX, IDC_RATIOS, m_ratios);
  DDX_Check(pDX, IDC_PERCENTAGES, m_percentages);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepIndividualParticipation::OnInitDialog() {
  CActivityReportDialog::OnInitDialog();
  // Clicks alone trigger these methods later, so they run once here to bring the dependent
  // controls in line with the remembered choices.
  ApplyKind();
  ApplyTotals();
  return TRUE;
}

BOOL CRepIndividualParticipation::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CActivityReportDialog::OnCommand(wParam, lParam);
  if (HIWORD(wParam) != BN_CLICKED) return handled;
  switch (LOWORD(wParam)) {
    case IDC_SCOUTS:
    case IDC_ADULTS: ApplyKind(); break;
    case IDC_BACKPACKING: ApplyBackpacking(); break;
    case IDC_TOTALS: ApplyTotals(); break;
    case IDC_PRIOR_TOTALS: ApplyPriorTotals(); break;
    default: break;
  }
  return handled;
}

// The kind's combo, and the list of its members that pass it.
void CRepIndividualParticipation::ApplyKind() {
  UpdateData(TRUE);
  // The combo is set up before the member list, because the list shows the members that pass it.
  SetupMemberCombo(IDC_MEMBERS, m_adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, m_adults ? kAdultLeadersEntry : 0);
  SetupMemberList(IDC_MEMBER_LIST, IDC_SELECT_ALL, m_adults ? "Adult" : "Scout", nullptr);
}

// Backpacking takes exactly Camping and Hiking.
void CRepIndividualParticipation::ApplyBackpacking() {
  UpdateData(TRUE);
  auto* types = static_cast<CListBox*>(GetDlgItem(IDC_TYPES));
  if (m_backpacking) {
    for (int item = 0; item < types->GetCount(); ++item) {
      CString text;
      types->GetText(item, text);
      // SetSel is called for each row, so types selected earlier are deselected unless they are
      // one of the two.
      types->SetSel(item, text.CompareNoCase("Camping") == 0 || text.CompareNoCase("Hiking") == 0);
    }
  }
  // Turning backpacking off only enables the list again; the two types stay selected until the
  // user changes them.
  types->EnableWindow(!m_backpacking);
}

void CRepIndividualParticipation::ApplyTotals() {
  UpdateData(TRUE);
  if (!m_totals && m_priorTotals) {
    m_priorTotals = 0;
    // The cleared box must reach the screen before ApplyPriorTotals runs, since that method begins
    // by reading the controls and would otherwise pick up the old check mark.
    UpdateData(FALSE);
    ApplyPriorTotals();
  }
  GetDlgItem(IDC_PRIOR_TOTALS)->EnableWindow(m_totals);
}

// Prior totals take every activity, and ratios and percentages then mean
// nothing; turned off, the shared dates come back.
void CRepIndividualParticipation::ApplyPriorTotals() {
  UpdateData(TRUE);
  if (m_priorTotals) {
    // Emptying both dates lifts the limits on the range; the date boxes are disabled below so none
    // can be entered meanwhile.
    m_start = m_end = "";
    m_ratios = m_percentages = 0;
  } else {
    m_start = ActivityDefault.StartDate;
    m_end = ActivityDefault.EndDate;
    ActivityDefault.Level = ChosenLevelText();
  }
  UpdateData(FALSE);
  for (int id : {IDC_START, IDC_END, IDC_RATIOS, IDC_PERCENTAGES}) GetDlgItem(id)->EnableWindow(!m_priorTotals);
}

// The dates of a report over every activity are not kept.
void CRepIndividualParticipation::KeepChoices() {
  // Skipping the base class keeps the emptied dates from replacing the shared ones that
  // ApplyPriorTotals later restores. The level is still valid in that case, so it is stored
  // separately.
  if (!m_priorTotals) CActivityReportDialog::KeepChoices();
  ActivityDefault.Level = ChosenLevelText();
}

bool CRepIndividualParticipation::BuildReport() {
  INDIVIDUAL_PARTICIPATION_CHOICES c;
  c.adults = m_adults != 0;
  c.members = ChosenMembers();
  c.types = ChosenTypes();
  c.range = Range();
  c.backpackingOnly = m_backpacking != 0;
  c.totals = m_totals != 0;
  c.priorTotals = m_priorTotals != 0;
  c.ratios = m_ratios != 0;
  c.percentages = m_percentages != 0;
  c.doubleSpace = m_doubleSpace != 0;
  const bool built = BuildIndividualParticipation(c);
  // The range is shown after the build, whether or not it succeeded.
  ShowRange(c.range);
  return built;
}
