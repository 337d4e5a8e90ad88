/*
 * Adds up backpacking camping and hiking for each member and prints one table for scouts and one
 * for adults. Two passes over the activities fill the same BACKPACKING totals: CountCamping goes
 * first, because the end date it returns widens the window in which CountHiking accepts hikes.
 * Both passes use AddAttendance, which reads an activity's attendance and hands each attending
 * member's TRIPS to a small function. PrintTable then walks the sorted indexes and applies the
 * member filters, so filtered members are counted but not shown.
 */
#include "program/reports/general/backpacking_summary_report.h"

#include <functional>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The alignment stands in the ten-thousands and the column width, 15, in the low digits.
constexpr int32_t kCountCode = TEXT_CENTER * 10000 + 15;

// Nights and miles are whole numbers of tenths, so 25 means 2.5; events counts camping trips only,
// so a member who only hiked has miles and no events.
struct TRIPS {
  int events = 0;
  int nights = 0;  // tenths
  int miles = 0;   // tenths
  bool Any() const { return events != 0 || nights != 0 || miles != 0; }
};

// Indexed by member slot, as the attendance calls are, and all zero at the start.
struct BACKPACKING {
  std::vector<TRIPS> scouts = std::vector<TRIPS>(ATTEND_SCOUTS);
  std::vector<TRIPS> adults = std::vector<TRIPS>(ATTEND_ADULTS);
};

// Tests all but the date, because the two passes use different date windows; the type is compared
// without regard to case.
bool Backpacking(const ACTIVITY_RANGE& range, int slot, const char* type) {
  return Activity.Backpacking[slot] && FieldText(Activity.Type[slot]).CompareNoCase(type) == 0 &&
         range.LevelPasses(slot);
}

// Hands every indexed member who attended the activity, with his value, to
// add; false when the attendance could not be read.
bool AddAttendance(int slot, BACKPACKING& data, const std::function<void(TRIPS&, int value)>& add) {
  if (!Attend.Read(slot)) return false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.Order[p];
    if (MemberAttended(ScoutAttendance(scout))) add(data.scouts[scout], ScoutAttendance(scout));
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int adult = AdultIndex.Order[p];
    if (MemberAttended(AdultAttendance(adult))) add(data.adults[adult], AdultAttendance(adult));
  }
  return true;
}

// The camping trips; returns the last day a trip begun in the range lasts
// to, or the ending date when later.
CString CountCamping(const ACTIVITY_RANGE& range, BACKPACKING& data) {
  // Starting from the range's own end means the result can move later but never earlier.
  CString hikingEnd = range.end;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    if (!Backpacking(range, slot, "Camping") || !range.InRange(slot)) continue;
    const int amount = Activity.Amount[slot];
    const bool read = AddAttendance(slot, data, [amount](TRIPS& trips, int value) {
      ++trips.events;
      // Each member's share is worked out from his own attendance value and the trip's amount in
      // tenths.
      trips.nights += MarkerValue(value, amount);
    });
    // A failed read ends this pass only: the totals and the end date found so far are kept, and
    // hikes are still counted.
    if (!read) break;
    // The whole division drops part nights: 25 tenths begun on the 10th add 2 days and last to the
    // 12th.
    const CString lastDay = CDate8().AddTime(FieldText(Activity.Date[slot]), 0, amount / 10);
    // This is a text comparison, so it orders dates correctly only when they are written year,
    // month, day.
    if (lastDay > hikingEnd) hikingEnd = lastDay;
  }
  return hikingEnd;
}

// A hike during a camping trip begun in the range counts even after the
// ending date.
void CountHiking(const ACTIVITY_RANGE& range, const CString& hikingEnd, BACKPACKING& data) {
  // The widened end goes into a copy, so the caller's range keeps the dates the user chose.
  ACTIVITY_RANGE window = range;
  window.end = hikingEnd;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    if (!Backpacking(range, slot, "Hiking") || !window.InRange(slot)) continue;
    const int amount = Activity.Amount[slot];
    if (!AddAttendance(slot, data, [amount](TRIPS& trips, int value) { trips.miles += MarkerValue(value, amount); }))
      break;
  }
}

void PrintTable(const BACKPACKING_CHOICES& c, bool adults, const std::vector<TRIPS>& trips) {
  SetColumnHeads({{adults ? "Adult" : "Scout", 30}, {"Events", kCountCode}, {"Nights", kCountCode},
                  {"Miles", kCountCode}});
  PrintColHeader(false);
  const int listed = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  for (int p = 1; p <= listed; ++p) {
    const int slot = adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
    const bool passes = adults ? AdultFilter.Passes(slot, false) : ScoutFilter.Passes(slot, false);
    // Any() is false only when events, nights and miles are all 0; such members are left out
    // unless zero attendance is wanted.
    if (!passes || (!c.zeroAttendance && !trips[slot].Any())) continue;
    CString line;
    line.Format("%s\t%d\t%s\t%s", (adults ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true)).GetString(),
                trips[slot].events, CAmount.Display(trips[slot].nights, false).GetString(),
                CAmount.Display(trips[slot].miles, false).GetString());
    CReportBlock block(1);
    // The widths must match those given to SetColumnHeads, 30 and three times 15, to keep the
    // figures under their heads.
    block.Add(line, {30, kCountCode, kCountCode, kCountCode});
    block.Print(c.doubleSpace);
  }
  BlankLine(c.doubleSpace ? 1 : 2);
}

}  // namespace

bool BuildBackpackingSummary(BACKPACKING_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  // Empty dates must be filled before DateLine prints them and before CountCamping takes range.end
  // as its starting value.
  c.range.FillEmptyEnds();
  CopyText(Header.Title, "Backpacking Summary");
  CopyText(Header.Date, c.range.DateLine());
  StartPage(0, true);
  auto data = std::make_unique<BACKPACKING>();
  // The camping pass is an argument of the hiking call, so it has finished, and its end date is
  // known, before the first hike is looked at.
  CountHiking(c.range, CountCamping(c.range, *data), *data);
  if (c.scouts) PrintTable(c, false, data->scouts);
  if (c.adults) PrintTable(c, true, data->adults);
  return FinishReport();
}
