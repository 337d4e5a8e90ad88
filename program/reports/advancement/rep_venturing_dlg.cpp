/*
 * Supplies the Venturing awards to the shared award matrix and prints two reports of its own, the
 * individual history and the award details. An award is a block of consecutive lines in the
 * advancement definitions, and the same line numbers find a member's dates in the shared Venture
 * record. That record must be read for a member before dates, progress or the primary award are
 * asked for. The history and details dialogs pass their chosen members to a build function, which
 * prints one member after another, while the matrix dialog hands the award table to its base
 * class.
 */
#include "program/reports/advancement/rep_venturing_dlg.h"

#include <cstddef>
#include <iterator>

#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510;
constexpr int IDC_SCOUT_LIST = 1770, IDC_SELECT_ALL = 1771;
// History: the award boxes in award order 1 to 9, then the two options.
constexpr int IDC_AWARD_FIRST = 1780, IDC_BRONZE_LAST = 1784, IDC_BRONZE_WITH_PROGRESS = 1789;
constexpr int IDC_PRIMARY_BRONZE = 1790, IDC_BRONZE_AWARDS = 1791, IDC_GOLD_SILVER = 1792;

// The numbers index the definitions' award tables and the history's check boxes. 1 to 5 are the
// bronze awards; 4 has no name here but is included wherever a loop runs from ARTS to SPORTS.
enum { ARTS = 1, RELIGIOUS = 2, OUTDOOR = 3, SPORTS = 5, QUEST = 6, TRUST = 7, GOLD = 8, SILVER = 9 };
// Counts of the core requirements that open the Outdoor and Quest blocks; the electives start at
// this offset from the block's first line.
constexpr int kOutdoorCore = 8, kQuestCore = 5;
// The legend lines reserved for Gold, and again for Silver, in their common layout.
constexpr int kGoldSilverHalf = 15;
constexpr int kHistoryNumberChars = 5, kHistoryTextChars = 31;

const CAdvancementDefinitions& Defs() { return AdvancementDefinitions(); }
int First(int award) { return Defs().VentureFirstReq[award]; }
int Last(int award) { return Defs().VentureLastReq[award]; }
CString Name(int award) { return FieldText(Defs().VentureAwardName[award], 20); }
CString Line(int line) { return FieldText(Defs().VentureReqTitle[line], 40); }
// Reads from whichever member the Venture record holds at the moment, so it is meaningful only
// after a successful read.
CString Date(int line) { return FieldText(Venture.RequirementDate[line], 9); }
CString OutdoorRanger() { return Name(OUTDOOR) + "/Ranger"; }

// Heads and cells grow together, entry for entry: the head shows the requirement's number and the
// cell keeps its line, from which the date is found. Both ends of the range are included.
void AddColumns(AWARD_LAYOUT& layout, int first, int last) {
  for (int line = first; line <= last; ++line) {
    layout.heads.push_back(RequirementNumber(Line(line)));
    layout.cells.push_back(line);
  }
}
// For lines that stand for an award or a review, which are headed by a word instead of a
// requirement number.
void AddColumn(AWARD_LAYOUT& layout, const char* head, int line) {
  layout.heads.push_back(head);
  layout.cells.push_back(line);
}
void AddLegendLines(AWARD_LAYOUT& layout, int first, int last) {
  for (int line = first; line <= last; ++line) layout.legend.push_back(Line(line));
}

// The Trust legend's section headings, by the block line they stand before.
struct TRUST_SECTION {
  int offset;
  const char* heading;
};
// Offsets must rise, because the legend loop moves through this table once. The starts at 4, 7, 11
// and 14 match the column rules after 3, 6, 10 and 13 in the Trust layout.
constexpr TRUST_SECTION kTrustSections[] = {{0, "\nTending Your Beliefs (TB)"},
                                            {4, "\nRespecting Beliefs of Others (RO)"},
                                            {7, "\nUnderstanding Other Cultures (UO)"},
                                            {11, "\nServing Your Community (SC)"},
                                            {14, "\nTransforming Our Society (TS)"},
                                            {18, "\nTrust Completion"}};

// Builds title, columns, rules and legend for one award. Rules are given as zero-based columns,
// and the legend's headings begin with a line break to tell them from requirement lines.
AWARD_LAYOUT VenturingLayout(int award) {
  AWARD_LAYOUT layout;
  const int first = First(award), last = Last(award);
  switch (award) {
    case OUTDOOR:
      layout.title = OutdoorRanger();
      // The last two lines of this block are the Bronze and Ranger awards themselves, so they are
      // left out of the numbered columns and added by name.
      AddColumns(layout, first, last - 2);
      AddColumn(layout, "Bronze", last - 1);
      AddColumn(layout, "Ranger", last);
      // With 8 core requirements the rule follows column 7, the last of them.
      layout.rulesAfter = {kOutdoorCore - 1};
      layout.legend.push_back("\n" + layout.title);
      AddLegendLines(layout, first, first + kOutdoorCore - 1);
      layout.legend.push_back("\nElectives");
      AddLegendLines(layout, first + kOutdoorCore, last);
      break;
    case QUEST:
      layout.title = Name(award);
      // The block's last line is the award itself and gets its own head.
      AddColumns(layout, first, last - 1);
      AddColumn(layout, "Quest", last);
      layout.rulesAfter = {kQuestCore - 1};
      layout.legend.push_back("\n" + layout.title);
      AddLegendLines(layout, first, first + kQuestCore - 1);
      layout.legend.push_back("\nElectives");
      AddLegendLines(layout, first + kQuestCore, last);
      break;
    case TRUST: {
      layout.title = Name(award);
      AddColumns(layout, first, last - 2);
      AddColumn(layout, "Crew Review", last - 1);
      AddColumn(layout, "Trust", last);
      layout.rulesAfter = {3, 6, 10, 13};
      layout.legend.push_back("\n" + layout.title);
      const TRUST_SECTION* section = std::begin(kTrustSections);
      for (int line = first; line <= last; ++line) {
        // The end check comes first, because after the sixth heading the pointer stands past the
        // table and must not be read. A filler line goes in before the heading, and the pointer
        // then moves to the next section.
        if (section != std::end(kTrustSections) && line - first == section->offset) {
          layout.legend.push_back("\t");
          layout.legend.push_back((section++)->heading);
        }
        layout.legend.push_back(Line(line));
      }
      layout.legend.insert(layout.legend.end(), 2, CString());
      break;
    }
    // Gold and Silver share one matrix, so this case also takes in the Silver block.
    case GOLD:
      layout.title = "Venturing Gold/Silver Awards";
      AddColumns(layout, first, last - 1);
      AddColumn(layout, "Gold", last);
      AddColumns(layout, First(SILVER), Last(SILVER) - 1);
      AddColumn(layout, "Silver", Last(SILVER));
      // The Gold column is at last - first, so the rule separates the two awards. In a block of 11
      // lines that is column 10.
      layout.rulesAfter = {last - first};
      // Each award's part of the legend is filled up to 15 lines, so the Silver heading starts at
      // entry 15 even if Gold has fewer lines. A heading with 11 requirement lines, for example,
      // takes 3 fillers.
      layout.legend.push_back("\n" + Name(GOLD));
      AddLegendLines(layout, first, last);
      while (layout.legend.size() < kGoldSilverHalf) layout.legend.push_back("\t");
      layout.legend.push_back("\n" + Name(SILVER));
      AddLegendLines(layout, First(SILVER), Last(SILVER));
      while (layout.legend.size() < 2 * kGoldSilverHalf) layout.legend.push_back(CString());
      break;
    // The remaining awards are a plain run of requirements that ends in the bronze award.
    default:
      layout.title = Name(award);
      AddColumns(layout, first, last - 1);
      AddColumn(layout, "Bronze", last);
      layout.legend.push_back("\n" + layout.title);
      AddLegendLines(layout, first, last);
      break;
  }
  return layout;
}

// The names offered for choosing an award. For Quest and Trust they differ from the layout's
// titles, which come from the definitions.
CString VenturingChoice(int award) {
  switch (award) {
    case OUTDOOR: return OutdoorRanger();
    case QUEST: return "Venturing Quest Award";
    case TRUST: return "Venturing Trust Award";
    case GOLD: return "Venturing Gold/Silver Awards";
    default: return Name(award);
  }
}

// One date anywhere in the block counts as progress, the award's own line included.
bool AnyDated(int award) {
  for (int line = First(award); line <= Last(award); ++line)
    if (!Date(line).IsEmpty()) return true;
  return false;
}

void AddHistoryAward(CAwardHistory& history, int award) {
  history.AddHeading(award == OUTDOOR ? OutdoorRanger() : Name(award));
  for (int line = First(award); line <= Last(award); ++line) {
    // The Outdoor electives begin at offset 8, so their heading goes in just before the ninth
    // line.
    if (award == OUTDOOR && line == First(award) + kOutdoorCore) history.AddHeading("Electives");
    history.AddLine(Defs().VentureReqTitle[line], CString(), Date(line));
  }
  history.AddEmpty();
}

// What each details report takes: its lines, its earned line and the
// definitions' sub-item list of its first line.
struct DETAILS_KIND {
  const char* title;
  const char* code;
  int award;
  int detailed;  // requirement lines listed from the award's first
  // A format with one %s for each earned line in use; PrintEarnedLine passes exactly that many
  // dates.
  const char* earned;
  int earnedLines[2];  // from the award's first line; the second -1 for none
  bool placeholders;
  int blankLines;
  int firstSubItem;
};

// The kind is used directly as the index, so the entries must stay in the order of the
// VENTURING_DETAILS values. The table is static, which keeps the returned reference valid.
const DETAILS_KIND& Details(VENTURING_DETAILS kind) {
  // The definitions' sub-item lists run Outdoor 0-27, Quest 28-38, Gold 59-69.
  static const DETAILS_KIND kinds[] = {
      {"Venturing Gold Details", "GOLD", GOLD, 9, "\tGold Earned:\t%s", {10, -1}, false, 2, 59},
      {"Venturing Quest Details", "QUEST", QUEST, 10, "\tQuest Earned:\t%s", {10, -1}, true, 2, 28},
      {"Venturing Outdoor/Ranger Details", "RANGER", OUTDOOR, 26, "\tOutdoor Earned:\t%s\tRanger Earned:\t%s",
       {26, 27}, true, 1, 0}};
  return kinds[kind];
}

void PrintEarnedLine(const DETAILS_KIND& kind) {
  const int first = First(kind.award);
  CString text;
  // A second earned line of -1 means one date. Otherwise the format has two places and both dates
  // must be passed.
  if (kind.earnedLines[1] < 0) {
    text.Format(kind.earned, ShortAwardDate(Date(first + kind.earnedLines[0]), kind.placeholders).GetString());
  } else {
    text.Format(kind.earned, ShortAwardDate(Date(first + kind.earnedLines[0]), kind.placeholders).GetString(),
                ShortAwardDate(Date(first + kind.earnedLines[1]), kind.placeholders).GetString());
  }
  CReportBlock block(1);
  // The widths follow the pieces between the tabs: three for one date, five for two, counting the
  // empty piece before the first tab.
  if (kind.earnedLines[1] < 0) block.Add(text, {3, 1015, 10});
  else block.Add(text, {3, 1015, 10, 1015, 10});
  block.Print(false);
  BlankLine(kind.blankLines);
}

// The requirement with its date, and below it the sub-requirements still
// open while it has no date.
void PrintRequirement(const DETAILS_KIND& kind, int offset) {
  const int line = First(kind.award) + offset;
  const CString date = Date(line);
  // Stays empty for a dated requirement; the second row is added all the same, without numbers.
  CString open;
  if (date.IsEmpty())
    open = ListRequirementNumbers(FieldText(Defs().VentureSubItems[kind.firstSubItem + offset], 100),
                                  Venture.SubItems[line - VENTURE_FIRST_SUBITEMS], 40);
  CReportBlock block(2);
  block.Add(Line(line) + "\t" + ShortAwardDate(date, true), {1003, 1042, 10});
  block.Add("\t" + open, {5, 85});
  block.Print(false);
}

}  // namespace

const AWARD_PROGRAM& VenturingAwards() {
  // Built on the first call and kept, so the definitions have to be available by then. GOLD closes
  // the list of awards because Silver is part of its layout. The date function takes no member and
  // relies on the read function having been called for him.
  static const AWARD_PROGRAM program{"Venturing Award Matrix",
                                     AdvancementDefinitions().VentureReqTitle,
                                     AdvancementDefinitions().VentureFirstReq,
                                     AdvancementDefinitions().VentureLastReq,
                                     AdvancementDefinitions().VentureAwardName,
                                     nullptr,  // each award heads its columns in its layout
                                     ScoutIndex.Venturer,
                                     [](int slot) { return Venture.Read(slot); },
                                     [](int line) { return Date(line); },
                                     GOLD,
                                     VenturingChoice,
                                     VenturingLayout};
  return program;
}

// The member's primary award comes first and overrides both other options. With primaryBronze set
// and award 3 as his primary, it is printed even if its box is clear and nothing is dated. Any
// other award needs its box and, under bronzeWithProgress, at least one date. Venture must already
// hold the member.
bool IncludeBronzeAward(int award, const VENTURING_HISTORY_CHOICES& choices) {
  if (choices.primaryBronze && Venture.PrimaryBronze == award) return true;
  if (!choices.award[award]) return false;
  return !choices.bronzeWithProgress || AnyDated(award);
}

bool BuildVenturingHistory(const std::vector<int>& scouts, const VENTURING_HISTORY_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("VEN_IHR");
  CopyText(Header.Title, "Individual History Report");
  StartPage(0, true);
  for (int slot : scouts) {
    // A member who cannot be read, or whose identity block fails, ends the loop. The members
    // before him stay in the report, which is still finished.
    if (!Venture.Read(slot) || !BuildScoutIdentityBlock(slot, false, 3, CString())) break;
    // Lives until the end of the pass, so it covers the printing of this member's whole history.
    CScoutPages pages(slot);
    CAwardHistory history(kHistoryNumberChars, kHistoryTextChars);
    // The bronze awards depend on the member's record and so are judged anew for each one. Awards
    // 6 to 9 follow their boxes alone, and Gold and Silver are separate here, unlike in the
    // matrix.
    for (int award = ARTS; award <= SPORTS; ++award)
      if (IncludeBronzeAward(award, choices)) AddHistoryAward(history, award);
    for (int award = QUEST; award <= SILVER; ++award)
      if (choices.award[award]) AddHistoryAward(history, award);
    // The awards are gathered first and printed together once the member's list is complete.
    history.Print();
  }
  return FinishReport();
}

bool BuildVenturingDetails(VENTURING_DETAILS which, const std::vector<int>& scouts) {
  const DETAILS_KIND& kind = Details(which);
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport(kind.code);
  CopyText(Header.Title, kind.title);
  StartPage(0, true);
  for (int slot : scouts) {
    // The read has to come before the identity block and the lines below, which take their dates
    // from this record.
    if (!Venture.Read(slot)) break;
    // Set again for each member, before his identity block is built.
    CopyText(Page.Legend, "(Where applicable, open sub-requirements are listed)");
    if (!BuildScoutIdentityBlock(slot, false, 2, CString())) break;
    CScoutPages pages(slot);
    PrintEarnedLine(kind);
    // Lists the offsets from 0 to detailed - 1. For Outdoor these are 0 to 25, while the award
    // dates at 26 and 27 are in the earned line above.
    for (int offset = 0; offset < kind.detailed; ++offset) PrintRequirement(kind, offset);
  }
  return FinishReport();
}

// The matrix itself is handled by the base class from the award table; this dialog adds only the
// remembered legend option, which starts switched on.
CRepVenturingMatrix::CRepVenturingMatrix(CWnd* parent)
    : CAwardMatrixDialog(IDD, parent, "12.13b", VenturingAwards()) {
  Remember(offsetof(PREFERENCES, VenturingMatrix.IncludeLegend), m_includeLegend, 1, 1);
}

// The five bronze boxes share one handler through their range of control ids, which therefore must
// stay consecutive.
BEGIN_MESSAGE_MAP(CRepVenturingHistory, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AWARD_FIRST, IDC_BRONZE_LAST, OnBronzeClicked)
  ON_BN_CLICKED(IDC_BRONZE_AWARDS, OnBronzeAwards)
  ON_BN_CLICKED(IDC_GOLD_SILVER, OnGoldSilver)
END_MESSAGE_MAP()

CRepVenturingHistory::CRepVenturingHistory(CWnd* parent) : CReportDialog(IDD, parent, "12.13a") {
  // Pairs each preference field with the choice it fills. The members are references, so Remember
  // receives the dialog's own values, not copies. Trust starts unticked, the other options ticked.
  const struct {
    size_t offset;
    int& member;
    int initial;
  } options[] = {
      {offsetof(PREFERENCES, VenturingHistory.ArtsHobbies), m_choices.award[ARTS], 1},
      {offsetof(PREFERENCES, VenturingHistory.ReligiousLife), m_choices.award[RELIGIOUS], 1},
      {offsetof(PREFERENCES, VenturingHistory.OutdoorRanger), m_choices.award[OUTDOOR], 1},
      {offsetof(PREFERENCES, VenturingHistory.SeaScout), m_choices.award[4], 1},
      {offsetof(PREFERENCES, VenturingHistory.Sports), m_choices.award[SPORTS], 1},
      {offsetof(PREFERENCES, VenturingHistory.BronzeWithProgress), m_choices.bronzeWithProgress, 1},
      {offsetof(PREFERENCES, VenturingHistory.PrimaryBronze), m_choices.primaryBronze, 1},
      {offsetof(PREFERENCES, VenturingHistory.QuestAward), m_choices.award[QUEST], 1},
      {offsetof(PREFERENCES, VenturingHistory.Setting), m_choices.award[TRUST], 0},
      {offsetof(PREFERENCES, VenturingHistory.GoldAward), m_choices.award[GOLD], 1},
      {offsetof(PREFERENCES, VenturingHistory.SilverAward), m_choices.award[SILVER], 1},
  };
  for (const auto& option : options) Remember(option.offset, option.member, option.initial, 1);
}

void CRepVenturingHistory::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // The boxes' ids follow the award numbers: award 1 is at 1780, award 7 at 1786, award 9 at 1788.
  for (int award = ARTS; award <= SILVER; ++award) DDX_Check(pDX, IDC_AWARD_FIRST + award - 1, m_choices.award[award]);
  DDX_Check(pDX, IDC_BRONZE_WITH_PROGRESS, m_choices.bronzeWithProgress);
  DDX_Check(pDX, IDC_PRIMARY_BRONZE, m_choices.primaryBronze);
}

BOOL CRepVenturingHistory::OnInitDialog() {
  CReportDialog::OnInitDialog();
  // The toggles hold what the next click will do. If one of the five bronze boxes is clear, the
  // first click ticks them all; if all are ticked, it clears them.
  bool allBronze = true;
  for (int award = ARTS; award <= SPORTS; ++award) allBronze = allBronze && m_choices.award[award];
  m_bronzeToggle = !allBronze;
  m_goldSilverToggle = !(m_choices.award[GOLD] && m_choices.award[SILVER]);
  // Looks at the check boxes themselves, so it must follow the base call that sets them.
  ApplyBronzeRule();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  // The list offers members marked as Venturers in the index.
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", [](int slot) { return ScoutIndex.Venturer[slot] != 0; });
  return TRUE;
}

// Only some bronze award can be limited to those with progress.
void CRepVenturingHistory::ApplyBronzeRule() {
  bool anyBronze = false;
  // Asks the controls instead of m_choices, which is not brought up to date by a click on a box.
  for (int id = IDC_AWARD_FIRST; id <= IDC_BRONZE_LAST; ++id) anyBronze = anyBronze || IsDlgButtonChecked(id);
  // The tick is removed as well as disabled, so it does not come back unasked when a bronze award
  // is ticked later.
  if (!anyBronze) CheckDlgButton(IDC_BRONZE_WITH_PROGRESS, BST_UNCHECKED);
  GetDlgItem(IDC_BRONZE_WITH_PROGRESS)->EnableWindow(anyBronze);
}

// The id of the clicked box is not needed, as the rule looks at all five.
void CRepVenturingHistory::OnBronzeClicked(UINT) { ApplyBronzeRule(); }

// CheckDlgButton sends no click message, so the rule has to be applied here after the boxes have
// changed.
void CRepVenturingHistory::OnBronzeAwards() {
  for (int id = IDC_AWARD_FIRST; id <= IDC_BRONZE_LAST; ++id)
    CheckDlgButton(id, m_bronzeToggle ? BST_CHECKED : BST_UNCHECKED);
  m_bronzeToggle = !m_bronzeToggle;
  ApplyBronzeRule();
}

// Sets both boxes alike. No rule depends on them, so nothing else needs updating.
void CRepVenturingHistory::OnGoldSilver() {
  for (int award : {GOLD, SILVER})
    CheckDlgButton(IDC_AWARD_FIRST + award - 1, m_goldSilverToggle ? BST_CHECKED : BST_UNCHECKED);
  m_goldSilverToggle = !m_goldSilverToggle;
}

bool CRepVenturingHistory::BuildReport() { return BuildVenturingHistory(ChosenMembers(), m_choices); }

// One class serves all the detail reports: the kind given here decides later which award is
// printed, while the template and help topic go to the base class.
CVenturingDetailsDialog::CVenturingDetailsDialog(UINT templateId, CWnd* parent, const char* helpTopic,
                                                 VENTURING_DETAILS kind)
    : CReportDialog(templateId, parent, helpTopic), m_kind(kind) {}

BOOL CVenturingDetailsDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", [](int slot) { return ScoutIndex.Venturer[slot] != 0; });
  return TRUE;
}

bool CVenturingDetailsDialog::BuildReport() { return BuildVenturingDetails(m_kind, ChosenMembers()); }
