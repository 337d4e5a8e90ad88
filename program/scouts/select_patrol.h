// Choosing one of the unit's patrols from a list.
#pragma once

// The chosen patrol number (0-23), or 24 (unassigned) when the user cancels.
int SelectPatrol();
