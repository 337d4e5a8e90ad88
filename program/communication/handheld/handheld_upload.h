// The upload: what the handheld changed, taken back into the records after
// a Sync.
#pragma once

// Reads "handheld.qv4" back and merges it; true when advancement records
// were changed (a new download is then worth offering).
bool ReadHandheldDatabase(bool showMessages);

class CDaoDatabase;
class CDaoRecordset;

// The table mergers built so far, each on the open handheld database; false
// when one of its record reads failed (it stops at that row).
bool MergeVarsity(CDaoDatabase& db);
bool MergeVenture(CDaoDatabase& db);
bool MergeSeaScout(CDaoDatabase& db);
bool MergeScoutAwards(CDaoDatabase& db);
bool MergeAdults(CDaoDatabase& db);
bool MergeAdultAwards(CDaoDatabase& db);
bool MergeAdultTraining(CDaoDatabase& db);
bool MergeCounselors(CDaoDatabase& db);

// Reads a date list field back into count stored dates. "__/__/__" or a text
// that is no date empties a date; a short date equal to the one the download
// wrote for the stored date keeps it (its century included). With a rank slot
// above 0 a changed date marks the scout's advancement changed, and the
// current rank changed when the slot is the one he works on.
void ReadDateList(CDaoRecordset& rows, const char* field, char (*dates)[9], int count, int rankSlot, int scout);
