// The entry lookups both older editions' user lists make: a name is found
// without regard to case, a free entry has an empty name, and a position
// takes the entry of its name or else a free entry of the user's.
#pragma once
#include <cstddef>

#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/cstring.h"
#include "program/records/record_text.h"

namespace user_list_entries {

// Text fields are bounded by their size, so a record read without a
// terminator in a field is never read past it.
template <size_t N>
bool Matches(const char (&field)[N], const CString& text) {
  return SameText(FieldText(field), text);
}

template <size_t N, size_t Count>
int FindMatching(const char (&names)[Count][N], const CString& name, int from) {
  for (int i = from; i < static_cast<int>(Count); ++i)
    if (Matches(names[i], name)) return i;
  return -1;
}

template <size_t N, size_t Count>
int FindEmpty(const char (&names)[Count][N], int from) {
  for (int i = from; i < static_cast<int>(Count); ++i)
    if (!names[i][0]) return i;
  return -1;
}

// The entry of a name compared byte for byte; -1 when missing.
template <size_t N, size_t Count>
int FindExact(const char (&names)[Count][N], const CString& name) {
  for (int i = 0; i < static_cast<int>(Count); ++i)
    if (FieldText(names[i]) == name) return i;
  return -1;
}

// The unit word of an activity type (names compared byte for byte);
// "Amount" for a type the list lacks.
template <size_t N, size_t U, size_t Count>
CString ActivityUnit(const char (&types)[Count][N], const char (&units)[Count][U], const CString& type) {
  const int entry = FindExact(types, type);
  return entry < 0 ? CString("Amount") : FieldText(units[entry]);
}

// The entry of a position: the one from 1 that already has its name (an
// empty name finds the first empty system entry, which adds nothing), else a
// free user entry from firstUser, which takes the name and whatever fill
// writes there; 0 when there is none.
template <size_t N, size_t Count, class Fill>
int AddPosition(char (&names)[Count][N], int firstUser, const CString& name, bool tell, Fill fill) {
  int entry = FindMatching(names, name, 1);
  if (entry >= 0) {
    if (tell) Message("Position is already in the list", "Info");
    return entry;
  }
  entry = FindEmpty(names, firstUser);
  if (entry < 0) {
    if (tell) Message("Leadership position definitions list is full. Unable to add new position.", "Info");
    return 0;
  }
  CopyText(names[entry], name);
  fill(entry);
  return entry;
}

// Empties a user entry of a position list; clear empties the rest of it. The
// system's entries (before firstUser) are refused with a message, an entry
// past the list without one, as there is nothing to delete there.
template <size_t N, size_t Count, class Clear>
bool DeletePosition(char (&names)[Count][N], int firstUser, int entry, Clear clear) {
  if (entry >= static_cast<int>(Count)) return false;
  if (entry < firstUser) {
    Message("Cannot delete system defined leadership position.", "Info");
    return false;
  }
  CopyText(names[entry], "");
  clear(entry);
  return true;
}

// A list of the built-in text filled from entry 0 in line order.
struct ORDERED_LIST {
  char* table;
  size_t width;
  size_t count;
};

}  // namespace user_list_entries
