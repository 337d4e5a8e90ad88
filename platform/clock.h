// Time: CTime, CTimeSpan and a clock that tests can set.
#pragma once
#include <cstdint>
#include <ctime>

#include "platform/cstring.h"

class CTimeSpan {
public:
  CTimeSpan() = default;
  explicit CTimeSpan(int64_t seconds) : s_(seconds) {}
  CTimeSpan(long days, int hours, int minutes, int seconds)
      : s_(((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  int64_t GetDays() const { return s_ / 86400; }
  int64_t GetTotalHours() const { return s_ / 3600; }
  int64_t GetTotalMinutes() const { return s_ / 60; }
  int64_t GetTotalSeconds() const { return s_; }
  int GetHours() const { return static_cast<int>((s_ / 3600) % 24); }
  int GetMinutes() const { return static_cast<int>((s_ / 60) % 60); }
  int GetSeconds() const { return static_cast<int>(s_ % 60); }
  auto operator<=>(const CTimeSpan&) const = default;

private:
  int64_t s_ = 0;
};

// A moment in local time.
class CTime {
public:
  CTime() = default;
  explicit CTime(std::time_t t) : t_(t) {}
  // Local time; dst < 0 lets the system decide.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  static CTime GetCurrentTime();
  std::time_t GetTime() const { return t_; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // 1 = Sunday ... 7 = Saturday.
  int GetDayOfWeek() const;
  // strftime codes.
  CString Format(const char* format) const;

  CTimeSpan operator-(const CTime& o) const { return CTimeSpan(static_cast<int64_t>(t_ - o.t_)); }
  CTime operator+(const CTimeSpan& d) const { return CTime(t_ + static_cast<std::time_t>(d.GetTotalSeconds())); }
  CTime operator-(const CTimeSpan& d) const { return CTime(t_ - static_cast<std::time_t>(d.GetTotalSeconds())); }
  auto operator<=>(const CTime&) const = default;

private:
  std::tm Local() const;
  std::time_t t_ = 0;
};

// Many rules depend on today's date: tests fix the clock here.
void SetTestClock(std::time_t now);
void ClearTestClock();
// Moves a fixed test clock on; also advances the tick count.
void AdvanceTestClock(int64_t milliseconds);
std::time_t CurrentTime();
// Milliseconds since some start, as Windows' tick count.
uint32_t GetTickCount();
