// The checks of requirement dates against a completion date.
#pragma once
#include "platform/afx.h"

// Whether requirement dates fit a completion date: none missing and none
// later. With ask the user may credit anyway; empty requirement dates then
// become "Complete".
bool CheckDates(int count, char dates[][9], const char* completionDate, bool ask);
// The same for a badge that needs `required` of `count` requirements. Answers
// of "credit anyway" clear checkIncomplete or checkEarly for the next call.
bool CheckDates(int count, int required, char dates[][9], const char* completionDate, bool& checkIncomplete,
                bool& checkEarly, bool ask);
