/*
 * Lists scouts from the first rank to Life who have held their rank too long, judged by a period
 * in months or by a cut-off date. The dialog keeps the two exclusive: choosing one clears the
 * other, and months of 0 tells the report to use the date. BuildScoutsNotAdvancingReport makes one
 * pass over all scouts, or one per patrol. Each pass collects the scouts that Waiting accepts,
 * sorts them by months waited, and prints two lines for each.
 */
#include "program/reports/advancement/rep_scouts_not_advancing_dlg.h"

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_SINCE = 1760, IDC_PERIOD = 1761, IDC_BY_PATROL = 1762;
constexpr int IDC_DOUBLE_SPACE = 1533;

constexpr int kPeriods[] = {6, 12, 18, 24, 36};
// An index into kPeriods, not a number of months.
constexpr int kDefaultPeriod = 1;  // "12 months"
constexpr int kFirstRank = 1, kLastRank = 6;  // Scout to Life; Eagles wait for nothing

const char* Plural(int count) { return count == 1 ? "" : "s"; }

// Months is worked out in both modes, because the pass sorts by it and prints it even when the
// date decides. It is meaningful only when the scout passes the first test.
bool Waiting(int slot, const SCOUTS_NOT_ADVANCING_CHOICES& choices, int& months) {
  const int rank = ScoutIndex.Rank[slot];
  if (!ScoutIndex.BoyScout[slot] || rank < kFirstRank || rank > kLastRank || !ScoutFilter.Passes(slot, false))
    return false;
  const CString rankDate = FieldText(ScoutIndex.RankDate[slot]);
  months = CDate8().ComputeMonths(rankDate, GetTodaysDate(false));
  // A scout at exactly the period is listed: 12 months waited meets a period of 12.
  if (choices.months > 0) return months >= choices.months;
  // Both dates are yyyymmdd, so text order is date order. With 20200101 as the cut-off, 20191231
  // is listed and 20200101 itself is not. An empty cut-off lists nobody, since no text sorts
  // before it.
  return std::strcmp(rankDate, choices.since) < 0;
}

// The scout's two lines; false when his records cannot be read.
bool PrintScout(int slot, int months, bool doubleSpace) {
  // The phone comes from the records read here, while name, rank and rank date come from the
  // index.
  if (!ReadScoutAndFamily(slot)) return false;
  CString first, second;
  first.Format("%s\t%s\t%s\t%s\t%d", ScoutIndex.GetName(slot, true).GetString(),
               FieldText(AdvancementDefinitions().RankName[ScoutIndex.Rank[slot]]).GetString(),
               CDate8().Display(FieldText(ScoutIndex.RankDate[slot])).GetString(), TimeInRankText(months).GetString(),
               std::max(0, MonthsToAge18(GetScoutDOB(nullptr, false))));
  // The leading tab leaves the first field empty as an indent of 2; the phone then fills the
  // fields of 3 and 15.
  second.Format("\t%s", HomePhoneFields().GetString());
  CReportBlock block(2);
  block.Add(first, {30, 20015, 20015, 20015, 20015});
  block.Add(second, {2, 3, 15});
  block.Print(doubleSpace);
  return true;
}

// One pass over the scouts (of the patrol, or all): the longest wait first.
int PrintPass(int patrol, const SCOUTS_NOT_ADVANCING_CHOICES& choices) {
  // Parallel lists: months[k] belongs to slots[k], so both must grow and be sorted together.
  std::vector<int> slots, months;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    int waited = 0;
    // A negative patrol means all scouts.
    if (patrol >= 0 && UnitInfo.Patrol[slot] != patrol) continue;
    if (!Waiting(slot, choices, waited)) continue;
    slots.push_back(slot);
    months.push_back(waited);
  }
  // Returning before the group head keeps patrols with nobody waiting off the page.
  if (slots.empty()) return 0;
  if (patrol >= 0) {
    CopyText(Header.Group, FieldText(UnitInfo.PatrolName[patrol]));
    PrintGroup();
  }
  // Months is the sort key and slots is carried along with it, which keeps each scout beside his
  // own wait.
  BubbleSort(IntDescending, static_cast<int>(months.size()), months.data(), sizeof(int), slots.data(), sizeof(int));
  int printed = 0;
  // Stops at the first scout whose records cannot be read, so the count returned covers only the
  // scouts printed.
  for (size_t k = 0; k < slots.size() && PrintScout(slots[k], months[k], choices.doubleSpace != 0); ++k) ++printed;
  BlankLine(choices.doubleSpace ? 0 : 1);
  return printed;
}

}  // namespace

// Whole years, then any months left over: 25 gives 2 years and 1 month, 24 gives just "2 years",
// and 0 gives "0 months".
CString TimeInRankText(int months) {
  CString text;
  if (months < 12) {
    text.Format("%d month%s", months, Plural(months));
    return text;
  }
  text.Format("%d year%s", months / 12, Plural(months / 12));
  if (months % 12 > 0) {
    // A second string is needed because Format must not write into the string it is also reading
    // as an argument.
    CString longer;
    longer.Format("%s  %d month%s", text.GetString(), months % 12, Plural(months % 12));
    text = longer;
  }
  return text;
}

bool BuildScoutsNotAdvancingReport(const SCOUTS_NOT_ADVANCING_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Scouts Not Advancing");
  CString subtitle;
  if (choices.months > 0) subtitle.Format("(in the past %d months)", choices.months);
  else subtitle.Format("(since %s)", CDate8().Display(choices.since).GetString());
  CopyText(Header.Subtitle, subtitle);
  SetColumnHeads({{"Name", 30}, {"Rank", 20015}, {"Date of Rank", 20015}, {"Time in Rank", 20015},
                  {"Months to 18", 20015}});
  StartPage(0, true);

  int listed = 0;
  if (choices.byPatrol) {
    // Both ends are included, so there are UNIT_PATROLS + 1 passes, and a scout appears under the
    // patrol number in his unit record.
    for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol) listed += PrintPass(patrol, choices);
    // Clears the last patrol's group once the passes are done.
    ResetGroup();
  } else {
    listed = PrintPass(-1, choices);
  }
  if (listed > 0) SetCountNote(listed, "Scout");
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepScoutsNotAdvancing, CReportDialog)
  ON_EN_CHANGE(IDC_SINCE, OnDateChanged)
  ON_CBN_SELCHANGE(IDC_PERIOD, OnPeriodChosen)
END_MESSAGE_MAP()

CRepScoutsNotAdvancing::CRepScoutsNotAdvancing(CWnd* parent) : CReportDialog(IDD, parent, "12.03m") {
  Remember(offsetof(PREFERENCES, ScoutsNotAdvancing.Setting), m_byPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutsNotAdvancing.DoubleSpace), m_doubleSpace, 0, 1);
  AttachDate(IDC_SINCE, m_since);
}

void CRepScoutsNotAdvancing::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_BY_PATROL, m_byPatrol);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepScoutsNotAdvancing::OnInitDialog() {
  // Emptied before the base class sets up the controls, so that the dialog opens with the period
  // in force and no date.
  m_since.Empty();
  CReportDialog::OnInitDialog();
  auto* periods = static_cast<CComboBox*>(GetDlgItem(IDC_PERIOD));
  for (int months : kPeriods) {
    CString text;
    text.Format("%d months", months);
    // The months are kept as item data, so BuildReport need not parse the text. The box must keep
    // the order of kPeriods, or kDefaultPeriod would select another entry.
    periods->SetItemData(periods->AddString(text), static_cast<DWORD_PTR>(months));
  }
  periods->SetCurSel(kDefaultPeriod);
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

// A date typed replaces the period; a period chosen replaces the date.
void CRepScoutsNotAdvancing::OnDateChanged() {
  if (!m_settingDate) static_cast<CComboBox*>(GetDlgItem(IDC_PERIOD))->SetCurSel(-1);
}

void CRepScoutsNotAdvancing::OnPeriodChosen() {
  // Setting the text fires OnDateChanged at once; without the flag, that would clear the period
  // the user has just chosen.
  m_settingDate = true;
  SetDlgItemText(IDC_SINCE, "");
  m_settingDate = false;
}

bool CRepScoutsNotAdvancing::BuildReport() {
  SCOUTS_NOT_ADVANCING_CHOICES choices;
  const auto* periods = static_cast<CComboBox*>(GetDlgItem(IDC_PERIOD));
  // With no period selected, months stays 0 and the date decides.
  if (periods->GetCurSel() >= 0) choices.months = static_cast<int>(periods->GetItemData(periods->GetCurSel()));
  choices.since = m_since;
  choices.byPatrol = m_byPatrol;
  choices.doubleSpace = m_doubleSpace;
  return BuildScoutsNotAdvancingReport(choices);
}
