/*
 * Sorts parallel arrays in place by swapping whole records, so index i means the same record in
 * every array throughout. The public sorts collect their arrays in a Columns object, key first,
 * and Bubble or Shell asks the compare function whether one key comes after another. MultipleSort
 * runs Shell over everything by the first key, then over each run of records equal so far by the
 * next key. The result counts record swaps, however many arrays are carried.
 */
#include "library/foundation/sorting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/cstring.h"

namespace {

struct Column {
  char* data;
  int size;
  // The index is widened before multiplying: 3,000,000 elements of 1,000 bytes reach past the
  // range of int.
  char* At(int i) const { return data + static_cast<ptrdiff_t>(i) * size; }
};

// The arrays of one sort: key first, then the carried ones that are given.
class Columns {
public:
  Columns(void* keys, int keySize) { Add(keys, keySize); }
  void Add(void* data, int size) {
    if (data && size > 0)
      cols_[n_++] = {static_cast<char*>(data), size};
  }
  const char* Key(int i) const { return cols_[0].At(i); }
  void Swap(int i, int j) const {
    // Elements are exchanged byte by byte, so they must be plain data that can be moved that way.
    for (int c = 0; c < n_; ++c)
      std::swap_ranges(cols_[c].At(i), cols_[c].At(i) + cols_[c].size, cols_[c].At(j));
  }
  bool HasKey() const { return n_ > 0 && cols_[0].data; }

private:
  // Room for the key and five carried arrays, the most a sort here passes; Add does not check the
  // bound.
  Column cols_[6] = {};
  int n_ = 0;
};

int Bubble(SortCompare compare, int count, const Columns& cols) {
  int swaps = 0;
  if (count < 2 || !cols.HasKey())
    return 0;
  // Each pass carries the last key of the unsorted part to position limit, so the next pass can
  // stop one earlier. Neighbours are swapped only when compare says the left one comes after: 3,
  // 1, 2 takes two swaps.
  for (int limit = count - 1; limit >= 1; --limit)
    for (int i = 0; i < limit; ++i)
      if (compare(cols.Key(i), cols.Key(i + 1), false)) {
        cols.Swap(i, i + 1);
        ++swaps;
      }
  return swaps;
}

// Insertion passes over halving gaps; an element moves back past every
// element it does not come after, equal keys included.
int Shell(SortCompare compare, int count, const Columns& cols) {
  int swaps = 0;
  if (!cols.HasKey())
    return 0;
  // Ten records use gaps 5, 2 and 1; the last pass is a plain insertion sort and settles the
  // order. Because the test is "not after", three equal keys A, B, C become B, A, C and then C, B,
  // A in three swaps. Turning the test round would change the order of equal keys that callers
  // rely on.
  for (int gap = count / 2; gap > 0; gap /= 2)
    for (int i = gap; i < count; ++i)
      for (int j = i - gap; j >= 0 && !compare(cols.Key(j + gap), cols.Key(j), false); j -= gap) {
        cols.Swap(j, j + gap);
        ++swaps;
      }
  return swaps;
}

// A null compare marks an array that is carried but not sorted by.
struct SortKey {
  char* data;
  int size;
  SortCompare compare;
  char* At(int i) const { return data + static_cast<ptrdiff_t>(i) * size; }
};

// The arrays of one step: its key, then every other array, the earlier keys
// too. A run's earlier keys are equal only by their comparison ("Smith" and
// "smith"), so leaving them behind would give one record another's spelling.
Columns ColumnsFrom(const SortKey* keys, int first, int offset) {
  // Every array is moved on by offset, so Shell can count from 0 and still touch only the run:
  // with offset 3 its element 0 is record 3.
  Columns cols(keys[first].data ? keys[first].At(offset) : nullptr, keys[first].size);
  for (int k = 0; k < 6; ++k)
    if (k != first && keys[k].data)
      cols.Add(keys[k].At(offset), keys[k].size);
  return cols;
}

// Whether records a and b are equal in keys 0 to last.
bool EqualKeys(const SortKey* keys, int last, int a, int b) {
  for (int k = 0; k <= last; ++k)
    if (!keys[k].compare(keys[k].At(a), keys[k].At(b), true))
      return false;
  return true;
}

// Numbers of type T, read byte-wise: the arrays need not be aligned.
template <class T>
bool CompareNumbers(const void* a, const void* b, bool equal, bool ascending) {
  T x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  // Equal numbers never come after each other. In descending order 3 comes after 5, so x = 3 and y
  // = 5 give true.
  return equal ? x == y : ascending ? x > y : x < y;
}

}  // namespace

bool StringAscending(const void* a, const void* b, bool equal) {
  // No element size is passed on, so each text must end with its own zero within its element.
  int c = CompareNoCase1252(static_cast<const char*>(a), static_cast<const char*>(b));
  return equal ? c == 0 : c > 0;
}

bool StringAscendingCompact(const void* a, const void* b, bool equal) {
  const char* x = static_cast<const char*>(a);
  const char* y = static_cast<const char*>(b);
  if (equal)
    return CompareNoCase1252(x, y) == 0;
  // An empty x comes after whatever y is, another empty text included. A filled x never comes
  // after an empty y.
  return x[0] == '\0' || (y[0] != '\0' && CompareNoCase1252(x, y) > 0);
}

bool StringDescending(const void* a, const void* b, bool equal) {
  int c = CompareNoCase1252(static_cast<const char*>(a), static_cast<const char*>(b));
  return equal ? c == 0 : c < 0;
}

// The type fixes how many bytes are read, two here and four for the int versions, so the key size
// given to the sort must match.
bool ShortAscending(const void* a, const void* b, bool equal) { return CompareNumbers<int16_t>(a, b, equal, true); }
bool ShortDescending(const void* a, const void* b, bool equal) { return CompareNumbers<int16_t>(a, b, equal, false); }
bool IntAscending(const void* a, const void* b, bool equal) { return CompareNumbers<int32_t>(a, b, equal, true); }
bool IntDescending(const void* a, const void* b, bool equal) { return CompareNumbers<int32_t>(a, b, equal, false); }

int BubbleSort(SortCompare compare, int count, void* keys, int keySize, void* a2, int s2, void* a3, int s3,
               void* a4, int s4, void* a5, int s5, void* a6, int s6) {
  Columns cols(keys, keySize);
  cols.Add(a2, s2), cols.Add(a3, s3), cols.Add(a4, s4), cols.Add(a5, s5), cols.Add(a6, s6);
  return Bubble(compare, count, cols);
}

int ShellSort(SortCompare compare, int count, void* keys, int keySize, void* a2, int s2, void* a3, int s3,
              void* a4, int s4, void* a5, int s5, void* a6, int s6) {
  Columns cols(keys, keySize);
  cols.Add(a2, s2), cols.Add(a3, s3), cols.Add(a4, s4), cols.Add(a5, s5), cols.Add(a6, s6);
  return Shell(compare, count, cols);
}

int MultipleSort(int count, void* a1, int s1, SortCompare c1, void* a2, int s2, SortCompare c2, void* a3,
                 int s3, SortCompare c3, void* a4, int s4, SortCompare c4, void* a5, int s5,
                 SortCompare c5, void* a6, int s6, SortCompare c6) {
  const SortKey keys[6] = {{static_cast<char*>(a1), s1, c1}, {static_cast<char*>(a2), s2, c2},
                           {static_cast<char*>(a3), s3, c3}, {static_cast<char*>(a4), s4, c4},
                           {static_cast<char*>(a5), s5, c5}, {static_cast<char*>(a6), s6, c6}};
  if (!a1 || !c1)
    return 0;
  int swaps = Shell(c1, count, ColumnsFrom(keys, 0, 0));
  // The first key without an array or a compare ends the sorting; arrays after it are still
  // carried along by ColumnsFrom.
  for (int k = 1; k < 6 && keys[k].data && keys[k].compare; ++k) {
    for (int start = 0; start < count;) {
      int end = start + 1;
      // For Cole, Smith, smith the second key sorts record 0 alone, then records 1 and 2 as one
      // run. Every earlier key must match, or sorting by this one would break the order already
      // reached.
      while (end < count && EqualKeys(keys, k - 1, start, end))
        ++end;
      swaps += Shell(keys[k].compare, end - start, ColumnsFrom(keys, k, start));
      start = end;
    }
  }
  return swaps;
}
