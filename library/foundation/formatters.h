// The library's ready-made formatters. They are never attached to a window:
// programs use them to turn stored values into text and back, and to check
// and compute with dates. Every call through CDate changes the date it holds.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"

extern CDate8 CDate;       // every special entry allowed
extern CEditBox CNumber;   // whole numbers 0 to 99999
extern CEditBox CAmount;   // one decimal, 0.0 to 9999.9
extern CEditBox CMarker;   // attendance credit with one decimal, or a marker character
extern CEditBox CCash;     // money in cents, $0.00 to $99999.99
extern CEditBox CDollars;  // whole dollars, $0 to $999999
