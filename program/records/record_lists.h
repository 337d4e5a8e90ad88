// Lists inside records: parallel arrays of names and dates (and presented
// flags), kept sorted by name with the latest date first for equal names;
// an entry is used when its name is not empty, and used entries come first.
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/sorting.h"
#include "platform/cstring.h"
#include "program/records/record_text.h"

// Puts the entry into the last place and sorts the list; false when full.
template <size_t Count, size_t NameSize>
bool AddListEntry(char (&names)[Count][NameSize], char (&dates)[Count][9], int32_t* presented, const char* name,
                  const char* date, int flag) {
  const size_t last = Count - 1;
  if (names[last][0]) return false;
  CopyText(names[last], name);
  CopyText(dates[last], date);
  if (presented) presented[last] = flag;
  MultipleSort(static_cast<int>(Count), names, NameSize, StringAscendingCompact, dates, 9, StringDescending,
               presented, presented ? static_cast<int>(sizeof(int32_t)) : 0, nullptr);
  return true;
}

template <size_t Count, size_t NameSize>
int CountListEntries(const char (&names)[Count][NameSize]) {
  int used = 0;
  for (const auto& name : names) used += name[0] ? 1 : 0;
  return used;
}

// The name matches without regard to case; a given date must match exactly.
template <size_t Count, size_t NameSize>
bool HasListEntry(const char (&names)[Count][NameSize], const char (&dates)[Count][9], const CString& name,
                  const CString& date) {
  for (size_t i = 0; i < Count; ++i)
    if (SameText(names[i], name) && (date.IsEmpty() || date == dates[i])) return true;
  return false;
}
