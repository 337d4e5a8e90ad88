// Report lines made from member records: phones by type, the vehicle list's
// column heads and the user-defined fields under the unit's labels. Names,
// addresses, phones and vehicle rows themselves are formatted by the
// foundation (record_formatters.h).
#pragma once
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "library/reporting/page_composition.h"

// The first of count phones of the type, its type cleared when asked; false
// (found all zero) when there is none.
bool GetPhone(int type, PHONE_NUMBER& found, const PHONE_NUMBER* phones, int count, bool clearType);
// Prints the vehicle list's column heads, until data follows them.
void PrintVehicleHeader(bool withNote);
// Lines for the user-defined texts (two to a line) and check boxes (four to a
// line) whose labels are in use, from lines[count] on; no fields: a blank
// form. indent (a layout code, 0: none) leads every line. Returns count.
int BuildOtherFields(ReportLineTexts lines, ReportLineCodes codes, int& count, const OTHER_FIELD_LABELS* labels,
                     const OTHER_FIELDS* fields, int indent);
// The same from the earlier layouts.
int OldBuildOtherFields(ReportLineTexts lines, ReportLineCodes codes, int& count,
                        const OLD_OTHER_FIELD_LABELS* labels, const OLD_OTHER_FIELDS* fields, int indent);
// Appends the codes of a label (in the heading font) and of its value, total
// characters together, at codes[index]; index moves past them.
void GetOtherFieldWidth(int32_t* codes, int& index, const char* label, int total);
