// What the next start of the program finds in the data a command left
// behind: the start's data check on the active set in FileDir[1] (and on
// the archive of FileDir[2], where one is, as its next opening checks it),
// with a save left half-way named first, since the next start would finish
// it before the check. Only the files are looked at: no record object
// changes, so it can follow any import or receive in a test or a fuzz target.
#pragma once
#include "platform/cstring.h"

// One line per finding, "<file>: <problem>"; empty when the next start
// opens the data.
CString NextStartDamage();
// The same for the set in folder, taken as set (1 the active data, 2 an
// archive) as its next opening checks it: a converted set before it is
// chosen, say.
CString NextStartDamage(const CString& folder, int set);
// Gives the active folder every file of the active set it lacks, as a new
// empty set has it, so that a fixture making only the files its subject
// uses can be held to the check of the whole set. Every record object is
// reset (as CreateEmptyDataSet leaves them): call it when the test is over.
void CompleteActiveSet();
