// The clock as text, typed times as 24-hour numbers, and the checks of
// requirement dates against a completion date.
#pragma once
#include "platform/afx.h"

// Today's date and the time hh:mm:ss, two blanks apart; the date as
// "MM/DD/YY" when raw is true, else yyyymmdd.
CString GetDateTime(bool raw);
// The local time hh:mm:ss, or hh:mm without seconds (24-hour clock).
CString GetCurTime(bool withSeconds);
// A time such as "7:30 PM" as a 24-hour "%04d" text ("1930"). Only the
// upper-case markers "A" and "P" are read.
CString GetMilitaryTime(CString time);
// Elapsed time from one moment to a later one as hours:mm:ss; 0:00:00 when
// `to` is not later.
CString ComputeTimeDifference(SYSTEMTIME from, SYSTEMTIME to);

// Whether requirement dates fit a completion date: none missing and none
// later. With ask the user may credit anyway; empty requirement dates then
// become "Complete".
bool CheckDates(int count, char dates[][9], const char* completionDate, bool ask);
// The same for a badge that needs `required` of `count` requirements. Answers
// of "credit anyway" clear checkIncomplete or checkEarly for the next call.
bool CheckDates(int count, int required, char dates[][9], const char* completionDate, bool& checkIncomplete,
                bool& checkEarly, bool ask);
