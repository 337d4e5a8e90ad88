// The plain moves of the 2000 scout area as tables: each row takes a field
// (or a run of fields) of a 2000 record into a field of a Kestrane record.
// What needs a rule of its own (phones, vehicles, maps, dates placed by the
// advancement definitions) is done in convert_scouts2000.cpp.
#pragma once
#include <cstddef>

#include "converter/app/edition2000/files2000.h"
#include "converter/app/field_moves.h"

// The rows for one pair of records: the 2000 record has no layout, so its
// fields are given by offset.
struct MOVES_2000 {
  const FIELD_MOVE* Moves;
  size_t Count;
};

// Scout record: from "SDATAW.DAT" and from "SPERW.DAT".
extern const MOVES_2000 kScoutDataFromSD2000;
extern const MOVES_2000 kScoutDataFromSP2000;
// Family record from "SDATAW.DAT" and "SPERW.DAT".
extern const MOVES_2000 kParentDataFromSD2000;
extern const MOVES_2000 kParentDataFromSP2000;
// Advancement record from "ADVW.DAT", "SPECAWW.DAT" and the palm file.
extern const MOVES_2000 kAdvancementFromAV2000;
extern const MOVES_2000 kAdvancementFromSA2000;
extern const MOVES_2000 kAdvancementFromPalm2000;
// Venturing record's ints from "VENTURW.DAT".
extern const MOVES_2000 kVentureFromVN2000;
// Order of the Arrow record from "OASCTW.DAT".
extern const MOVES_2000 kScoutOAFromOA2000;

// The 2000 edition numbered one merit badge 144; it is 199 from then on.
int BadgeNumber2000(int badge);

// Applies every row of the table from source to target.
template <class Target>
void ApplyMoves(Target& target, const CRecord2000& source, const MOVES_2000& moves) {
  ApplyMoves(&target, sizeof(Target), source.Bytes().data(), source.Bytes().size(), moves.Moves, moves.Count);
}
