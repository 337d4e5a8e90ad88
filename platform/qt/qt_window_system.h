// The Qt window system: real windows behind the window model. This header
// holds no Qt, so programs and tools call it like any other platform header.
#pragma once
#include <memory>
#include <vector>

#include "platform/window.h"

class CDrawSurface;
class CImage;
struct PrinterSettings;

// Starts Qt (a QApplication unless one exists), the Fusion style, and puts
// the Qt window system, its message boxes, clipboard and desktop hand-over
// behind the model. argc and argv must live as long as the program.
bool InstallQtWindowSystem(int& argc, char** argv);
// Back to the headless window system; the QApplication stays.
void RemoveQtWindowSystem();
bool QtWindowSystemInstalled();

// Runs what Qt and the model have waiting (events, posted messages, due
// timers, peer updates) without waiting for more.
void ProcessQtEvents();

// Writes the window as it shows on the screen (client area) to a PNG file.
bool SaveWindowPicture(HWND h, const char* path);

// Pages drawn as on a printer of this resolution with the paper of the
// settings and no unprintable edge, each kept as a picture when it ends
// (print preview, tests). Needs no display: Qt starts offscreen if need be.
std::unique_ptr<CDrawSurface> CreatePageImageSurface(const PrinterSettings& page, int dotsPerInch,
                                                     std::vector<CImage>* pages);
// Pages written to a PDF file through the same drawing; the file is
// replaced only when the document ends complete. nullptr without Qt.
std::unique_ptr<CDrawSurface> CreatePdfSurface(const char* path, const PrinterSettings& page, int dotsPerInch = 600);

// Controls of a shown window whose text does not fit them (for the
// screenshot tool and tests): one line each, naming the control.
std::vector<CString> ClippedControls(HWND window);
