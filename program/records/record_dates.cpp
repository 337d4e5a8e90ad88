/*
 * Splits eight-digit dates into year, month and day, calculates with them and formats the result
 * again. Text that ParseDate8 refuses gives 0 or an empty string, except that ShowDate8 passes on
 * entries that do not start with a digit.
 */
#include "program/records/record_dates.h"

#include <cctype>
#include <cstring>

#include "platform/clock.h"

namespace {

struct Ymd {
  int year = 0, month = 0, day = 0;
};

bool ParseDate8(const char* text, Ymd& d) {
  // Only length and digits are tested, so 20240231 is accepted.
  if (!text || std::strlen(text) != 8) return false;
  for (int i = 0; i < 8; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  auto number = [&](int at, int n) {
    int v = 0;
    for (int i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  d = {number(0, 4), number(4, 2), number(6, 2)};
  return true;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthLength(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps an impossible month from indexing outside the table.
  if (month < 1 || month > 12) return 31;
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

CString Format8(const Ymd& d) {
  CString s;
  s.Format("%04d%02d%02d", d.year, d.month, d.day);
  return s;
}

}  // namespace

CString TodayDate8() {
  CTime now = CTime::GetCurrentTime();
  return Format8({now.GetYear(), now.GetMonth(), now.GetDay()});
}

int WholeYearsBetween(const char* from, const char* to) {
  Ymd a, b;
  if (!ParseDate8(from, a) || !ParseDate8(to, b)) return 0;
  int months = (b.year > a.year ? 12 * (b.year - a.year) : 0) + b.month - a.month;
  // An unfinished month does not count, unless the end date is the last day of its month: 20040229
  // to 20220228 is 216 months, so 18 years.
  if (b.day < a.day && b.day != MonthLength(b.year, b.month)) --months;
  return months < 0 ? 0 : months / 12;
}

CString SubtractMonths(const char* date, int months) {
  Ymd d;
  if (!ParseDate8(date, d)) return CString();
  // Months are counted from zero so that division and remainder undo the sum: 20240331 less one
  // month gives 24289, which is February 2024, and the day drops to 29.
  int index = d.year * 12 + (d.month - 1) - months;
  d.year = index / 12;
  d.month = index % 12 + 1;
  int length = MonthLength(d.year, d.month);
  if (d.day > length) d.day = length;
  return Format8(d);
}

CString ShowDate8(const char* date) {
  if (!date || !*date) return CString();
  if (!std::isdigit(static_cast<unsigned char>(date[0]))) return CString(date);
  Ymd d;
  if (!ParseDate8(date, d)) return CString();
  CString s;
  s.Format("%02d/%02d/%02d", d.month, d.day, d.year % 100);
  return s;
}
