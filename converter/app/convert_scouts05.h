// The scout area of the 2005 to current step: scouts, their families and
// advancement, and the unit's Eagle honor roll.
#pragma once
#include "platform/afx.h"

bool ConvertScouts05(const CString& folder);
