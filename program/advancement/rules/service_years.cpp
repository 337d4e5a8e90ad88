/*
 * Turns a member's periods of membership and leadership into whole years of service and an
 * anniversary date. ComputeServiceYears gathers the periods from AdultData or ScoutData, which
 * must already hold the member, and MergedServiceDays joins overlaps and adds up the days. Taking
 * that sum from today gives a notional start date, from which the years and the anniversary are
 * counted as if service had never been interrupted.
 */
#include "program/advancement/rules/service_years.h"

#include <algorithm>
#include <vector>

#include "library/foundation/date8.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/adult_data.h"
#include "program/records/scout_data.h"

namespace {

struct ServicePeriod {
  CString start;
  CString end;
};

// A period without a start date is dropped; the end is taken as it stands and put right in
// MergedServiceDays.
void AddPeriod(std::vector<ServicePeriod>& periods, const char* start, const char* end) {
  if (!IsDateText(start)) return;
  periods.push_back({CString(start), CString(end)});
}

template <int N>
void AddPeriods(std::vector<ServicePeriod>& periods, const char (&starts)[N][9], const char (&ends)[N][9]) {
  for (int i = 0; i < N; ++i) AddPeriod(periods, starts[i], ends[i]);
}

template <int N>
void AddCurrentPeriods(std::vector<ServicePeriod>& periods, const char (&starts)[N][9], const CString& today) {
  for (int i = 0; i < N; ++i) AddPeriod(periods, starts[i], today);
}

// The days of all periods with overlaps counted once.
int MergedServiceDays(std::vector<ServicePeriod>& periods, const CString& today) {
  // Ordering by start lets one pass merge the periods, since each can only extend the current run
  // or begin a new one.
  std::stable_sort(periods.begin(), periods.end(),
                   [](const ServicePeriod& a, const ServicePeriod& b) { return a.start.Compare(b.start) < 0; });
  CDate8 date;
  int total = 0;
  CString runStart, runEnd;
  for (ServicePeriod& period : periods) {
    // A past period without an end counts for its first day only.
    if (!IsDateText(period.end)) period.end = period.start;
    if (period.end.Compare(today) > 0) period.end = today;
    if (runStart.IsEmpty()) {
      runStart = period.start;
      // Periods 20100101-20101231 and 20100601-20110601 join into one run ending 20110601; a third
      // starting 20120101 closes that run and opens another. A period lying inside the run changes
      // nothing.
      runEnd = period.end;
    } else if (period.start.Compare(runEnd) > 0) {
      total += date.ComputeDays(runStart, runEnd);
      runStart = period.start;
      runEnd = period.end;
    } else if (period.end.Compare(runEnd) > 0) {
      runEnd = period.end;
    }
  }
  // The last run is still open when the loop ends and is added here.
  if (!runStart.IsEmpty()) total += date.ComputeDays(runStart, runEnd);
  return total;
}

}  // namespace

bool ComputeServiceYears(bool adult, int* years, CString* anniversary, const CString& from, const CString& to,
                         CString* mark) {
  *years = 0;
  anniversary->Empty();
  const CString today = GetTodaysDate(false);
  std::vector<ServicePeriod> periods;
  const char* joinedUnit;
  if (adult) {
    if (!IsDateText(AdultData.LeaderDate)) return false;
    AddPeriods(periods, AdultData.PriorFrom, AdultData.PriorTo);
    AddPeriods(periods, AdultData.HistoryFrom, AdultData.HistoryTo);
    AddCurrentPeriods(periods, AdultData.PositionDate, today);
    AddPeriod(periods, AdultData.LeaderDate, today);
    joinedUnit = AdultData.JoinedDate;
  } else {
    if (!IsDateText(ScoutData.JoinedDate)) return false;
    AddPeriods(periods, ScoutData.PriorFrom, ScoutData.PriorTo);
    AddPeriods(periods, ScoutData.HistoryFrom, ScoutData.HistoryTo);
    AddCurrentPeriods(periods, ScoutData.PositionDate, today);
    AddPeriod(periods, ScoutData.JoinedDate, today);
    joinedUnit = ScoutData.JoinedDate;
  }
  CDate8 date;
  const CString serviceStart = date.SubtractTime(today, 0, MergedServiceDays(periods, today));
  *years = date.ComputeYears(serviceStart, to.IsEmpty() ? from : to);
  *anniversary = date.AddTime(serviceStart, 12 * *years, 0);
  // With a notional start of 20100315 and a span of 20200401 to 20200630, the tenth anniversary,
  // 20200315, is already past, so the date moves to 20210315 and the test below returns false.
  // years stays 10.
  if (anniversary->Compare(from) < 0) *anniversary = date.AddTime(serviceStart, 12 * (*years + 1), 0);
  if (to.IsEmpty() || *years == 0 || anniversary->Compare(from) < 0 || anniversary->Compare(to) > 0) return false;
  if (*years >= 10 && *years % 10 != 0)
    *mark = "#";
  else if (IsDateText(joinedUnit) && anniversary->Compare(joinedUnit) < 0)
    *mark = "&";
  else
    mark->Empty();
  return true;
}
