// Choosing one of the unit's patrols from a list.
#pragma once
#include "platform/afx.h"

// The chosen patrol number (0-23), or 24 (unassigned) when the user cancels.
int SelectPatrol();
// Appends a pick-list line "name\t\tnumber\n" for every named patrol 0-23,
// in number order; returns how many it appended.
int AddNamedPatrolItems(CString& items);
