// Clock and time-of-day helpers.
#pragma once
#include "platform/cstring.h"

// A typed time ("7:30 PM") as four 24-hour digits ("1930"), for sorting by
// time of day. Only the upper-case markers " AM"/" PM" count; a time without
// one keeps its digits.
CString GetMilitaryTime(CString time);

// Today's date and the time hh:mm:ss, two blanks apart; the date as
// "MM/DD/YY" when raw is true, else yyyymmdd.
CString GetDateTime(bool raw);
// The local time hh:mm:ss, or hh:mm without seconds (24-hour clock).
CString GetCurTime(bool withSeconds);
// Elapsed time from one moment to a later one as hours:mm:ss; 0:00:00 when
// `to` is not later.
CString ComputeTimeDifference(SYSTEMTIME from, SYSTEMTIME to);
