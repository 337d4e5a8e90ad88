// The download: the handheld database built anew from the unit's records,
// before every transfer to the handheld.
#pragma once
#include "platform/cstring.h"

class CDaoRecordset;
class CTrainingNames;
struct FULL_NAME;

// The format of the handheld database both sides must speak.
extern const char* const HandheldFormatVersion;

// Deletes "handheld.qv4" and builds it again: the schema and the "Definition"
// rows, and unless erase is set the members, their advancement and the
// activities within today plus or minus HandheldDays days; the download gets
// a new mark and its copy is kept (handheld_copies.h). False when the old
// file cannot be removed (the user is told) or a record cannot be read (the
// record accessor tells); an engine error is told once.
bool WriteHandheldDatabase(bool erase);

// A member's "Name" field: last name, comma, the name he is called by.
CString HandheldMemberName(const FULL_NAME& name);

// The rank slot of the palm the scout held in Advancement works on: one past
// his highest completed slot, at least the first palm (8). 31 for a scout who
// completed every palm: he has none left.
int HandheldCurrentPalmSlot();

// Course n of the adult in AdultData as the training list shows it: the
// course's name with its code, then its short date; and his whole list.
CString HandheldTrainingEntry(const CTrainingNames& courses, int course);
CString HandheldTrainingList(const CTrainingNames& courses);

// The writers, each adding its rows to a recordset opened on its table.
// mark: the download's mark, in row -10; none when empty.
void WriteDefinitionRows(CDaoRecordset& rows, const CString& mark = CString());
void WriteRequirementRow(CDaoRecordset& rows, int key, const char (*shortTexts)[40], const char (*longTexts)[600],
                         int count);
void WriteMeritBadgeCatalogue(CDaoRecordset& rows);
void WriteScoutAwardNames(CDaoRecordset& rows);
void WriteAdultAwardNames(CDaoRecordset& rows);
// False when an adult record could not be read.
bool WriteCourseCatalogue(CDaoRecordset& rows);
void WriteDateList(CDaoRecordset& rows, const char* field, const char (*dates)[9], int count);
