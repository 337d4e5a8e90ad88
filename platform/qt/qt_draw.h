// The window system's drawing surfaces over QPainter (qt_draw.cpp).
#pragma once
#include <memory>
#include <vector>

#include "platform/gdi.h"

std::unique_ptr<CDrawSurface> QtWindowSurface(HWND h);
std::unique_ptr<CDrawSurface> QtMemorySurface();
// A printer job (nullptr when the printer is not there), a PDF file or page pictures.
std::unique_ptr<CDrawSurface> QtDocumentSurface(const struct DocumentRequest& request);
std::vector<CString> QtPrinterNames();
CString QtPrinterStatus(const CString& name);
// Whether a window's own WM_PAINT handler draws it (dialogs that paint on their background).
bool PaintsItself(HWND h);
