/*
 * Prints a table of adult positions per unit with training status and course dates, and on request
 * percentages and a legend. The dialog fills m_choices, and BuildReport hands them to
 * BuildTrainingStatusDetails, which runs BuildSection for the one unit or for the three kinds of a
 * combined unit. A section walks AdultIndex and reads each adult who passes the filter into the
 * shared AdultData; PrintAdult makes the rows from it and adds to the section's counts. Layout
 * ties together the heads, column codes, course dates and excluded positions of a kind.
 */
#include "program/reports/general/rep_training_status_details_dlg.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/statistics.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_INCLUDE_LABEL = 3449, IDC_ADULTS = 1508, IDC_FLAG_YPT = 1669, IDC_PERCENTAGES = 2250;
constexpr int IDC_LEGEND = 1939, IDC_DOUBLE_SPACE = 1533;
constexpr int kAdultLeadersItem = 1;
enum { TROOP = 0, TEAM = 1, POST = 2, CREW = 3, SHIP = 4 };
constexpr int kDateBytes = 12, kDateSlots = 6;
// The sum of the slots PrintAdult fills: 0 to 3 for codes already printed, 4 for a joined "MC", 5
// to 7 for three fixed codes and 8 to 13 for the other unit kinds. This holds for up to four
// positions per adult.
constexpr int kExcluded = 14;

// A unit kind's columns: the course dates shown and the heads.
struct SECTION_LAYOUT {
  // Must match the heads, which have four leading fields plus one per course: the troop's eight
  // fields are 4 + 4, the crew's six are 4 + 2. It also says how many entries are read from the
  // date buffer, so it may not exceed kDateSlots.
  int courses;
  int32_t courseCode;
  const char* main;
  const char* upper;
  const char* others[6];  // the positions of the other unit kinds
};

const SECTION_LAYOUT& Layout(int kind) {
  static const SECTION_LAYOUT kTroop = {
      4, 20015, "Name\tPosition\tPos Date\tStatus\tEssentials\tLeader Skills\tSpecific\tChallenge",
      "\t\t\t\tNew Leader\tIntro to Outdoor\tScoutmaster\tTroop Committee",
      {"VC", "VA", "NL", "NA", "SK", "MT"}};
  static const SECTION_LAYOUT kTeam = {3, 20020, "Name\tPosition\tPos Date\tStatus\tEssentials\tLeader Skills\tSpecific",
                                       "\t\t\t\tNew Leader\tIntro to Outdoor\tVarsity",
                                       {"SM", "SA", "NL", "NA", "SK", "MT"}};
  static const SECTION_LAYOUT kCrew = {2, 20020, "Name\tPosition\tPos Date\tStatus\tEssentials\tSpecific",
                                       "\t\t\t\tNew Leader\tVenture", {"SM", "SA", "VC", "VA", "SK", "MT"}};
  // Borrows the crew's head texts, so kCrew has to be initialized before it. The excluded
  // positions differ: a ship leaves out "NL" and "NA" where a crew leaves out "SK" and "MT".
  static const SECTION_LAYOUT kShip = {2, 20020, kCrew.main, kCrew.upper, {"SM", "SA", "VC", "VA", "NL", "NA"}};
  static const SECTION_LAYOUT kPost = {0, 0, "", "", {"", "", "", "", "", ""}};
  switch (kind) {
    case TROOP: return kTroop;
    case TEAM: return kTeam;
    case CREW: return kCrew;
    case SHIP: return kShip;
    // A post, and a kind without a case, gets the layout with no courses and empty heads.
    default: return kPost;
  }
}

// The codes of a row or head line: name, position, date, status, courses.
void RowCodes(const SECTION_LAYOUT& layout, int32_t* codes) {
  const int32_t lead[] = {30, 20010, 20010, 20010};
  std::copy(std::begin(lead), std::end(lead), codes);
  // Writes 4 + courses codes and leaves the rest of the array alone, so the caller provides an
  // array whose remaining codes are already zero or reset. For a team that is 30, three times
  // 20010, then three times 20020.
  std::fill(codes + 4, codes + 4 + layout.courses, layout.courseCode);
}

void SetSectionHeads(int kind) {
  const SECTION_LAYOUT& layout = Layout(kind);
  // Clears the heads of the section before, which matters in a combined unit where the sections
  // follow each other with different numbers of columns.
  ResetColumns();
  if (kind == POST) return;
  CopyText(Column.Main.Text, layout.main);
  RowCodes(layout, Column.Main.Codes);
  CopyText(Column.Upper.Text, layout.upper);
  RowCodes(layout, Column.Upper.Codes);
}

CString PositionCode(int index) {
  // Index 0 and indexes outside the table give an empty code, which PrintAdult then leaves out
  // like an unused position.
  if (index <= 0 || index >= POSITION_SLOTS) return CString();
  return FieldText(UserList.AdultPositionCode[index]);
}

// "&" without a Youth Protection course, "#" when every one has expired.
CString YPTMark() {
  CString mark = "&";
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    if (!SameText(FieldText(AdultData.TrainingCode[i]), "Y01")) continue;
    // One course that has not expired settles it, so the scan stops without a mark. An expired one
    // only changes the mark to "#" and the scan goes on, as a later entry may still be valid.
    if (!TrainingExpired("Y01", FieldText(AdultData.TrainingDate[i]))) return CString();
    mark = "#";
  }
  return mark;
}

struct SECTION_COUNTS {
  int positions = 0, trained = 0, partial = 0, rows = 0;
};

// The adult's rows: one per position of the section's unit kind, "CC" and
// "MC" joined, a code held twice once.
void PrintAdult(int slot, int kind, const TRAINING_STATUS_CHOICES& choices, SECTION_COUNTS& counts) {
  const SECTION_LAYOUT& layout = Layout(kind);
  CString codes[ADULT_POSITIONS];
  bool holdsMC = false, holdsCC = false;
  // All positions are looked up before a row is printed, because the row for "CC" must know
  // whether "MC" is held in a later position, and the other way round.
  for (int i = 0; i < ADULT_POSITIONS; ++i) {
    codes[i] = PositionCode(AdultData.PositionCode[i]);
    holdsCC = holdsCC || SameText(codes[i], "CC");
    holdsMC = holdsMC || SameText(codes[i], "MC");
  }
  std::vector<CString> excluded(kExcluded);
  // An adult with both gets one row, shown as "CC / MC" and rated by the status of "CC"; an "MC"
  // held alone keeps its own row.
  excluded[4] = holdsCC ? "MC" : "";
  excluded[5] = "IH", excluded[6] = "CR", excluded[7] = "AP";
  for (int k = 0; k < 6; ++k) excluded[8 + static_cast<size_t>(k)] = layout.others[k];
  const CString mark = choices.flagYPT ? YPTMark() : CString();
  const CString name = AdultIndex.GetName(slot, true) + mark;

  for (int i = 0; i < ADULT_POSITIONS; ++i) {
    const CString& code = codes[i];
    // Slot i of the list is still empty when position i is tested, so an empty code finds a match
    // and gets no row. With the codes "SM", "" and "SM", the first prints, the second matches an
    // empty slot and the third matches slot 0.
    if (std::any_of(excluded.begin(), excluded.end(), [&](const CString& e) { return SameText(e, code); })) continue;
    excluded[static_cast<size_t>(i)] = code;
    char dates[kDateSlots * kDateBytes];
    const CString status = GetPositionTrainingStatus(kind, code, dates);
    ++counts.positions;
    // "T*" counts as trained too, in line with the legend. "P" has its own count, and another
    // status adds to the positions alone.
    if (status == "T" || status == "T*") ++counts.trained;
    if (status == "P") ++counts.partial;
    CString row;
    row.Format("%s\t%s\t%s\t%s", name.GetString(),
               SameText(code, "CC") && holdsMC ? "CC / MC" : code.GetString(),
               CDate8().Display(FieldText(AdultData.PositionDate[i]), false, 0).GetString(), status.GetString());
    for (int c = 0; c < layout.courses; ++c) row += "\t" + FieldText(dates + c * kDateBytes, kDateBytes);
    char lines[1][REPORT_LINE_CHARS] = {};
    int32_t rowCodes[1][REPORT_LINE_CODES] = {};
    CopyText(lines[0], row);
    RowCodes(layout, rowCodes[0]);
    BuildReportLines(lines, rowCodes, kind == POST ? 0 : 1, true);
    BlankLine(choices.doubleSpace ? 1 : 0);
    ++counts.rows;
  }
}

void PrintClosing(const SECTION_COUNTS& counts, const TRAINING_STATUS_CHOICES& choices) {
  ResetColumns();
  BlankLine(1);
  // Six lines are the most this block gets: two percentages and four legend lines.
  CReportBlock block(6);
  CString line;
  if (choices.percentages) {
    // The base is the number of positions, not of adults: one adult with two rows counts twice.
    // BuildSection comes here only after a row was counted, so the base is at least 1.
    line.Format("Trained Percentage:\t%d%%", GetPercent(counts.trained, counts.positions, true, true));
    block.Add(line, {1030, 20010});
    line.Format("Partial Trained Percentage:\t%d%%\n", GetPercent(counts.partial, counts.positions, true, true));
    block.Add(line, {1030, 20010});
  }
  if (choices.legend)
    for (const char* text : {"T\t-  Trained",
                             "T*\t-  Trained (based on completion of old training course: Basic Training, SM "
                             "Fundamentals, etc)",
                             "P\t-  Partially Trained", "F\t-  Fast Start"})
      block.Add(text, {3, 100});
  block.Print(false);
}

// One unit's section, its pages numbered from 1.
void BuildSection(int kind, const TRAINING_STATUS_CHOICES& choices) {
  CString title;
  title.Format("%s %s - Training Status Details", UnitTypeWord(kind).GetString(), UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  // Title and heads are set before StartPage, so that they are in place when the section's first
  // page begins.
  SetSectionHeads(kind);
  StartPage(1, true);
  // A section without a reported position still shows its title and headers.
  KeepPage();
  SECTION_COUNTS counts;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (!AdultFilter.Passes(slot, false)) continue;
    // An unreadable record ends the section's list; the closing lines and the page end still
    // follow for the rows already printed.
    if (!AdultData.Read(slot)) break;
    PrintAdult(slot, kind, choices, counts);
  }
  if (counts.rows > 0) PrintClosing(counts, choices);
  if (choices.flagYPT)
    CopyText(Page.Legend, UserList.AnyTrainingExpires() ? "( & YPT not completed  # YPT expired )"
                                                         : "( & YPT not completed )");
  EndPage();
}

}  // namespace

bool BuildTrainingStatusDetails(const TRAINING_STATUS_CHOICES& choices) {
  if (!BeginReport(true, 0, 1)) return false;
  if (UnitInfo.LDSUnit) {
    const struct {
      int selection, kind;
    } sections[] = {{SELECT_TROOP, TROOP}, {SELECT_TEAM, TEAM}, {SELECT_CREW, CREW}};
    for (const auto& section : sections) {
      // BuildSection tests adults against the shared AdultFilter, so each group must be selected
      // before its section is built.
      AdultFilter.Select(section.selection);
      BuildSection(section.kind, choices);
    }
  } else {
    BuildSection(UnitInfo.UnitLevel, choices);
  }
  return FinishReport();
}

CRepTrainingStatusDetails::CRepTrainingStatusDetails(CWnd* parent) : CReportDialog(IDD, parent, "12.02g") {
  Remember(offsetof(PREFERENCES, TrainingStatusDetails.Setting), m_choices.flagYPT, 0, 1);
  Remember(offsetof(PREFERENCES, TrainingStatusDetails.IncludePercentages), m_choices.percentages, 0, 1);
  Remember(offsetof(PREFERENCES, TrainingStatusDetails.IncludeLegend), m_choices.legend, 0, 1);
  Remember(offsetof(PREFERENCES, TrainingStatusDetails.DoubleSpace), m_choices.doubleSpace, 0, 1);
}

void CRepTrainingStatusDetails::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_FLAG_YPT, m_choices.flagYPT);
  DDX_Check(pDX, IDC_PERCENTAGES, m_choices.percentages);
  DDX_Check(pDX, IDC_LEGEND, m_choices.legend);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepTrainingStatusDetails::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  // A combined unit reports each unit's member group instead.
  if (UnitInfo.LDSUnit) {
    GetDlgItem(IDC_ADULTS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_INCLUDE_LABEL)->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

bool CRepTrainingStatusDetails::BuildReport() { return BuildTrainingStatusDetails(m_choices); }
