/*
 * Supplies the time and the tick count, from the system or from a test clock, and splits times
 * into local fields. While testNowMs holds a value, CurrentTime and GetTickCount stand still until
 * AdvanceTestClock moves both.
 */
#include "platform/clock.h"

#include <chrono>
#include <optional>

namespace {

// A fixed clock in milliseconds since the epoch, and ticks since it was set.
std::optional<int64_t> testNowMs;
int64_t testTicks = 0;

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  // mktime carries fields that are out of range, so 32 January becomes 1 February.
  t_ = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(CurrentTime()); }

std::tm CTime::Local() const {
  std::tm tm{};
  localtime_r(&t_, &tm);
  return tm;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

CString CTime::Format(const char* format) const {
  std::tm tm = Local();
  char buf[512];
  size_t n = std::strftime(buf, sizeof buf, format, &tm);
  // strftime returns 0 when the result does not fit buf, which gives an empty string.
  return CString(buf, static_cast<int>(n));
}

void SetTestClock(std::time_t now) {
  testNowMs = static_cast<int64_t>(now) * 1000;
}

void ClearTestClock() {
  testNowMs.reset();
  testTicks = 0;
}

void AdvanceTestClock(int64_t milliseconds) {
  testTicks += milliseconds;
  if (testNowMs) *testNowMs += milliseconds;
}

std::time_t CurrentTime() {
  return testNowMs ? static_cast<std::time_t>(*testNowMs / 1000) : std::time(nullptr);
}

// The count wraps to 0 after about 49.7 days, so measure intervals by unsigned subtraction.
uint32_t GetTickCount() {
  if (testNowMs) return static_cast<uint32_t>(testTicks);
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
