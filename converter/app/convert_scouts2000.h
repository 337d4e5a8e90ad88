// The scout area of the 2000 step: scouts, their families, advancement,
// Venturing and Order of the Arrow records.
#pragma once
#include "converter/app/edition2000/files2000.h"
#include "platform/afx.h"

// status 1 active, 2 archive. False when a record could not be read or written.
bool ConvertScouts2000(const CString& folder, int& status);

// The two current positions and the leadership history of scout r into
// ScoutDataKE, from the 2000 positions record and the scout's history record.
// A unit's own position name is added to the user list's scout positions.
void ConvertScoutPositions2000(int r, const CRecord2000& positions, const CRecord2000& history);

// Bugler service spanning the Life date (ScoutDataKE against AdvancementKE)
// is split there: credit up to that date, none after it.
void SplitBuglerService2000();
