/*
 * Prints a grid with members as rows and activities as columns. BuildAttendanceMatrix first lets
 * CollectColumns walk the activities once and copy each chosen one's attendance into a MATRIX;
 * printing then works from that copy and reads member records only for phones. The column layout
 * goes once into the shared Table, and CMatrixTable prints each group through it, with Begin,
 * AddMember for each row, then End. The order is fixed: BeginReport, the Header fields, StartPage,
 * DefineTable, the groups, FinishReport.
 */
#include "program/reports/general/attendance_matrix_report.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/tables.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kNameChars = 40, kCellChars = 5;
constexpr int kDateShort = 4, kDateLong = 0;  // CDate8 display forms mm/dd and mm/dd/yy

using MatrixRow = std::array<int, MATRIX_ACTIVITIES>;

// The rows are indexed by the member's slot, not by his place in the sorted index, and the column
// number is the same in heads and in both row sets. Each row has a fixed MATRIX_ACTIVITIES cells,
// so a column number must stay below 65. Cells nobody fills stay 0.
struct MATRIX {
  std::vector<CString> heads;
  std::vector<MatrixRow> scouts = std::vector<MatrixRow>(ATTEND_SCOUTS, MatrixRow{});
  std::vector<MatrixRow> adults = std::vector<MatrixRow>(ATTEND_ADULTS, MatrixRow{});
  int Columns() const { return static_cast<int>(heads.size()); }
};

// All the tests must pass. The slot is the activity's record slot, not its position in
// Activity.Order.
bool Qualifies(const ATTENDANCE_MATRIX_CHOICES& c, int slot) {
  return c.types.Passes(FieldText(Activity.Type[slot])) && c.levels.Passes(FieldText(Activity.Level[slot])) &&
         (!c.calendarOnly || Activity.OnCalendar[slot]) && c.range.InRange(slot);
}

// A short date of 06/14 with the type "Camping" and typeChars 1 gives "06/14-C".
CString ColumnHead(const ATTENDANCE_MATRIX_CHOICES& c, int slot) {
  CString head = CDate8().Display(FieldText(Activity.Date[slot]), false, c.longDates ? kDateLong : kDateShort);
  if (c.includeType) head += "-" + FieldText(Activity.Type[slot]).Left(c.typeChars);
  return head;
}

// The columns of the first 65 qualifying activities with every indexed
// member's value; a failed attendance read ends the walk. Returns how many
// activities qualified, those past the 65th only counted.
int CollectColumns(const ATTENDANCE_MATRIX_CHOICES& c, MATRIX& matrix) {
  int qualifying = 0;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    if (!Qualifies(c, slot)) continue;
    // Counting goes on past the limit without reading attendance: the 65th activity still gets a
    // column, the 66th only raises the count, and that higher count is what makes the caller ask
    // the user.
    if (++qualifying > MATRIX_ACTIVITIES) continue;
    // The activity whose read fails is already counted but has no column, so the table's width
    // must come from Columns() and not from the returned count.
    if (!Attend.Read(slot)) break;
    // Taken before the push, the old size is the index of the new column, 0 for the first and at
    // most 64.
    const int column = matrix.Columns();
    matrix.heads.push_back(ColumnHead(c, slot));
    // ScoutAttendance and AdultAttendance take only a member, so they answer for the activity read
    // last; its values must be copied out before the next Read.
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      matrix.scouts[ScoutIndex.Order[p]][column] = ScoutAttendance(ScoutIndex.Order[p]);
    for (int p = 1; p <= AdultIndex.Listed(); ++p)
      matrix.adults[AdultIndex.Order[p]][column] = AdultAttendance(AdultIndex.Order[p]);
  }
  return qualifying;
}

// Fills the shared Table once for all groups; PrintRows later takes the column count and width
// from it. Headings count from 0, while in a TableRow cell 0 is the label and activity n stands in
// cell n + 1.
void DefineTable(const ATTENDANCE_MATRIX_CHOICES& c, const MATRIX& matrix) {
  ResetTable();
  for (int column = 0; column < matrix.Columns(); ++column) CopyText(Table.Heading[column], matrix.heads[column]);
  Table.Columns = matrix.Columns();
  Table.RowLabelWidth = kNameChars;
  Table.Vertical = c.vertical;
  SetTableWidth(kCellChars);
}

void PrintRows(TableRow* rows, int lines, int labelFont) {
  TableData(rows, lines, labelFont, 0, true, false, Table.Columns, kNameChars, Table.Width, true);
}

// One table: its title and head, a row per member the walk takes, the
// totals row after at least one row.
class CMatrixTable {
 public:
  // The two rows start zeroed and are reused for every member: row 0 holds the name and the marks,
  // row 1 only the phone in its label cell. The choices and the matrix are held by reference and
  // must outlive the table.
  CMatrixTable(const ATTENDANCE_MATRIX_CHOICES& c, const MATRIX& matrix, bool adults)
      : m_c(c), m_matrix(matrix), m_adults(adults), m_rows(new TableRow[2]()) {}

  // The head counts as data: a patrol without scouts still has its table,
  // a sign-in sheet to fill in.
  void Begin(const CString& title) {
    CopyText(Table.RowHeading, title);
    PrintTableHeader(true);
    // The totals start again with each table, since one object serves all patrols in turn.
    m_totals.fill(0);
    m_printed = 0;
  }

  // False when the member's record could not be read.
  bool AddMember(int slot) {
    CopyText(m_rows[0][0], m_adults ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true));
    const MatrixRow& values = m_adults ? m_matrix.adults[slot] : m_matrix.scouts[slot];
    for (int column = 0; column < m_matrix.Columns(); ++column) {
      CopyText(m_rows[0][column + 1], CMarker.Display(values[column], false));
      // The total counts the members who attended and does not add up their values.
      if (MemberAttended(values[column])) ++m_totals[column];
    }
    int lines = 1;
    if (m_c.phone) {
      if (!ReadPhone(slot)) {
        // Nothing of this member is printed; the rows are cleared so that his name and marks don't
        // stay in the buffer, and the caller ends its walk.
        std::memset(m_rows.get(), 0, sizeof(TableRow) * 2);
        return false;
      }
      lines = 2;
    }
    PrintRows(m_rows.get(), lines, 0);
    ++m_printed;
    return true;
  }

  void End() {
    if (!m_c.totals || m_printed == 0) return;
    // Reuses row 0: the label and every column in use are overwritten, so no mark of the last
    // member shows in the totals.
    CopyText(m_rows[0][0], "Total Attendance:");
    for (int column = 0; column < m_matrix.Columns(); ++column) {
      CString count;
      count.Format("%d", m_totals[column]);
      CopyText(m_rows[0][column + 1], count);
    }
    PrintRows(m_rows.get(), 1, 1);
  }

 private:
  // The second line: the family's home phone of a scout, an adult's first.
  bool ReadPhone(int slot) {
    // Reading replaces the current AdultData, or the scout's and his family's records, which the
    // phone is then taken from.
    if (m_adults ? !AdultData.Read(slot) : !ReadScoutAndFamily(slot)) return false;
    CString phone = BuildPhone(m_adults ? AdultData.Phone[0] : ParentData.HomePhone, false,
                               Preferences.HiddenFields.HidePhones);
    // The whole phone shares one label cell, so a tab in its text becomes a blank.
    phone.Replace('\t', ' ');
    CopyText(m_rows[1][0], "   " + phone);
    return true;
  }

  const ATTENDANCE_MATRIX_CHOICES& m_c;
  const MATRIX& m_matrix;
  bool m_adults;
  std::unique_ptr<TableRow[]> m_rows;
  MatrixRow m_totals{};
  int m_printed = 0;
};

// Activities is either empty or a type with its own trailing blank: "Camping " and 12 columns give
// "Total Camping Activities: 12", an empty one "Total Activities: 12".
CString TableTitle(const char* who, const CString& activities, int columns) {
  CString title;
  title.Format("%s\n\n\nTotal %sActivities: %d", who, activities.GetString(), columns);
  return title;
}

// Every patrol slot makes a table and a page of its own, empty ones too.
void PrintScouts(const ATTENDANCE_MATRIX_CHOICES& c, const MATRIX& matrix) {
  CMatrixTable table(c, matrix, false);
  // Patrol slot 0 is a group as well, hence one more than UNIT_PATROLS.
  const int groups = c.byPatrol ? UNIT_PATROLS + 1 : 1;
  for (int group = 0; group < groups; ++group) {
    // The pointer into FieldText's temporary string stays valid because TableTitle finishes within
    // the same full expression.
    table.Begin(TableTitle(c.byPatrol ? FieldText(UnitInfo.PatrolName[group]).GetString() : "Scouts", "",
                           matrix.Columns()));
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!ScoutFilter.Passes(slot, false) || (c.byPatrol && UnitInfo.Patrol[slot] != group)) continue;
      // A failed read ends only this group's walk; its totals and page feed still follow, and the
      // next patrol starts from the top of the index.
      if (!table.AddMember(slot)) break;
    }
    table.End();
    FormFeed(1, false, false);
  }
}

// The adults' title names the type when exactly one is chosen.
void PrintAdults(const ATTENDANCE_MATRIX_CHOICES& c, const MATRIX& matrix) {
  CMatrixTable table(c, matrix, true);
  const CString type = c.types.ChosenCount() == 1 ? c.types.LastChosen() + " " : CString();
  table.Begin(TableTitle("Adults", type, matrix.Columns()));
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    // An adult the filter rejects is passed over without ending the walk; only a failed read
    // breaks.
    if (AdultFilter.Passes(slot, false) && !table.AddMember(slot)) break;
  }
  table.End();
}

}  // namespace

bool BuildAttendanceMatrix(ATTENDANCE_MATRIX_CHOICES& c) {
  c.range.FillEmptyEnds();
  CWaitCursor wait;
  auto matrix = std::make_unique<MATRIX>();
  // Asked before BeginReport, so declining leaves no report begun. Exactly 65 activities raise no
  // question.
  if (CollectColumns(c, *matrix) > MATRIX_ACTIVITIES &&
      !YesNo("You have exceeded the maximum number of columns for this report. Do you want to print the report "
             "with as many of your selected activities to the list as possible?",
             "Attendance Matrix", true))
    return false;
  const int columns = matrix->Columns();
  // With 26 columns the page stays upright, with 27 it turns to landscape unless portrait was
  // chosen.
  if (!BeginReport(true, 0, !c.portrait && columns >= MATRIX_LANDSCAPE_COLUMNS ? 1 : 0)) return false;
  // Without columns no page is started, but FinishReport still runs and decides the result.
  if (columns > 0) {
    CopyText(Header.Title, c.title.IsEmpty() ? UnitTitle("Attendance Matrix") : c.title);
    Header.TitleBlanks = 2;
    StartPage(0, true);
    DefineTable(c, *matrix);
    if (c.scouts) PrintScouts(c, *matrix);
    if (c.adults) PrintAdults(c, *matrix);
  }
  return FinishReport();
}
