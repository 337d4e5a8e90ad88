// The common controls (progress bar, spin button, scroll bar, tab, list and
// tree controls, tool tips, month calendar, date picker).
#pragma once
#include <memory>

#include "platform/window.h"

// The wrapper object for a window of a common-control kind; nullptr for others.
std::unique_ptr<CWnd> MakeCommonControlWrapper(WindowKind kind);
