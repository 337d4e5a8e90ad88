// The counselor program Orvella's delimited export: one counselor a line,
// read whole before the unit's counselors change.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/afx.h"
#include "program/exchange/import_lines.h"
#include "program/records/mbc_data.h"

// The longest line read; a longer one is passed over.
constexpr int ORVELLA_LINE = 3299;
// The most a file is read for: a district's counselors, far more than the
// 500 a unit takes, in lines of up to 3,299 characters.
constexpr uint64_t ORVELLA_BYTES = uint64_t{16} << 20;

// The counselors of the file, each a reset counselor record filled from its
// line (active, in the unit's country); the reading ends at the first line
// without a last or first name (noted in read's stop when given, with the
// lines left unread). A line longer than ORVELLA_LINE is passed over whole
// and counted in read's tooLong, what of the text was read otherwise in its text.
// False when the file cannot be opened or holds more than ORVELLA_BYTES.
bool ReadOrvellaCounselors(const CString& path, const char* delimiter, std::vector<MBC_DATA>& counselors,
                           IMPORT_LINES_READ* read = nullptr);

// Adds the counselors, after removing every counselor of the unit with the
// links to them when replacing, as one save. A full counselor index (after
// its message) ends the adding and keeps those added; added counts them.
// False, with the counselor files, the linked records and memory as they
// were, when a write fails.
// Inside a save of the caller's (SaveAsOne over MBCIndex, MBCData,
// AdultData, ParentData and POCData): breaks the links of every counselor
// of the unit and creates the counselor files anew, empty; removed
// receives their slots. False when a counselor cannot be read or the files
// cannot be created.
bool RemoveAllCounselors(std::vector<int>& removed);
// After that save: the removed slots leave the member groups, so a new
// counselor in one carries no old mark.
void ForgetRemovedCounselors(const std::vector<int>& removed);

bool SaveOrvellaCounselors(const std::vector<MBC_DATA>& counselors, bool replace, int& added);
