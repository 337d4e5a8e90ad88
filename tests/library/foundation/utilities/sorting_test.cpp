/*
 * Runs the library's sorts over small fixed arrays and checks three results together: the returned
 * swap count, the order of the keys and the order of the arrays carried along with them.
 * BubbleSort and ShellSort take one comparison and then pairs of array and element size, while
 * MultipleSort takes a comparison after an array and its size. The record numbers start in input
 * order, so their final order shows what happened to equal keys. The comparisons are also called
 * directly, because their last argument switches between two questions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "library/zel.h"

namespace {

// The row count and width come from the array type. Each row is read up to its terminator, so
// bytes left behind it by a swap don't affect a check.
template <size_t N, size_t W>
std::vector<std::string> Texts(const char (&table)[N][W]) {
  std::vector<std::string> out;
  for (const auto& e : table)
    out.emplace_back(e);
  return out;
}

template <class T, size_t N>
std::vector<T> Values(const T (&a)[N]) {
  return std::vector<T>(a, a + N);
}

TEST(BubbleSort, KeepsTheOrderOfEqualKeys) {
  char keys[4][4] = {"b", "A", "a", "B"};
  int records[4] = {1, 2, 3, 4};
  // "b" passes "A" and then "a", which makes two swaps. It then meets "B", which is equal but for
  // case, and stays in front of it, so record 1 remains before record 4.
  EXPECT_EQ(BubbleSort(StringAscending, 4, keys, 4, records, 4), 2);
  EXPECT_EQ(Texts(keys), (std::vector<std::string>{"A", "a", "b", "B"}));
  EXPECT_EQ(Values(records), (std::vector<int>{2, 3, 1, 4}));
}

TEST(ShellSort, MovesEqualKeysPastEachOther) {
  char keys[4][4] = {"b", "A", "a", "B"};
  int records[4] = {1, 2, 3, 4};
  EXPECT_EQ(ShellSort(StringAscending, 4, keys, 4, records, 4), 3);
  // The same input as for BubbleSort, but "B" now comes before "b" and record 4 before record 1.
  // Callers can't rely on the input order to break ties here.
  EXPECT_EQ(Texts(keys), (std::vector<std::string>{"A", "a", "B", "b"}));
  EXPECT_EQ(Values(records), (std::vector<int>{2, 3, 4, 1}));

  int same[3] = {7, 7, 7};
  int order[3] = {1, 2, 3};
  // Three equal keys still cost three swaps and come out reversed, 1, 2, 3 becoming 3, 2, 1.
  EXPECT_EQ(ShellSort(IntAscending, 3, same, 4, order, 4), 3);
  EXPECT_EQ(Values(order), (std::vector<int>{3, 2, 1}));
  // BubbleSort gets the reversed records and leaves them so: it returns 0 because equal keys are
  // no reason to swap.
  EXPECT_EQ(BubbleSort(IntAscending, 3, same, 4, order, 4), 0);
  EXPECT_EQ(Values(order), (std::vector<int>{3, 2, 1}));
}

TEST(Sorts, FewerThanTwoElementsSwapNothing) {
  int one[1] = {5};
  EXPECT_EQ(BubbleSort(IntAscending, 1, one, 4), 0);
  EXPECT_EQ(ShellSort(IntAscending, 1, one, 4), 0);
  EXPECT_EQ(BubbleSort(IntAscending, 0, one, 4), 0);
  EXPECT_EQ(ShellSort(IntAscending, 0, one, 4), 0);
  EXPECT_EQ(MultipleSort(0, one, 4, IntAscending), 0);
}

TEST(StringAscendingCompact, PutsEmptyEntriesLastSwappingThemToo) {
  char keys[4][4] = {"", "b", "", "a"};
  int records[4] = {1, 2, 3, 4};
  // The records go from 1234 through 2134, 2314, 2341 and 2431 to 4231. The second of these five
  // swaps exchanges two empty entries, because this comparison answers "after" for such a pair.
  EXPECT_EQ(BubbleSort(StringAscendingCompact, 4, keys, 4, records, 4), 5);
  EXPECT_EQ(Texts(keys), (std::vector<std::string>{"a", "b", "", ""}));
  EXPECT_EQ(Values(records), (std::vector<int>{4, 2, 3, 1}));
}

TEST(Comparisons, EqualAndAfter) {
  // equal is the answer when the last argument is true. after is the answer when it is false, and
  // means that a belongs behind b. Two empty texts under StringAscendingCompact give true to both
  // questions.
  struct Row { SortCompare compare; const char* a; const char* b; bool equal, after; };
  const Row rows[] = {
      {StringAscending, "abc", "ABC", true, false},   {StringAscending, "b", "a", false, true},
      {StringAscending, "\xE9", "\xC9", true, false},  {StringDescending, "a", "b", false, true},
      {StringDescending, "b", "a", false, false},     {StringAscendingCompact, "", "a", false, true},
      {StringAscendingCompact, "a", "", false, false}, {StringAscendingCompact, "", "", true, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.compare(r.a, r.b, true), r.equal) << r.a << " " << r.b;
    EXPECT_EQ(r.compare(r.a, r.b, false), r.after) << r.a << " " << r.b;
  }
  int16_t s1 = -3, s2 = 4;
  EXPECT_FALSE(ShortAscending(&s1, &s2, false));
  EXPECT_TRUE(ShortDescending(&s1, &s2, false));
  EXPECT_TRUE(ShortAscending(&s1, &s1, true));
  int32_t i1 = 70000, i2 = -70000;
  EXPECT_TRUE(IntAscending(&i1, &i2, false));
  EXPECT_FALSE(IntDescending(&i1, &i2, false));
  EXPECT_TRUE(IntDescending(&i2, &i2, true));
}

TEST(Sorts, CarryEveryParallelArray) {
  int32_t keys[3] = {30, 10, 20};
  char names[3][20] = {"thirty", "ten", "twenty"};
  int16_t shorts[3] = {3, 1, 2};
  double doubles[3] = {3.5, 1.5, 2.5};
  char codes[3][3] = {"C", "A", "B"};
  char big[3][1200] = {};
  // Filling 1199 of the 1200 bytes keeps the final zero from the initializer. The check of byte
  // 1198 later shows that an element this large is moved to its end, not just at its start.
  std::memset(big[0], 'c', 1199), std::memset(big[1], 'a', 1199), std::memset(big[2], 'b', 1199);
  ShellSort(IntAscending, 3, keys, 4, names, 20, shorts, 2, doubles, 8, codes, 3, big, 1200);
  EXPECT_EQ(Values(keys), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"ten", "twenty", "thirty"}));
  EXPECT_EQ(Values(shorts), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(Values(doubles), (std::vector<double>{1.5, 2.5, 3.5}));
  EXPECT_EQ(Texts(codes), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(big[0][1198], 'a');
  EXPECT_EQ(big[2][0], 'c');

  // A null array with size 0 leaves its slot unused without ending the list: shorts comes after it
  // and is still reordered with the keys.
  BubbleSort(IntDescending, 3, keys, 4, nullptr, 0, shorts, 2);
  EXPECT_EQ(Values(keys), (std::vector<int32_t>{30, 20, 10}));
  EXPECT_EQ(Values(shorts), (std::vector<int16_t>{3, 2, 1}));
}

TEST(MultipleSort, SortsRunsOfEqualNamesByTheNextKey) {
  char last[5][20] = {"Smith", "Jones", "smith", "Smith", "Adams"};
  char first[5][16] = {"Zed", "Amy", "al", "Bob", "Cy"};
  int records[5] = {0, 1, 2, 3, 4};
  // The null comparison after records ends the keys, yet records still moves with them. The three
  // spellings of Smith form one run, which the first names then order as al, Bob, Zed.
  EXPECT_EQ(MultipleSort(5, last, 20, StringAscending, first, 16, StringAscending, records, 4, nullptr), 9);
  EXPECT_EQ(Texts(first), (std::vector<std::string>{"Cy", "Amy", "al", "Bob", "Zed"}));
  EXPECT_EQ(Values(records), (std::vector<int>{4, 1, 2, 3, 0}));
  // Names equal but for case stay with their own record.
  EXPECT_EQ(Texts(last), (std::vector<std::string>{"Adams", "Jones", "smith", "Smith", "Smith"}));
}

TEST(MultipleSort, ThreeKeys) {
  int32_t k1[5] = {2, 1, 1, 2, 1};
  char k2[5][2] = {"b", "a", "b", "a", "a"};
  int32_t k3[5] = {5, 4, 3, 2, 1};
  int records[5] = {0, 1, 2, 3, 4};
  MultipleSort(5, k1, 4, IntAscending, k2, 2, StringAscending, k3, 4, IntAscending, records, 4, nullptr);
  // k1 puts records 1, 2 and 4 first, and k2 puts 1 and 4 before 2. Only that pair ties on both
  // keys, so k3 decides it: 1 before 4 puts record 4 ahead of record 1.
  EXPECT_EQ(Values(records), (std::vector<int>{4, 1, 2, 3, 0}));
  EXPECT_EQ(Values(k3), (std::vector<int32_t>{1, 4, 3, 2, 5}));
}

TEST(MultipleSort, WithOnlyTheFirstKeyEqualsShellSort) {
  int32_t a[9] = {5, 3, 5, 1, 3, 5, 2, 1, 4}, b[9];
  int ra[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8}, rb[9];
  std::memcpy(b, a, sizeof a), std::memcpy(rb, ra, sizeof ra);
  // These values run downwards, so using them as an ascending key would reorder the rows with
  // equal first keys.
  int16_t unusedKey[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  int shellSwaps = ShellSort(IntAscending, 9, a, 4, ra, 4);
  // A second array without a compare is only carried; the chain stops there.
  int multiSwaps = MultipleSort(9, b, 4, IntAscending, rb, 4, nullptr, unusedKey, 2, ShortAscending);
  // Since ShellSort can reorder equal keys, matching keys alone would prove little. The same swap
  // count and record order show that both calls treat ties alike.
  EXPECT_EQ(multiSwaps, shellSwaps);
  EXPECT_EQ(Values(a), Values(b));
  EXPECT_EQ(Values(ra), Values(rb));
}

}  // namespace
