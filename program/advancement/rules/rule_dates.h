// How the rules read the 9-byte date fields: a field that begins with a digit
// holds a yyyymmdd date; a special word ("Complete", "N/A" ...) counts as done
// but takes part in no comparison, and dates compare as texts.
#pragma once
#include <cstring>

#include "platform/cstring.h"

inline bool IsDateText(const char* text) { return text && text[0] >= '0' && text[0] <= '9'; }

// Keeps in latest the greater of itself and candidate; only dates win.
inline void KeepLatestDate(CString& latest, const char* candidate) {
  if (IsDateText(candidate) && std::strncmp(candidate, latest, 8) > 0) latest = CString(candidate, 8);
}
