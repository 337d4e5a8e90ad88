#include "library/foundation/date_functions.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"

namespace {

const char kIncomplete[] = "Some reqt(s) are incomplete.  Credit anyway?";
const char kEarly[] = "Completion date earlier than other date(s). Credit anyway?";

bool IsDate(const char* date) { return date[0] >= '0' && date[0] <= '9'; }

// Seconds since 1 January 1970 of a moment given in its fields.
long long Seconds(const SYSTEMTIME& t) {
  CDate8 epoch, date;
  CString day;
  day.Format("%04d%02d%02d", t.wYear, t.wMonth, t.wDay);
  date.SetDate(day);
  epoch.SetDate("19700101");
  long long days = date - epoch;
  return ((days * 24 + t.wHour) * 60 + t.wMinute) * 60 + t.wSecond;
}

}  // namespace

CString GetDateTime(bool raw) {
  CString text;
  text.Format("%s  %s", GetTodaysDate(raw), GetCurTime(true));
  return text;
}

CString GetCurTime(bool withSeconds) {
  CTime now = CTime::GetCurrentTime();
  CString text;
  if (withSeconds)
    text.Format("%02d:%02d:%02d", now.GetHour(), now.GetMinute(), now.GetSecond());
  else
    text.Format("%02d:%02d", now.GetHour(), now.GetMinute());
  return text;
}

CString GetMilitaryTime(CString time) {
  int value = 0;
  CString letters;
  for (char c : time.str()) {
    if (c >= '0' && c <= '9')
      value = std::min(value * 10 + (c - '0'), 99999999);
    else if (c == 'A' || c == 'P')
      letters += c;
  }
  if (value != 0) {
    if (value < 1200 && letters == "P") value += 1200;
    else if (value >= 1200 && letters == "A") value -= 1200;
  }
  CString text;
  text.Format("%04d", value);
  return text;
}

CString ComputeTimeDifference(SYSTEMTIME from, SYSTEMTIME to) {
  long long seconds = std::max(Seconds(to) - Seconds(from), 0LL);
  CString text;
  text.Format("%lld:%02d:%02d", seconds / 3600, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

bool CheckDates(int count, char dates[][9], const char* completionDate, bool ask) {
  if (!completionDate || !*completionDate) return true;
  bool incomplete = std::any_of(dates, dates + count, [](const char* d) { return d[0] == '\0'; });
  if (incomplete) {
    if (!ask || !YesNo(kIncomplete, "Info", true)) return false;
    for (int i = 0; i < count; ++i)
      if (dates[i][0] == '\0') std::strcpy(dates[i], "Complete");
  }
  for (int i = 0; i < count; ++i)
    if (IsDate(dates[i]) && std::strcmp(dates[i], completionDate) > 0) return ask && YesNo(kEarly, "Info", true);
  return true;
}

bool CheckDates(int count, int required, char dates[][9], const char* completionDate, bool& checkIncomplete,
                bool& checkEarly, bool ask) {
  constexpr int kMostDates = 50;
  if (!completionDate || !*completionDate) return true;
  int filled = 0, fitting = 0;
  for (int i = 0; i < count && filled < kMostDates; ++i) {
    if (dates[i][0] == '\0') continue;
    ++filled;
    if (!IsDate(dates[i]) || std::strcmp(dates[i], completionDate) <= 0) ++fitting;
  }
  if (checkIncomplete && filled < required) {
    if (!ask || !YesNo(kIncomplete, "Info", true)) return false;
    checkIncomplete = false;
  }
  if (!checkIncomplete && filled < required) required = filled;
  if (!checkEarly || fitting >= required) return true;
  if (!ask || !YesNo(kEarly, "Info", true)) return false;
  checkEarly = false;
  return true;
}
