// The fields the council's registration system requires of a member, checked
// when a record sheet saves.
#pragma once
#include "platform/cstring.h"

enum ScoutNetKind { SCOUTNET_SCOUT = 0, SCOUTNET_ADULT = 1, SCOUTNET_UNIT = 10 };

// The number of the first missing or invalid item of the record in memory
// (0 when none); with verbose, message lists every missing item under the
// kind's heading and ends with the question whether to enter them now.
// Only the adult's items are checked so far: the scout and the unit pass.
int CheckScoutNetFields(int kind, CString& message, bool verbose);

// Runs the check and, when the first missing item is 1 to lastAsked, asks
// "Missing Data" (Yes the default). True when the user wants to enter the
// data now; item is the first missing item either way.
bool EnterMissingScoutNetData(int kind, int lastAsked, int& item);
