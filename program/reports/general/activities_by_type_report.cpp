/*
 * Lists the activities of one type within the chosen range and, on request, prints matrices of who
 * attended them. BuildActivitiesByType creates one BY_TYPE that travels through the whole run.
 * ListActivities prints the lines and, in the same pass, stores each activity's attendance as a
 * matrix column with running totals. The matrices are printed afterwards from those stored values,
 * so DefineMatrix and PrintMatrix depend on the list having run first. Header and Table are shared
 * with the page code and are set up again between list and matrices.
 */
#include "program/reports/general/activities_by_type_report.h"

#include <array>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/statistics.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "library/reporting/tables.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kNameChars = 40, kCellChars = 5, kUnitWidening = 4, kUnitChars = 6;
constexpr int kDateShort = 4, kDateLong = 0;  // CDate8 display forms mm/dd and mm/dd/yy
constexpr int kLargeMatrix = 30;              // activities past which long cells may be squeezed
// Patrol numbers run from 0 to UNIT_PATROLS, hence one more group than UNIT_PATROLS.
constexpr int kPatrolGroups = UNIT_PATROLS + 1;
constexpr int32_t kAmountCode = TEXT_CENTER * 10000 + 10;  // centred, 10 characters

using Cells = std::array<int, BY_TYPE_MATRIX_ACTIVITIES>;

// One kind of member against the listed activities.
struct MEMBER_MATRIX {
  // The vectors are indexed by member slot, not by position in the sorted list, and start at zero,
  // so a member without attendance needs no special handling.
  explicit MEMBER_MATRIX(int slots) : cells(slots), attended(slots, 0), amount(slots, 0) {}
  std::vector<Cells> cells;
  std::vector<int> attended;  // per member
  std::vector<int> amount;
  Cells columnAttended{};
  int totalAmount = 0;
};

struct BY_TYPE {
  CString type;
  CString unit;
  std::vector<CString> heads;
  MEMBER_MATRIX scouts{ATTEND_SCOUTS};
  MEMBER_MATRIX adults{ATTEND_ADULTS};
  // Totals by patrol number, for scouts only; adults are passed in with patrol -1.
  std::array<Cells, kPatrolGroups> patrolAttended{};
  std::array<int, kPatrolGroups> patrolAmount{};
  ACTIVITY_MARKS marks;
  bool longCell = false;
  int Columns() const { return static_cast<int>(heads.size()); }
};

bool Matrix(const ACTIVITIES_BY_TYPE_CHOICES& c) { return c.scoutMatrix || c.adultMatrix; }

// Used both for counting ahead and for listing. The two must agree, because the count is what
// guarantees that the matrix columns fit their arrays.
bool Qualifies(const ACTIVITIES_BY_TYPE_CHOICES& c, const BY_TYPE& report, int slot) {
  return c.range.InRange(slot) && (!c.backpackingOnly || Activity.Backpacking[slot]) && c.range.LevelPasses(slot) &&
         report.type == FieldText(Activity.Type[slot]);
}

int CountQualifying(const ACTIVITIES_BY_TYPE_CHOICES& c, const BY_TYPE& report) {
  int count = 0;
  for (int position = 1; position <= Activity.Count; ++position)
    if (Qualifies(c, report, Activity.Order[position])) ++count;
  return count;
}

// The widths given here are repeated in PrintListLine for both layouts, with and without the
// level; change them together.
void SetHeadings(const ACTIVITIES_BY_TYPE_CHOICES& c, const BY_TYPE& report) {
  CString title;
  if (c.range.AllLevels())
    title.Format("All Levels - %s Activities", report.type.GetString());
  else
    title.Format("%s %s - %s Activities", c.range.level.GetString(), UnitInfo.UnitNumber, report.type.GetString());
  CopyText(Header.Title, title);
  if (c.backpackingOnly) {
    CopyText(Header.Subtitle, "(Backpacking Only)");
    Header.TitleBlanks = 0;
  }
  CopyText(Header.Date, c.range.DateLine());
  if (c.range.AllLevels())
    SetColumnHeads({{"Date", 10}, {"Level", 10}, {"Type", 12}, {report.unit, kAmountCode}, {"Location", 20},
                    {"Remarks", 30}});
  else
    SetColumnHeads({{"Date", 10}, {"Type", 12}, {report.unit, kAmountCode}, {"Location", 20}, {"Remarks", 30}});
}

// A member's value at the activity in the column: the cell, and when he
// attended the counts and amounts of the member, the column and his patrol.
void AddValue(const ACTIVITIES_BY_TYPE_CHOICES& c, MEMBER_MATRIX& members, int slot, int column, int value,
              int activityAmount, BY_TYPE& report, int patrol) {
  // The cell is set before the attendance test, so a marker that does not count as attendance
  // still shows in the matrix but adds to no total. Example: two scouts of patrol 3 attend column
  // 0 with credits 5 and 2; columnAttended[0] and patrolAttended[3][0] become 2, totalAmount and
  // patrolAmount[3] become 7.
  const int credit = MarkerValue(value, activityAmount);
  members.cells[slot][column] = c.markerAmounts ? credit : value;
  if (!MemberAttended(value)) return;
  ++members.columnAttended[column];
  ++members.attended[slot];
  members.amount[slot] += credit;
  members.totalAmount += credit;
  // Skips adults, who come with -1, and keeps a patrol number out of range from indexing past the
  // arrays.
  if (patrol >= 0 && patrol < kPatrolGroups) {
    ++report.patrolAttended[patrol][column];
    report.patrolAmount[patrol] += credit;
  }
}

// The attendance of the activity as the matrices' next column; false when
// its record could not be read.
bool AddColumn(const ACTIVITIES_BY_TYPE_CHOICES& c, BY_TYPE& report, int slot) {
  // Attend holds the attendance of the activity just read, and the two lookups below take only a
  // member, so the read has to come first.
  if (!Attend.Read(slot)) return false;
  // Taken before the head is added, so it is the 0-based index of the new column. It stays below
  // BY_TYPE_MATRIX_ACTIVITIES because BuildActivitiesByType refuses a larger count.
  const int column = report.Columns();
  report.heads.push_back(
      CDate8().Display(FieldText(Activity.Date[slot]), false, c.longDates ? kDateLong : kDateShort));
  const int amount = Activity.Amount[slot];
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.Order[p];
    AddValue(c, report.scouts, scout, column, ScoutAttendance(scout), amount, report, UnitInfo.Patrol[scout]);
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int adult = AdultIndex.Order[p];
    AddValue(c, report.adults, adult, column, AdultAttendance(adult), amount, report, -1);
  }
  return true;
}

void PrintListLine(const ACTIVITIES_BY_TYPE_CHOICES& c, BY_TYPE& report, int slot) {
  const CString line =
      ActivityLine(slot, c.range.AllLevels(), report.marks.Marks(slot), CMarker.Display(Activity.Amount[slot], false));
  CReportBlock block(1);
  if (c.range.AllLevels())
    block.Add(line, {10, 10, 12, kAmountCode, 20, 30});
  else
    block.Add(line, {10, 12, kAmountCode, 20, 30});
  block.Print(c.doubleSpace);
}

// The activities listed; false when an attendance record could not be read.
int ListActivities(const ACTIVITIES_BY_TYPE_CHOICES& c, BY_TYPE& report) {
  int listed = 0;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    if (!Qualifies(c, report, slot)) continue;
    // A failed attendance read ends the list. No head was added and no line printed for that
    // activity, so the list and the matrix columns still match. Without a matrix, attendance is
    // not read at all.
    if (Matrix(c) && !AddColumn(c, report, slot)) break;
    PrintListLine(c, report, slot);
    ++listed;
  }
  if (!c.doubleSpace) BlankLine(1);
  return listed;
}

// The activities' dates, then "#" and the unit word; the unit column a
// little wider for amounts.
void DefineMatrix(const ACTIVITIES_BY_TYPE_CHOICES& c, const BY_TYPE& report) {
  // The blank lines go below whichever heading line comes last: the subtitle when only backpacking
  // is listed, otherwise the title.
  if (c.backpackingOnly)
    Header.SubtitleBlanks = 2;
  else
    Header.TitleBlanks = 2;
  ResetColumns();
  ResetTable();
  const int activities = report.Columns();
  for (int column = 0; column < activities; ++column) CopyText(Table.Heading[column], report.heads[column]);
  // A unit shorter than six characters is padded on the right; one of four characters gets two
  // spaces.
  CString unit = report.unit;
  while (unit.GetLength() < kUnitChars) unit += " ";
  CopyText(Table.Heading[activities], "#");
  CopyText(Table.Heading[activities + 1], unit);
  // With 10 activities the dates take columns 0 to 9, "#" column 10 and the unit column 11, which
  // makes 12.
  Table.Columns = activities + 2;
  Table.RowLabelWidth = kNameChars;
  Table.Vertical = c.vertical;
  SetTableWidth(kCellChars);
  // Adds to the width SetTableWidth has just worked out, so it must follow that call.
  Table.Width[activities + 1] += CharsToInches(kUnitWidening);
}

// Prints the matrix line by line through a single TableRow. The label sits at index 0, so column k
// is stored at k + 1. The report is held only to set its longCell flag.
class CByTypeRows {
 public:
  explicit CByTypeRows(BY_TYPE& report) : m_report(report), m_row(new TableRow[1]()) {}

  void Cell(int column, const CString& text) {
    CopyText(m_row[0][column + 1], text);
  }
  // An attendance cell: a long one may be squeezed in a wide matrix.
  void Attendance(int column, const CString& text) {
    Cell(column, text);
    // Three characters or more count as long. The flag is looked at once, after the matrices are
    // printed, to decide on the warning.
    if (text.GetLength() > 2) m_report.longCell = true;
  }
  void Print(const CString& label, int labelFont, int columns) {
    CopyText(m_row[0][0], label);
    TableData(m_row.get(), 1, labelFont, 0, true, false, columns, kNameChars, Table.Width, true);
  }

 private:
  BY_TYPE& m_report;
  std::unique_ptr<TableRow[]> m_row;
};

// One matrix: the group's members (patrol -1 every member of the kind).
void PrintMatrix(const ACTIVITIES_BY_TYPE_CHOICES& c, BY_TYPE& report, bool adults, int patrol) {
  const MEMBER_MATRIX& members = adults ? report.adults : report.scouts;
  const int listed = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  const auto slotAt = [adults](int p) { return adults ? AdultIndex.Order[p] : ScoutIndex.Order[p]; };
  std::vector<int> slots;
  for (int p = 1; p <= listed; ++p) {
    const int slot = slotAt(p);
    if (patrol >= 0 && UnitInfo.Patrol[slot] != patrol) continue;
    // Leaving out members with no attendance does not alter the totals, since AddValue added
    // nothing for them.
    if (c.zeroAttendance || members.attended[slot] > 0) slots.push_back(slot);
  }
  const int activities = report.Columns();
  const char* who = adults ? "Adults" : "Scouts";
  CString title;
  if (patrol >= 0)
    title.Format("%s Patrol\n\n\nTotal\n   Activities: %d\n   Scouts: %d", FieldText(UnitInfo.PatrolName[patrol]).GetString(),
                 activities, static_cast<int>(slots.size()));
  else
    title.Format("%s\n\n\nTotal\n   Activities: %d\n   %s: %d", who, activities, who, static_cast<int>(slots.size()));
  // The title differs for each matrix, so it is put into Table before FormFeed moves to the
  // matrix's page.
  CopyText(Table.RowHeading, title);
  FormFeed(1, true, false);
  CByTypeRows rows(report);
  CString number;
  for (int slot : slots) {
    for (int column = 0; column < activities; ++column)
      rows.Attendance(column, CMarker.Display(members.cells[slot][column], false));
    number.Format("%d", members.attended[slot]);
    rows.Cell(activities, number);
    rows.Cell(activities + 1, CMarker.Display(members.amount[slot], false));
    rows.Print(adults ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true), 0, activities + 2);
  }
  // With no member to show, one line says so and the totals row is skipped.
  if (slots.empty()) {
    CReportBlock line(1);
    line.Add(CString("No ") + (adults ? "adults" : "scouts") + " attended", {kNameChars});
    line.Print(false);
    return;
  }
  // A patrol's matrix takes the patrol's own counts; otherwise the counts cover the members of the
  // kind.
  const Cells& counts = patrol >= 0 ? report.patrolAttended[patrol] : members.columnAttended;
  for (int column = 0; column < activities; ++column) {
    number.Format("%d", counts[column]);
    rows.Cell(column, number);
  }
  if (c.grandTotal)
    rows.Cell(activities + 1,
              CMarker.Display(patrol >= 0 ? report.patrolAmount[patrol] : members.totalAmount, false));
  rows.Print("Total Attendance:", 1, c.grandTotal ? activities + 2 : activities);
}

// Patrols without any indexed scout are left out.
bool PatrolHasScouts(int patrol) {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    if (UnitInfo.Patrol[ScoutIndex.Order[p]] == patrol) return true;
  return false;
}

}  // namespace

bool BuildActivitiesByType(ACTIVITIES_BY_TYPE_CHOICES& c) {
  auto report = std::make_unique<BY_TYPE>();
  report->type = FieldText(UserList.ActivityType[c.type]);
  report->unit = FieldText(UserList.ActivityUnit[c.type]);
  // Changes the caller's range, and must run before the count, the headings and the list, which
  // all use it.
  c.range.FillEmptyEnds();
  // Stays 0 when no matrix is wanted, so the limit, the landscape paper and the compression
  // warning below do not apply to a plain list.
  const int count = Matrix(c) ? CountQualifying(c, *report) : 0;
  // Tested before BeginReport, so a refusal leaves no report started.
  if (count > BY_TYPE_MATRIX_ACTIVITIES) {
    Message("Number of activities exceeds matrix limit of 63.", "Info");
    return false;
  }
  // A matrix of 27 or more activities goes on landscape paper unless portrait was asked for; 26
  // stay on portrait.
  if (!BeginReport(true, 0, !c.portrait && count >= 27 ? 1 : 0)) return false;
  ResetTable();
  SetHeadings(c, *report);
  StartPage(0, true);
  const int listed = ListActivities(c, *report);
  if (Matrix(c) && listed > 0) {
    DefineMatrix(c, *report);
    if (c.scoutMatrix) {
      if (!c.byPatrol) PrintMatrix(c, *report, false, -1);
      // Group 0 is included. The byPatrol test in the loop condition makes this loop and the
      // single matrix above exclude each other.
      for (int patrol = 0; c.byPatrol && patrol < kPatrolGroups; ++patrol)
        if (PatrolHasScouts(patrol)) PrintMatrix(c, *report, false, patrol);
    }
    if (c.adultMatrix) PrintMatrix(c, *report, true, -1);
  }
  // Has to wait for PrintMatrix, which sets longCell. A matrix of 31 activities with a
  // three-character cell brings the message; one of 30 does not.
  if (count > kLargeMatrix && report->longCell)
    Message("Since you are printing a large number of activities and because the length (in chars) of some of the "
            "attendance markers used for one or more of your members, portions of this report may have been "
            "compressed and may be illegible. If this occurs, please regenerate the report using a smaller time "
            "frame to include fewer activities.",
            "Info");
  CopyText(Report.Legend, ActivityCountLegend(listed, report->marks));
  return FinishReport();
}
