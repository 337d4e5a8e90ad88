// What the drawing benchmarks draw on, in hundredths of an inch as the viewer
// paints: the screen as the measurer sees it (draws nothing), a real raster
// surface (a window-sized bitmap drawn by Qt into a QImage), or a PDF file (a
// page for each drawing). Raster and PDF need the Qt window system
// (InstallDrawTargets in main).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/afxwin.h"
#include "platform/document.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

enum DrawTarget { kScreen = 0, kRaster = 1, kPdf = 2 };

inline const char* DrawTargetName(int target) {
  return target == kRaster ? "raster" : target == kPdf ? "pdf" : "screen";
}

// Starts the Qt window system without a display: nothing is shown.
inline void InstallDrawTargets(int& argc, char** argv) {
#ifdef QV_HAVE_QT
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InstallQtWindowSystem(argc, argv);
#else
  (void)argc, (void)argv;
#endif
}

class CDrawTarget {
public:
  // pdfPath: the file a PDF target writes.
  CDrawTarget(int target, const std::string& pdfPath) : target_(target) {
#ifdef QV_HAVE_QT
    const bool qt = QtWindowSystemInstalled();
#else
    const bool qt = false;
#endif
    if (target != kScreen && !qt) return;
    if (target == kScreen) {
      dc_.AttachSurface(CreateScreenSurface());
    } else if (target == kRaster) {
      dc_.CreateCompatibleDC(nullptr);
      bitmap_.CreateBitmap(1280, 1024, 1, 32, nullptr);
      old_ = dc_.SelectObject(&bitmap_);
    } else {
      DocumentRequest pdf;
      pdf.kind = DocumentKind::Pdf;
      pdf.path = pdfPath.c_str();
      pdf.page = CSize(1100, 850);
      dc_.AttachSurface(OpenDocument(pdf));
      ready_ = dc_.Surface() && dc_.StartDoc("bench") > 0;
    }
    if (target != kPdf) ready_ = dc_.Surface() != nullptr;
    dc_.SetMapMode(MM_LOENGLISH);
  }
  ~CDrawTarget() {
    dc_.SelectStockObject(SYSTEM_FONT);
    if (target_ == kRaster) dc_.SelectObject(old_);
    if (target_ == kPdf && ready_) dc_.EndDoc();
  }
  CDrawTarget(const CDrawTarget&) = delete;
  CDrawTarget& operator=(const CDrawTarget&) = delete;

  // False, with the benchmark skipped, when the surface could not be made.
  bool Ready(benchmark::State& state) {
    if (!ready_) state.SkipWithError("no surface: the Qt window system is needed for raster and PDF");
    return ready_;
  }
  CDC* Dc() { return &dc_; }
  // Drawing of one page: a PDF page is started and ended around it.
  template <class Draw>
  bool Page(Draw draw) {
    if (target_ != kPdf) return draw();
    return dc_.StartPage() > 0 && draw() && dc_.EndPage() > 0;
  }

private:
  int target_;
  CDC dc_;
  CBitmap bitmap_;
  CBitmap* old_ = nullptr;
  bool ready_ = false;
};
