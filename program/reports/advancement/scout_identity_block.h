// The block that heads each scout's pages in the individual advancement
// reports: name and home phone, patrol, rank, birth date and age, position
// of responsibility and the date he joined.
#pragma once
#include "platform/cstring.h"

// Reads the scout's personal and family records (left loaded) and adds his
// identity block, then blankLines empty lines. eagleNote notes disabled
// Eagle rules; an empty label becomes "Patrol:" when he has a patrol.
// False, with nothing added, when a record cannot be read.
bool BuildScoutIdentityBlock(int slot, bool eagleNote, int blankLines, CString label);
