/*
 * Works out percentages, quotients, change texts and day counts from whole numbers. Zero divisors
 * are answered before any division takes place.
 */
#include "library/foundation/statistics.h"

#include <cstdint>
#include <cstdlib>

#include "library/foundation/string_utils.h"

namespace {

// |numerator| / denominator, rounded half up when asked, with the sign of sign.
int64_t SignedQuotient(int64_t numerator, int64_t denominator, bool round, int sign) {
  int64_t magnitude = std::llabs(numerator);
  // Half the denominator added first rounds halves up: 7 / 2 gives (7 + 1) / 2 = 4.
  int64_t q = round ? (magnitude + denominator / 2) / denominator : magnitude / denominator;
  return sign < 0 ? -q : q;
}

}  // namespace

int GetPercent(int part, int whole, bool clamp, bool round) {
  if (whole == 0)
    return 0;
  // Widened first, as part * 100 leaves the int range above about 21 million.
  int64_t percent = SignedQuotient(static_cast<int64_t>(part) * 100, whole, round, 1);
  if (clamp)
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  // The clamp saw only the magnitude; the sign returns here, so -150 of 100, clamped, gives -100.
  return static_cast<int>(part < 0 ? -percent : percent);
}

int Divide(int a, int b, bool round) {
  if (b == 0)
    return 0;
  return static_cast<int>(SignedQuotient(a, b, round, a));
}

CString DisplayNetChange(int before, int after) {
  CString text;
  if (before != 0 && after != 0)
    text.Format("%s%d", after > before ? "+" : "", after - before);
  return text;
}

CString DisplayPercentChange(int before, int after, int decimals) {
  CString text;
  if (before == 0 || after == 0)
    return text;
  if (after == before)
    return "0%";
  // 8 before and 9 after give 12.5.
  double change = (static_cast<double>(after) - before) * 100.0 / before;
  text.Format("%s%.*f%%", change > 0 ? "+" : "", decimals, change);
  return text;
}

int ComputeActivityLength(int length, CString unit) {
  CString u = RemoveChars(unit, " :", " :");
  int days = 1;
  if (u.CompareNoCase("day") == 0 || u.CompareNoCase("days") == 0)
    days = length / 10;
  else if (u.CompareNoCase("night") == 0 || u.CompareNoCase("nights") == 0)
    days = length / 10 + 1;
  return days < 1 ? 1 : days;
}
