// How the rules read the 9-byte date fields: a field that begins with a digit
// holds a yyyymmdd date; a special word ("Complete", "N/A" ...) counts as done
// but takes part in no comparison, and dates compare as texts.
#pragma once
#include <cstring>

#include "platform/cstring.h"

inline bool IsDateText(const char* text) { return text && text[0] >= '0' && text[0] <= '9'; }

// Keeps in latest (9 bytes) the greater of itself and candidate; only dates win.
inline void KeepLatestDate(char* latest, const char* candidate) {
  if (IsDateText(candidate) && std::strncmp(candidate, latest, 8) > 0) {
    std::memcpy(latest, candidate, 8);
    latest[8] = 0;
  }
}

// The date moved on by whole months, the day cut to the target month's
// length (into out, 9 bytes); empty stays empty. The placement asks the same
// few sums again and again, so recent answers are kept.
void AddMonthsToDate(const char* date, int months, char* out);
