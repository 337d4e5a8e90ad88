/*
 * Formats the current clock time, rewrites typed times as sortable digits and measures the span
 * between two moments by way of a day count.
 */
#include "library/foundation/time_functions.h"

#include <algorithm>

#include "library/foundation/date8.h"
#include "platform/clock.h"

namespace {

// Seconds since 1 January 1970 of a moment given in its fields.
long long Seconds(const SYSTEMTIME& t) {
  CDate8 epoch, date;
  CString day;
  // CDate8 takes the date as yyyymmdd; subtracting two of them gives whole days, so 2 January 1970
  // 01:00:00 becomes 25 hours or 90000 seconds.
  day.Format("%04d%02d%02d", t.wYear, t.wMonth, t.wDay);
  date.SetDate(day);
  epoch.SetDate("19700101");
  long long days = date - epoch;
  return ((days * 24 + t.wHour) * 60 + t.wMinute) * 60 + t.wSecond;
}

}  // namespace

CString GetMilitaryTime(CString time) {
  int value = 0;
  CString letters;
  for (int i = 0; i < time.GetLength(); ++i) {
    const char c = time[i];
    // A typed time has at most four digits; the cap only keeps garbage
    // from overflowing.
    if (c >= '0' && c <= '9' && value <= 99999)
      value = value * 10 + (c - '0');
    else if (c == 'A' || c == 'P')
      letters += c;
  }
  // "7:30 PM" is read as 730 and becomes 1930, "12:30 PM" stays 1230 and "12:15 AM" drops to 0015.
  // Text without digits stays "0000" even with a P.
  if (value != 0 && value < 1200 && letters == "P")
    value += 1200;
  else if (value >= 1200 && letters == "A")
    value -= 1200;
  CString text;
  text.Format("%04d", value);
  return text;
}

CString GetDateTime(bool raw) {
  CString text;
  text.Format("%s  %s", GetTodaysDate(raw), GetCurTime(true));
  return text;
}

CString GetCurTime(bool withSeconds) {
  // The clock is read once, so the fields belong to the same moment.
  CTime now = CTime::GetCurrentTime();
  CString text;
  if (withSeconds)
    text.Format("%02d:%02d:%02d", now.GetHour(), now.GetMinute(), now.GetSecond());
  else
    text.Format("%02d:%02d", now.GetHour(), now.GetMinute());
  return text;
}

CString ComputeTimeDifference(SYSTEMTIME from, SYSTEMTIME to) {
  // Hours are not folded into days: 90061 seconds give 25:01:01.
  long long seconds = std::max(Seconds(to) - Seconds(from), 0LL);
  CString text;
  text.Format("%lld:%02d:%02d", seconds / 3600, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}
