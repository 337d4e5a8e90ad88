// Where a dialog stands on the screen.
#pragma once
#include "platform/window.h"

inline CRect Placement(CWnd* window) {
  CRect r;
  window->GetWindowRect(&r);
  return r;
}
