// The behaviour of the common controls.
#include "platform/commctl.h"

#include "platform/winsys.h"

bool CommonControlProc(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return false; }

std::unique_ptr<CWnd> MakeCommonControlWrapper(WindowKind) { return nullptr; }
