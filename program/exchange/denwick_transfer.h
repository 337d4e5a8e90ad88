// The pack program Denwick's transfer files "GraduateCubs.txt" and
// "graduate06.txt": one graduating Cub Scout or adult a line, each added as
// a new member with all personal data.
#pragma once
#include <cstdint>

#include "platform/afx.h"
#include "program/exchange/import_lines.h"

struct PACK_TRANSFER_COUNTS {
  int scouts = 0;
  int adults = 0;
  int refused = 0;  // lines longer than 19,999 characters, with more fields than their layout, or no name
  TEXT_READ text;  // what of the text was read otherwise than the files hold it
};

// The most a transfer file is read for: as many members as the unit's
// indexes take, in lines of up to 19,999 characters.
constexpr uint64_t PACK_TRANSFER_BYTES = uint64_t{16} << 20;

// Fields of a line after its first: a scout's and an adult's.
constexpr int PACK_SCOUT_FIELDS = 202;
constexpr int PACK_ADULT_FIELDS = 536;

// Imports one transfer file of folder, adding to counts; each member is
// one save. A full index (its message), no free family record or a failed
// write ends the file. The indexes are rebuilt and written at its end. False
// after "Unable to open import file." when the file cannot be read, and
// after telling so by name when it is no plain file (a pipe, a device, a
// folder) or holds more than PACK_TRANSFER_BYTES.
bool ImportPackTransferFile(const CString& folder, const CString& fileName, PACK_TRANSFER_COUNTS& counts);
