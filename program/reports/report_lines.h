// What the report builders of the main program share between BeginReport
// and EndReport: column heads, blocks of lines kept on one page, the count
// note, grouped walks over the scouts and the pages of one member.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "platform/cstring.h"

// A column: its head and its layout code (kind, sub-kind, font and width in
// characters, or a width alone).
struct REPORT_COLUMN {
  const char* head;
  int32_t code;
};

// The heads as the first column-head line, tab-separated, with their codes.
void SetColumnHeads(std::initializer_list<REPORT_COLUMN> columns);

// The lines one member takes, handed over together so that they stay on one
// page.
class CReportBlock {
 public:
  explicit CReportBlock(int capacity);
  // A line with the layout code of each of its fields; false when full.
  bool Add(const CString& text, std::initializer_list<int32_t> codes);
  bool Add(const CString& text, const std::vector<int32_t>& codes);
  // The text wrapped under its label (BuildParagraph) into the lines below
  // index maxLines; returns the lines added.
  int AddParagraph(int maxLines, const char* text, const char* label, int labelWidth);
  // Lines a formatter writes itself: it gets the lines, their codes and the
  // count, which it moves on.
  void Fill(const std::function<void(ReportLineTexts, ReportLineCodes, int&)>& formatter);
  // The text wrapped under the lines so far, after its label (see
  // BuildParagraph), up to the block's capacity.
  void Paragraph(const CString& text, const char* label, int labelWidth);
  int Count() const { return m_count; }
  // Hands the lines over, then one empty line when doubleSpace is set.
  int Print(bool doubleSpace);

 private:
  bool AddLine(const CString& text, const int32_t* codes, size_t count);
  int m_capacity;
  int m_count = 0;
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_text;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
};

// "( 3 Scouts )" as the report note of the first page.
void SetCountNote(int count, const char* word);

// One pass of a grouped report over the sorted scout index.
struct SCOUT_GROUP_PASS {
  // Whether the scout belongs to the group (selection and own conditions).
  std::function<bool(int group, int slot)> takes;
  // Reads the scout's records; false (a failed read) ends the group's walk.
  std::function<bool(int slot)> read;
  // Prints the scout's lines; false (a failed read) ends the group's walk.
  std::function<bool(int slot)> print;
  // The heading printed before the group's first scout; empty for none.
  std::function<CString(int group)> heading;
};
// Runs the groups first..last in order; a group that printed a scout ends
// with one empty line. Returns how many scouts were printed.
int RunScoutGroups(int first, int last, const SCOUT_GROUP_PASS& pass);

// The orders of a scout list: by name, by date of birth, grouped by patrol
// or by rank (any other order groups by rank too).
enum { SCOUT_LIST_BY_NAME, SCOUT_LIST_BY_BIRTH, SCOUT_LIST_BY_PATROL, SCOUT_LIST_BY_RANK };
struct SCOUT_LIST_WALK {
  int order = SCOUT_LIST_BY_NAME;
  int patrol = -1;  // the patrol listed alone, -1 all
  int rank = -1;    // the rank listed alone, -1 all
  bool groupPages = false;   // a form feed after each group
  bool doubleSpace = false;  // no blank line before a group's heading
  // The date of birth of the scout held in ScoutData as the order sorts it.
  std::function<CString()> birthKey;
  // Prints the scout of the slot.
  std::function<void(int slot)> print;
};
// The scouts the filter passes in the walk's order. By name or date of birth
// each scout is read first and a failed read ends the list; a group (patrols
// without a name are left out) is headed by its name before its first scout.
void WalkScoutList(const SCOUT_LIST_WALK& walk);

// EndReport for a builder: "No data qualifies for this report." only when
// no failure has ended the report already (the user was told of that).
bool FinishReport();

// Per-member reports: the code that names each member's saved file.
void StartPerMemberReport(const char* code);
// The pages of the scout held in ScoutData: his name and addressees on the
// first, a new section after the last.
class CScoutPages {
 public:
  explicit CScoutPages(int slot);
  ~CScoutPages();
  CScoutPages(const CScoutPages&) = delete;
  CScoutPages& operator=(const CScoutPages&) = delete;
};

// 216 less the scout's age in whole months today: a part month of age
// counts as not yet lived. Negative once past 18; 216 without a birth date.
constexpr int kMonthsTo18 = 216;
int MonthsToAge18(const CString& birthDate);
