/*
 * Prints a matrix with a row for each scout and columns for the requirements and merit badges of
 * Star, Life and Eagle, ending with the months left to age 18. The kRanks table drives both
 * SetupColumns, which lays out the heads, and FillRank, which fills the cells, so the two must
 * step through the columns in the same order. PrintScout carries two flags across a scout's ranks
 * so that TargetEagleBadgeMark can tell the first badge of a category from a duplicate. The dialog
 * only gathers the choices.
 */
#include "program/reports/advancement/rep_target_eagle_dlg.h"

#include <algorithm>
#include <cstddef>

#include "library/reporting/page_composition.h"
#include "library/reporting/tables.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1508, IDC_BELOW_FIRST_CLASS = 1112, IDC_LEGEND = 1939, IDC_PORTRAIT = 1670;
constexpr int IDC_VERTICAL = 3210;

constexpr int kFirstClass = 4;
constexpr int kLabelChars = 30;
// P and SS before the badges and the four tail heads after them; FillRank counts on this split.
constexpr int kRankRequirements = 6;
// Hundredths of an inch: the narrow columns between the ranks, and M18.
constexpr int kSeparatorWidth = 5;
constexpr int kMonthsWidth = 24;

// A rank's columns: two requirements, its badge places, four requirements.
struct RANK_COLUMNS {
  int rank;
  int badges;
  const char* tail[4];
};
// The ranks must stay in this order, since the duplicate marks depend on the earlier ranks being
// filled first.
constexpr RANK_COLUMNS kRanks[] = {{STAR_SLOT, 6, {"SP", "PR", "SC", "BR"}},
                                   {LIFE_SLOT, 5, {"SP", "PR", "SC", "BR"}},
                                   {EAGLE_SLOT, 10, {"PR", "EP", "SC", "BR"}}};
// Each rank's requirements and badges, and a separator after it.
constexpr int RankWidth(const RANK_COLUMNS& r) { return kRankRequirements + r.badges + 1; }
// Star takes 6 + 6 + 1 = 13 columns, Life 12 and Eagle 17, so the months stand in column 42 and
// the table has 43.
constexpr int kMonthsColumn = RankWidth(kRanks[0]) + RankWidth(kRanks[1]) + RankWidth(kRanks[2]);
constexpr int kColumns = kMonthsColumn + 1;

constexpr const char* kLegend[] = {
    "Legend:\tBR\t-  Board of Review\tP\t-  Participation\tSP\t-  Service Project",
    "\tEP\t-  Eagle Project\tPR\t-  Pos'n Of Resp\tSS\t-  Scout Spirit",
    "\tMB\t-  Merit Badge\tSC\t-  Scoutmaster Conference\tM18\t-  Months to Age 18",
    "\t*\t-  Eagle MB Category\t+\t-  Duplicate Eagle Category\t~\t-  Old Eagle List"};

void SetupColumns(MATRIX_HEADS heads) {
  SetupMatrixTable(kLabelChars, kColumns, 1, heads);
  // One character, or the heads' line height where that is more, so that
  // the rank names stand over their columns.
  SetTableWidth(1);
  // Runs through the ranks as FillRank does. For Star, P and SS are columns 0 and 1, the badges 2
  // to 7, the tail 8 to 11 and the separator 12, so Life begins at 13.
  int column = 0;
  for (const RANK_COLUMNS& r : kRanks) {
    SetMatrixHead(column, "P");
    SetMatrixHead(column + 1, "SS");
    SetMatrixRuleAfter(column + 1, 1);
    for (int b = 0; b < r.badges; ++b) SetMatrixHead(column + 2 + b, "MB");
    column += 2 + r.badges;
    SetMatrixRuleAfter(column - 1, 1);
    for (const char* head : r.tail) SetMatrixHead(column++, head);
    SetMatrixRuleAfter(column - 1, 2);
    // Set after SetTableWidth, so that the narrow separator keeps its own width; the months column
    // below is treated likewise.
    Table.Width[column] = kSeparatorWidth;
    SetMatrixRuleAfter(column++, 2);
  }
  SetMatrixHead(kMonthsColumn, "M18");
  Table.Width[kMonthsColumn] = kMonthsWidth;
}

bool Listed(int slot, const TARGET_EAGLE_CHOICES& choices) {
  if (!ScoutIndex.BoyScout[slot] || !ScoutFilter.Passes(slot, false)) return false;
  const int rank = ScoutIndex.Rank[slot];
  // Without the choice, only scouts from First Class up to, but not including, Eagle are listed.
  return choices.belowFirstClass || (rank >= kFirstClass && rank < EAGLE_SLOT);
}

CString RankName(int rank) {
  // A rank outside the table gives an empty name and is never used as an index.
  return rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions().RankName[rank])
                                                                 : CString();
}

// The cells of the rank's columns from column on; the flags go on to the next rank.
int FillRank(const RANK_COLUMNS& r, int column, CMatrixRows& row, bool& emergency, bool& swimming) {
  // Requirements are found by offset from the rank's first one: 0 and 1 go before the badges, 2 to
  // 5 after. The lambda moves column on each time, so the order of the calls decides where the
  // marks land.
  const int first = AdvancementDefinitions().RankFirstReq[r.rank];
  auto requirement = [&](int k) { row.SetCell(column++, Advancement.RequirementDate[first + k][0] ? "X" : ""); };
  requirement(0);
  requirement(1);
  const int place = AdvancementDefinitions().RankFirstSlot[r.rank];
  for (int b = 0; b < r.badges; ++b, ++column) {
    const int badge = Advancement.BadgeNumber[place + b];
    // Empty badge places leave their cell blank and do not touch the flags, but the column still
    // moves on.
    if (badge > 0) row.SetCell(column, TargetEagleBadgeMark(r.rank, badge, emergency, swimming));
  }
  for (int k = 2; k < kRankRequirements; ++k) requirement(k);
  // Steps over the separator, so the next rank starts at its own first column.
  return column + 1;
}

// The months until he turns 18 (all 216 without a birth date), 0 once he has.
int MonthsLeft() { return std::max(MonthsToAge18(GetScoutDOB(nullptr, false)), 0); }

// Reads and prints the scout's row; false after a failed read.
bool PrintScout(int slot, bool& rulesDisabled) {
  if (!Advancement.Read(slot)) return false;
  const bool disabled = Advancement.RulesDisabled != 0;
  // Once set, it stays set for the rest of the report, so that the footnote explaining "#" appears
  // if any row has it.
  rulesDisabled = rulesDisabled || disabled;
  CString label;
  label.Format("%s%s   (%s)", disabled ? "#" : "", ScoutIndex.GetName(slot, true).GetString(),
               RankName(ScoutIndex.Rank[slot]).GetString());
  CMatrixRows row(1);
  row.AddRow(label);
  // New for each scout, yet shared by his three ranks: a category filled at Star makes a later
  // badge of that category a duplicate at Life or Eagle.
  bool emergency = false, swimming = false;
  int column = 0;
  for (const RANK_COLUMNS& r : kRanks) column = FillRank(r, column, row, emergency, swimming);
  CString months;
  months.Format("%d", MonthsLeft());
  row.SetCell(kMonthsColumn, months);
  row.Print();
  return true;
}

void PrintLegend() {
  // The matrix columns are dropped first, so that the legend is laid out by its own seven codes,
  // one for each tab-separated field.
  ResetColumns();
  ResetTable();
  CReportBlock legend(4);
  for (const char* line : kLegend) legend.Add(line, {1010, 4, 28, 4, 29, 5, 28});
  legend.Print(false);
}

}  // namespace

// Chooses the mark for one badge and records which categories are taken. The flags must start
// false for each scout, and the calls must follow the order of the ranks. Badge 6 at Star gives
// "*", badge 9 at Life then gives "+", and the same badge at Eagle would give "X".
const char* TargetEagleBadgeMark(int rank, int badge, bool& emergencyMarked, bool& swimmingMarked) {
  // Tested before the categories; from epoch 2 on, badges 12 and 13 fall through to the plain "X".
  if (RankEpoch(rank) < 2 && (badge == 12 || badge == 13)) return "~";
  auto group = [rank](bool& marked) {
    if (!marked) {
      marked = true;
      return "*";
    }
    return rank == EAGLE_SLOT ? "X" : "+";
  };
  switch (badge) {
    case 6:
    case 9:
      return group(emergencyMarked);
    case 14:
    case 39:
    case 61:
      return group(swimmingMarked);
    // These badges share no category with another, so they are starred at any rank and leave the
    // flags alone.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 11:
    case 129:
      return "*";
    default:
      return "X";
  }
}

bool BuildTargetEagle(const TARGET_EAGLE_CHOICES& choices) {
  if (!BeginReport(true, 0, choices.portraitOnly ? 0 : 1)) return false;
  CopyText(Header.Title, "Target Eagle");
  Header.TitleBlanks = 1;
  CopyText(Column.Upper.Text, "\tStar\tLife\tEagle");
  int field = 0;
  // Four codes for the four fields of the upper line: an empty one over the names, then the three
  // ranks.
  for (int32_t code : {30, 20024, 20018, 20032}) Column.Upper.Codes[field++] = code;
  SetupColumns(choices.heads);
  StartPage(0, true);

  bool rulesDisabled = false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // A scout who is not listed is skipped without a read; a failed read of a listed one ends the
    // rows, but the legend and note still follow.
    if (Listed(slot, choices) && !PrintScout(slot, rulesDisabled)) break;
  }
  BlankLine(1);
  if (choices.legend) PrintLegend();
  if (rulesDisabled) CopyText(Report.Legend, "  #Eagle Rules Disabled )");
  return FinishReport();
}

CRepTargetEagle::CRepTargetEagle(CWnd* parent) : CReportDialog(IDD, parent, "12.03n") {
  Remember(offsetof(PREFERENCES, TargetEagle.BelowFirstClass), m_belowFirstClass, 0, 1);
  Remember(offsetof(PREFERENCES, TargetEagle.IncludeLegend), m_legend, 1, 1);
  Remember(offsetof(PREFERENCES, TargetEagle.Setting), m_portraitOnly, 0, 1);
}

void CRepTargetEagle::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_BELOW_FIRST_CLASS, m_belowFirstClass);
  DDX_Check(pDX, IDC_LEGEND, m_legend);
  DDX_Check(pDX, IDC_PORTRAIT, m_portraitOnly);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
}

BOOL CRepTargetEagle::OnInitDialog() {
  // Set before the base class fills the controls, so each opening starts with vertical heads; this
  // choice is not among those remembered.
  m_heads = HEADS_VERTICAL;
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

bool CRepTargetEagle::BuildTargetEagleReport() {
  TARGET_EAGLE_CHOICES choices;
  choices.belowFirstClass = m_belowFirstClass;
  choices.legend = m_legend;
  choices.portraitOnly = m_portraitOnly;
  // Anything but the horizontal value is taken as vertical, so BuildTargetEagle gets one of the
  // two.
  choices.heads = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  return BuildTargetEagle(choices);
}
