// The data items the council's ScoutNET files require of a member or the
// unit, checked on the records in memory before they are saved.
#pragma once
#include "platform/cstring.h"

enum ScoutNetCheckKind { SCOUTNET_SCOUT = 0 };

// Completeness of the relatives, added to the scout check's result.
constexpr int SCOUTNET_FIRST_PARENT_COMPLETE = 100, SCOUTNET_SECOND_PARENT_COMPLETE = 200,
              SCOUTNET_ALTERNATE_COMPLETE = 400;

// Kind SCOUTNET_SCOUT checks ScoutData with its family record ParentData.
// The result is the number of the first missing item (0 none), plus the
// completeness values of the relatives. The text names every missing item:
// joined by ", ", or verbose as the question that offers to enter them.
int CheckScoutNetFields(int kind, CString& text, bool verbose);
