/*
 * Builds two reports on scouts' leadership positions, a history by scout and a roster by position,
 * and runs their dialogs. Both walk ScoutIndex in its order, skip scouts the filter rejects and
 * read each one into the shared ScoutData. The printing helpers take their data from there, so the
 * slot they are given must be the one last read. CRosterBuilder also records which positions it
 * found held, and the list of open positions is worked out from that at the end.
 */
#include "program/reports/members/rep_scout_leadership_dlg.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/paragraph.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1508, IDC_CURRENT = 1590, IDC_DATES = 1591, IDC_SKIP_LINE = 1592;
constexpr int IDC_EMAIL = 1579, IDC_VACANT = 1593, IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1594;

// Shared by all the scouts of one history report, not a limit per scout.
constexpr int kHistoryEntries = 5000;
constexpr int kNameChars = 50, kDateChars = 20;
constexpr int kParagraphLines = 5;

// Position numbers the roster treats by themselves, in the order it prints them.
constexpr int kUnitLeaders[] = {1, 20, 27, 32, 2, 21, 22, 28, 33};
// The order of printing within a patrol, with the assistant last. He is in this list but is
// recorded apart from the leaders.
constexpr int kPatrolLeaders[] = {10, 25, 39, 16};
constexpr int kAssistantPatrolLeader = 16;
// Never listed as open unit positions: the patrol positions.
constexpr int kNeverOpen[] = {10, 11, 16, 25, 39};
// The roster's patrols: number 24 also holds the scouts without a patrol.
constexpr int kRosterPatrols = 24;

// Both ends belong to the range.
struct POSITION_RANGE {
  int first, last;
};
// The unit positions of each unit type (Troop, Team, Post, Crew, Ship); a
// post has only the empty number 0.
constexpr POSITION_RANGE kUnitPositions[] = {{1, 19}, {32, 40}, {0, 0}, {20, 26}, {27, 31}};

// The array's length is deduced from the argument, so a position list can grow without a count to
// maintain.
template <size_t N>
bool Among(const int (&numbers)[N], int number) {
  return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

CString RankName(int slot) {
  // A rank number outside the table gives an empty name instead of an index past its end.
  const int rank = ScoutIndex.Rank[slot];
  return rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions().RankName[rank]) : CString();
}

CString Display(const char* date) { return CDate8().Display(date, false, 0); }

// A scout's history entries: his heading, his current and his earlier positions.
void AddHistoryEntries(int slot, const LEADERSHIP_HISTORY_CHOICES& choices, char (*names)[kNameChars],
                       char (*dates)[kDateChars], int& count) {
  // Names and dates are filled at the same index, so they stay paired. Once the arrays are full,
  // further entries are dropped without a message.
  auto add = [&](const CString& name, const CString& date) {
    if (count >= kHistoryEntries) return;
    CopyText(names[count], kNameChars, name);
    CopyText(dates[count], kDateChars, date);
    ++count;
  };
  CString text;
  text.Format("\n%s  (%s)", ScoutIndex.GetName(slot, true).GetString(), RankName(slot).GetString());
  // The scout's heading takes an entry with an empty date, since each name needs its partner in
  // the other array.
  add(text, "");
  if (choices.currentPositions) {
    for (int i = 0; i < SCOUT_POSITIONS; ++i) {
      // An empty title marks an unused slot. It is skipped rather than taken as the end, as a
      // later slot may be filled.
      if (!ScoutData.PositionTitle[i][0]) continue;
      text.Format("  *%s", FieldText(ScoutData.PositionTitle[i]).GetString());
      CString date = "Present";
      // With a start date the entry reads "<date> - Present", without one just "Present".
      if (ScoutData.PositionDate[i][0]) date.Format("%s - Present", Display(ScoutData.PositionDate[i]).GetString());
      add(text, date);
    }
  }
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    if (!ScoutData.HistoryTitle[i][0]) continue;
    text.Format("  %s", FieldText(ScoutData.HistoryTitle[i]).GetString());
    CString date;
    date.Format("%s - %s", Display(ScoutData.HistoryFrom[i]).GetString(), Display(ScoutData.HistoryTo[i]).GetString());
    add(text, date);
  }
  if (choices.skipLine) add(" ", "");
}

// A scout's positions as one paragraph, current ones first with "*".
void PrintHistoryParagraph(int slot, const LEADERSHIP_HISTORY_CHOICES& choices, int labelWidth) {
  CString text;
  // The separator goes in front of every position but the first: a current X and an earlier Y give
  // "*X,  Y".
  auto append = [&text](const CString& name, bool current) {
    const char* mark = current ? "*" : "";
    if (text.IsEmpty()) text.Format("%s%s", mark, name.GetString());
    else text.AppendFormat(",  %s%s", mark, name.GetString());
  };
  if (choices.currentPositions)
    for (int i = 0; i < SCOUT_POSITIONS; ++i)
      if (ScoutData.PositionTitle[i][0]) append(FieldText(ScoutData.PositionTitle[i]), true);
  for (int i = 0; i < SCOUT_HISTORY; ++i)
    if (ScoutData.HistoryTitle[i][0]) append(FieldText(ScoutData.HistoryTitle[i]), false);
  // A scout without positions gets a single space as his text, so the paragraph is still built
  // with his name and rank as its label.
  if (text.IsEmpty()) text = " ";
  CString label;
  label.Format("%s  (%s)", ScoutIndex.GetName(slot, true).GetString(), RankName(slot).GetString());
  // Static buffers are reused by each call and keep the old contents; count starts at 0 and tells
  // BuildReportLines how many lines are valid.
  static char lines[kParagraphLines][REPORT_LINE_CHARS];
  static int32_t codes[kParagraphLines][REPORT_LINE_CODES];
  int count = 0;
  BuildParagraph(kParagraphLines, count, text, lines, codes, label, labelWidth, 0, false, 0);
  BuildReportLines(lines, codes, count, true);
  BlankLine(choices.skipLine ? 1 : 0);
}

// The roster's state while it is built: the choices, the column heads and
// the positions found held.
class CRosterBuilder {
 public:
  explicit CRosterBuilder(const LEADERSHIP_ROSTER_CHOICES& choices) : m_choices(choices) {
    // Set once, because the e-mail choice holds for the whole roster; StartPart puts each part's
    // own heading in front.
    m_heads = choices.includeEmail ? "Name\tPatrol\tRank\tAge\tHome Phone\tEmail" : "Name\tPatrol\tRank\tAge\tHome Phone";
  }
  void Build();

 private:
  void StartPart(const CString& heading);
  bool PrintLine(int slot, const CString& position);
  void UnitLeaders();
  void PatrolLeaders();
  void OtherLeaders();
  void OpenPositions();

  // Only a reference, so the caller's choices must outlive the builder.
  const LEADERSHIP_ROSTER_CHOICES& m_choices;
  CString m_heads;
  bool m_headed = false;  // the current part's heading line is printed
  // Indexed by position number. UnitLeaders and OtherLeaders set it; the patrol positions go into
  // the two arrays below, indexed by patrol.
  bool m_held[POSITION_SLOTS] = {};
  bool m_leaderHeld[kRosterPatrols] = {};
  bool m_assistantHeld[kRosterPatrols] = {};
};

// Prepares the column heads without printing them. PrintLine prints them with the part's first
// scout, so a part without scouts shows no heading.
void CRosterBuilder::StartPart(const CString& heading) {
  CString text;
  text.Format("%s\t%s", heading.GetString(), m_heads.GetString());
  CopyText(Column.Main.Text, text);
  // The same numbers as in PrintLine, so that headings and rows line up. Without e-mail only the
  // first six are copied, and the fill with 0 clears whatever an earlier heading left behind.
  const int32_t codes[] = {20, 30, 20, 12, 20008, 15, 30};
  const int fields = m_choices.includeEmail ? 7 : 6;
  std::fill(std::begin(Column.Main.Codes), std::end(Column.Main.Codes), 0);
  std::copy(codes, codes + fields, Column.Main.Codes);
  m_headed = false;
}

// The scout held in ScoutData.
bool HoldsPosition(int number) { return ScoutData.PositionCode[0] == number || ScoutData.PositionCode[1] == number; }

// The scout held in ScoutData under one position; false after a failed read.
bool CRosterBuilder::PrintLine(int slot, const CString& position) {
  // The home phone comes from the family record, which has to be read before the line is composed.
  if (!ReadScoutFamily()) return false;
  if (!m_headed) {
    PrintColHeader(false);
    m_headed = true;
  }
  const CString years = CNumber.Display(CDate8().ComputeYears(ScoutData.BirthDate, GetTodaysDate(false)), false);
  // Patrol numbers from 0 up to and including UNIT_PATROLS have a name; any other number leaves
  // the column empty.
  const int patrol = UnitInfo.Patrol[slot];
  const CString patrolName =
      patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
  const CString email = m_choices.includeEmail ? GetScoutEmail(0) : CString();
  // Room for the scout's line and a second e-mail line.
  CReportBlock block(2);
  CString text;
  text.Format("%s\t%s\t%s\t%s\t%s\t%s\t%s", position.GetString(), ScoutIndex.GetName(slot, true).GetString(),
              patrolName.GetString(), RankName(slot).GetString(), years.GetString(),
              PhoneNumberOnly(ParentData.HomePhone, Preferences.HiddenFields.HidePhones).GetString(), email.GetString());
  // The text has seven fields either way; without e-mail the last one is empty and its code is 0.
  if (m_choices.includeEmail) block.Add(text, {20, 30, 20, 12, 20008, 15, 30});
  else block.Add(text, {20, 30, 20, 12, 20008, 15, 0});
  const CString email2 = GetScoutEmail(1);
  if (m_choices.includeEmail && !email2.IsEmpty()) {
    // Six tabs skip the first six columns, which puts the second address under the first.
    text.Format("\t\t\t\t\t\t%s", email2.GetString());
    block.Add(text, {20, 30, 20, 12, 20008, 15, 30});
  }
  block.Print(m_choices.doubleSpace != 0);
  return true;
}

void CRosterBuilder::UnitLeaders() {
  CString heading;
  heading.Format("%s Leaders", UnitTypeWord(UnitInfo.UnitLevel).GetString());
  StartPart(heading);
  // Positions form the outer loop, so the printed order is that of kUnitLeaders and not that of
  // the index. The scouts are read again for each position, and one who holds two of them is
  // printed twice.
  for (int number : kUnitLeaders) {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!ScoutFilter.Passes(slot, false)) continue;
      // Leaves only the pass for this position; the next position starts again at the first scout.
      if (!ScoutData.Read(slot)) break;
      if (!HoldsPosition(number)) continue;
      if (!PrintLine(slot, UserList.ScoutPositionName(number))) break;
      m_held[number] = true;
    }
  }
  // m_headed is still false if nobody was printed, and then no blank line is needed.
  if (m_headed) BlankLine(1);
}

void CRosterBuilder::PatrolLeaders() {
  StartPart("Patrol Leaders");
  for (int patrol = 0; patrol < kRosterPatrols; ++patrol) {
    bool printed = false;
    // Within a patrol the scouts come out by position in the order 10, 25, 39, 16, and by index
    // order within each position.
    for (int number : kPatrolLeaders) {
      for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
        const int slot = ScoutIndex.Order[p];
        // The patrol is known without reading the record, so scouts of other patrols cost no read.
        if (UnitInfo.Patrol[slot] != patrol || !ScoutFilter.Passes(slot, false)) continue;
        if (!ScoutData.Read(slot)) break;
        if (!HoldsPosition(number)) continue;
        if (!PrintLine(slot, UserList.ScoutPositionName(number))) break;
        // Position 16 marks the patrol's assistant as held, and 10, 25 or 39 marks its leader. A
        // patrol with only a 16 is later listed as lacking a leader.
        printed = true;
        (number == kAssistantPatrolLeader ? m_assistantHeld : m_leaderHeld)[patrol] = true;
      }
    }
    if (printed) BlankLine(1);
  }
}

void CRosterBuilder::OtherLeaders() {
  CString heading;
  heading.Format("Other %s Leaders", UnitTypeWord(UnitInfo.UnitLevel).GetString());
  StartPart(heading);
  struct ENTRY {
    CString name;
    int slot;
  };
  // Entries are gathered first because they are printed by position name, which is known only
  // after all scouts have been read.
  std::vector<ENTRY> entries;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!ScoutData.Read(slot)) break;
    for (int number : ScoutData.PositionCode) {
      // Drops codes that would fall outside m_held as well as positions the two earlier parts deal
      // with. A scout with two remaining positions gets two entries.
      if (number <= 0 || number >= POSITION_SLOTS || Among(kUnitLeaders, number) || Among(kPatrolLeaders, number))
        continue;
      // Cut to 49 characters, which leaves room for the closing zero in a field of kNameChars.
      entries.push_back({CString(UserList.ScoutPositionName(number)).Left(kNameChars - 1), slot});
      m_held[number] = true;
    }
  }
  // The stable sort keeps scouts with the same position in index order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ENTRY& a, const ENTRY& b) { return std::strcmp(a.name, b.name) < 0; });
  // After the gathering loop ScoutData holds the last scout read, so each entry's own record is
  // read again before PrintLine uses it.
  for (const ENTRY& entry : entries)
    if (!ScoutData.Read(entry.slot) || !PrintLine(entry.slot, entry.name)) break;
}

void CRosterBuilder::OpenPositions() {
  BlankLine(1);
  // A level outside 0 to 4 is treated as 0, which keeps the index within the five rows of
  // kUnitPositions.
  const int level = UnitInfo.UnitLevel >= 0 && UnitInfo.UnitLevel <= 4 ? UnitInfo.UnitLevel : 0;
  std::vector<CString> open;
  for (int number = kUnitPositions[level].first; number <= kUnitPositions[level].last; ++number) {
    const CString name = UserList.ScoutPositionName(number);
    // A position is open if nobody was marked as holding it, it is not a patrol position and it
    // has a name. Level 1, for example, runs from 32 to 40 and leaves out 39.
    if (!m_held[number] && !Among(kNeverOpen, number) && !name.IsEmpty()) open.push_back(name);
  }
  std::sort(open.begin(), open.end(), [](const CString& a, const CString& b) { return std::strcmp(a, b) < 0; });
  // Patrol positions are added after the sort, so they follow the unit positions in patrol order.
  // Patrols without a name are passed over.
  for (int patrol = 0; patrol < kRosterPatrols; ++patrol) {
    const CString name = FieldText(UnitInfo.PatrolName[patrol]);
    if (name.IsEmpty()) continue;
    if (!m_leaderHeld[patrol]) open.push_back("Patrol Leader - " + name);
    if (!m_assistantHeld[patrol]) open.push_back("Asst Ptrl Ldr - " + name);
  }
  if (open.empty()) return;
  // PrintListCols is given one flat block with a fixed step of kNameChars: entry 0 starts at byte
  // 0, entry 1 at 50, entry 2 at 100.
  std::vector<char> list(open.size() * kNameChars, 0);
  for (size_t i = 0; i < open.size(); ++i) CopyText(&list[i * kNameChars], kNameChars, open[i]);
  PrintListCols("Open Leadership Positions", 0, false, 0, static_cast<int>(open.size()), list.data(), kNameChars, "",
                0, nullptr, 0, "", 0, nullptr, 0, "", 0);
}

// OpenPositions has to come last, since the other parts fill in the arrays it reads.
void CRosterBuilder::Build() {
  UnitLeaders();
  PatrolLeaders();
  OtherLeaders();
  // The open positions are judged from the scouts above, so a filter on one
  // patrol lists those held elsewhere as open.
  if (m_choices.vacantPositions) OpenPositions();
}

}  // namespace

bool BuildLeadershipHistoryReport(const LEADERSHIP_HISTORY_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Leadership History"));
  StartPage(0, true);

  // Measured over the whole index, so the column keeps its width whatever
  // the selection.
  int labelWidth = 0;
  // Takes the longest name and adds 17, as the label puts the rank in brackets after the name. A
  // longest name of 20 characters gives a width of 37.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    labelWidth = std::max(labelWidth, ScoutIndex.GetName(ScoutIndex.Order[p], false).GetLength() + 17);

  // 5000 entries of 50 and 20 characters come to 350,000 bytes, kept on the heap rather than the
  // stack and released on return.
  auto names = std::make_unique<char[][kNameChars]>(kHistoryEntries);
  auto dates = std::make_unique<char[][kDateChars]>(kHistoryEntries);
  int count = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!ScoutData.Read(slot)) break;
    // With dates the entries are only collected here and printed as one list after the loop;
    // without dates each scout's paragraph is printed at once.
    if (choices.leadershipDates) AddHistoryEntries(slot, choices, names.get(), dates.get(), count);
    else PrintHistoryParagraph(slot, choices, labelWidth);
  }
  if (choices.leadershipDates && count > 0)
    PrintListCols("", 2, false, 2, count, names.get(), kNameChars, "", 25, dates.get(), kDateChars, "", 20, nullptr, 0,
                  "", 0);
  // The star is used only for current positions, so its explanation appears only when they are
  // included.
  if (choices.currentPositions) CopyText(Report.Legend, "( *Current position )");
  return FinishReport();
}

bool BuildLeadershipRosterReport(const LEADERSHIP_ROSTER_CHOICES& choices) {
  // The page is turned only to make room for the e-mail column, and alwaysPortrait overrules that.
  const bool landscape = choices.includeEmail && !choices.alwaysPortrait;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  CopyText(Header.Title, UnitTitle("Scout Leadership Roster"));
  StartPage(0, true);
  CRosterBuilder(choices).Build();
  return FinishReport();
}

CRepScoutLeadershipHistory::CRepScoutLeadershipHistory(CWnd* parent) : CReportDialog(IDD, parent, "12.11b") {
  // Binds each option to its field in PREFERENCES by offset, so moving or renaming a preference
  // affects these lines.
  Remember(offsetof(PREFERENCES, LeadershipHistory.CurrentPositions), m_choices.currentPositions, 1, 1);
  Remember(offsetof(PREFERENCES, LeadershipHistory.LeadershipDates), m_choices.leadershipDates, 1, 1);
  Remember(offsetof(PREFERENCES, LeadershipHistory.Setting), m_choices.skipLine, 1, 1);
}

void CRepScoutLeadershipHistory::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_CURRENT, m_choices.currentPositions);
  DDX_Check(pDX, IDC_DATES, m_choices.leadershipDates);
  DDX_Check(pDX, IDC_SKIP_LINE, m_choices.skipLine);
}

BOOL CRepScoutLeadershipHistory::OnInitDialog() {
  CReportDialog::OnInitDialog();
  // Follows the base call because the combo box must exist before it can be filled.
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

bool CRepScoutLeadershipHistory::BuildReport() { return BuildLeadershipHistoryReport(m_choices); }

CRepScoutLeadershipRoster::CRepScoutLeadershipRoster(CWnd* parent) : CReportDialog(IDD, parent, "12.11c") {
  Remember(offsetof(PREFERENCES, LeadershipRoster.IncludeEmail), m_choices.includeEmail, 1, 1);
  Remember(offsetof(PREFERENCES, LeadershipRoster.VacantPositions), m_choices.vacantPositions, 0, 1);
  Remember(offsetof(PREFERENCES, LeadershipRoster.DoubleSpace), m_choices.doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, LeadershipRoster.Setting), m_choices.alwaysPortrait, 0, 1);
}

void CRepScoutLeadershipRoster::DoDataExchange(CDataExchange* pDX) {
  // The base class exchanges its own controls first; the four boxes below then move to or from
  // m_choices, depending on the direction in pDX.
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_EMAIL, m_choices.includeEmail);
  DDX_Check(pDX, IDC_VACANT, m_choices.vacantPositions);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.alwaysPortrait);
}

BOOL CRepScoutLeadershipRoster::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

bool CRepScoutLeadershipRoster::BuildReport() { return BuildLeadershipRosterReport(m_choices); }
