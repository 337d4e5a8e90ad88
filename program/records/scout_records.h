// A scout's records: ScoutData and the records kept beside it under the same
// slot (advancement, Varsity, Venturing, Sea Scout, duty to God, fund, OA,
// Mic-O-Say). The family record is the family's and is not among them.
#pragma once

// Empties all of them in memory, as a new scout starts.
void ResetScoutRecords();
// Writes all of them at slot; false at the first that fails.
bool WriteScoutRecords(int slot);
