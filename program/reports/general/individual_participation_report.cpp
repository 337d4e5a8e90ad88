/*
 * Builds pages for each chosen member that list the qualifying activities attended, followed by
 * summary blocks per activity type. BuildIndividualParticipation prepares the date range, titles
 * and legend flags, then ReadAttendance collects the marks of all chosen members in one walk over
 * the activities. PrintMember picks its own mark from each column, prints and counts in the same
 * loop, and hands the counts to PrintBlocks. Marks are found by position in the member list and
 * counts by position in the type list, so neither list may change during the run.
 */
#include "program/reports/general/individual_participation_report.h"

#include <algorithm>

#include "library/foundation/formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kTypesPerRow = 8;
// The alignment goes in the ten-thousands and the field's own number below it. Heads and values of
// a block share this one code, which keeps them in line.
constexpr int32_t kBlockCode = TEXT_CENTER * 10000 + 11;
constexpr int kFirstCreditRank = 4;  // First Class: no "~" from here on
constexpr int kTypeLines = 10;

// The attendance of the chosen members at each qualifying activity, read
// once for all of them.
struct ACTIVITY_COLUMN {
  int slot;
  int type;                 // position among the chosen types
  std::vector<int> values;  // per chosen member
};

// Counts for one member and one chosen type. An excused activity is also in activities and is
// subtracted only when a block is printed; prior stays apart from amount so that the totals can be
// marked with "+".
struct TYPE_COUNTS {
  int activities = 0;
  int attended = 0;
  int excused = 0;
  int amount = 0;
  int prior = 0;
};

// Tests the range, the backpacking switch and the level; the type is tested by the caller.
bool Qualifies(const INDIVIDUAL_PARTICIPATION_CHOICES& c, int slot) {
  return c.range.InRange(slot) && (!c.backpackingOnly || Activity.Backpacking[slot]) && c.range.LevelPasses(slot);
}

// The walk stops at an attendance record that cannot be read.
std::vector<ACTIVITY_COLUMN> ReadAttendance(const INDIVIDUAL_PARTICIPATION_CHOICES& c) {
  std::vector<ACTIVITY_COLUMN> columns;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    const int type = ChosenTypePosition(c.types, slot);
    // A negative position means the type was not chosen. Testing before the read also means that
    // an unreadable record of an activity left out of the report does not end the walk.
    if (type < 0 || !Qualifies(c, slot)) continue;
    if (!Attend.Read(slot)) break;
    ACTIVITY_COLUMN column{slot, type, {}};
    column.values.reserve(c.members.size());
    // Values follow the order of c.members, which lets PrintMember index them by the member's
    // position.
    for (int member : c.members) column.values.push_back(c.adults ? AdultAttendance(member) : ScoutAttendance(member));
    columns.push_back(std::move(column));
  }
  return columns;
}

CString TypesText(const INDIVIDUAL_PARTICIPATION_CHOICES& c) {
  CString text;
  for (int type : c.types) text += (text.IsEmpty() ? "" : ", ") + FieldText(UserList.ActivityType[type]);
  return text;
}

// The activity heads, without what the last member's blocks left above them.
void SetColumns(const INDIVIDUAL_PARTICIPATION_CHOICES& c) {
  ResetColumns();
  if (c.range.AllLevels())
    SetColumnHeads({{"Date", 9}, {"Level", 7}, {"Type", 11}, {"Amount", TEXT_CENTER * 10000 + 9}, {"Location", 19},
                    {"Remarks", 30}});
  else
    SetColumnHeads(
        {{"Date", 10}, {"Type", 12}, {"Amount", TEXT_CENTER * 10000 + 10}, {"Location", 20}, {"Remarks", 30}});
}

// The identity block with the member's addressees; false when a record
// cannot be read.
bool StartMember(const INDIVIDUAL_PARTICIPATION_CHOICES& c, int slot) {
  if (c.adults) {
    if (!BuildAdultIdentityBlock(slot, 1)) return false;
    SetAdultPageRecipients(slot);
    return true;
  }
  if (!BuildScoutIdentityBlock(slot, false, 1, CString())) return false;
  CopyText(Header.Continued, ScoutIndex.GetName(slot, true));
  SetScoutPageRecipients(slot);
  return true;
}

void PrintTypes(const CString& types) {
  CReportBlock block(kTypeLines);
  block.Paragraph(types, "Type(s)", 9);
  block.Print(false);
  BlankLine(1);
  PrintColHeader(false);
}

// The legend is written for each member, empty when no mark applies, so the previous member's text
// does not stay. Adults get no tilde note; for scouts it takes both an activity without credit and
// a rank that still shows tildes.
void SetPageLegend(const INDIVIDUAL_PARTICIPATION_CHOICES& c, bool cabin, bool noCredit, bool tildes) {
  CString legend;
  if (c.adults) {
    if (c.priorTotals || cabin)
      legend.Format("(%s%s)", c.priorTotals ? " Includes prior totals " : "", cabin ? " *Cabin Camp " : "");
  } else {
    const bool tilde = noCredit && tildes;
    if (c.priorTotals || tilde || cabin)
      legend.Format("(%s%s%s)", c.priorTotals ? " Summary includes prior totals " : "",
                    tilde ? " ~Not valid toward 2nd/1st Class " : "", cabin ? " *Cabin Camp " : "");
  }
  CopyText(Page.Legend, legend);
}

void PrintActivity(const INDIVIDUAL_PARTICIPATION_CHOICES& c, int slot, int amount, bool tildes) {
  // Both marks can apply: a cabin camp without credit gets "*~" for a scout below the rank limit.
  CString marks = Activity.CabinCamp[slot] ? "*" : "";
  if (tildes && !Activity.Credit[slot]) marks += "~";
  const CString line = ActivityLine(slot, c.range.AllLevels(), marks, CMarker.Display(amount, false));
  CReportBlock block(1);
  // The field codes repeat those in SetColumns for the same case; change both together, or the
  // values no longer stand under their heads.
  if (c.range.AllLevels())
    block.Add(line, {9, 7, 11, TEXT_CENTER * 10000 + 9, 19, 30});
  else
    block.Add(line, {10, 12, TEXT_CENTER * 10000 + 10, 20, 30});
  block.Print(c.doubleSpace);
}

// A block of one value per type, in rows of eight types under their names.
template <typename Head, typename Value>
void PrintBlock(const INDIVIDUAL_PARTICIPATION_CHOICES& c, const std::vector<TYPE_COUNTS>& counts, Head head,
                Value value) {
  // Ten types give two rows, positions 0 to 7 and 8 to 9. Each row starts from cleared columns,
  // because its type names and heads replace those of the row before.
  for (size_t row = 0; row < c.types.size(); row += kTypesPerRow) {
    ResetColumns();
    CLineBuilder upper(Column.Upper.Text, Column.Upper.Codes);
    CLineBuilder main(Column.Main.Text, Column.Main.Codes);
    CString values;
    std::vector<int32_t> codes;
    for (size_t k = row; k < c.types.size() && k < row + kTypesPerRow; ++k) {
      upper.Field(FieldText(UserList.ActivityType[c.types[k]]).GetString(), kBlockCode);
      main.Field(head(k).GetString(), kBlockCode);
      // Tabs go only between values, so a row has exactly as many fields as codes.
      values += (k == row ? "" : "\t") + value(counts[k]);
      codes.push_back(kBlockCode);
    }
    PrintColHeader(false);
    CReportBlock line(1);
    line.Add(values, codes);
    line.Print(false);
    BlankLine(1);
  }
}

void PrintBlocks(const INDIVIDUAL_PARTICIPATION_CHOICES& c, const std::vector<TYPE_COUNTS>& counts) {
  if (c.totals)
    PrintBlock(
        c, counts, [&](size_t k) { return "# / " + FieldText(UserList.ActivityUnit[c.types[k]]); },
        [](const TYPE_COUNTS& t) {
          // With 3 attended, an amount of 5 and a prior total of 2, the cell shows "3+" and the
          // display of 7. The plus says that the amount includes more than the activities counted.
          CString cell;
          cell.Format("%d%s / %s", t.attended, t.prior != 0 ? "+" : "",
                      CMarker.Display(t.amount + t.prior, true).GetString());
          return cell;
        });
  if (c.ratios)
    PrintBlock(
        c, counts, [](size_t) { return CString("Attend / Total"); },
        [](const TYPE_COUNTS& t) {
          CString cell;
          // Excused activities leave the base: 10 activities with 2 excused and 6 attended give "6
          // / 8". No activity is both attended and excused, so the first number cannot exceed the
          // second.
          cell.Format("%d / %d", t.attended, t.activities - t.excused);
          return cell;
        });
  if (c.percentages)
    PrintBlock(
        c, counts, [](size_t) { return CString("# / Percent"); },
        [](const TYPE_COUNTS& t) {
          CString cell;
          // The percentage uses the same base as the ratio block, so the two must change together.
          cell.Format("%d / %d%%", t.attended, GetPercent(t.attended, t.activities - t.excused, true, true));
          return cell;
        });
}

// One member's pages; false when his identity block cannot be built.
bool PrintMember(const INDIVIDUAL_PARTICIPATION_CHOICES& c, size_t which, const std::vector<ACTIVITY_COLUMN>& columns,
                 const CString& types, bool cabin, bool noCredit) {
  const int slot = c.members[which];
  SetColumns(c);
  if (!StartMember(c, slot)) return false;
  PrintTypes(types);
  // Scouts with a rank of 3 or less get tildes; from 4 on, and for adults, there are none.
  const bool tildes = !c.adults && ScoutIndex.Rank[slot] < kFirstCreditRank;
  SetPageLegend(c, cabin, noCredit, tildes);
  const CString joined = FieldText(c.adults ? AdultData.JoinedDate : ScoutData.JoinedDate);
  std::vector<TYPE_COUNTS> counts(c.types.size());
  // Prior totals are indexed by the activity type itself, counts by the type's position among the
  // chosen ones.
  if (c.priorTotals)
    for (size_t k = 0; k < c.types.size(); ++k)
      counts[k].prior =
          c.adults ? ActivityTotals.AdultPrior[slot][c.types[k]] : ActivityTotals.ScoutPrior[slot][c.types[k]];
  for (const ACTIVITY_COLUMN& column : columns) {
    TYPE_COUNTS& type = counts[column.type];
    ++type.activities;
    const int value = column.values[which];
    // Attendance is tested first, so an activity attended before the joining date still counts as
    // attended. A missed one is excused by the negated '*' mark or by a date before joining. The
    // dates are compared as text, so their stored form has to sort in date order; with no joining
    // date only the mark excuses.
    if (MemberAttended(value)) {
      const int amount = MarkerValue(value, Activity.Amount[column.slot]);
      ++type.attended;
      type.amount += amount;
      PrintActivity(c, column.slot, amount, tildes);
    } else if (value == -'*' || (!joined.IsEmpty() && FieldText(Activity.Date[column.slot]) < joined)) {
      ++type.excused;
    }
  }
  BlankLine(c.doubleSpace ? 0 : 1);
  PrintBlocks(c, counts);
  FormFeed(1, false, false);
  return true;
}

}  // namespace

bool BuildIndividualParticipation(INDIVIDUAL_PARTICIPATION_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("IPART");
  // The range ends are filled in before DateLine and the activity tests use them. This changes the
  // caller's choices, which is why they come by non-const reference.
  c.range.FillEmptyEnds();
  CString title;
  title.Format("%s Individual Participation Report", c.adults ? "Adult" : "Scout");
  CopyText(Header.Title, title);
  if (!c.range.AllLevels()) {
    CString subtitle;
    subtitle.Format("%s Activities", c.range.level.GetString());
    CopyText(Header.Subtitle, subtitle);
    Header.TitleBlanks = 0;
  }
  CopyText(Header.Date, c.range.DateLine());
  StartPage(0, true);
  const CString types = TypesText(c);
  bool cabin = false, noCredit = false;
  // The flags are settled over all activities, chosen or not, because the legend is set before a
  // member's first activity line is printed.
  for (int position = 1; position <= Activity.Count; ++position) {
    cabin = cabin || Activity.CabinCamp[Activity.Order[position]];
    noCredit = noCredit || !Activity.Credit[Activity.Order[position]];
  }
  // The cabin note is dropped when Camping is not among the chosen types.
  if (std::none_of(c.types.begin(), c.types.end(),
                   [](int type) { return FieldText(UserList.ActivityType[type]).CompareNoCase("Camping") == 0; }))
    cabin = false;
  const std::vector<ACTIVITY_COLUMN> columns = ReadAttendance(c);
  // A failed identity block ends the loop for the remaining members too, but the report is still
  // finished with the pages already built.
  for (size_t which = 0; which < c.members.size(); ++which)
    if (!PrintMember(c, which, columns, types, cabin, noCredit)) break;
  return FinishReport();
}
