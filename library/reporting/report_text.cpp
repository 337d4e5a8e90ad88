#include "library/reporting/report_text.h"

#include <cstring>
#include <string>
#include <unordered_map>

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
    const LOGFONT& wanted = Report.Font[font];
    if (font != font_ || std::memcmp(&wanted, &logFont_, sizeof logFont_) != 0) Select(font, wanted);
    std::string key(text, static_cast<size_t>(length));
    const auto known = widths_.find(key);
    if (known != widths_.end()) return known->second;
    // Bounded: long reports hold many different texts.
    if (widths_.size() > 20000) widths_.clear();
    const int width = dc_.GetTextExtent(text, length).cx;
    widths_.emplace(std::move(key), width);
    return width;
  }

private:
  void Select(int font, const LOGFONT& logFont) {
    dc_.SelectStockObject(SYSTEM_FONT);
    fontObject_.DeleteObject();
    fontObject_.CreateFontIndirect(&logFont);
    dc_.SelectObject(&fontObject_);
    font_ = font;
    logFont_ = logFont;
    widths_.clear();
  }

  CClientDC dc_{nullptr};  // the screen
  CFont fontObject_;
  int font_ = -1;
  LOGFONT logFont_ = {};
  std::unordered_map<std::string, int> widths_;
};

}  // namespace

int ReportTextWidth(int font, const char* text, int length) {
  if (length <= 0) return 0;
  // Never destroyed: the window system may be gone when the program exits.
  static auto* measure = new CTextMeasure;
  return measure->Width(font, text, length);
}
