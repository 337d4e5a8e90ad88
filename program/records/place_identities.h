// Each member place the handheld carries (scout, family, adult, counselor)
// and each activity carries an identity of its own in the set's files: given
// when the place is taken, kept through every edit, rename and index
// rebuild, gone when the place is freed and never given again. The set
// carries one of its own too. Both travel with the files (backups, restores,
// the online copy, a shared or copied folder), so what the handheld was
// written from is known wherever the set went since.
#pragma once
#include <cstdint>

#include "platform/cstring.h"

enum class IDENTIFIED_PLACE { Scout, Family, Adult, Counselor, Activity };

// The identity the record at the record number carries in the active set; 0
// when the place is free or carries none.
uint32_t PlaceIdentity(IDENTIFIED_PLACE kind, int record);
// The active set's own identity as text (hex); empty when it has none.
CString SetIdentity();
