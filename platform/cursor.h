// Mouse pointers. A cursor resource is a Windows cursor file (32-bit pixels
// with alpha and a hot spot) at cursors/<id>.cur of any deliverable. The
// window system asks the window under the mouse with WM_SETCURSOR and shows
// the cursor set last; without a handler's SetCursor it shows the arrow.
#pragma once
#include "platform/gdiobj.h"

// The hit-test codes (HTCLIENT, ...) are in winconst.h.

// The cursor of a resource, loaded once and shared (never deleted); nullptr
// when missing or not readable. Its pixels keep the alpha in the top byte.
HCURSOR LoadCursorResource(UINT id);
// The point of the picture that marks the mouse position.
CPoint CursorHotSpot(HCURSOR cursor);
// Makes cursor the one shown; returns the one shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
