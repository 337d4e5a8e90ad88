// The window system's drawing surfaces over QPainter (qt_draw.cpp).
#pragma once
#include <memory>
#include <vector>

#include "platform/gdi.h"

std::unique_ptr<CDrawSurface> QtWindowSurface(HWND h);
std::unique_ptr<CDrawSurface> QtMemorySurface();
// nullptr when the printer is not there.
std::unique_ptr<CDrawSurface> QtPrinterSurface(const PrinterSettings& printer);
std::vector<CString> QtPrinterNames();
// Whether a window's own WM_PAINT handler draws it (dialogs that paint on their background).
bool PaintsItself(HWND h);
