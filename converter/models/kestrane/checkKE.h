// A look over a Kestrane data set before anything of it is converted: every
// file of the set there, whole records within its range, index counts within
// their capacity, order entries in range and unrepeated, member links in
// range or -1. Uses the names SetFileNamesKE gave and the set FileSet names.
#pragma once
#include "platform/afx.h"

// True when the set is sound; otherwise faults gets one line per fault,
// each naming the file.
bool CheckKESet(const CString& folder, CString* faults = nullptr);
