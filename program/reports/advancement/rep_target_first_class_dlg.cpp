/*
 * Turns the requirements picked in four rank lists into a matrix of scouts against requirements,
 * followed by a summary of how many scouts lack each one. The dialog fills a
 * TARGET_FIRST_CLASS_CHOICES from its controls and hands it to BuildTargetFirstClass, which starts
 * the report, sets the heading and runs CTargetFirstClassReport. There Rows picks the scouts of a
 * group and Scout reads one into the shared Advancement record, prints his row and adds to the
 * counts that the summary uses later. The table must be set up before any row, and counts are
 * cleared between groups only when groups have separate pages. In the dialog, m_group follows the
 * selection and names the report.
 */
#include "program/reports/advancement/rep_target_first_class_dlg.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/sorting.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/tables.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1508, IDC_DESCRIPTIONS = 1504, IDC_SORT_BY_NEEDING = 2117, IDC_PORTRAIT = 1670;
constexpr int IDC_ALPHABETICAL = 2646, IDC_BY_PATROL = 2648, IDC_BY_RANK = 2649, IDC_PATROLS = 2243;
constexpr int IDC_RANKS = 2399, IDC_INCLUDE_COMPLETED = 1112, IDC_SEPARATE_PAGES = 2616, IDC_VERTICAL = 3210;
constexpr int IDC_CITIZENSHIP = 1289, IDC_OUTDOOR = 2162, IDC_FITNESS = 1657, IDC_CLEAR = 2482;
constexpr int IDC_JOINING_LIST = 1903, IDC_TENDERFOOT_LIST = 3217, IDC_SECOND_CLASS_LIST = 2607;
constexpr int IDC_FIRST_CLASS_LIST = 1655, IDC_JOINING = 1902, IDC_TENDERFOOT = 3216, IDC_SECOND_CLASS = 2606;
constexpr int IDC_FIRST_CLASS = 1654;

// Lists are numbered 0 to 3 and the ranks they show 1 to 4, so list k holds the requirements of
// rank k + 1. kRankLetters runs in the same order.
constexpr int kLists[FIRST_CLASS_LISTS] = {IDC_JOINING_LIST, IDC_TENDERFOOT_LIST, IDC_SECOND_CLASS_LIST,
                                           IDC_FIRST_CLASS_LIST};
constexpr char kRankLetters[FIRST_CLASS_LISTS] = {'J', 'T', 'S', 'F'};

// These values are also the positions of the radio buttons that DDX_Radio reads from
// IDC_ALPHABETICAL on, so the buttons and this list must keep one order.
enum { SORT_ALPHABETICAL, SORT_BY_PATROL, SORT_BY_RANK };
// Ranks are compared as numbers: a scout below 4 is still working towards First Class, one at 4 or
// above has reached it.
constexpr int kFirstClass = 4;
constexpr int kLabelChars = 35;
constexpr int kListTabStop = 18;

// The caption goes into the dialog's title bar, the report text into the printed subtitle.
struct REQUIREMENT_GROUP {
  const char* caption;
  const char* report;
};
// Entry group - 1 belongs to a group: 1 to 3 are the skill groups, 4 to 7 the four rank lists in
// list order. GROUP_NONE and GROUP_MIXED have no entry and must be kept out before indexing.
constexpr REQUIREMENT_GROUP kGroups[GROUP_RANKS_LAST] = {
    {"Citizenship / First Aid Reqt's", "Citizenship / First Aid Reqts"},
    {"Outdoor Skills Reqt's", "Outdoor Skills Reqts"},
    {"Physical Fitness / Personal Development Reqt's", "Physical Fitness / Personal Development Reqts"},
    {"Joining Reqt's", "Joining Reqts"},
    {"Tenderfoot Reqt's", "Tenderfoot Reqts"},
    {"Second Class Reqt's", "Second Class Reqts"},
    {"First Class Reqt's", "First Class Reqts"}};

// The three tables hold date indices, not positions in the lists, and no index stands in two of
// them. One skill group takes requirements from several ranks.
constexpr int kCitizenship[] = {16, 23, 24, 37, 38, 40, 41, 42, 59, 64, 65, 66, 67};
constexpr int kOutdoor[] = {10, 11, 12, 13, 14, 15, 22, 28, 29, 30, 31, 32, 33, 34, 35,
                            36, 39, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63};
constexpr int kFitness[] = {17, 18, 19, 20, 21, 43, 44, 45, 46, 47, 68, 69, 70, 72, 73};
// The date indices of skill groups 1 to 3.
constexpr std::span<const int> kSkillGroups[] = {kCitizenship, kOutdoor, kFitness};

// The list (0 Joining .. 3 1st Class) a date index belongs to, by the ranks'
// first requirements.
int ListOf(int dateIndex) {
  // Goes down from the last list until the index is not below that list's first requirement.
  // Anything before the second list's start ends in list 0, and there is no upper check, so a
  // larger index counts as First Class.
  int k = FIRST_CLASS_LISTS - 1;
  while (k > 0 && dateIndex < AdvancementDefinitions().RankFirstReq[k + 1]) --k;
  return k;
}

// A rank outside the definition slots gives an empty name instead of reading past the table.
CString RankName(int rank) {
  return rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions().RankName[rank])
                                                                 : CString();
}

// The report as it goes: the columns, the counts of scouts needing each.
class CTargetFirstClassReport {
 public:
  // The choices are kept by reference and must outlive the report. The counts start at zero, one
  // for each chosen requirement, in column order.
  explicit CTargetFirstClassReport(const TARGET_FIRST_CLASS_CHOICES& choices)
      : c_(choices), needing_(choices.requirements.size(), 0) {}

  void SetupTable() const;
  // Prints the groups of the sort order with their summaries.
  void Rows();
  void PrintTargetFirstClassSummary();

 private:
  int Columns() const { return static_cast<int>(c_.requirements.size()); }
  bool Takes(int group, int slot) const;
  CString Label(int slot) const;
  // The scout's row, printed unless he needs nothing and such scouts are
  // left out; the group's head goes before its first row. False after a
  // failed read.
  bool Scout(int slot, const CString& title, bool& headed);

  const TARGET_FIRST_CLASS_CHOICES& c_;
  std::vector<int> needing_;
};

void CTargetFirstClassReport::SetupTable() const {
  // The general matrix setup comes first; the width, heads and rules that follow adjust that
  // table.
  SetupMatrixTable(kLabelChars, Columns(), 1, c_.heads);
  // One character, or the heads' line height where that is more: a turned
  // head needs that much.
  SetTableWidth(1);
  // Columns stand in the order of the requirements, so column k, its head and needing_[k] belong
  // together.
  for (int k = 0; k < Columns(); ++k) SetMatrixHead(k, RequirementHead(c_.requirements[static_cast<size_t>(k)], false));
  // The totals are running column counts, so the rule goes after column total - 1. With totals {3,
  // 3, 8} the rules follow columns 2 and 7, the empty second list adding none of its own; a total
  // of 0 draws nothing.
  for (int total : c_.totals)
    if (total > 0) SetMatrixRuleAfter(total - 1, 2);
}

// Decides whether a scout belongs in the group now printed. By rank his rank must equal the group
// and nothing more is asked. By patrol he must be in the patrol and then also pass the default
// test, where without includeCompleted rank 3 is taken and rank 4 is not. Alphabetically the group
// number is ignored.
bool CTargetFirstClassReport::Takes(int group, int slot) const {
  if (!ScoutIndex.BoyScout[slot] || !ScoutFilter.Passes(slot, false)) return false;
  const int rank = ScoutIndex.Rank[slot];
  switch (c_.sortMode) {
    case SORT_BY_RANK:
      return rank == group;
    case SORT_BY_PATROL:
      if (UnitInfo.Patrol[slot] != group) return false;
      [[fallthrough]];
    default:
      return c_.includeCompleted || rank < kFirstClass;
  }
}

// The rank follows the name in brackets, except where the group heading already gives it or the
// scout has rank 0.
CString CTargetFirstClassReport::Label(int slot) const {
  const CString name = ScoutIndex.GetName(slot, true);
  const int rank = ScoutIndex.Rank[slot];
  if (c_.sortMode == SORT_BY_RANK || rank == 0) return name;
  CString label;
  label.Format("%s   (%s)", name.GetString(), RankName(rank).GetString());
  return label;
}

// Read fills the shared Advancement record, which the cell loop then uses, so nothing may read
// another scout in between.
bool CTargetFirstClassReport::Scout(int slot, const CString& title, bool& headed) {
  if (!Advancement.Read(slot)) return false;
  CMatrixRows row(1);
  row.AddRow(Label(slot));
  bool needs = false;
  for (int k = 0; k < Columns(); ++k) {
    // Dates are text, so an empty first character means the requirement is not dated.
    if (Advancement.RequirementDate[c_.requirements[static_cast<size_t>(k)]][0]) {
      row.SetCell(k, "X");
    } else {
      // Counting comes before the decision to print. It does not distort the totals, because a
      // scout who is left out needs nothing and has added nothing.
      ++needing_[static_cast<size_t>(k)];
      needs = true;
    }
  }
  // Leaving before the head is printed keeps a group of finished scouts from showing a heading
  // without rows. The result is true because the read succeeded and the loop should go on.
  if (!needs && !c_.includeCompleted) return true;
  if (!headed) PrintMatrixHead(title);
  headed = true;
  row.Print();
  return true;
}

// Alphabetically there is one pass with group 0. Otherwise a chosen patrol or rank gives one pass,
// and SELECT_ALL runs over the patrols up to UNIT_PATROLS or the ranks 0 to 3.
void CTargetFirstClassReport::Rows() {
  int first = 0, last = 0;
  if (c_.sortMode != SORT_ALPHABETICAL) {
    const int chosen = c_.sortMode == SORT_BY_PATROL ? c_.patrol : c_.rank;
    if (chosen == SELECT_ALL) last = c_.sortMode == SORT_BY_PATROL ? UNIT_PATROLS : kFirstClass - 1;
    else first = last = chosen;
  }
  for (int group = first; group <= last; ++group) {
    CString title;
    if (c_.sortMode == SORT_BY_PATROL) title = FieldText(UnitInfo.PatrolName[group]);
    else if (c_.sortMode == SORT_BY_RANK) title = RankName(group);
    // Alphabetically the head was printed once at the start.
    bool headed = c_.sortMode == SORT_ALPHABETICAL;
    // Positions in the index count from 1 and give the scouts in listing order; the slot is what
    // the records are read by. A failed read ends this group's loop, not the loop over the groups.
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      if (Takes(group, slot) && !Scout(slot, title, headed)) break;
    }
    // A group that never got its head has counted no needs, so it takes no space, no summary and
    // no reset. The alphabetical summary is left to BuildTargetFirstClass.
    if (c_.sortMode == SORT_ALPHABETICAL || !headed) continue;
    // Groups that share pages keep adding to the same counts, which go into one summary at the
    // end.
    if (!c_.separatePages) {
      BlankLine(2);
      continue;
    }
    // The summary has to be printed before the counts are cleared, and cleared before the next
    // group, or that group would include the needs of this one.
    PrintTargetFirstClassSummary();
    std::fill(needing_.begin(), needing_.end(), 0);
    FormFeed(1, false, false);
  }
}

void CTargetFirstClassReport::PrintTargetFirstClassSummary() {
  if (!c_.descriptions) return;
  const int count = Columns();
  // The sort works on copies, as needing_ and the requirements must stay in column order for the
  // groups still to come. Both arrays go to BubbleSort so that a count moves together with its
  // requirement.
  std::vector<int> requirements = c_.requirements, needing = needing_;
  if (c_.sortByNeeding)
    BubbleSort(IntDescending, count, needing.data(), sizeof(int), requirements.data(), sizeof(int));
  // The row sizes 10, 50 and 4 are repeated in the PrintListCols call and must match there, since
  // it receives plain arrays. A count has room for three digits and the terminator.
  auto labels = std::make_unique<char[][10]>(static_cast<size_t>(count));
  auto descriptions = std::make_unique<char[][50]>(static_cast<size_t>(count));
  auto counts = std::make_unique<char[][4]>(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    CString description, number;
    // The summary form of the head also delivers the description, taken from the same title.
    CopyText(labels[k], RequirementHead(requirements[static_cast<size_t>(k)], true, &description));
    CopyText(descriptions[k], description);
    number.Format("%d", needing[static_cast<size_t>(k)]);
    CopyText(counts[k], number);
  }
  // Table is shared with the matrix. Its column count is set to 0 while the list prints and put
  // back afterwards, because a later group still prints matrix rows with it.
  const int32_t columns = Table.Columns;
  Table.Columns = 0;
  PrintListCols("", 0, true, 0, count, labels.get(), 10, "Reqt", 0, descriptions.get(), 50, "Description", 0,
                counts.get(), 4, "# Need", 20000);
  Table.Columns = columns;
}

}  // namespace

// Splits the title into number and description and puts the letter of its list in front. A
// Tenderfoot title "4a.", tab, text gives "T4a" when the period also separates, and "T4a." when
// only the tab does.
CString RequirementHead(int dateIndex, bool summary, CString* description) {
  char parts[2][50];
  const CString title = FieldText(AdvancementDefinitions().RankReqTitle[dateIndex]);
  ParseString(2, 50, title, parts, summary ? "\t" : "\t.", false);
  if (description) *description = FieldText(parts[1]);
  CString head;
  head.Format("%c%s", kRankLetters[ListOf(dateIndex)], parts[0]);
  return head;
}

CString RequirementGroupCaption(int group) {
  return group > GROUP_NONE && group <= GROUP_RANKS_LAST ? CString(kGroups[group - 1].caption) : CString();
}

bool BuildTargetFirstClass(const TARGET_FIRST_CLASS_CHOICES& choices) {
  const int columns = static_cast<int>(choices.requirements.size());
  // The column count and the portrait choice decide the paper, so the requirements must be final
  // before the report begins.
  if (!BeginReport(true, 0, MatrixPaper(columns, choices.portraitOnly != 0))) return false;
  CopyText(Header.Title, "Target First Class");
  // A mixed or empty group has no entry in kGroups, so the report then carries the title alone.
  const bool named = choices.group > GROUP_NONE && choices.group <= GROUP_RANKS_LAST;
  // The two blanks belong below the last heading line: under the subtitle if there is one,
  // otherwise under the title.
  Header.TitleBlanks = named ? 0 : 2;
  if (named) {
    CopyText(Header.Subtitle, kGroups[choices.group - 1].report);
    Header.SubtitleBlanks = 2;
  }
  StartPage(0, true);
  CTargetFirstClassReport report(choices);
  report.SetupTable();
  // Rows treats the alphabetical list as already headed, so its one head, without a group title,
  // is printed here first.
  if (choices.sortMode == SORT_ALPHABETICAL) PrintMatrixHead(CString());
  report.Rows();
  // Groups on pages of their own have printed their summaries in Rows; another one here would come
  // after the counts were cleared.
  if (!choices.separatePages || choices.sortMode == SORT_ALPHABETICAL) report.PrintTargetFirstClassSummary();
  return FinishReport();
}

// A list box sends LBN_SELCHANGE for the user's own selections, not for SetSel or SelItemRange, so
// the button handlers update the group themselves.
BEGIN_MESSAGE_MAP(CRepTargetFirstClass, CReportDialog)
  ON_BN_CLICKED(IDC_ALPHABETICAL, OnSortClicked)
  ON_BN_CLICKED(IDC_BY_PATROL, OnSortClicked)
  ON_BN_CLICKED(IDC_BY_RANK, OnSortClicked)
  ON_BN_CLICKED(IDC_DESCRIPTIONS, OnDescriptionsClicked)
  ON_BN_CLICKED(IDC_INCLUDE_COMPLETED, OnIncludeCompletedClicked)
  ON_BN_CLICKED(IDC_CITIZENSHIP, OnCitizenshipClicked)
  ON_BN_CLICKED(IDC_OUTDOOR, OnOutdoorClicked)
  ON_BN_CLICKED(IDC_FITNESS, OnFitnessClicked)
  ON_BN_CLICKED(IDC_JOINING, OnJoiningClicked)
  ON_BN_CLICKED(IDC_TENDERFOOT, OnTenderfootClicked)
  ON_BN_CLICKED(IDC_SECOND_CLASS, OnSecondClassClicked)
  ON_BN_CLICKED(IDC_FIRST_CLASS, OnFirstClassClicked)
  ON_BN_CLICKED(IDC_CLEAR, OnClearClicked)
  ON_LBN_SELCHANGE(IDC_JOINING_LIST, UpdateRequirementGroup)
  ON_LBN_SELCHANGE(IDC_TENDERFOOT_LIST, UpdateRequirementGroup)
  ON_LBN_SELCHANGE(IDC_SECOND_CLASS_LIST, UpdateRequirementGroup)
  ON_LBN_SELCHANGE(IDC_FIRST_CLASS_LIST, UpdateRequirementGroup)
END_MESSAGE_MAP()

CRepTargetFirstClass::CRepTargetFirstClass(CWnd* parent) : CReportDialog(IDD, parent, "12.03o") {
  // These options are tied to fields of PREFERENCES by offset. The direction of the heads and the
  // requirement group are not among them and start afresh in OnInitDialog.
  Remember(offsetof(PREFERENCES, TargetFirstClass.OrderChoice), m_sortMode, 0, SORT_BY_RANK);
  Remember(offsetof(PREFERENCES, TargetFirstClass.RequirementDescriptions), m_descriptions, 1, 1);
  Remember(offsetof(PREFERENCES, TargetFirstClass.Setting), m_includeCompleted, 0, 1);
  Remember(offsetof(PREFERENCES, TargetFirstClass.SortByScoutsNeeding), m_sortByNeeding, 0, 1);
  Remember(offsetof(PREFERENCES, TargetFirstClass.GroupPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, TargetFirstClass.AlwaysPortrait), m_portraitOnly, 0, 1);
}

// The dialog's window must exist and k must be 0 to 3. MFC may return a temporary object from
// GetDlgItem, so the reference should not be kept beyond the current message.
CListBox& CRepTargetFirstClass::List(int k) { return *static_cast<CListBox*>(GetDlgItem(kLists[k])); }

void CRepTargetFirstClass::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DESCRIPTIONS, m_descriptions);
  DDX_Check(pDX, IDC_SORT_BY_NEEDING, m_sortByNeeding);
  DDX_Check(pDX, IDC_PORTRAIT, m_portraitOnly);
  // DDX_Radio transfers the position of the chosen button within its group, counted from 0, which
  // is why m_sortMode can be compared with the SORT_ values.
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_sortMode);
  DDX_Check(pDX, IDC_INCLUDE_COMPLETED, m_includeCompleted);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
}

BOOL CRepTargetFirstClass::OnInitDialog() {
  // Set before the base call, since dialog initialisation transfers the members into the controls.
  m_heads = HEADS_VERTICAL;
  m_group = GROUP_NONE;
  std::fill(std::begin(m_selectAll), std::end(m_selectAll), true);
  CReportDialog::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  for (int k = 0; k < FIRST_CLASS_LISTS; ++k) {
    CListBox& list = List(k);
    list.SetTabStops(kListTabStop);
    const int rank = k + 1;
    // The date index is stored as item data, so a selected line can be turned back into its
    // requirement whatever its position in the list.
    for (int e = AdvancementDefinitions().RankFirstReq[rank]; e <= AdvancementDefinitions().RankLastReq[rank]; ++e)
      list.SetItemData(list.AddString(FieldText(AdvancementDefinitions().RankReqTitle[e])), static_cast<DWORD_PTR>(e));
  }
  // The combo boxes must be filled before OnSortClicked selects their first lines. The two
  // handlers called last bring the enabled states into line with the loaded options.
  FillRankChoices();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  OnSortClicked();
  OnDescriptionsClicked();
  return TRUE;
}

// Patrols and ranks are chosen, and groups put on pages of their own, only
// when grouping by them.
void CRepTargetFirstClass::OnSortClicked() {
  // Fetches the newly clicked button first; the write at the end shows the cleared page option.
  UpdateData(TRUE);
  if (m_sortMode == SORT_ALPHABETICAL) m_separatePages = 0;
  const bool byPatrol = m_sortMode == SORT_BY_PATROL, byRank = m_sortMode == SORT_BY_RANK;
  // A choice that no longer applies goes back to the first line, so a disabled box does not keep
  // an old patrol or rank.
  if (!byPatrol) static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
  if (!byRank) static_cast<CComboBox*>(GetDlgItem(IDC_RANKS))->SetCurSel(0);
  GetDlgItem(IDC_PATROLS)->EnableWindow(byPatrol);
  GetDlgItem(IDC_RANKS)->EnableWindow(byRank);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(byPatrol || byRank);
  UpdateData(FALSE);
}

// The order by need concerns the summary alone, which is not printed without descriptions, so that
// option is cleared and disabled with it.
void CRepTargetFirstClass::OnDescriptionsClicked() {
  UpdateData(TRUE);
  if (!m_descriptions) {
    m_sortByNeeding = 0;
    UpdateData(FALSE);
  }
  GetDlgItem(IDC_SORT_BY_NEEDING)->EnableWindow(m_descriptions != 0);
}

void CRepTargetFirstClass::OnIncludeCompletedClicked() {
  UpdateData(TRUE);
  // The range of ranks offered depends on this option. Refilling the box also drops the rank
  // chosen so far and returns to all ranks.
  FillRankChoices();
}

// " All Ranks", then the ranks the report may list from the highest down.
void CRepTargetFirstClass::FillRankChoices() {
  auto* ranks = static_cast<CComboBox*>(GetDlgItem(IDC_RANKS));
  ranks->ResetContent();
  ranks->SetItemData(ranks->AddString(" All Ranks"), static_cast<DWORD_PTR>(SELECT_ALL));
  // Runs from EAGLE_SLOT down when completed scouts are included, otherwise from 3, and ends with
  // rank 0. The item data carries the rank, as the line position differs between the two cases.
  for (int rank = m_includeCompleted ? EAGLE_SLOT : kFirstClass - 1; rank >= 0; --rank)
    ranks->SetItemData(ranks->AddString(RankName(rank)), static_cast<DWORD_PTR>(rank));
  ranks->SetCurSel(0);
}

// Adds the group's requirements to what is selected already; nothing is deselected.
void CRepTargetFirstClass::SelectSkillGroup(int group) {
  for (int e : kSkillGroups[group - 1]) {
    CListBox& list = List(ListOf(e));
    for (int line = 0; line < list.GetCount(); ++line)
      if (static_cast<int>(list.GetItemData(line)) == e) list.SetSel(line, TRUE);
  }
  // One skill group keeps its name when clicked again, but a second makes the selection mixed:
  // Citizenship gives 1, Outdoor after it gives -1. UpdateRequirementGroup is not used here, as it
  // would take partly selected lists for a mixed selection.
  m_group = m_group == GROUP_NONE || m_group == group ? group : GROUP_MIXED;
  ShowRequirementGroupCaption();
}

void CRepTargetFirstClass::OnCitizenshipClicked() { SelectSkillGroup(1); }
void CRepTargetFirstClass::OnOutdoorClicked() { SelectSkillGroup(2); }
void CRepTargetFirstClass::OnFitnessClicked() { SelectSkillGroup(3); }

// m_selectAll[k] holds what the next click will do, not what is selected now. It is reversed after
// each click, even where the list is empty and there is no range to select.
void CRepTargetFirstClass::ToggleRankList(int k) {
  CListBox& list = List(k);
  if (list.GetCount() > 0) list.SelItemRange(m_selectAll[k] ? TRUE : FALSE, 0, list.GetCount() - 1);
  m_selectAll[k] = !m_selectAll[k];
  UpdateRequirementGroup();
}

void CRepTargetFirstClass::OnJoiningClicked() { ToggleRankList(0); }
void CRepTargetFirstClass::OnTenderfootClicked() { ToggleRankList(1); }
void CRepTargetFirstClass::OnSecondClassClicked() { ToggleRankList(2); }
void CRepTargetFirstClass::OnFirstClassClicked() { ToggleRankList(3); }

void CRepTargetFirstClass::OnClearClicked() {
  for (int k = 0; k < FIRST_CLASS_LISTS; ++k) {
    CListBox& list = List(k);
    if (list.GetCount() > 0) list.SelItemRange(FALSE, 0, list.GetCount() - 1);
  }
  // After clearing, the next click on any rank button selects its list again.
  std::fill(std::begin(m_selectAll), std::end(m_selectAll), true);
  m_group = GROUP_NONE;
  UpdateRequirementGroup();
}

// A rank's whole list alone names the selection; a part of a list or more
// than one whole list mixes it.
void CRepTargetFirstClass::UpdateRequirementGroup() {
  // A list without entries is never whole, as something must be selected. If Second Class alone is
  // whole, wholeList is 2 and the group becomes 3 + 1 + 2 = 6, which is its entry in kGroups.
  int whole = 0, wholeList = 0;
  bool part = false;
  for (int k = 0; k < FIRST_CLASS_LISTS; ++k) {
    const int selected = List(k).GetSelCount(), count = List(k).GetCount();
    if (selected > 0 && selected == count) {
      ++whole;
      wholeList = k;
    } else if (selected > 0) {
      part = true;
    }
  }
  if (part || whole > 1) m_group = GROUP_MIXED;
  else m_group = whole == 0 ? GROUP_NONE : GROUP_SKILLS_LAST + 1 + wholeList;
  ShowRequirementGroupCaption();
}

void CRepTargetFirstClass::ShowRequirementGroupCaption() {
  CString caption("Target First Class");
  // A mixed selection is -1 and therefore gets the plain title, just like no selection.
  if (m_group > GROUP_NONE) caption.Format("Target First Class (%s)", RequirementGroupCaption(m_group).GetString());
  SetWindowText(caption);
}

// Goes through the lists in rank order, which fixes the order of the report's columns. After each
// of the first three lists the count so far is stored: 3, 0 and 5 selected lines give totals 3, 3
// and 8.
void CRepTargetFirstClass::CollectSelectedRequirements(TARGET_FIRST_CLASS_CHOICES& choices) {
  choices.requirements.clear();
  for (int k = 0; k < FIRST_CLASS_LISTS; ++k) {
    const CListBox& list = List(k);
    for (int line = 0; line < list.GetCount(); ++line)
      if (list.GetSel(line) > 0) choices.requirements.push_back(static_cast<int>(list.GetItemData(line)));
    if (k < FIRST_CLASS_LISTS - 1) choices.totals[k] = static_cast<int>(choices.requirements.size());
  }
}

bool CRepTargetFirstClass::BuildTargetFirstClassReport() {
  TARGET_FIRST_CLASS_CHOICES choices;
  CollectSelectedRequirements(choices);
  // Without a requirement there would be no columns, so the user is told and no report is begun.
  if (choices.requirements.empty()) {
    Message("No requirements selected", "Info");
    return false;
  }
  choices.group = m_group;
  choices.sortMode = m_sortMode;
  choices.patrol = ChosenData(IDC_PATROLS);
  choices.rank = ChosenData(IDC_RANKS);
  choices.descriptions = m_descriptions;
  choices.sortByNeeding = m_sortByNeeding;
  choices.includeCompleted = m_includeCompleted;
  choices.separatePages = m_separatePages;
  choices.portraitOnly = m_portraitOnly;
  // Any value other than horizontal, including the -1 of a radio group with no button chosen,
  // becomes vertical.
  choices.heads = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  return BuildTargetFirstClass(choices);
}
