// Sorts of parallel arrays: a key array and up to five arrays carried along,
// each element moved wherever its key moves. The member indexes, lists and
// reports keep the orders these sorts give, so equal keys must come out
// exactly as here: BubbleSort keeps their order, ShellSort does not.
#pragma once

// With equal set: whether a and b are equal keys. Otherwise: whether a comes
// after b.
using SortCompare = bool (*)(const void* a, const void* b, bool equal);

bool StringAscending(const void* a, const void* b, bool equal);         // (i)
bool StringAscendingCompact(const void* a, const void* b, bool equal);  // (i), empty texts last
bool StringDescending(const void* a, const void* b, bool equal);        // (i)
bool ShortAscending(const void* a, const void* b, bool equal);
bool ShortDescending(const void* a, const void* b, bool equal);
bool IntAscending(const void* a, const void* b, bool equal);
bool IntDescending(const void* a, const void* b, bool equal);

// Each sort takes the key array first; a null array is skipped. They return
// the number of swaps.
int BubbleSort(SortCompare compare, int count, void* keys, int keySize, void* a2 = nullptr, int s2 = 0,
               void* a3 = nullptr, int s3 = 0, void* a4 = nullptr, int s4 = 0, void* a5 = nullptr,
               int s5 = 0, void* a6 = nullptr, int s6 = 0);
int ShellSort(SortCompare compare, int count, void* keys, int keySize, void* a2 = nullptr, int s2 = 0,
              void* a3 = nullptr, int s3 = 0, void* a4 = nullptr, int s4 = 0, void* a5 = nullptr,
              int s5 = 0, void* a6 = nullptr, int s6 = 0);

// Sorts by key 1, then each run of equal earlier keys by the next key, for as
// long as the next compare is given. Arrays with a null compare are carried.
int MultipleSort(int count, void* a1, int s1, SortCompare c1, void* a2 = nullptr, int s2 = 0,
                 SortCompare c2 = nullptr, void* a3 = nullptr, int s3 = 0, SortCompare c3 = nullptr,
                 void* a4 = nullptr, int s4 = 0, SortCompare c4 = nullptr, void* a5 = nullptr, int s5 = 0,
                 SortCompare c5 = nullptr, void* a6 = nullptr, int s6 = 0, SortCompare c6 = nullptr);
