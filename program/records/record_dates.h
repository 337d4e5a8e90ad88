// Small calculations on eight-digit record dates (yyyymmdd) that the record
// classes need: today, whole years between two dates, months back, display.
#pragma once
#include "platform/cstring.h"

// Today as eight digits.
CString TodayDate8();
// Whole years from one date to another (an age when to is today); 0 when
// either is not an eight-digit date.
int WholeYearsBetween(const char* from, const char* to);
// The date moved back by whole months, the day kept within the month
// reached; empty when the date is not an eight-digit date.
CString SubtractMonths(const char* date, int months);
// The date as mm/dd/yy; a special entry unchanged; empty for none.
CString ShowDate8(const char* date);
