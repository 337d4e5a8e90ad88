// The scout area of the 2005 step: scouts, families, advancement and the
// Eagle honor roll.
#pragma once
#include "platform/afx.h"

bool ConvertScouts05(const CString& folder);
