// The leadership history of the scout and adult records: parallel titles,
// from-dates and to-dates (the scout's also credit flags), newest from-date
// first, empty entries last.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "platform/cstring.h"
#include "program/records/record_text.h"

template <size_t Count, size_t TitleSize>
class CLeadershipHistory {
public:
  // credit is null for a record that keeps no credit flags.
  CLeadershipHistory(char (&title)[Count][TitleSize], char (&from)[Count][9], char (&to)[Count][9], int32_t* credit)
      : title_(title), from_(from), to_(to), credit_(credit) {}

  // Puts the position into the last entry and sorts. A full history loses its
  // oldest entry (with a message when announce is set) unless the new
  // position is older than all of them.
  void Add(const char* title, int credit, const CString& from, const CString& to, bool announce) const {
    const size_t last = Count - 1;
    if (title_[last][0] != '\0') {
      if (announce) Message("Leadership History is full. Deleting oldest position to make room for new one.", "Info");
      if (std::strncmp(from, from_[last], sizeof from_[last]) < 0) return;
    }
    if (credit_) credit_[last] = credit;
    CopyText(title_[last], title);
    CopyText(from_[last], from);
    CopyText(to_[last], to);
    Sort();
  }

  // Empties an entry and sorts the used entries to the front.
  void Remove(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(Count)) return;
    if (credit_) credit_[entry] = 0;
    title_[entry][0] = '\0';
    from_[entry][0] = '\0';
    to_[entry][0] = '\0';
    Sort();
  }

private:
  // Newest from-date first, without regard to case; equal dates keep their
  // order.
  void Sort() const {
    BubbleSort(StringDescending, static_cast<int>(Count), from_, sizeof from_[0], title_, sizeof title_[0], to_,
               sizeof to_[0], credit_, credit_ ? static_cast<int>(sizeof(int32_t)) : 0);
  }

  char (&title_)[Count][TitleSize];
  char (&from_)[Count][9];
  char (&to_)[Count][9];
  int32_t* credit_;
};
