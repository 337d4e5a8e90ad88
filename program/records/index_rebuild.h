// Rebuilding and refreshing the member indexes from the member records, at
// start-up, after the formal-name option changes and after imports.
#pragma once
#include "program/records/record_before.h"

class CProgressBar;

// Rebuild the names and per-slot facts of the index from the member records
// of the open set, re-sort it by last and first name and delete the photos of
// unused record numbers. The index is not written: the caller writes it.
// progress, when given, steps once per member. A member whose record has no
// name keeps the names the index lists him by (TakeListedName): an index
// that lost them would hold an empty entry the next start refuses.
void RebuildScoutIndex(bool clearChangedFlags, CProgressBar* progress);
void RebuildAdultIndex(CProgressBar* progress);
// Copy the names and flags of each listed member into the index, keeping its
// order (a record without a name keeps the index's), and write the index (see
// DerivedWrite).
void RefreshMBCIndex(CProgressBar* progress, DerivedWrite write = DerivedWrite::Always);
void RefreshPOCIndex(CProgressBar* progress, DerivedWrite write = DerivedWrite::Always);
