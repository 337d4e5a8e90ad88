/*
 * Keeps a date as yyyymmdd text with matching numeric parts, or a special entry such as "Waived",
 * and runs the edit field it is typed into. Typed text goes through Validate, which sends letters
 * to SpecialEntry and digits to TypedDate; stored text goes through SetDate. Arithmetic turns the
 * parts into a day number, moves it and returns through SetParts, so text and parts stay in step.
 * Several calls that look like queries, such as GetDay with a date, replace the held date.
 * LastDate is shared by all objects and carries a date from one field to another.
 */
#include "library/foundation/date8.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <tuple>

#include "library/foundation/calendar_dlg.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"

// The position of a key here is the index of its entry in Text, so both lists must keep the same
// order: 'X' is at 3, and Text[3] is "Transfer".
const char CDate8::HotKeys[12] = "CNOXW*";
const char CDate8::Text[6][9] = {"Complete", "N/A", "OldRules", "Transfer", "Waived", "********"};
// One buffer for every field: Validate, StepShownDate, OnCopy and OnCalendar write it; the letters
// L and S and OnPaste read it.
char CDate8::LastDate[12] = {};

namespace {

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Four-digit years before this are typing slips: nothing in the system dates
// from before 1900.
constexpr int kFirstTypedYear = 1900;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Cuts a text too long for the array and always terminates it; N comes from the array itself, so a
// pointer cannot be passed by mistake.
template <size_t N>
void CopyText(char (&to)[N], const char* from) {
  size_t n = strnlen(from, N - 1);
  std::memcpy(to, from, n);
  to[n] = '\0';
}

// Rounds down where plain division rounds towards zero: -1 / 7 is 0, but FloorDiv(-1, 7) is -1.
// Dates before 1970 need this for their weekday.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int MonthLength(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  return month == 2 && CDate8::LeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1970 in the proleptic Gregorian calendar.
long long DayNumber(long long y, int m, int d) {
  // Years are counted from March, so that a leap day is the last day of its year and shifts no
  // later month.
  y -= m <= 2;
  long long era = FloorDiv(y, 400);
  long long yoe = y - era * 400;
  // Days before the month, with March as 0: April gives (153 * 1 + 2) / 5 = 31, the length of
  // March.
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 is the count at 1 January 1970: that date
  // gives 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// The inverse of DayNumber, by the same eras and March-based years.
void CivilDate(long long days, int& year, int& month, int& day) {
  days += 719468;
  long long era = FloorDiv(days, 146097);
  long long doe = days - era * 146097;
  // The divisions take out the leap days gathered so far, so that the last day of a leap year is
  // not counted into the next year.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so the calendar year is one
  // higher.
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Fills from the right with leading zeros and returns the place after the last digit, so calls can
// be nested. It writes no terminator and drops digits that do not fit; the value must not be
// negative.
char* PutDigits(char* at, int value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
  return at + digits;
}

// The text must hold digits only; an empty text gives 0, which TypedDate then refuses as a month
// or day.
int Number(const char* text) {
  int n = 0;
  for (; *text; ++text) n = n * 10 + (*text - '0');
  return n;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDate8, CEdit)

BEGIN_MESSAGE_MAP(CDate8, CEdit)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(CDate8::kToday, OnToday)
  ON_COMMAND(CDate8::kSame, OnSame)
  ON_COMMAND(CDate8::kTransfer, OnTransfer)
  ON_COMMAND(CDate8::kComplete, OnComplete)
  ON_COMMAND(CDate8::kWaived, OnWaived)
  ON_COMMAND(CDate8::kNA, OnNA)
  ON_COMMAND(CDate8::kOldRules, OnOldRules)
  ON_COMMAND(CDate8::kCopy, OnCopy)
  ON_COMMAND(CDate8::kPaste, OnPaste)
  ON_COMMAND(CDate8::kCalendar, OnCalendar)
END_MESSAGE_MAP()

CDate8::CDate8(CString allowed, bool pastOnly) : pastOnly_(pastOnly) {
  CopyText(allowed_, allowed);
  Empty();
}

CDate8::CDate8(const CDate8& other) : CEdit() { CopyHeld(other); }

CDate8& CDate8::operator=(CDate8 other) {
  CopyHeld(other);
  return *this;
}

// Copies the held date only. The window, the allowed entries and the past-only rule stay with each
// object, so a field can be assigned a calculated date without losing its own settings.
void CDate8::CopyHeld(const CDate8& other) {
  CopyText(monthText_, other.monthText_);
  CopyText(dayText_, other.dayText_);
  CopyText(yearText_, other.yearText_);
  CopyText(value_, other.value_);
  month_ = other.month_;
  day_ = other.day_;
  year_ = other.year_;
}

bool CDate8::SubclassEdit(UINT id, CWnd* parent, CString allowed, int pastOnly) {
  if (id == 0 || !parent || !parent->IsKindOf(RUNTIME_CLASS(CDialog)) || !SubclassDlgItem(id, parent)) return false;
  attached_ = true;
  CopyText(allowed_, allowed);
  pastOnly_ = pastOnly != 0;
  // Ten characters are enough for mm/dd/yyyy.
  LimitText(10);
  return true;
}

void CDate8::GetData(CString& out) {
  if (!attached_) return;
  GetWindowText(text_);
  text_.Trim();
  out = GetDate(text_);
  // Text that is no valid date is passed on as typed, so the caller gets what the user entered
  // rather than nothing.
  if (out.IsEmpty()) out = text_;
}

void CDate8::SetData(CString& in) {
  if (!attached_) return;
  text_ = Display(in, false, 0);
  // A stored value that cannot be read as a date is shown unchanged, so that saving the dialog
  // does not blank it.
  if (text_.IsEmpty()) text_ = in;
  SetWindowText(text_);
}

void DDX_Date(CDataExchange* dx, CDate8& control, CString& value) {
  if (!control.m_hWnd) return;
  if (dx->m_bSaveAndValidate)
    control.GetData(value);
  else
    control.SetData(value);
}

void CDate8::Empty() {
  monthText_[0] = dayText_[0] = yearText_[0] = value_[0] = '\0';
  month_ = day_ = year_ = 0;
}

// Takes stored text: eight digits as yyyymmdd, or a special entry by way of Validate. Other text
// starting with a digit leaves the object empty. Month and day are not checked against the
// calendar here.
void CDate8::SetDate(CString date) {
  Empty();
  if (date.IsEmpty()) return;
  if (!IsDigit(date[0])) {
    Validate(date);
    return;
  }
  // Date rules read and move thousands of dates in a start's passes: the
  // parts are taken from the eight digits in place.
  const char* digits = date.GetString();
  if (date.GetLength() != 8 || !std::all_of(digits, digits + 8, IsDigit)) return;
  std::memcpy(value_, digits, 8);
  value_[8] = '\0';
  std::memcpy(yearText_, digits, 4);
  yearText_[4] = '\0';
  std::memcpy(monthText_, digits + 4, 2);
  monthText_[2] = '\0';
  std::memcpy(dayText_, digits + 6, 2);
  dayText_[2] = '\0';
  month_ = Number(monthText_);
  day_ = Number(dayText_);
  year_ = Number(yearText_);
}

// A year outside 1 to 9999 leaves the object empty, so date arithmetic that runs out of range ends
// with no date.
void CDate8::SetParts(int year, int month, int day) {
  if (year < 1 || year > 9999) {
    Empty();
    return;
  }
  CString date;
  if (month < 0 || month > 99 || day < 0 || day > 99) {
    // SetDate refuses what this makes: month 100 gives nine characters and month -1 brings in a
    // minus sign, so the object ends up empty.
    date.Format("%04d%02d%02d", year, month, day);
  } else {
    char digits[8];
    PutDigits(PutDigits(PutDigits(digits, year, 4), month, 2), day, 2);
    date = CString(digits, 8);
  }
  SetDate(date);
}

// Gives an empty string for a blank entry as well as for an invalid one; Validate tells the two
// apart.
CString CDate8::GetDate(CString typed) { return Validate(typed) ? GetDate() : CString(); }

// Replaces the held date with the given one; so do the month and year versions.
int CDate8::GetDay(CString date) {
  SetDate(date);
  return GetDay();
}

int CDate8::GetMonth(CString date) {
  SetDate(date);
  return GetMonth();
}

int CDate8::GetYear(CString date, bool fourDigits) {
  SetDate(date);
  return GetYear(fourDigits);
}

// Replaces the held date with what was typed. Blank text is valid and leaves the object empty;
// text that is refused also leaves it empty, so the earlier date is gone either way.
bool CDate8::Validate(CString typed) {
  CopyText(previous_, value_);
  Empty();
  typed.Trim();
  if (typed.IsEmpty()) return true;
  if (!IsDigit(typed[0])) return SpecialEntry(typed);
  if (!TypedDate(typed)) {
    Empty();
    return false;
  }
  // Only a field on a dialog records the last date, and only when the date changed, so
  // calculations with loose objects and a field merely passed through leave it alone.
  if (attached_ && std::strcmp(value_, previous_) != 0) CopyText(LastDate, value_);
  return true;
}

// The first letter alone decides, in either case. T gives today and L or S the last date whatever
// the field allows; the other keys must be in allowed_.
bool CDate8::SpecialEntry(const CString& typed) {
  // The stored text "Transfer" starts with T, which would otherwise be read as today.
  char letter = typed == "Transfer" ? 'X' : typed[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter == 'T') {
    SetDate(GetTodaysDate(false));
    return true;
  }
  if (letter == 'L' || letter == 'S') {
    SetDate(LastDate);
    return true;
  }
  // strchr finds the terminator too: text starting with a NUL byte is no key.
  const char* key = letter ? std::strchr(HotKeys, letter) : nullptr;
  if (!key || !std::strchr(allowed_, letter)) return false;
  CopyText(value_, Text[key - HotKeys]);
  return true;
}

// A typed date: mmddyy, or month, day and an optional year split at "/", "-",
// "." or blanks. A year of one or two digits is placed by ResolveYear; four
// digits are taken as typed.
bool CDate8::TypedDate(CString typed) {
  CString kept = FilterString(typed, "1234567890/-. ", true);
  // Eleven characters and the terminator just fill a field of 12, even if nothing splits the text.
  if (kept.GetLength() > 11) return false;
  char fields[3][12] = {};
  // Six digits without separators are cut in pairs: 070424 becomes 07, 04 and 24.
  if (kept.GetLength() == 6 && AllDigits(kept, false)) {
    CopyText(fields[0], kept.Left(2));
    CopyText(fields[1], kept.Mid(2, 2));
    CopyText(fields[2], kept.Mid(4, 2));
  } else {
    ParseString(3, 12, kept, fields, "/-. ", false);
  }
  CString yearField = fields[2];
  bool fullYear = yearField.GetLength() == 4 && AllDigits(yearField, false);
  // A year of three digits, or of more than four, keeps its last two: 024 is read as 24.
  if (!fullYear && yearField.GetLength() > 2) yearField = yearField.Right(2);
  for (const CString& field : {CString(fields[0]), CString(fields[1]), fullYear ? CString() : yearField})
    if (field.GetLength() > 2 || !AllDigits(field, false)) return false;

  int month = Number(fields[0]), day = Number(fields[1]);
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  // Without a year the current one is taken as it is; ResolveYear has no part in it.
  int year;
  if (yearField.IsEmpty())
    year = CTime::GetCurrentTime().GetYear();
  else if (fullYear)
    year = Number(yearField);
  else
    year = ResolveYear(Number(yearField), month, day);
  // The day can be checked against its month only once the year is known: 2/29/24 passes and
  // 2/29/23 does not.
  if (year < kFirstTypedYear || day > MonthLength(year, month)) return false;
  SetParts(year, month, day);
  return true;
}

// A two-digit year lies within ten years ahead of today, else in the century
// before; a date that is never in the future takes the latest year not after
// today.
int CDate8::ResolveYear(int twoDigits, int month, int day) const {
  CTime now = CTime::GetCurrentTime();
  int thisYear = now.GetYear();
  int year = thisYear - thisYear % 100 + twoDigits;
  if (pastOnly_) {
    // Today itself still counts as past. On 15 June 2024, 6/15/24 is 2024 and 6/16/24 becomes
    // 1924.
    if (std::tuple(year, month, day) > std::tuple(thisYear, now.GetMonth(), now.GetDay())) year -= 100;
  } else if (year > thisYear + 10) {
    // In 2024, 34 stays 2034 while 35 becomes 1935.
    year -= 100;
  } else if (year <= thisYear - 90) {
    // Matters late in a century: in 2095, 03 first gives 2003 and is moved to 2103.
    year += 100;
  }
  return year;
}

// Checks text_ as last read from the field, not the window itself. A blank entry is an error only
// when fieldName is given; on failure the focus returns to the field.
bool CDate8::Valid(const char* fieldName) {
  if (!Validate(text_)) {
    Message("Invalid date.", "Info");
  } else if (value_[0] == '\0' && fieldName) {
    MissingField(fieldName, false);
  } else {
    return true;
  }
  if (m_hWnd) SetFocus();
  return false;
}

// Text that is refused comes back unchanged, so the user can still see and correct it.
CString CDate8::Format(CString typed) { return Validate(typed) ? Display(false, 0) : typed; }

CString CDate8::Display(bool blankTemplate, int format) {
  if (value_[0] == '\0') return blankTemplate ? CString("__/__/__") : CString();
  if (!HoldsDate()) return CString(value_);
  // SetDate accepts eight digits with a month such as 00 or 13; the clamp keeps the index inside
  // the tables of month names.
  int m = std::clamp(month_, 1, 12) - 1;
  CString out;
  switch (format) {
    case 0: out.Format("%02d/%02d/%02d", month_, day_, year_ % 100); break;
    case 1: out.Format("%02d/%02d/%04d", month_, day_, year_); break;
    case 2: out.Format("%s %d, %04d", kShortMonths[m], day_, year_); break;
    case 3: out.Format("%s %d, %04d", kLongMonths[m], day_, year_); break;
    case 4: out.Format("%02d/%02d", month_, day_); break;
    default: break;
  }
  return out;
}

CString CDate8::Display(CString date, bool blankTemplate, int format) {
  SetDate(date);
  return Display(blankTemplate, format);
}

CString CDate8::Display(const char* date, bool blankTemplate, int format) {
  return Display(CString(date), blankTemplate, format);
}

// Returns 0 for Sunday to 6 for Saturday. The object must hold a date, and out, when given, needs
// room for ten characters ("Wednesday" and its terminator).
int CDate8::DayOfWeek(char* out, bool abbreviated) const {
  // 1 January 1970 was a Thursday.
  long long shifted = DayNumber(year_, month_, day_) + 4;
  int weekday = static_cast<int>(shifted - FloorDiv(shifted, 7) * 7);
  if (out) std::strcpy(out, abbreviated ? kShortDays[weekday] : kLongDays[weekday]);
  return weekday;
}

bool CDate8::LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

void CDate8::MoveDays(long long days) {
  int y, m, d;
  CivilDate(DayNumber(year_, month_, day_) + days, y, m, d);
  SetParts(y, m, d);
}

// Months are moved first, with the day cut to the length of the new month, and then days: 31
// January 2024 plus one month and one day is 29 February, then 1 March.
CString CDate8::AddTime(int months, int days) {
  if (!HoldsDate()) return GetDate();
  long long index = static_cast<long long>(year_) * 12 + month_ - 1 + months;
  int y = static_cast<int>(FloorDiv(index, 12)), m = static_cast<int>(index - FloorDiv(index, 12) * 12) + 1;
  SetParts(y, m, std::min(day_, MonthLength(y, m)));
  // SetParts empties the object when the year leaves its range, and there is then no day to move
  // from.
  if (HoldsDate()) MoveDays(days);
  return GetDate();
}

// A day cut off at the end of a shorter month counts towards the days still
// to subtract.
CString CDate8::SubtractTime(int months, int days) {
  if (!HoldsDate()) return GetDate();
  long long index = static_cast<long long>(year_) * 12 + month_ - 1 - months;
  int y = static_cast<int>(FloorDiv(index, 12)), m = static_cast<int>(index - FloorDiv(index, 12) * 12) + 1;
  // 31 March 2024 less one month is cut by 2 to 29 February. Subtracting 3 more days then moves
  // only 1, to 28 February; subtracting 1 or 2 moves none.
  int cut = std::max(day_ - MonthLength(y, m), 0);
  SetParts(y, m, day_ - cut);
  long long rest = days > 0 ? std::max(days - cut, 0) : days;
  if (HoldsDate()) MoveDays(-rest);
  return GetDate();
}

CString CDate8::AddTime(CString date, int months, int days) {
  SetDate(date);
  return AddTime(months, days);
}

CString CDate8::SubtractTime(CString date, int months, int days) {
  SetDate(date);
  return SubtractTime(months, days);
}

// Negative when `to` is earlier, and 0 when either side is no date. Afterwards the object holds
// `to`, so successive calls measure from one date to the next; ComputeMonths leaves the held date
// alone.
int CDate8::ComputeDays(CString to) {
  CDate8 target;
  target.SetDate(to);
  if (!HoldsDate() || !target.HoldsDate()) return 0;
  int days = static_cast<int>(DayNumber(target.year_, target.month_, target.day_) - DayNumber(year_, month_, day_));
  *this = target;
  return days;
}

int CDate8::ComputeWeeks(CString to) { return ComputeDays(to) / 7; }

// Whole months; a day short of the start day still counts the month when it
// is the last day of its month. An earlier `to` gives 0.
int CDate8::ComputeMonths(CString to) {
  CDate8 target;
  target.SetDate(to);
  if (!HoldsDate() || !target.HoldsDate()) return 0;
  int months = 12 * (target.year_ - year_) + target.month_ - month_;
  // From 31 January to 29 February 2024 is one month, as the 29th ends its month; to 28 February
  // it is none.
  if (target.day_ < day_ && target.day_ != MonthLength(target.year_, target.month_)) --months;
  return std::max(months, 0);
}

int CDate8::ComputeYears(CString to) { return ComputeMonths(to) / 12; }

int CDate8::ComputeDays(CString from, CString to) {
  SetDate(from);
  return ComputeDays(to);
}

int CDate8::ComputeWeeks(CString from, CString to) {
  SetDate(from);
  return ComputeWeeks(to);
}

int CDate8::ComputeMonths(CString from, CString to) {
  SetDate(from);
  return ComputeMonths(to);
}

int CDate8::ComputeYears(CString from, CString to) {
  SetDate(from);
  return ComputeYears(to);
}

CString CDate8::FindNextMonth(bool last) {
  if (!HoldsDate()) return GetDate();
  // Which occurrence of its weekday the date is in its month: days 1 to 7 give 1, days 29 to 31
  // give 5.
  int week = (day_ + 6) / 7;
  CDate8 later4(*this), later5(*this);
  later4 += 28;
  later5 += 35;
  // Five weeks on must stay in the next month, unless that month has no fifth
  // such weekday; then the date five weeks on is meant.
  bool nextMonth = later5.month_ == month_ % 12 + 1;
  bool five = last ? later5.month_ <= month_ + 1 && later5.year_ <= year_
                   : later5.day_ <= 7 * week && (nextMonth || week == 5);
  *this = five ? later5 : later4;
  return GetDate();
}

CString CDate8::FindNextMonth(CString date, bool last) {
  if (date.IsEmpty()) return CString();
  SetDate(date);
  return FindNextMonth(last);
}

CDate8& CDate8::operator++() { return *this += 1; }
CDate8& CDate8::operator--() { return *this -= 1; }

CDate8& CDate8::operator+=(int days) {
  if (HoldsDate()) MoveDays(days);
  return *this;
}

CDate8& CDate8::operator-=(int days) {
  if (HoldsDate()) MoveDays(-static_cast<long long>(days));
  // Widened before the sign changes, as the smallest int has no positive counterpart.
  return *this;
}

int CDate8::operator-(const CDate8& other) const {
  if (!HoldsDate() || !other.HoldsDate()) return 0;
  return static_cast<int>(DayNumber(year_, month_, day_) - DayNumber(other.year_, other.month_, other.day_));
}

// The text is year first, so comparing characters orders dates by time, with an empty value before
// them all. An entry that starts with a letter has no order: each of the four order comparisons
// with it is false, though == can be true.
bool CDate8::operator<(const CDate8& other) const {
  return !IsLetter(value_[0]) && !IsLetter(other.value_[0]) && std::strcmp(value_, other.value_) < 0;
}

bool CDate8::operator<=(const CDate8& other) const {
  return !IsLetter(value_[0]) && !IsLetter(other.value_[0]) && std::strcmp(value_, other.value_) <= 0;
}

// Swaps the sides instead of negating <=, which would make a comparison with a special entry true.
bool CDate8::operator>(const CDate8& other) const { return other < *this; }
bool CDate8::operator>=(const CDate8& other) const { return other <= *this; }
bool CDate8::operator==(const CDate8& other) const { return std::strcmp(value_, other.value_) == 0; }

void CDate8::OnKillFocus(CWnd* newWnd) {
  if (attached_) {
    GetWindowText(text_);
    // A valid entry is rewritten in the standard form, so 7/4/24 becomes 07/04/24.
    CString shown = Format(text_);
    if (shown != text_) {
      text_ = shown;
      SetWindowText(text_);
    }
  }
  CEdit::OnKillFocus(newWnd);
}

// Letters pick special entries (or today, or the last date) over the whole
// field; "+" and "-" step a shown date by a day.
void CDate8::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!attached_) {
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    return;
  }
  char c = static_cast<char>(nChar);
  if (IsLetter(c)) {
    int start, end;
    GetSel(start, end);
    // A letter is dropped, not typed, unless the field is empty or wholly selected, so it cannot
    // end up inside a date.
    if (GetWindowTextLength() == 0 || (start == 0 && end >= GetWindowTextLength())) {
      char letter[2] = {c, '\0'};
      ShowEntry(letter);
    }
    return;
  }
  // When no whole date is shown the step fails and the character is typed, so "-" still works as a
  // separator.
  if ((c == '+' || c == '=') && StepShownDate(1)) return;
  if ((c == '-' || c == '_') && StepShownDate(-1)) return;
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

// The field shows a date as mm/dd/yy: it moves by the days and becomes the
// last date. The shown text is read first, so a date typed over the held one
// is the one that moves.
bool CDate8::StepShownDate(int days) {
  CString shown;
  GetWindowText(shown);
  // The length test lets a half-typed date through to normal typing. "Complete" and "Transfer"
  // also have eight characters, which is why HoldsDate is asked too.
  if (shown.GetLength() != 8 || !Validate(shown) || !HoldsDate()) return false;
  *this += days;
  CopyText(LastDate, value_);
  text_ = Display(false, 0);
  SetWindowText(text_);
  SetSel(text_.GetLength(), text_.GetLength());
  return true;
}

// A letter the field does not allow appears as itself, since Format returns refused text
// unchanged.
void CDate8::ShowEntry(const char* letter) {
  text_ = Format(letter);
  SetWindowText(text_);
  SetSel(text_.GetLength(), text_.GetLength());
}

// The special entries this field allows come after the first separator.
void CDate8::OnRButtonDown(UINT, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(kMenuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  if (allowed_[0] != '\0') {
    static const struct {
      char letter;
      UINT command;
      const char* text;
    } kEntries[] = {{'C', kComplete, "Complete"}, {'N', kNA, "N/A"},      {'O', kOldRules, "Old Rules"},
                    {'X', kTransfer, "Transfer"}, {'W', kWaived, "Waived"}};
    UINT at = 3;
    // Each insertion moves the position on, so the entries keep the order of the table and the
    // separator follows the last one.
    for (const auto& entry : kEntries)
      if (std::strchr(allowed_, entry.letter)) popup->InsertMenu(at++, MF_BYPOSITION | MF_STRING, entry.command, entry.text);
    popup->InsertMenu(at, MF_BYPOSITION | MF_SEPARATOR);
  }
  ClientToScreen(&point);
  // With this control as the owner, the chosen command arrives at the handlers in the message map
  // above.
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CDate8::OnToday() { ShowEntry("T"); }
void CDate8::OnSame() { ShowEntry("S"); }
void CDate8::OnTransfer() { ShowEntry("X"); }
void CDate8::OnComplete() { ShowEntry("C"); }
void CDate8::OnWaived() { ShowEntry("W"); }
void CDate8::OnNA() { ShowEntry("N"); }
void CDate8::OnOldRules() { ShowEntry("O"); }

// The shown text is taken as the held date before it is copied.
void CDate8::OnCopy() {
  SetFocus();
  SetSel(0, -1);
  CString shown;
  GetWindowText(shown);
  Validate(shown);
  // A blank or refused text leaves both the last date and the clipboard as they were.
  if (value_[0] == '\0') return;
  // A special entry can be kept here too; SetDate later finds it again by its first letter.
  CopyText(LastDate, value_);
  CopyToClipboard(Display(false, 0));
}

void CDate8::OnPaste() {
  SetFocus();
  if (LastDate[0] == '\0') return;
  ShowEntry(Display(CString(LastDate), false, 0));
}

// Opens below the field (above it near the bottom of the screen); a picked
// day is pasted.
void CDate8::OnCalendar() {
  CRect field;
  GetWindowRect(&field);
  CCalendar calendar(field.left, field.bottom, field.top, GetParent());
  GetWindowText(calendar.m_Date);
  if (calendar.DoModal() != IDOK || calendar.m_Date.IsEmpty()) return;
  // The picked day travels through LastDate because OnPaste reads it from there; a cancelled
  // calendar has already returned and leaves it unchanged.
  CopyText(LastDate, calendar.m_Date);
  OnPaste();
}

CString GetTodaysDate(bool display) {
  // Rules ask for it once or more per member read: the clock is turned into
  // local time once, and the digits are written directly.
  const std::time_t clock = CurrentTime();
  std::tm now{};
  localtime_r(&clock, &now);
  const int year = now.tm_year + 1900, month = now.tm_mon + 1, day = now.tm_mday;
  // PutDigits writes exactly four digits of a year, so other years take the slower formatting.
  if (year < 0 || year > 9999) {
    CString date;
    if (display) date.Format("%02d/%02d/%02d", month, day, year % 100);
    else date.Format("%04d%02d%02d", year, month, day);
    return date;
  }
  // Both forms fill eight characters, and the length is passed on, so no terminator is written.
  char text[9];
  char* end = text;
  if (display) {
    end = PutDigits(end, month, 2);
    *end++ = '/';
    end = PutDigits(end, day, 2);
    *end++ = '/';
    end = PutDigits(end, year % 100, 2);
  } else {
    end = PutDigits(PutDigits(PutDigits(end, year, 4), month, 2), day, 2);
  }
  return CString(text, static_cast<int>(end - text));
}
