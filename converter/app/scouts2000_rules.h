// The plain copies of the 2000 scout area as tables: each row takes a field
// (or a run of fields) of a 2000 record into a field of a Kestrane record.
// What needs a rule of its own (phones, vehicles, maps, dates placed by the
// advancement definitions) is done in convert_scouts2000.cpp.
#pragma once
#include <cstddef>

#include "converter/app/edition2000/files2000.h"

enum class CopyKind2000 {
  Text,   // the text up to its terminator, never past the target's width
  Short,  // a 16-bit short widened to the target int
  Badge,  // a merit badge number: 144 becomes 199
};

struct COPY_RULE_2000 {
  CopyKind2000 Kind;
  int From;         // offset in the 2000 record
  size_t To;        // offset in the Kestrane record
  size_t Width;     // bytes of one target field
  int Count = 1;    // fields in the run
  int FromStep = 0;
  size_t Limit = static_cast<size_t>(-1);  // characters taken at most
};

// The rows for one pair of records.
struct COPY_TABLE_2000 {
  const COPY_RULE_2000* Rules;
  size_t Size;
};

// Scout record: from "SDATAW.DAT" and from "SPERW.DAT".
extern const COPY_TABLE_2000 kScoutDataFromSD2000;
extern const COPY_TABLE_2000 kScoutDataFromSP2000;
// Family record from "SDATAW.DAT" and "SPERW.DAT".
extern const COPY_TABLE_2000 kParentDataFromSD2000;
extern const COPY_TABLE_2000 kParentDataFromSP2000;
// Advancement record from "ADVW.DAT", "SPECAWW.DAT" and the palm file.
extern const COPY_TABLE_2000 kAdvancementFromAV2000;
extern const COPY_TABLE_2000 kAdvancementFromSA2000;
extern const COPY_TABLE_2000 kAdvancementFromPalm2000;
// Venturing record's ints from "VENTURW.DAT".
extern const COPY_TABLE_2000 kVentureFromVN2000;
// Order of the Arrow record from "OASCTW.DAT".
extern const COPY_TABLE_2000 kScoutOAFromOA2000;

// The 2000 edition numbered one merit badge 144; it is 199 from then on.
int BadgeNumber2000(int badge);

// Applies every row of the table from source to the record at target.
void ApplyCopies2000(const COPY_TABLE_2000& table, const CRecord2000& source, void* target);
