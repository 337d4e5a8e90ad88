// Each member place the handheld carries (scout, family, adult, counselor)
// and each activity carries an identity of its own in the set's files: given
// when the place is taken (the first write of its table after that), kept
// through every edit, rename, index rebuild and sort, gone when the place is
// freed. The set carries one of its own too. Both travel with the files
// (backups, restores, the online copy, a shared or copied folder), so what
// the handheld was written from is known wherever the set went since.
//
// An identity is a random number, never 0 and never one another place of
// its kind holds. Not a serial: a serial kept in the set goes back with every
// restore or older copy of it and would give a number again to a newcomer.
// The identities lie beside the listing of their places, in the same file
// (the member indexes, the activity table), so each write carries both and a
// killed save leaves them as whole as the listing.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/cstring.h"

enum class IDENTIFIED_PLACE { Scout, Family, Adult, Counselor, Activity };

// The identity the record at the record number carries in the active set; 0
// when the place is free or carries none.
uint32_t PlaceIdentity(IDENTIFIED_PLACE kind, int record);
// The active set's own identity as text (hex); empty when it has none.
CString SetIdentity();

// The identities of a table's places, by record number.
template <int N>
struct PLACE_IDENTITIES {
  uint32_t Place[N];
};

// Before a table is written: each place in use without an identity, or
// holding one an earlier place of the list holds, gets a new one; a free
// place holds none. True when anything changed.
bool SettlePlaceIdentities(uint32_t* identities, const std::vector<bool>& inUse);
// The set's identity (16 bytes), given when it has none. True when given.
bool SettleSetIdentity(uint8_t* identity);

// A start that may write the set (the active one, read whole, neither
// online read-only nor on a folder it cannot write): places and set without
// identities get them, written as one save. So an earlier set carries them
// from its first such start on, in its backups too.
void GiveMissingIdentities();
