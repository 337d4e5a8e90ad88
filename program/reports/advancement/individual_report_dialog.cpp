/*
 * Carries what the individual advancement reports have in common: the scout list with its options,
 * the passes over the chosen scouts and some blocks of their pages. BuildReport gathers the
 * selected slots and calls the derived dialog's BuildIndividualReport, which marks the scouts it
 * prints in m_printed. After a printed report OnOK uses those marks to decide whose changed flags
 * are cleared. The remarks come from the shared Advancement record, which CIndividualScoutPages
 * reads for its scout.
 */
#include "program/reports/advancement/individual_report_dialog.h"

#include <algorithm>
#include <array>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/report_layouts.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/member_filters.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_ALPHABETICAL = 1700, IDC_BY_PATROL = 1701, IDC_BY_RANK = 1702;
constexpr int IDC_PATROLS = 1704, IDC_RANKS = 1705, IDC_SCOUT_LIST = 1711, IDC_SELECT_ALL = 1712;
constexpr int IDC_SPECIFIC = 1713, IDC_CHANGED = 1714;
constexpr int IDC_PARTIAL = 1720, IDC_PROGRESS_DATES = 1721, IDC_REQUIREMENTS = 1722, IDC_PARTIAL_REMARKS = 1723;
constexpr int kListTabStop = 100;

CString RankName(int rank) {
  return rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions().RankName[rank])
                                                                 : CString();
}

}  // namespace

void RunScoutPasses(const SCOUT_PASSES& passes, const std::function<bool(int slot)>& print) {
  int first = 0, last = 0;
  // Indexed by slot. HighestRank belongs to the record last read, so a scout's value is copied out
  // before the next read.
  std::vector<int> ranks(SCOUT_SLOTS, 0);
  if (passes.sort == SORT_BY_PATROL) {
    // Both ends are included: patrol 2 gives the single pass 2, and -1 gives the passes 0 to
    // UNIT_PATROLS. Alphabetical order keeps 0 to 0, one pass without a group test.
    first = passes.patrol < 0 ? 0 : passes.patrol;
    last = passes.patrol < 0 ? UNIT_PATROLS : passes.patrol;
  } else if (passes.sort == SORT_BY_RANK) {
    first = passes.rank < 0 ? 0 : passes.rank;
    last = passes.rank < 0 ? EAGLE_SLOT : passes.rank;
    // The ranks come from the records, in index order; after a failed read
    // the rest count as without rank.
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      // Scouts not chosen are passed over before the read, so a failing record of theirs cannot
      // stop this loop.
      if (std::find(passes.scouts.begin(), passes.scouts.end(), slot) == passes.scouts.end()) continue;
      if (!Advancement.Read(slot)) break;
      ranks[slot] = HighestRank;
    }
  }
  for (int group = first; group <= last; ++group)
    for (int slot : passes.scouts) {
      if (passes.sort == SORT_BY_PATROL && UnitInfo.Patrol[slot] != group) continue;
      if (passes.sort == SORT_BY_RANK && ranks[slot] != group) continue;
      // Leaves the inner loop only: the next patrol or rank starts again from the top of the
      // scouts.
      if (!print(slot)) break;
    }
}

// Prints from the Advancement record in hand, so the scout must have been read before. Remarks
// that give no lines add nothing to the page.
bool PrintAdvancementRemarks() {
  char lines[REPORT_PAGE_LINES][REPORT_LINE_CHARS];
  int32_t codes[REPORT_PAGE_LINES][REPORT_LINE_CODES];
  int count = 0;
  BuildParagraph(REPORT_PAGE_LINES, count, FieldText(Advancement.Remarks), lines, codes, "Remarks", 10, 0, false, 0);
  if (count == 0) return false;
  BuildReportLines(lines, codes, count, true);
  return true;
}

void PrintStatusEntries(const char* caption, const std::vector<const char*>& entries, int dateWidth) {
  using STATUS_PART = std::array<char, 60>;
  // Three lists of equal length, so row i of each belongs to entry i. The 60 of STATUS_PART is
  // also the size given to CopyText and PrintListCols, and they must change together.
  std::vector<STATUS_PART> parts[3];
  for (auto& part : parts) part.assign(entries.size(), STATUS_PART{});
  for (size_t i = 0; i < entries.size(); ++i) {
    CString rest(entries[i]);
    for (int part = 0; part < 3; ++part) {
      // The first two parts end at a tab and the third takes the remainder: "4\tCooking\tdone"
      // gives 4, Cooking and done, while "4\tCooking" leaves the third part empty.
      const int tab = part < 2 ? rest.Find('\t') : -1;
      CopyText(parts[part][i].data(), 60, tab < 0 ? rest : rest.Left(tab));
      rest = tab < 0 ? CString() : rest.Mid(tab + 1);
    }
  }
  PrintListCols(caption, 2, true, 0, static_cast<int>(entries.size()), parts[0].data(), 60, "", 4, parts[1].data(),
                60, "", 25, parts[2].data(), 60, "", dateWidth);
}

void PrintPartialBadgeBlock(bool requirementsRemaining, bool dates, bool remarks) {
  PrintScoutPartialBadges(requirementsRemaining ? "Partial MB's and Reqt's Remaining" : "Partial MB's", dates,
                          requirementsRemaining, remarks, 0);
}

CIndividualScoutPages::CIndividualScoutPages(int slot) {
  // An early return leaves m_started false, so the destructor feeds no page for this scout. The
  // order in the test keeps the identity block from being built after a failed read.
  if (!Advancement.Read(slot) || !BuildScoutIdentityBlock(slot, true, 1, CString())) return;
  SetScoutPageRecipients(slot);
  m_started = true;
}

CIndividualScoutPages::~CIndividualScoutPages() {
  if (m_started) FormFeed(1, false, false);
}

CIndividualReportDialog::CIndividualReportDialog(UINT templateId, CWnd* parent, const char* helpTopic,
                                                 int changedFlag)
    : CReportDialog(templateId, parent, helpTopic), m_changedFlag(changedFlag), m_printed(SCOUT_SLOTS, 0) {}

void CIndividualReportDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SPECIFIC, m_scoutChoice);
  // The position of the radio button becomes the value, so the buttons must stand in the order of
  // the SORT_ constants: by patrol is 1.
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_sort);
  DDX_Check(pDX, IDC_PARTIAL, m_partialBadges);
  DDX_Check(pDX, IDC_PROGRESS_DATES, m_progressDates);
  DDX_Check(pDX, IDC_REQUIREMENTS, m_requirementsRemaining);
  DDX_Check(pDX, IDC_PARTIAL_REMARKS, m_partialRemarks);
}

BOOL CIndividualReportDialog::OnInitDialog() {
  m_scoutChoice = 0;
  CReportDialog::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST))->SetTabStops(kListTabStop);
  ApplyPartialRule();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  // Has to follow the filling of the patrol and rank lists, whose first entry it selects.
  ApplySortRule();
  return TRUE;
}

BOOL CIndividualReportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_SCOUT_LIST && code == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_SELECT_ALL: {
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
        list->SelItemRange(TRUE, 0, list->GetCount() - 1);
        return TRUE;
      }
      case IDC_SPECIFIC:
      case IDC_CHANGED: {
        UpdateData(TRUE);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SCOUTS));
        combo->EnableWindow(m_scoutChoice == 0);
        if (m_scoutChoice == 0) {
          FillScoutList();
          return TRUE;
        }
        // " All Scouts": the filter is off, and the list is refilled.
        combo->SetCurSel(0);
        // SetCurSel sends no notification of its own, so CBN_SELCHANGE is passed to the base class
        // by hand.
        return CReportDialog::OnCommand(MAKELONG(IDC_SCOUTS, CBN_SELCHANGE), 0);
      }
      case IDC_ALPHABETICAL:
      case IDC_BY_PATROL:
      case IDC_BY_RANK:
        ApplySortRule();
        return TRUE;
      case IDC_PARTIAL:
        ApplyPartialRule();
        return TRUE;
      default:
        break;
    }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

void CIndividualReportDialog::OnMembersChanged() { FillScoutList(); }

void CIndividualReportDialog::FillScoutList() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  list->ResetContent();
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutIndex.BoyScout[slot]) continue;
    // Picked scouts go by the member filter; changed ones go by this report's flag alone, whatever
    // the filter says.
    if (m_scoutChoice == 0 ? !ScoutFilter.Passes(slot, false) : !ScoutIndex.Changed[m_changedFlag][slot]) continue;
    CString line;
    line.Format("%s\t%s", ScoutIndex.GetName(slot, true).GetString(), RankName(ScoutIndex.Rank[slot]).GetString());
    // The slot travels as item data, because a line's position does not tell it; BuildReport reads
    // it back from there.
    list->SetItemData(list->AddString(line), static_cast<DWORD_PTR>(slot));
  }
  if (list->GetCount() == 0) return;
  if (m_scoutChoice == 0)
    SelectItemData(*list, static_cast<UINT>(ScoutIndex.SlotAt(ScoutIndex.Current)), true);
  else
    list->SelItemRange(TRUE, 0, list->GetCount() - 1);
}

// Only the list the sort uses can be chosen; the other shows "all".
void CIndividualReportDialog::ApplySortRule() {
  UpdateData(TRUE);
  const struct {
    int id;
    int sort;
  } lists[] = {{IDC_PATROLS, SORT_BY_PATROL}, {IDC_RANKS, SORT_BY_RANK}};
  for (const auto& list : lists) {
    auto* box = static_cast<CComboBox*>(GetDlgItem(list.id));
    const bool used = m_sort == list.sort;
    if (!used) box->SetCurSel(0);
    box->EnableWindow(used);
  }
}

void CIndividualReportDialog::ApplyPartialRule() {
  // Asks the button itself, so no data exchange is needed first. Unticking the three options as
  // they are disabled makes the next exchange read them as 0, so an old tick cannot reach the
  // report.
  const bool on = IsDlgButtonChecked(IDC_PARTIAL) == BST_CHECKED;
  for (int id : {IDC_PROGRESS_DATES, IDC_REQUIREMENTS, IDC_PARTIAL_REMARKS}) {
    if (!on) CheckDlgButton(id, BST_UNCHECKED);
    GetDlgItem(id)->EnableWindow(on);
  }
}

bool CIndividualReportDialog::BuildReport() {
  // Marks left from an earlier report would otherwise have those scouts' flags cleared too.
  std::fill(m_printed.begin(), m_printed.end(), 0);
  SCOUT_PASSES passes;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  for (int line = 0; line < list->GetCount(); ++line)
    if (list->GetSel(line) > 0) passes.scouts.push_back(static_cast<int>(list->GetItemData(line)));
  passes.sort = m_sort;
  passes.patrol = ChosenData(IDC_PATROLS);
  passes.rank = ChosenData(IDC_RANKS);
  m_built = BuildIndividualReport(passes, m_printed);
  return m_built;
}

void CIndividualReportDialog::OnOK() {
  // Reset so that an earlier success does not count if the base class returns without building. A
  // report that was built but not printed leaves the flags as they are.
  m_built = false;
  CReportDialog::OnOK();
  if (m_built && ::Report.Printed) ClearChangedFlags();
}

// The flags belong to the index: changed only with the right to change
// advancement, and in memory (the index is saved with the program's data).
void CIndividualReportDialog::ClearChangedFlags() {
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) return;
  // Only the choice of changed scouts asks; for scouts picked by hand the flags go without this
  // question.
  if (m_scoutChoice == 1 &&
      !YesNo("Do you want Quorvane to clear the 'changed' flags for these scouts?", "Progress Report", true))
    return;
  // Just this report's flag is cleared: a scout dealt with in the progress report still counts as
  // changed for the history.
  for (int slot = 0; slot < SCOUT_SLOTS; ++slot)
    if (m_printed[slot]) ScoutIndex.Changed[m_changedFlag][slot] = 0;
}
