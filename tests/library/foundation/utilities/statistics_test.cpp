/*
 * Checks the attendance and percentage arithmetic through tables of inputs and expected results,
 * each walked by one loop. The rows concentrate on the edges: zero divisors, negative values,
 * exact halves, products beyond 32 bits and unit names that don't match. The failure text prints
 * the inputs, which identifies the row.
 */
#include <gtest/gtest.h>

#include "library/zel.h"

namespace {

TEST(Attendance, MarkersAndValues) {
  struct Row { int value; bool attended; int markerValue; };
  // A negative value is a marker character with its sign changed. '0' counts as attended but is
  // worth 0, the letters are worth the 7 passed in, and a positive value is worth itself.
  const Row rows[] = {
      {0, false, 0},   {-'*', false, 0}, {15, true, 15}, {-'0', true, 0},
      {-'A', true, 7}, {-'X', true, 7},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MemberAttended(r.value), r.attended) << r.value;
    EXPECT_EQ(MarkerValue(r.value, 7), r.markerValue) << r.value;
  }
}

TEST(GetPercent, RoundsClampsAndKeepsTheSign) {
  struct Row { int part, whole; bool clamp, round; int result; };
  // One eighth is 12.5 percent, giving 13 rounded and 12 cut off. In the last row, 100 times the
  // part is 200 billion, which doesn't fit in 32 bits.
  const Row rows[] = {
      {1, 3, false, true, 33},   {2, 3, false, true, 67},    {-2, 3, true, false, -66},
      {5, 0, true, true, 0},     {3, 2, true, false, 100},   {3, 2, false, false, 150},
      {-3, 2, true, false, -100}, {1, 8, false, true, 13},   {1, 8, false, false, 12},
      {0, 5, false, true, 0},    {2000000000, 2000000000, false, true, 100},
  };
  for (const Row& r : rows)
    EXPECT_EQ(GetPercent(r.part, r.whole, r.clamp, r.round), r.result) << r.part << "/" << r.whole;
}

TEST(Divide, RoundsHalfUpWithTheSignOfTheDividend) {
  struct Row { int a, b; bool round; int result; };
  // Halves move away from zero, so -3.5 becomes -4, while without rounding it is cut to -3. A zero
  // divisor gives 0.
  const Row rows[] = {{7, 2, true, 4},  {7, 2, false, 3}, {-7, 2, true, -4}, {-7, 2, false, -3},
                      {5, 0, true, 0},  {10, 4, true, 3}, {9, 4, true, 2},   {0, 3, true, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(Divide(r.a, r.b, r.round), r.result) << r.a << "/" << r.b;
}

TEST(Changes, NetAndPercent) {
  struct NetRow { int before, after; const char* text; };
  // A zero on either side gives an empty text, not a change.
  const NetRow net[] = {{10, 12, "+2"}, {12, 10, "-2"}, {10, 10, "0"}, {0, 5, ""}, {5, 0, ""}};
  for (const NetRow& r : net)
    EXPECT_EQ(DisplayNetChange(r.before, r.after), r.text) << r.before << ">" << r.after;

  struct PercentRow { int before, after, decimals; const char* text; };
  const PercentRow percent[] = {{200, 250, 1, "+25.0%"}, {200, 150, 0, "-25%"}, {3, 4, 2, "+33.33%"},
                                {5, 5, 1, "0%"},         {0, 5, 1, ""},       {5, 0, 1, ""}};
  for (const PercentRow& r : percent)
    EXPECT_EQ(DisplayPercentChange(r.before, r.after, r.decimals), r.text) << r.before << ">" << r.after;
}

TEST(ComputeActivityLength, DaysNightsAndOtherUnits) {
  struct Row { int length; const char* unit; int days; };
  // Lengths are in tenths: 45 nights is 4.5, cut to 4, plus one day is 5. 35 days is 3.5, cut to
  // 3. The result is at least 1, which unknown units also get.
  const Row rows[] = {{20, "nights", 3}, {20, "Days", 2},   {5, "days", 1},    {30, "hours", 1},
                      {35, " day: ", 3}, {20, "Night", 3},  {0, "nights", 1},  {45, "NIGHTS:", 5},
                      {40, "", 1},       {40, "daysx", 1}};
  for (const Row& r : rows)
    EXPECT_EQ(ComputeActivityLength(r.length, r.unit), r.days) << r.length << " " << r.unit;
}

}  // namespace
