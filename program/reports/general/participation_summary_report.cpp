/*
 * Counts how often scouts or adults took part in the chosen activity types and prints a line per
 * member, with a summary line on request. BuildParticipationSummary sets the headings, Collect
 * walks the activity index and fills a PARTICIPATION, and PrintMembers and PrintSummary turn that
 * into cells. The sums and counts are addressed by a type's position in the choices, not by its
 * user-list index. In the percentage modes the order of calls matters, because building the member
 * cells adds up the percentages that the summary averages.
 */
#include "program/reports/general/participation_summary_report.h"

#include <array>
#include <memory>

#include "library/foundation/formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The name column and the summary label share the number 27, and heads, member lines and summary
// use the same type code, so their columns line up. Change them together.
constexpr int kNameCode = 27;
constexpr int32_t kTypeCode = TEXT_CENTER * 10000 + 12;
constexpr int32_t kSummaryLabelCode = TEXT_RIGHT * 10000 + 27;
// Sizes the tables that are indexed by a member's record slot, for scouts and adults alike.
constexpr int kMemberSlots = ATTEND_ADULTS;

// One entry per chosen type. Collect counts the activities; in the percentage modes sum and
// percents stay 0 until MemberCell adds to them.
struct TYPE_SUMS {
  int activities = 0;
  int sum = 0;       // activity amounts, member amounts or member percentages, by mode
  int percents = 0;  // members whose percentage entered the sum
};

struct MEMBER_COUNTS {
  int attended = 0;
  int second = 0;  // activities excused, or the amount earned in the amount modes
};

// The results of one run. The outer index of counts is the record slot itself, so no lookup
// through the index order is needed.
struct PARTICIPATION {
  explicit PARTICIPATION(size_t types) : sums(types), counts(kMemberSlots, std::vector<MEMBER_COUNTS>(types)) {}
  std::vector<TYPE_SUMS> sums;
  std::vector<std::vector<MEMBER_COUNTS>> counts;  // per member slot and type position
  // Set by the first counted attendance in a chosen type; without it a member is left out unless
  // zeroAttendance is on.
  std::array<bool, kMemberSlots> attendedAny{};
};

// Relies on the adult modes following the scout modes in PARTICIPATION_MODE.
bool Adults(const PARTICIPATION_CHOICES& c) { return c.mode >= ADULT_AMOUNTS; }
bool AmountMode(const PARTICIPATION_CHOICES& c) { return c.mode == SCOUT_AMOUNTS || c.mode == ADULT_AMOUNTS; }
bool RatioMode(const PARTICIPATION_CHOICES& c) { return c.mode == SCOUT_RATIOS || c.mode == ADULT_RATIOS; }
bool PercentMode(const PARTICIPATION_CHOICES& c) { return c.mode == SCOUT_PERCENTAGES || c.mode == ADULT_PERCENTAGES; }

// Index positions run from 1 to Listed inclusive; SlotAt turns a position into the record slot
// that the tables use.
int Listed(const PARTICIPATION_CHOICES& c) { return Adults(c) ? AdultIndex.Listed() : ScoutIndex.Listed(); }
int SlotAt(const PARTICIPATION_CHOICES& c, int p) { return Adults(c) ? AdultIndex.Order[p] : ScoutIndex.Order[p]; }
bool Passes(const PARTICIPATION_CHOICES& c, int slot) {
  return Adults(c) ? AdultFilter.Passes(slot, false) : ScoutFilter.Passes(slot, false);
}

// What the walk needs of each member, read once: the date before which an
// activity is excused and, for scouts since their last rank, before which
// attendance does not count. A member whose record cannot be read ends the
// members taken at every activity, as a failed read ends an activity's walk.
struct MEMBER_DATES {
  // Both date lists are indexed by slot, whereas readable is an index position. An empty entry
  // means that no date limits the member.
  std::vector<CString> excusedBefore;
  std::vector<CString> countedFrom;
  int readable = 0;  // index positions 1..readable were read
};

// Stops at the first record that fails to read. When position 5 fails, readable becomes 4 and
// Collect ignores the positions from 5 on.
MEMBER_DATES ReadMemberDates(const PARTICIPATION_CHOICES& c) {
  MEMBER_DATES dates;
  dates.excusedBefore.resize(kMemberSlots);
  dates.countedFrom.resize(kMemberSlots);
  dates.readable = Listed(c);
  for (int p = 1; p <= Listed(c); ++p) {
    const int slot = SlotAt(c, p);
    // Members outside the filter are skipped before the read, so their records cannot cut the list
    // short.
    if (!Passes(c, slot)) continue;
    if (Adults(c) ? !AdultData.Read(slot) : !ScoutData.Read(slot)) {
      dates.readable = p - 1;
      break;
    }
    // Adults, and scouts counted since joining, get no countedFrom date, so attendance before they
    // joined still counts for them.
    if (Adults(c))
      dates.excusedBefore[slot] = FieldText(AdultData.JoinedDate);
    else if (c.sinceLastRank)
      dates.excusedBefore[slot] = dates.countedFrom[slot] = FieldText(ScoutIndex.RankDate[slot]);
    else
      dates.excusedBefore[slot] = FieldText(ScoutData.JoinedDate);
  }
  return dates;
}

// An empty date never excuses; stored dates order as texts.
bool Later(const CString& date, const CString& activityDate) { return !date.IsEmpty() && date > activityDate; }

// Takes the member's value from the attendance that Collect has just loaded, so it may run only
// after a successful Attend.Read for this activity.
void CountMember(const PARTICIPATION_CHOICES& c, PARTICIPATION& data, const MEMBER_DATES& dates, int slot,
                 int position, int activitySlot) {
  const int value = Adults(c) ? AdultAttendance(slot) : ScoutAttendance(slot);
  const CString date = FieldText(Activity.Date[activitySlot]);
  MEMBER_COUNTS& counts = data.counts[slot][position];
  // The comparison is strict: an activity on the very date of the last rank still counts.
  const bool attended = MemberAttended(value) && !Later(dates.countedFrom[slot], date);
  if (attended) {
    ++counts.attended;
    data.attendedAny[slot] = true;
  }
  if (AmountMode(c)) {
    // The credit depends on the marker value and the activity's amount; attended is not consulted.
    const int credit = MarkerValue(value, Activity.Amount[activitySlot]);
    counts.second += credit;
    if (c.memberTotals) data.sums[position].sum += credit;
  } else if (!attended && (value == -'*' || Later(dates.excusedBefore[slot], date))) {
    // Attendance takes precedence, so an attended activity is not excused as well. With 10
    // activities, 2 excused and 6 attended, MemberCell works with 6 out of 8.
    ++counts.second;
  }
}

// A failed attendance read ends the collection.
void Collect(const PARTICIPATION_CHOICES& c, PARTICIPATION& data) {
  const MEMBER_DATES dates = ReadMemberDates(c);
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    // Negative when the activity's type was not chosen. Otherwise it is a position in c.types and
    // indexes sums and counts.
    const int type = ChosenTypePosition(c.types, slot);
    if (type < 0 || !c.range.InRange(slot) || !c.range.LevelPasses(slot)) continue;
    ++data.sums[type].activities;
    // Activity amounts are added here and member credits in CountMember; memberTotals selects one
    // of the two, so they never mix in one sum.
    if (AmountMode(c) && c.summary && !c.memberTotals) data.sums[type].sum += Activity.Amount[slot];
    if (!Attend.Read(slot)) return;
    for (int p = 1; p <= dates.readable; ++p) {
      const int member = SlotAt(c, p);
      if (Passes(c, member)) CountMember(c, data, dates, member, type, slot);
    }
  }
}

void SetHeadings(const PARTICIPATION_CHOICES& c) {
  const char* who = Adults(c) ? "Adult" : "Scout";
  CString title;
  if (c.range.AllLevels())
    title.Format("All Levels - %s Participation Summary", who);
  else
    title.Format("%s %s - %s Participation Summary", c.range.level.GetString(), UnitInfo.UnitNumber, who);
  CopyText(Header.Title, title);
  Header.TitleBlanks = 0;
  // Indexed by mode, so the order must match PARTICIPATION_MODE. The null entry belongs to
  // SCOUT_PERCENTAGES, whose subtitle depends on sinceLastRank instead.
  static const char* const kSubtitles[] = {"Amount Totals",
                                           "Attendance Ratios",
                                           nullptr,
                                           "Amount Totals",
                                           "Attendance Ratios",
                                           "Attendance Percentages"};
  CopyText(Header.Subtitle, c.mode == SCOUT_PERCENTAGES ? (c.sinceLastRank
                                                               ? "Attendance Percentages (since date of last rank)"
                                                               : "Attendance Percentages (since date joined unit)")
                                                         : kSubtitles[c.mode]);
  CopyText(Header.Date, c.range.DateLine());
}

// A column-head line: the first field, then one per type.
void SetHeadLine(COLUMN_LINE& line, const CString& first, const std::vector<CString>& perType) {
  CLineBuilder builder(line.Text, line.Codes);
  builder.Field(first.GetString(), kNameCode);
  for (const CString& text : perType) builder.Field(text.GetString(), kTypeCode);
}

// Gives one head per type in the order of c.types, worded to match the cells below it. The empty
// summary heads of the ratio modes are not printed, as those modes have no summary line.
std::vector<CString> PerType(const PARTICIPATION_CHOICES& c, bool summary) {
  std::vector<CString> heads;
  for (int type : c.types) {
    const CString unit = FieldText(UserList.ActivityUnit[type]);
    if (AmountMode(c))
      heads.push_back(summary ? unit : "# / " + unit);
    else if (RatioMode(c))
      heads.push_back(summary ? "" : "Attend/Total");
    else
      heads.push_back(summary ? "# / Avg Pct" : "# / Percent");
  }
  return heads;
}

std::vector<CString> TypeNames(const PARTICIPATION_CHOICES& c) {
  std::vector<CString> names;
  for (int type : c.types) names.push_back(FieldText(UserList.ActivityType[type]));
  return names;
}

// Reaching the minimum is enough: with a minimum of 50, 49 is low and 50 is not.
bool Low(int type, int percent) { return percent < UserList.ActivityMinPercent[type]; }

// Besides building the text, this adds the member's percentage to the type's sums in the
// percentage modes. Call it once per printed member and type, or the member weighs double in the
// summary.
CString MemberCell(const PARTICIPATION_CHOICES& c, PARTICIPATION& data, int slot, size_t k) {
  const MEMBER_COUNTS& counts = data.counts[slot][k];
  TYPE_SUMS& sums = data.sums[k];
  CString cell;
  if (AmountMode(c)) {
    // The plus sign marks an amount that includes earlier totals: 3 attended, 40 earned and 100
    // prior give "3+ / " and the display of 140. The attendance count itself excludes the prior
    // period.
    const int prior = c.priorTotals ? (Adults(c) ? ActivityTotals.AdultPrior[slot][c.types[k]]
                                                 : ActivityTotals.ScoutPrior[slot][c.types[k]])
                                    : 0;
    cell.Format(prior != 0 ? "%d+ / %s" : "%d / %s", counts.attended,
                CMarker.Display(counts.second + prior, true).GetString());
    return cell;
  }
  // The amount modes have returned by now, so second holds excused activities here.
  const int expected = sums.activities - counts.second;
  if (RatioMode(c)) {
    cell.Format("%d / %d", counts.attended, expected);
    return cell;
  }
  // With nothing expected the member gets 0 percent, and that 0 enters the average too.
  const int percent = expected > 0 ? GetPercent(counts.attended, expected, false, true) : 0;
  sums.sum += percent;
  ++sums.percents;
  // A type without activities in the range gets no star, although its percentage is 0.
  const bool low = c.mode == SCOUT_PERCENTAGES && sums.activities > 0 && Low(c.types[k], percent);
  cell.Format("%d / %d%%%s", counts.attended, percent, low ? " *" : "");
  return cell;
}

// Serves member lines and the summary, which differ in the code of their first field.
void PrintLine(const PARTICIPATION_CHOICES& c, const CString& first, int32_t firstCode,
               const std::vector<CString>& cells) {
  char text[1][REPORT_LINE_CHARS] = {};
  int32_t codes[1][REPORT_LINE_CODES] = {};
  CLineBuilder line(text[0], codes[0]);
  line.Field(first.GetString(), firstCode);
  for (const CString& cell : cells) line.Field(cell.GetString(), kTypeCode);
  BuildReportLines(text, codes, 1, true);
  BlankLine(c.doubleSpace ? 1 : 0);
}

// The groups' member lines; returns how many members were printed.
int PrintMembers(const PARTICIPATION_CHOICES& c, PARTICIPATION& data) {
  const std::vector<CString> heads = PerType(c, false);
  // PrintMemberLines drives the printing and calls back for selection, heads and lines. The
  // callbacks hold references to locals and arguments, so lines must not outlive this function.
  MEMBER_LINES lines;
  lines.adults = Adults(c);
  lines.byPatrol = c.byPatrol;
  lines.separatePages = c.separatePages;
  lines.doubleSpace = c.doubleSpace;
  // Looks at the collected attendance, so Collect has to be finished first.
  lines.takes = [&](int slot) { return Passes(c, slot) && (c.zeroAttendance || data.attendedAny[slot]); };
  lines.setHead = [&](const CString& first) { SetHeadLine(Column.Main, first, heads); };
  lines.print = [&](int slot) {
    std::vector<CString> cells;
    for (size_t k = 0; k < c.types.size(); ++k) cells.push_back(MemberCell(c, data, slot, k));
    PrintLine(c, Adults(c) ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true), kNameCode, cells);
  };
  return PrintMemberLines(lines);
}

void PrintSummary(const PARTICIPATION_CHOICES& c, const PARTICIPATION& data) {
  BlankLine(1);
  SetHeadLine(Column.Main, "", PerType(c, true));
  PrintColHeader(false);
  const char* label = PercentMode(c) ? "Unit Summary:"
                      : !c.memberTotals ? "Unit Totals:"
                      : Adults(c)       ? "Adult Totals:"
                                        : "Scout Totals:";
  std::vector<CString> cells;
  for (size_t k = 0; k < c.types.size(); ++k) {
    const TYPE_SUMS& sums = data.sums[k];
    CString cell;
    if (PercentMode(c)) {
      // Averages the members' percentages, not the raw attendance: 80, 50 and 65 add up to 195 of
      // 300, which gives 65.
      const int average = GetPercent(sums.sum, 100 * sums.percents, false, true);
      const bool low = c.mode == SCOUT_PERCENTAGES && Low(c.types[k], average);
      cell.Format("%d / %d%%%s", sums.activities, average, low ? " *" : "");
    } else if (c.memberTotals) {
      // Here the amount stands alone, without the number of activities.
      cell = CMarker.Display(sums.sum, true);
    } else {
      cell.Format("%d / %s", sums.activities, CMarker.Display(sums.sum, true).GetString());
    }
    cells.push_back(cell);
  }
  PrintLine(c, label, kSummaryLabelCode, cells);
}

}  // namespace

bool BuildParticipationSummary(PARTICIPATION_CHOICES& c) {
  // Eight types or more turn the page, unless portrait is forced.
  const bool landscape = !c.portrait && static_cast<int>(c.types.size()) > SUMMARY_PORTRAIT_TYPES;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  // Changes the caller's choices, so the filled dates are there after the return. It comes before
  // SetHeadings and Collect, which both use the range.
  c.range.FillEmptyEnds();
  SetHeadings(c);
  StartPage(0, true);
  SetHeadLine(Column.Upper, "", TypeNames(c));
  auto data = std::make_unique<PARTICIPATION>(c.types.size());
  Collect(c, *data);
  // The summary sums up printed members; without any there is no report.
  if (PrintMembers(c, *data) > 0 && c.summary && !RatioMode(c)) PrintSummary(c, *data);
  // The stars appear in this mode alone; the legend is set even when no cell has one.
  if (c.mode == SCOUT_PERCENTAGES) CopyText(Report.Legend, "( * Low attendance)");
  return FinishReport();
}
