/*
 * Keeps a list of names and dates in parallel arrays of fixed size. An entry with an empty last
 * name is free. Additions and removals end in Sort, which puts the used entries in front and
 * counts them again, so Count is also the index of the first free entry. Entry numbers therefore
 * hold only until the next change.
 */
#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/sorting.h"
#include "library/foundation/string_utils.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

CEagleHonorRoll EagleHonorRoll;

namespace {

// Two name parts joined by one blank, without blanks at either end.
CString JoinName(const char* a, const char* b) { return RemoveChars(CString(a) + " " + b, " ", " "); }

}  // namespace

// Clears just the plain data of the base struct; the zeroed SortedByDate makes sorting by name the
// order from then on.
void CEagleHonorRoll::Reset() { std::memset(static_cast<EAGLE_HONOR_ROLL*>(this), 0, sizeof(EAGLE_HONOR_ROLL)); }

bool CEagleHonorRoll::Add(const CString& last, const CString& first, const CString& date) {
  if (Count >= EAGLE_ENTRIES) return false;
  // A count read from a damaged file never points outside the list.
  const int entry = Count < 0 ? 0 : Count;
  CopyText(LastName[entry], last);
  CopyText(FirstName[entry], first);
  CopyText(Date[entry], date);
  Sort(SortedByDate != 0);
  return true;
}

bool CEagleHonorRoll::AddFullName(const FULL_NAME& name, const CString& date) {
  // The suffix goes with the last name and the initial with the first: "Smith" and "Jr" become
  // "Smith Jr", while an empty suffix leaves "Smith" without a trailing blank.
  return Add(JoinName(name.Last, name.Suffix), JoinName(name.First, name.Initial), date);
}

void CEagleHonorRoll::AddFullNames(const std::vector<std::pair<FULL_NAME, CString>>& eagles) {
  if (eagles.empty()) return;
  // Sorted first, so the free entries follow the used ones.
  Sort(SortedByDate != 0);
  // With three entries used, Count is 3 and the first new name goes to entry 3. The batch is
  // sorted once at the end; names that no longer fit are left out.
  int entry = Count;
  for (size_t i = 0; i < eagles.size() && entry < EAGLE_ENTRIES; ++i) {
    const FULL_NAME& name = eagles[i].first;
    const CString last = JoinName(name.Last, name.Suffix);
    // A nameless entry would count as free yet sort in among the others.
    if (last.IsEmpty()) continue;
    CopyText(LastName[entry], last);
    CopyText(FirstName[entry], JoinName(name.First, name.Initial));
    CopyText(Date[entry], eagles[i].second);
    ++entry;
  }
  Sort(SortedByDate != 0);
}

bool CEagleHonorRoll::ListsFullName(const FULL_NAME& name, const CString& date) const {
  // Compared as the roll's fields hold them, cut to their size.
  const CString last = JoinName(name.Last, name.Suffix).Left(sizeof LastName[0] - 1);
  const CString first = JoinName(name.First, name.Initial).Left(sizeof FirstName[0] - 1);
  const CString day = date.Left(sizeof Date[0] - 1);
  // Searches every entry rather than the first Count, so the result does not depend on the count.
  // Names match regardless of case, dates must be identical text.
  for (int entry = 0; entry < EAGLE_ENTRIES; ++entry)
    if (LastName[entry][0] && last.CompareNoCase(FieldText(LastName[entry])) == 0 &&
        first.CompareNoCase(FieldText(FirstName[entry])) == 0 && day == FieldText(Date[entry]))
      return true;
  return false;
}

bool CEagleHonorRoll::Remove(int entry) {
  if (entry < 0 || entry >= EAGLE_ENTRIES) return false;
  CopyText(LastName[entry], "");
  CopyText(FirstName[entry], "");
  CopyText(Date[entry], "");
  // Closes the gap left by the blanked entry and lowers Count.
  Sort(SortedByDate != 0);
  return true;
}

// Each call passes all three arrays, so that a name and its date move together.
void CEagleHonorRoll::Sort(bool byDate) {
  SortedByDate = byDate ? 1 : 0;
  if (byDate)
    MultipleSort(EAGLE_ENTRIES, Date, sizeof Date[0], StringAscendingCompact, LastName, sizeof LastName[0],
                 StringAscendingCompact, FirstName, sizeof FirstName[0], StringAscendingCompact);
  else
    MultipleSort(EAGLE_ENTRIES, LastName, sizeof LastName[0], StringAscendingCompact, FirstName,
                 sizeof FirstName[0], StringAscendingCompact, Date, sizeof Date[0], StringAscendingCompact);
  // Counted from the last names instead of adjusted, which also corrects a wrong count that was
  // read in.
  Count = 0;
  for (const auto& last : LastName) Count += last[0] ? 1 : 0;
}

CString CEagleHonorRoll::GetLine(int entry) const {
  CString line;
  if (entry < 0 || entry >= EAGLE_ENTRIES) return line;
  CString shown = CDate.Display(Date[entry], false, 0);
  // The sort key comes first in the line, with a tab between date and name.
  if (SortedByDate)
    line.Format("%s\t%s,   %s", shown.GetString(), LastName[entry], FirstName[entry]);
  else
    line.Format("%s,   %s\t%s", LastName[entry], FirstName[entry], shown.GetString());
  return line;
}

CString CEagleHonorRoll::GetYear(int entry) const {
  if (entry < 0 || entry >= EAGLE_ENTRIES) return CString();
  // Relies on the date text beginning with the year: "20240115" gives "2024", and an empty date
  // gives an empty string.
  return CString(Date[entry]).Left(4);
}
