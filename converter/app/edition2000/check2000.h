// The look over a 2000 data set before the 2000 step reads it.
#pragma once
#include "platform/afx.h"

// Checks the set of status (1 active, 2 archive) in folder: every file there
// whole records within its count, the index counts and record numbers, the
// records the indexes and the activity table list, at most 800 activities
// and 30 badges per counselor. A missing file is left to the area that reads
// it. False, with one line per fault naming its file, when the set would be
// converted wrongly.
bool Check2000Set(const CString& folder, int status = 1, CString* faults = nullptr);
