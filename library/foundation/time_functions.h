// Clock and time-of-day helpers.
#pragma once
#include "platform/cstring.h"

// A typed time ("7:30 PM") as four 24-hour digits ("1930"), for sorting by
// time of day. Only the upper-case markers " AM"/" PM" count; a time without
// one keeps its digits.
CString GetMilitaryTime(CString time);
