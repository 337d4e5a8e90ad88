// Attendance values, percentages and activity lengths for the reports.
#pragma once
#include "platform/afx.h"

// The markers "*" (not counted) and "0", stored as their negated codes.
inline constexpr int kNotCountedMark = -'*', kZeroMark = -'0';
// An attendance value marks attendance: not 0 and not "*". Both are inline:
// the activity totals ask them for every scout of every activity.
inline bool MemberAttended(int value) { return value != 0 && value != kNotCountedMark; }
// value when 0 or more; 0 for the markers "*" and "0"; markerValue for any
// other marker (stored as its negated character code).
inline int MarkerValue(int value, int markerValue) {
  if (value >= 0) return value;
  if (value == kNotCountedMark || value == kZeroMark) return 0;
  return markerValue;
}
// |part| x 100 / whole, rounded half up or truncated, clamped to 0..100 when
// asked, with the sign of part; 0 when whole is 0.
int GetPercent(int part, int whole, bool clamp, bool round);
// |a| / b, rounded half up or truncated, with the sign of a; 0 when b is 0.
int Divide(int a, int b, bool round);
// "+3", "-2"; empty when either value is 0.
CString DisplayNetChange(int before, int after);
// "+12.5%", "-3%", "0%"; empty when either value is 0.
CString DisplayPercentChange(int before, int after, int decimals);
// Days of an activity whose length is in tenths of unit: days, nights (one
// day more) or anything else (one day); never less than 1.
int ComputeActivityLength(int length, CString unit);
