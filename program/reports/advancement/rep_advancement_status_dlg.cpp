/*
 * Lists scouts with their next rank and the requirements still open, in one run or split by early
 * and senior ranks, patrol or rank. BuildAdvancementStatusReport first reads the scouts into
 * SCOUT_STATUS entries indexed by slot, because grouping needs a scout's rank before his group is
 * printed. RunScoutGroups then works through the callbacks of SCOUT_GROUP_PASS: takes selects,
 * read fills in what is still unknown, print writes the stored lines. Those lines are texts with
 * tabs between the columns, and the widths are given when a line is added to a block, so both must
 * change together.
 */
#include "program/reports/advancement/rep_advancement_status_dlg.h"

#include <cstddef>
#include <memory>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_ALPHABETICAL = 1700, IDC_BY_RANK = 1703;
constexpr int IDC_PATROLS = 1704, IDC_RANKS = 1705, IDC_LAST_RANK_DATE = 1706, IDC_LEGEND = 1709;
constexpr int IDC_DOUBLE_SPACE = 1533;

// The radio buttons deliver these values by position, so buttons and constants must keep the same
// order.
enum { LIST_ALPHABETICAL, LIST_EARLY_SENIOR, LIST_BY_PATROL, LIST_BY_RANK };
enum { SHOW_LAST_RANK_DATE, SHOW_BIRTH_DATE, SHOW_NO_DATE };
constexpr int kFirstSeniorRank = 4;  // 1st Class

// One scout as the report lists him, worked out when his records were read.
struct SCOUT_STATUS {
  bool known = false;
  int rank = 0;
  bool rulesDisabled = false;
  CString first;
  CString second;  // empty: no second line
};

// Slot 0 and a slot past LAST_SLOT give an empty text, which leaves the next rank column blank
// after the last palm.
CString SlotName(int slot) {
  return slot >= 1 && slot <= LAST_SLOT ? FieldText(AdvancementDefinitions().RankName[slot]) : CString();
}

// The part of a label the comparison looks at, and the rest.
void SplitLabel(const CString& label, CString& digits, CString& rest) {
  digits.Empty();
  rest.Empty();
  for (int i = 0; i < label.GetLength(); ++i) {
    const char c = label[i];
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
    else rest += c;
  }
}

// Reads the scout's records and works out his lines; false after a failed read.
bool ReadStatus(int slot, const ADVANCEMENT_STATUS_CHOICES& choices, SCOUT_STATUS& status) {
  if (!Advancement.Read(slot)) return false;
  // HighestRank, NextSlot, HighestSlot and RankDatesTable follow the record last read, so what the
  // report needs of them is worked out here and stored before the next scout is read.
  status.rank = HighestRank;
  status.rulesDisabled = Advancement.RulesDisabled != 0;
  CString requirements;
  // A scout past the last palm has no next slot, and no requirements.
  if (NextSlot <= LAST_SLOT) {
    int map[201] = {}, doneCount = 0, openCount = 0;
    auto done = NewStatusLines();
    auto open = NewStatusLines();
    BuildNextRankStatus(NextSlot, map, &doneCount, done.get(), &openCount, open.get(), 0, slot);
    requirements = CompactRequirementLabels(open.get(), openCount);
  }
  status.first.Format("%s%s\t%s\t%s", status.rulesDisabled ? "*" : "", ScoutIndex.GetName(slot, true).GetString(),
                      SlotName(NextSlot).GetString(), requirements.GetString());
  status.second.Empty();
  if (choices.dateShown == SHOW_LAST_RANK_DATE && HighestSlot > 0 && IsDateText(RankDatesTable[HighestSlot])) {
    status.second.Format("%s:\t%s", SlotName(HighestSlot).GetString(),
                         CDate8().Display(RankDatesTable[HighestSlot]).GetString());
  } else if (choices.dateShown == SHOW_BIRTH_DATE) {
    // Needed just for the birth date: GetScoutDOB gets no slot and works from the record in hand.
    if (!ScoutData.Read(slot)) return false;
    status.second.Format("\tDOB:\t%s", CDate8().Display(GetScoutDOB(nullptr, false)).GetString());
  }
  // Set last, so a scout whose reading failed halfway stays unknown and is tried again when his
  // group is printed.
  status.known = true;
  return true;
}

bool InGroup(const ADVANCEMENT_STATUS_CHOICES& choices, int group, int slot, int rank) {
  switch (choices.listMode) {
    case LIST_EARLY_SENIOR:
      // Rank 3 makes the right side true, which matches group 0; rank 4 makes it false, which
      // matches group 1.
      return (group == 0) == (rank < kFirstSeniorRank);
    case LIST_BY_PATROL:
      return UnitInfo.Patrol[slot] == group;
    case LIST_BY_RANK:
      return rank == group;
    default:
      return true;
  }
}

CString GroupHeading(const ADVANCEMENT_STATUS_CHOICES& choices, int group) {
  switch (choices.listMode) {
    case LIST_EARLY_SENIOR:
      return group == 0 ? "Early Ranks" : "Senior Ranks";
    case LIST_BY_PATROL:
      return FieldText(UnitInfo.PatrolName[group]);
    case LIST_BY_RANK:
      // SlotName(0) is empty, so group 0 needs a heading of its own.
      return group == 0 ? CString("New Scouts") : SlotName(group);
    default:
      return CString();
  }
}

void GroupRange(const ADVANCEMENT_STATUS_CHOICES& choices, int& first, int& last) {
  first = last = 0;
  if (choices.listMode == LIST_EARLY_SENIOR) {
    last = 1;
  } else if (choices.listMode == LIST_BY_PATROL || choices.listMode == LIST_BY_RANK) {
    const int chosen = choices.listMode == LIST_BY_PATROL ? choices.patrol : choices.rank;
    // Both ends count: all patrols means 0 to UNIT_PATROLS, while patrol 3 sets first and last to
    // 3 and so gives one group.
    if (chosen == SELECT_ALL) last = choices.listMode == LIST_BY_PATROL ? UNIT_PATROLS : EAGLE_SLOT;
    else first = last = chosen;
  }
}

void PrintLegend() {
  CReportBlock legend(3);
  // Seven columns to a line, matching the seven widths below; the leading tab of the later lines
  // leaves the column under "Legend:" empty.
  for (const char* line : {"Legend:\tBR\t-  Board of Review\tP\t-  Participation\tSC\t-  Scoutmaster Conference",
                           "\tER\t-  Eagle Req'd\tPos'n\t-  Pos'n Of Resp\tSS\t-  Scout Spirit",
                           "\tMB\t-  Merit Badge\tProj\t-  Project\tSvc\t-  Service"})
    legend.Add(line, {1009, 3, 24, 5, 22, 4, 23});
  legend.Print(false);
}

}  // namespace

// Joins neighbouring labels with the same number: 4a, 4b and 5 become "4ab,  5". Just the label
// before is compared, so 4a, 5, 4b stays three items. A label without digits is not joined to the
// one before it, and a count of 0 gives an empty text.
CString CompactRequirementLabels(const char (*entries)[60], int count) {
  CString text, previousDigits;
  for (int i = 0; i < count; ++i) {
    const CString entry = FieldText(entries[i]);
    // Whatever follows the first tab or full stop is dropped, so "4a.\tCook" counts as 4a.
    const int cut = entry.FindOneOf("\t.");
    const CString label = cut < 0 ? entry : entry.Left(cut);
    CString digits, rest;
    SplitLabel(label, digits, rest);
    if (i == 0) text = label;
    else if (!previousDigits.IsEmpty() && digits == previousDigits) text += rest;
    else text += ",  " + label;
    previousDigits = digits;
  }
  return text;
}

bool BuildAdvancementStatusReport(const ADVANCEMENT_STATUS_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Advancement Status"));
  SetColumnHeads({{"Name", 30}, {"Next Rank", 12}, {"Requirements Remaining", 48}});
  StartPage(0, true);

  // Every scout the report may list is read once, in index order, for his
  // rank (the groups) and his lines; a failed read ends this pass, and the
  // scouts after it count as without rank until their group reads them.
  auto taken = [](int slot) { return ScoutIndex.BoyScout[slot] && ScoutFilter.Passes(slot, false); };
  std::unique_ptr<SCOUT_STATUS[]> statuses(new SCOUT_STATUS[SCOUT_SLOTS]);
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (taken(slot) && !ReadStatus(slot, choices, statuses[slot])) break;
  }

  bool rulesDisabled = false;
  SCOUT_GROUP_PASS pass;
  // Groups are told by the stored rank, so the reading pass above must be over before
  // RunScoutGroups starts.
  pass.takes = [&](int group, int slot) { return taken(slot) && InGroup(choices, group, slot, statuses[slot].rank); };
  // A scout already read is not read again; the others get another try here, and false reports
  // that it failed.
  pass.read = [&](int slot) { return statuses[slot].known || ReadStatus(slot, choices, statuses[slot]); };
  pass.print = [&](int slot) {
    const SCOUT_STATUS& status = statuses[slot];
    // Set while printing, so the footnote depends on the scouts really listed and not on those
    // merely read.
    rulesDisabled = rulesDisabled || status.rulesDisabled;
    CReportBlock block(2);
    block.Add(status.first, {30, 12, 48});
    if (!status.second.IsEmpty()) {
      if (choices.dateShown == SHOW_BIRTH_DATE) block.Add(status.second, {2, 1005, 9});
      else block.Add(status.second, {11014, 9});
    }
    block.Print(choices.doubleSpace != 0);
    return true;
  };
  pass.heading = [&choices](int group) { return GroupHeading(choices, group); };
  int first = 0, last = 0;
  // The groups are printed inside the condition: RunScoutGroups must stay to the left of &&, or
  // switching off the legend would leave out the scouts as well.
  GroupRange(choices, first, last);
  // Without a scout the legend alone is no report.
  if (RunScoutGroups(first, last, pass) > 0 && choices.legend) PrintLegend();
  if (rulesDisabled) CopyText(Report.Legend, "( *Eagle rules disabled )");
  return FinishReport();
}

// The range takes in 1700 to 1703, so the four grouping buttons share one handler and need
// consecutive ids.
BEGIN_MESSAGE_MAP(CRepAdvancementStatus, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ALPHABETICAL, IDC_BY_RANK, OnListScoutsClicked)
END_MESSAGE_MAP()

CRepAdvancementStatus::CRepAdvancementStatus(CWnd* parent) : CReportDialog(IDD, parent, "12.03a") {
  // The settings are tied to PREFERENCES by byte offset. The last number matches the highest value
  // of the choice, so a new list mode or date choice has to raise it.
  Remember(offsetof(PREFERENCES, AdvancementStatus.OrderChoice), m_listMode, 0, LIST_BY_RANK);
  Remember(offsetof(PREFERENCES, AdvancementStatus.Setting), m_legend, 1, 1);
  Remember(offsetof(PREFERENCES, AdvancementStatus.DoubleSpace), m_doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, AdvancementStatus.DateChoice), m_dateShown, 0, SHOW_NO_DATE);
}

void CRepAdvancementStatus::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_listMode);
  DDX_Radio(pDX, IDC_LAST_RANK_DATE, m_dateShown);
  DDX_Check(pDX, IDC_LEGEND, m_legend);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepAdvancementStatus::OnInitDialog() {
  CReportDialog::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  // Called by hand after the lists are filled, so that the grouping the dialog opens with enables
  // the right list before the first click.
  OnListScouts();
  return TRUE;
}

void CRepAdvancementStatus::OnListScoutsClicked(UINT) { OnListScouts(); }

// Only the list the grouping uses can be chosen; the other shows "all".
void CRepAdvancementStatus::OnListScouts() {
  // Brings m_listMode up to date with the button just clicked. For the alphabetical and the early
  // and senior listing neither entry matches, and both lists are disabled.
  UpdateData(TRUE);
  const struct {
    int id;
    int mode;
  } lists[] = {{IDC_PATROLS, LIST_BY_PATROL}, {IDC_RANKS, LIST_BY_RANK}};
  for (const auto& list : lists) {
    auto* box = static_cast<CComboBox*>(GetDlgItem(list.id));
    const bool used = m_listMode == list.mode;
    if (!used) box->SetCurSel(0);
    box->EnableWindow(used);
  }
}

bool CRepAdvancementStatus::BuildReport() {
  ADVANCEMENT_STATUS_CHOICES choices;
  choices.listMode = m_listMode;
  choices.patrol = ChosenData(IDC_PATROLS);
  choices.rank = ChosenData(IDC_RANKS);
  choices.dateShown = m_dateShown;
  choices.legend = m_legend;
  choices.doubleSpace = m_doubleSpace;
  return BuildAdvancementStatusReport(choices);
}
