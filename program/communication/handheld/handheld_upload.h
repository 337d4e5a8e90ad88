// The upload: what the handheld changed, taken back into the records after
// a Sync.
#pragma once

// Reads "handheld.qv4" back and merges it; true when the advancement rules
// changed advancement records or found improper promotions (the user has
// been told, and a new download is then worth offering). Measured against
// the kept copy of the download the file carries the mark of
// (handheld_copies.h); without a usable copy a file whose mark names other
// data than the active set is refused, any other the user is asked about
// first (without showMessages it merges so).
bool ReadHandheldDatabase(bool showMessages);
// How many members and activities the handheld changed that the last whole
// upload passed over (deleted or replaced since the download): a download
// now would replace those changes on the handheld.
int LastUploadChangesPassedOver();
// Whether the last upload merged rows it could not save all of: its one box
// told the leader to mend that and sync again, and nothing more is asked.
bool LastUploadUnsaved();

class CDaoDatabase;
class CDaoRecordset;

// The table mergers, in the order the upload runs them, each on the open
// handheld database and under its area's right; false when one of its
// record reads failed (it stops at that row, the rows before stay merged).
bool MergeScoutsAndFamilies(CDaoDatabase& db);
bool MergePartialBadges(CDaoDatabase& db);
// Also sets the badges-placed mark of the upload.
bool MergeMeritBadges(CDaoDatabase& db);
// Also keeps each scout's highest rank slot from before and the mark that
// the table has rows.
bool MergeAdvancement(CDaoDatabase& db);
bool MergeVarsity(CDaoDatabase& db);
bool MergeVenture(CDaoDatabase& db);
bool MergeSeaScout(CDaoDatabase& db);
bool MergeScoutAwards(CDaoDatabase& db);
bool MergeAdults(CDaoDatabase& db);
bool MergeAdultAwards(CDaoDatabase& db);
bool MergeAdultTraining(CDaoDatabase& db);
bool MergeCounselors(CDaoDatabase& db);
bool MergeActivities(CDaoDatabase& db);

// Reads a date list field back into count stored dates. "__/__/__" or a text
// that is no date empties a date; a short date equal to the one the download
// wrote (from shown, the dates as they stood before the upload; dates itself
// when null) keeps the stored date, its century included. With a rank slot
// above 0 a changed date marks the scout's advancement changed, and the
// current rank changed when the slot is the one he works on.
void ReadDateList(CDaoRecordset& rows, const char* field, char (*dates)[9], int count, int rankSlot, int scout,
                  const char (*shown)[9] = nullptr);
