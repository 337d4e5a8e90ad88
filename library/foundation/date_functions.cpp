/*
 * Tests requirement dates against a completion date and, where the caller allows it, lets the user
 * credit anyway. Missing dates are dealt with before late ones. Dates are yyyymmdd text, so strcmp
 * orders them by time; entries that do not begin with a digit are never late.
 */
#include "library/foundation/date_functions.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/messages.h"

namespace {

const char kIncomplete[] = "Some reqt(s) are incomplete.  Credit anyway?";
const char kEarly[] = "Completion date earlier than other date(s). Credit anyway?";

bool IsDate(const char* date) { return date[0] >= '0' && date[0] <= '9'; }

}  // namespace

bool CheckDates(int count, char dates[][9], const char* completionDate, bool ask) {
  if (!completionDate || !*completionDate) return true;
  bool incomplete = std::any_of(dates, dates + count, [](const char* d) { return d[0] == '\0'; });
  if (incomplete) {
    if (!ask || !YesNo(kIncomplete, "Info", true)) return false;
    // "Complete" is eight letters and a terminator, which just fills char[9]. As a word it no
    // longer counts as missing, nor as late in the loop below.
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
  // Crediting a short list lowers the bar: with 3 required and 2 filled, both filled ones must
  // fit.
  if (!checkIncomplete && filled < required) required = filled;
  if (!checkEarly || fitting >= required) return true;
  if (!ask || !YesNo(kEarly, "Info", true)) return false;
  checkEarly = false;
  return true;
}
