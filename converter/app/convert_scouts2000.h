// The scout area of the 2000 step: scouts, their families, advancement,
// Venturing and Order of the Arrow records.
#pragma once
#include "platform/afx.h"

// status 1 active, 2 archive. False when a record could not be read or written.
bool ConvertScouts2000(const CString& folder, int& status);
