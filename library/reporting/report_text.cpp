#include "library/reporting/report_text.h"

#include <cstring>

#include "library/reporting/report_layouts.h"
#include "platform/gdi.h"
#include "platform/gdiobj.h"

namespace {

constexpr int kDotsPerInch = 600;

// A screen context with one report font selected.
class CTextMeasure {
public:
  // Hundredths of an inch at a printer's resolution: in whole screen pixels
  // a 10-point font would round down and measure 3% narrow.
  CTextMeasure() {
    dc_.SetMapMode(MM_ANISOTROPIC);
    dc_.SetWindowExt(100, 100);
    dc_.SetViewportExt(kDotsPerInch, kDotsPerInch);
  }

  int Width(int font, const char* text, int length) {
    Kept& kept = fonts_[font];
    const LOGFONT& wanted = Report.Font[font];
    if (!kept.object.GetSafeHandle() || std::memcmp(&wanted, &kept.logFont, sizeof wanted) != 0) Make(kept, wanted);
    if (font != selected_) {
      dc_.SelectObject(&kept.object);
      selected_ = font;
    }
    // Measured afresh: the measurer adds up kept advances, which costs less
    // than looking a text up among thousands kept.
    return dc_.GetTextExtent(text, length).cx;
  }

private:
  // Each report font is made once, not again for each change between fonts;
  // a font whose setting changed is made anew.
  struct Kept {
    LOGFONT logFont = {};
    CFont object;
  };

  void Make(Kept& kept, const LOGFONT& logFont) {
    dc_.SelectStockObject(SYSTEM_FONT);
    selected_ = -1;
    kept.object.CreateFontIndirect(&logFont);
    kept.logFont = logFont;
  }

  CClientDC dc_{nullptr};  // the screen
  Kept fonts_[REPORT_FONTS];
  int selected_ = -1;
};

}  // namespace

int ReportTextWidth(int font, const char* text, int length) {
  if (length <= 0) return 0;
  // Never destroyed: the window system may be gone when the program exits.
  static auto* measure = new CTextMeasure;
  return measure->Width(font, text, length);
}
