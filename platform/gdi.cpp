/*
 * Implements the drawing context: callers work in logical units, and the code maps them through
 * the window and viewport settings in state_ to pixels, which it passes to a CDrawSurface.
 * AttachSurface starts a context on a window, a memory bitmap or a printer and resets all
 * settings, so mapping, font and clip are chosen after it. The selected font, pen, brush and
 * bitmap are kept as handles beside state_ and looked up again when something is drawn. Text is
 * measured at its device size and the result turned back into logical units, so that layout and
 * drawing agree. Without a surface the drawing calls do nothing, and those with a result mostly
 * report failure.
 */
#include "platform/gdi.h"

#include <algorithm>
#include <cstdlib>

#include "platform/document.h"
#include "platform/textmeasure.h"
#include "platform/window_state.h"
#include "platform/winsys.h"

namespace {

// A null or no longer valid handle gives the stock black pen, so drawing goes on after the
// selected pen was deleted.
LOGPEN PenOf(HGDIOBJ h) {
  if (IsGdiObject(h)) return h->pen;
  return GetStockObject(BLACK_PEN)->pen;
}

// Falls back to the white stock brush as PenOf does to the black pen; FillRect and FrameRect with
// a null brush therefore use white.
LOGBRUSH BrushOf(HGDIOBJ h) {
  if (IsGdiObject(h)) return h->brush;
  return GetStockObject(WHITE_BRUSH)->brush;
}

// Units per inch of the fixed mapping modes, with the direction of y.
bool FixedMode(int mode, int& perInch, bool& yUp) {
  // Set before the switch, so it is true even when the mode is not a fixed one; callers must look
  // at the result first. perInch is left alone in that case.
  yUp = true;
  switch (mode) {
    case MM_LOENGLISH: perInch = 100; return true;
    case MM_HIENGLISH: perInch = 1000; return true;
    // Units of 0.1 mm: an inch is 25.4 mm, so 254 of them.
    case MM_LOMETRIC: perInch = 254; return true;
    case MM_HIMETRIC: perInch = 2540; return true;
    case MM_TWIPS: perInch = 1440; return true;
  }
  return false;
}

}  // namespace

CDC::CDC() = default;

// DeleteDC returns FALSE when the surface is already gone, so an earlier explicit call does no
// harm here.
CDC::~CDC() { DeleteDC(); }

// Takes ownership of the surface; a null one leaves the context unusable, with null handles. The
// settings go back to their defaults without being sent to the surface, which must therefore start
// unclipped and with the default mix mode. Levels from earlier SaveDC calls are lost.
void CDC::AttachSurface(std::unique_ptr<CDrawSurface> surface) {
  surface_ = std::move(surface);
  m_hDC = m_hAttribDC = surface_ ? this : nullptr;
  state_ = State();
  font_ = GetStockObject(SYSTEM_FONT);
  pen_ = GetStockObject(BLACK_PEN);
  brush_ = GetStockObject(WHITE_BRUSH);
  bitmap_ = nullptr;
  saved_.clear();
}

// The device name picks the printer; the other arguments are not used. When no document surface
// can be opened, the context keeps the surface it had.
BOOL CDC::CreateDC(const char*, const char* lpszDeviceName, const char*, const void*) {
  DocumentRequest printer;
  printer.printer.name = lpszDeviceName ? lpszDeviceName : "";
  auto surface = OpenDocument(printer);
  if (!surface) return FALSE;
  AttachSurface(std::move(surface));
  return TRUE;
}

// No bitmap is selected at first, so StretchBlt refuses this context as a source until
// SelectObject has given it one.
BOOL CDC::CreateCompatibleDC(CDC*) {
  AttachSurface(WindowSystem().CreateMemorySurface());
  return surface_ != nullptr;
}

// Drops the surface but keeps state_ and the selected handles; the next AttachSurface resets
// those.
BOOL CDC::DeleteDC() {
  if (!surface_) return FALSE;
  surface_.reset();
  m_hDC = m_hAttribDC = nullptr;
  return TRUE;
}

// Returns the level counted from 1, which is the number of states now saved; RestoreDC takes it
// back.
int CDC::SaveDC() {
  saved_.push_back({state_, {font_, pen_, brush_, bitmap_}});
  return static_cast<int>(saved_.size());
}

// A positive number names a level, a negative one counts back from the newest. With three saved,
// -1 gives index 2 and 1 gives index 0. The restored level and those saved after it are dropped.
// An unknown level, 0 included, changes nothing.
BOOL CDC::RestoreDC(int nSavedDC) {
  int index = nSavedDC < 0 ? static_cast<int>(saved_.size()) + nSavedDC : nSavedDC - 1;
  if (index < 0 || index >= static_cast<int>(saved_.size())) return FALSE;
  // Remembered before state_ is overwritten, to tell below whether the surface needs a new mix
  // mode.
  int rop2 = state_.rop2;
  state_ = saved_[static_cast<size_t>(index)].first;
  const auto& objects = saved_[static_cast<size_t>(index)].second;
  font_ = objects[0];
  pen_ = objects[1];
  brush_ = objects[2];
  // The surface holds its own selection and must be told of a change. A bitmap deleted since
  // SaveDC is passed as null, never as a stale handle.
  if (bitmap_ != objects[3] && surface_) surface_->SelectBitmap(IsGdiObject(objects[3]) ? objects[3] : nullptr);
  bitmap_ = objects[3];
  saved_.resize(static_cast<size_t>(index));
  if (surface_) {
    // The clip is kept in device pixels, so it can go back to the surface without mapping.
    surface_->Clip(state_.clipped ? &state_.clip : nullptr);
    if (state_.rop2 != rop2) surface_->Mix(state_.rop2);
  }
  return TRUE;
}

// The kind of the object chooses the slot, and the former handle is returned so the caller can
// select it again. An invalid handle or another kind returns null and changes nothing. The typed
// overloads below all come through here.
HGDIOBJ CDC::SelectObject(HGDIOBJ h) {
  if (!IsGdiObject(h)) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (h->kind) {
    case GdiKind::Font: slot = &font_; break;
    case GdiKind::Pen: slot = &pen_; break;
    case GdiKind::Brush: slot = &brush_; break;
    case GdiKind::Bitmap:
      slot = &bitmap_;
      // Fonts, pens and brushes go along with each drawing call, but a bitmap is what the surface
      // draws on, so it has to be told at once.
      if (surface_) surface_->SelectBitmap(h);
      break;
    default: return nullptr;
  }
  HGDIOBJ old = *slot;
  *slot = h;
  return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(SelectObject(pObject ? pObject->m_hObject : nullptr)); }
CFont* CDC::SelectObject(CFont* pFont) { return CFont::FromHandle(SelectObject(pFont ? pFont->m_hObject : nullptr)); }
CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle(SelectObject(pPen ? pPen->m_hObject : nullptr)); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return CBrush::FromHandle(SelectObject(pBrush ? pBrush->m_hObject : nullptr)); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) { return CBitmap::FromHandle(SelectObject(pBitmap ? pBitmap->m_hObject : nullptr)); }
CGdiObject* CDC::SelectStockObject(int nIndex) { return CGdiObject::FromHandle(SelectObject(GetStockObject(nIndex))); }

COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(state_.textColor, c); }
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(state_.bkColor, c); }
int CDC::SetBkMode(int m) { return std::exchange(state_.bkMode, m); }
UINT CDC::SetTextAlign(UINT f) { return std::exchange(state_.textAlign, f); }
int CDC::SetStretchBltMode(int) { return COLORONCOLOR; }

// The surface is told only of a real change; RestoreDC does the same, so state_.rop2 and the
// surface stay in step.
int CDC::SetROP2(int nDrawMode) {
  int old = std::exchange(state_.rop2, nDrawMode);
  if (surface_ && old != nDrawMode) surface_->Mix(nDrawMode);
  return old;
}

// The fixed modes and MM_TEXT set both extents here. Any other mode, MM_ISOTROPIC and
// MM_ANISOTROPIC among them, keeps the extents in force until SetWindowExt and SetViewportExt
// change them.
int CDC::SetMapMode(int nMapMode) {
  int old = state_.mapMode;
  state_.mapMode = nMapMode;
  int perInch = 0;
  bool yUp = false;
  if (FixedMode(nMapMode, perInch, yUp)) {
    CSize dpi = surface_ ? surface_->PixelsPerInch() : CSize(96, 96);
    // The extents are one inch in logical units and one inch in pixels. For MM_TWIPS at 96 dpi
    // that is 1440 to 96, so x = 720 maps to 48; the viewport height is -96, so y = 720 maps to
    // -48.
    state_.windowExt = CSize(perInch, perInch);
    state_.viewportExt = CSize(dpi.cx, yUp ? -dpi.cy : dpi.cy);
  } else if (nMapMode == MM_TEXT) {
    state_.windowExt = state_.viewportExt = CSize(1, 1);
  }
  return old;
}

CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(state_.windowOrg, CPoint(x, y)); }
CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(state_.viewportOrg, CPoint(x, y)); }

// Ignored outside the two free modes, as the others fix their own scale. A zero is refused because
// ToDevice divides by this extent.
CSize CDC::SetWindowExt(int cx, int cy) {
  CSize old = state_.windowExt;
  if ((state_.mapMode == MM_ISOTROPIC || state_.mapMode == MM_ANISOTROPIC) && cx && cy) state_.windowExt = CSize(cx, cy);
  return old;
}

// In MM_ISOTROPIC the result depends on the window extent at this moment, so SetWindowExt must
// come first. Zero is refused because DPtoLP and ToLogicalLength divide by the viewport extent.
CSize CDC::SetViewportExt(int cx, int cy) {
  CSize old = state_.viewportExt;
  if (!(state_.mapMode == MM_ISOTROPIC || state_.mapMode == MM_ANISOTROPIC) || !cx || !cy) return old;
  if (state_.mapMode == MM_ISOTROPIC) {
    // One unit is as long on both axes: the smaller scale wins.
    double sx = static_cast<double>(cx) / state_.windowExt.cx, sy = static_cast<double>(cy) / state_.windowExt.cy;
    // Signs are left out of the comparison and put back below, so an axis keeps its direction.
    // Window 100 x 100 with viewport 400 x -200 gives scales 4 and -2; 2 wins and the viewport
    // becomes 200 x -200.
    double s = std::min(std::abs(sx), std::abs(sy));
    cx = static_cast<int>((sx < 0 ? -s : s) * state_.windowExt.cx);
    cy = static_cast<int>((sy < 0 ? -s : s) * state_.windowExt.cy);
  }
  state_.viewportExt = CSize(cx, cy);
  return old;
}

// Multiplies before dividing, in 64 bits, so large coordinates do not overflow the product and the
// fraction is lost just once. The division cuts toward zero.
CPoint CDC::ToDevice(int x, int y) const {
  const State& s = state_;
  long long dx = static_cast<long long>(x - s.windowOrg.x) * s.viewportExt.cx / s.windowExt.cx + s.viewportOrg.x;
  long long dy = static_cast<long long>(y - s.windowOrg.y) * s.viewportExt.cy / s.windowExt.cy + s.viewportOrg.y;
  return CPoint(static_cast<int>(dx), static_cast<int>(dy));
}

// Sorts the edges, since an axis that runs upward swaps top and bottom; the surface gets left <=
// right and top <= bottom.
CRect CDC::ToDevice(const RECT& r) const {
  CPoint a = ToDevice(r.left, r.top), b = ToDevice(r.right, r.bottom);
  return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Lengths ignore the origins and come out without a sign, whatever the direction of the axis. A
// short length can become 0, which is why LineTo and Shape raise the pen width to at least 1.
int CDC::ToDeviceLength(int logical, bool vertical) const {
  long long num = vertical ? state_.viewportExt.cy : state_.viewportExt.cx;
  long long den = vertical ? state_.windowExt.cy : state_.windowExt.cx;
  return static_cast<int>(std::llabs(logical * num / den));
}

int CDC::ToLogicalLength(int device, bool vertical) const {
  long long num = vertical ? state_.windowExt.cy : state_.windowExt.cx;
  long long den = vertical ? state_.viewportExt.cy : state_.viewportExt.cx;
  return static_cast<int>(std::llabs(device * num / den));
}

void CDC::LPtoDP(POINT* p, int n) const {
  for (int i = 0; i < n; ++i) p[i] = ToDevice(p[i].x, p[i].y);
}

// Unlike ToDevice for a rectangle, this keeps the corners in their order, so top may end up
// greater than bottom.
void CDC::LPtoDP(RECT* r) const {
  CPoint a = ToDevice(r->left, r->top), b = ToDevice(r->right, r->bottom);
  *r = CRect(a.x, a.y, b.x, b.y);
}

// The inverse of ToDevice, but both cut fractions, so a round trip can lose a unit: in
// MM_LOENGLISH at 96 dpi pixel 1 gives 1 * 100 / 96 = 1, and that maps back to 1 * 96 / 100 = 0.
void CDC::DPtoLP(POINT* p, int n) const {
  const State& s = state_;
  for (int i = 0; i < n; ++i) {
    p[i].x = static_cast<LONG>(static_cast<long long>(p[i].x - s.viewportOrg.x) * s.windowExt.cx / s.viewportExt.cx + s.windowOrg.x);
    p[i].y = static_cast<LONG>(static_cast<long long>(p[i].y - s.viewportOrg.y) * s.windowExt.cy / s.viewportExt.cy + s.windowOrg.y);
  }
}

void CDC::DPtoLP(RECT* r) const {
  POINT p[2] = {{r->left, r->top}, {r->right, r->bottom}};
  DPtoLP(p, 2);
  *r = CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

int CDC::GetDeviceCaps(int nIndex) const {
  if (!surface_) return 0;
  CSize size = surface_->PixelSize(), dpi = surface_->PixelsPerInch();
  switch (nIndex) {
    case TECHNOLOGY: return surface_->Kind() == SurfaceKind::Printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES: return size.cx;
    case VERTRES: return size.cy;
    // Millimetres from pixels: 960 pixels at 96 dpi give 960 * 254 / 960 = 254. The factor 10
    // keeps 25.4 in whole numbers.
    case HORZSIZE: return size.cx * 254 / (dpi.cx * 10);
    case VERTSIZE: return size.cy * 254 / (dpi.cy * 10);
    case LOGPIXELSX: return dpi.cx;
    case LOGPIXELSY: return dpi.cy;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case PHYSICALWIDTH: return surface_->PaperSize().cx;
    case PHYSICALHEIGHT: return surface_->PaperSize().cy;
    case PHYSICALOFFSETX: return surface_->PrintOffset().x;
    case PHYSICALOFFSETY: return surface_->PrintOffset().y;
  }
  return 0;
}

// The selected font with its sizes in pixels, for measuring and drawing alike. A deleted font is
// replaced by the system font.
LOGFONT CDC::DeviceFont() const {
  LOGFONT lf = IsGdiObject(font_) ? font_->font : GetStockObject(SYSTEM_FONT)->font;
  int height = ToDeviceLength(lf.lfHeight, true);
  // ToDeviceLength drops the sign, but in a LOGFONT it has a meaning (negative is character
  // height, positive is cell height), so it is put back: -240 in MM_TWIPS at 96 dpi becomes -16.
  lf.lfHeight = lf.lfHeight < 0 ? -height : height;
  lf.lfWidth = ToDeviceLength(lf.lfWidth, false);
  return lf;
}

// ---------------------------------------------------------------------------
// Text.

CSize CDC::GetTextExtent(const char* s, int n) const {
  if (!surface_ || !s) return CSize();
  if (n < 0) n = static_cast<int>(std::strlen(s));
  CSize d = MeasureString(DeviceFont(), s, n);
  return CSize(ToLogicalLength(d.cx, false), ToLogicalLength(d.cy, true));
}

// Measures the device font, then converts heights by the vertical scale and widths by the
// horizontal one, as the two can differ. Without a surface tm is left untouched.
BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  if (!surface_ || !tm) return FALSE;
  *tm = MeasureFont(DeviceFont(), surface_->PixelsPerInch());
  auto v = [&](LONG d) { return static_cast<LONG>(ToLogicalLength(d, true)); };
  auto h = [&](LONG d) { return static_cast<LONG>(ToLogicalLength(d, false)); };
  tm->tmHeight = v(tm->tmHeight);
  tm->tmAscent = v(tm->tmAscent);
  tm->tmDescent = v(tm->tmDescent);
  tm->tmInternalLeading = v(tm->tmInternalLeading);
  tm->tmExternalLeading = v(tm->tmExternalLeading);
  tm->tmAveCharWidth = h(tm->tmAveCharWidth);
  tm->tmMaxCharWidth = h(tm->tmMaxCharWidth);
  return TRUE;
}

// lpBuffer must hold nLastChar - nFirstChar + 1 entries. Both ends are included, and each
// character is measured by itself.
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, int* lpBuffer) const {
  if (!surface_) return FALSE;
  for (UINT c = nFirstChar; c <= nLastChar; ++c) {
    char ch = static_cast<char>(c);
    lpBuffer[c - nFirstChar] = GetTextExtent(&ch, 1).cx;
  }
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* s, int n) { return ExtTextOut(x, y, 0, nullptr, s, static_cast<UINT>(n), nullptr); }

// Places the text in logical units by its horizontal alignment, maps that point to pixels and then
// applies the vertical alignment there. With lpDx each character is drawn alone, and lpDx must
// hold nCount steps.
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, const char* s, UINT nCount, const int* lpDx) {
  if (!surface_) return FALSE;
  if (lpRect && (nOptions & ETO_OPAQUE)) surface_->Fill(ToDevice(*lpRect), state_.bkColor);
  // With TA_UPDATECP the current position replaces the x and y passed in, and is moved on further
  // down.
  if (state_.textAlign & TA_UPDATECP) {
    x = state_.position.x;
    y = state_.position.y;
  }
  int n = s ? static_cast<int>(nCount) : 0;
  UINT horizontal = state_.textAlign & (TA_LEFT | TA_RIGHT | TA_CENTER);
  // The width moves the text or the current position only: left-aligned
  // text, the most drawn, is not measured.
  CSize extent;
  if (horizontal != TA_LEFT || (state_.textAlign & TA_UPDATECP)) {
    // Given spacing places each character itself; the text is as wide as its steps.
    if (lpDx && n > 0)
      for (int i = 0; i < n; ++i) extent.cx += lpDx[i];
    else
      extent = GetTextExtent(s ? s : "", n);
  }
  if (horizontal == TA_RIGHT) x -= extent.cx;
  else if (horizontal == TA_CENTER) x -= extent.cx / 2;
  CPoint p = ToDevice(x, y);
  LOGFONT font = DeviceFont();
  // TA_BASELINE contains the bit of TA_BOTTOM, so the masked value is compared as a whole; zero
  // means TA_TOP and needs no shift.
  UINT vertical = state_.textAlign & (TA_BOTTOM | TA_BASELINE);
  if (vertical) {
    TEXTMETRIC tm = MeasureFont(font, surface_->PixelsPerInch());
    // The font was measured at its pixel size, so the shift is applied to the mapped point without
    // another conversion.
    p.y -= vertical == TA_BASELINE ? tm.tmAscent : tm.tmHeight;
  }
  if (state_.textAlign & TA_UPDATECP) state_.position.x = x + (horizontal == TA_RIGHT ? 0 : extent.cx);
  if (lpRect && (nOptions & ETO_CLIPPED)) {
    CRect r = ToDevice(*lpRect);
    surface_->Clip(&r);
  }
  const COLORREF* bk = state_.bkMode == OPAQUE ? &state_.bkColor : nullptr;
  if (lpDx) {
    // Each character is mapped from the running sum of the steps, not from a rounded step, so
    // rounding errors do not add up. With steps of 10 units at 0.96 pixels a unit, the offsets
    // from an origin at 0 are 0, 9, 19 and 28. The difference from origin is added to p to keep
    // its vertical shift.
    const CPoint origin = ToDevice(x, y);
    int step = 0;
    for (int i = 0; i < n; ++i) {
      const CPoint at = ToDevice(x + step, y);
      surface_->Text(CPoint(p.x + at.x - origin.x, p.y + at.y - origin.y), s + i, 1, font, state_.textColor, bk);
      step += lpDx[i];
    }
  } else if (n > 0) {
    surface_->Text(p, s, n, font, state_.textColor, bk);
  }
  // The rectangle was set on the surface alone; state_ still holds the caller's clip, which is put
  // back here.
  if (lpRect && (nOptions & ETO_CLIPPED)) surface_->Clip(state_.clipped ? &state_.clip : nullptr);
  return TRUE;
}

namespace {

// The text of a label with its "&" prefixes taken out ("&&" stays one "&").
CString WithoutPrefixes(const CString& s) {
  CString out;
  for (int i = 0; i < s.GetLength(); ++i) {
    // Skips the "&" and adds whatever follows it without a test, so "a&&b" becomes "a&b". An "&"
    // at the very end has nothing to mark and stays.
    if (s[i] == '&' && i + 1 < s.GetLength()) ++i;
    out += s[i];
  }
  return out;
}

}  // namespace

// Splits the text into lines, measures them, then either reports the size (DT_CALCRECT, nothing
// drawn) or draws each line through TextOut. Returns the height of all lines in logical units, or
// 0 when there is nothing to work with.
int CDC::DrawText(const char* lpszString, int nCount, RECT* lpRect, UINT nFormat) {
  if (!surface_ || !lpszString || !lpRect) return 0;
  CString text(lpszString, nCount < 0 ? static_cast<int>(std::strlen(lpszString)) : nCount);
  if (!(nFormat & DT_NOPREFIX)) text = WithoutPrefixes(text);
  if (nFormat & DT_EXPANDTABS) text.Replace("\t", "        ");
  CRect box(*lpRect);
  int width = std::abs(box.Width());
  // Lines: at line breaks, and at blanks where a word would pass the right edge.
  std::vector<CString> lines;
  CString line;
  auto flush = [&] {
    lines.push_back(line);
    line.Empty();
  };
  for (int i = 0; i < text.GetLength(); ++i) {
    char c = text[i];
    if (!(nFormat & DT_SINGLELINE) && (c == '\n' || c == '\r')) {
      // CR LF counts as one line break; a lone CR or LF is one too.
      if (c == '\r' && i + 1 < text.GetLength() && text[i + 1] == '\n') ++i;
      flush();
      continue;
    }
    line += c;
    if ((nFormat & DT_WORDBREAK) && !(nFormat & DT_SINGLELINE) && GetTextExtent(line).cx > width) {
      int cut = line.ReverseFind(' ');
      // Breaks at the last blank, which is dropped, and carries the rest to the next line. A word
      // wider than the box has no blank to break at and stays whole; a blank in the first column
      // is not used, as it would give an empty line.
      if (cut > 0) {
        CString rest = line.Mid(cut + 1);
        line = line.Left(cut);
        flush();
        line = rest;
      }
    }
  }
  // The last line has no break after it. Empty text also gives one empty line, so its height is
  // that of one line.
  flush();
  TEXTMETRIC tm;
  GetTextMetrics(&tm);
  int lineHeight = tm.tmHeight + ((nFormat & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  int widest = 0;
  for (const CString& l : lines) widest = std::max<int>(widest, GetTextExtent(l).cx);
  int total = lineHeight * static_cast<int>(lines.size());
  if (nFormat & DT_CALCRECT) {
    lpRect->right = lpRect->left + widest;
    lpRect->bottom = lpRect->top + (state_.viewportExt.cy < 0 ? -total : total);
    return total;
  }
  // The y axis runs upward when the two extents differ in sign; the next line of text then lies at
  // a smaller y.
  bool yUp = state_.viewportExt.cy * state_.windowExt.cy < 0;
  int step = yUp ? -lineHeight : lineHeight;
  int top = box.top;
  if (nFormat & DT_SINGLELINE) {
    if (nFormat & DT_VCENTER) top = box.top + (box.Height() - step) / 2;
    else if (nFormat & DT_BOTTOM) top = box.bottom - step;
  }
  UINT align = state_.textAlign;
  // The lines are placed by their top left corner, so the caller's alignment must not shift them
  // again, nor TA_UPDATECP replace the position. It is put back at the end.
  state_.textAlign = TA_LEFT | TA_TOP;
  if (!(nFormat & DT_NOCLIP)) {
    CRect r = ToDevice(box);
    surface_->Clip(&r);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    int w = GetTextExtent(lines[i]).cx;
    int x = box.left;
    if (nFormat & DT_CENTER) x = box.left + (box.Width() - w) / 2;
    else if (nFormat & DT_RIGHT) x = box.right - w;
    TextOut(x, top + step * static_cast<int>(i), lines[i]);
  }
  if (!(nFormat & DT_NOCLIP)) surface_->Clip(state_.clipped ? &state_.clip : nullptr);
  state_.textAlign = align;
  return total;
}

// Adds up the pieces between tabs, moving to the next stop after each. Without stops they lie
// every 64 units.
CSize CDC::GetTabbedTextExtent(const char* s, int n, int nTabPositions, const int* stops) const {
  if (!s) return CSize();
  if (n < 0) n = static_cast<int>(std::strlen(s));
  int x = 0, height = GetTextExtent("X", 1).cy, tab = 0;
  int start = 0;
  // Runs one step past the text, so the piece after the last tab is counted too.
  for (int i = 0; i <= n; ++i) {
    if (i < n && s[i] != '\t') continue;
    x += GetTextExtent(s + start, i - start).cx;
    if (i < n) {
      int next = nTabPositions > 0 && stops ? (tab < nTabPositions ? stops[tab] : x + 1) : (x / 64 + 1) * 64;
      // A single stop repeats at its multiples and must not be 0: from x = 70 with a stop of 50
      // the next is (70 / 50 + 1) * 50 = 100.
      if (nTabPositions == 1 && stops) next = (x / stops[0] + 1) * stops[0];
      // Never goes back: text that already passed its stop carries on where it is.
      x = std::max(x, next);
      ++tab;
    }
    start = i + 1;
  }
  return CSize(x, height);
}

// Draws and measures piece by piece; at is the distance from x covered so far and becomes the
// width returned.
CSize CDC::TabbedTextOut(int x, int y, const char* s, int n, int nTabPositions, const int* stops, int nTabOrigin) {
  if (!s) return CSize();
  if (n < 0) n = static_cast<int>(std::strlen(s));
  int start = 0, tab = 0, at = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && s[i] != '\t') continue;
    TextOut(x + at, y, s + start, i - start);
    at += GetTextExtent(s + start, i - start).cx;
    if (i < n) {
      int next = (x + at - nTabOrigin) / 64 * 64 + 64;
      if (nTabPositions == 1 && stops) next = (at / stops[0] + 1) * stops[0];
      else if (nTabPositions > 0 && stops) next = tab < nTabPositions ? stops[tab] : at + 1;
      at = std::max(at, next);
      ++tab;
    }
    start = i + 1;
  }
  return CSize(at, GetTextExtent("X", 1).cy);
}

// ---------------------------------------------------------------------------
// Lines and shapes.

CPoint CDC::MoveTo(int x, int y) { return std::exchange(state_.position, CPoint(x, y)); }

// Draws from the current position and moves it to the end point, so calls can be chained after one
// MoveTo.
BOOL CDC::LineTo(int x, int y) {
  if (!surface_) return FALSE;
  LOGPEN pen = PenOf(pen_);
  pen.lopnWidth.x = std::max(1, ToDeviceLength(pen.lopnWidth.x, false));
  surface_->Line(ToDevice(state_.position.x, state_.position.y), ToDevice(x, y), pen);
  state_.position = CPoint(x, y);
  return TRUE;
}

// The common part of Rectangle (kind 0) and Ellipse: the selected pen draws the outline, and the
// selected brush fills it unless it is BS_NULL, which is passed as no fill.
void CDC::Shape(int kind, const RECT& r) {
  if (!surface_) return;
  LOGPEN pen = PenOf(pen_);
  pen.lopnWidth.x = std::max(1, ToDeviceLength(pen.lopnWidth.x, false));
  LOGBRUSH brush = BrushOf(brush_);
  const LOGBRUSH* fill = brush.lbStyle == BS_NULL ? nullptr : &brush;
  if (kind == 0) surface_->Rectangle(ToDevice(r), pen, fill);
  else surface_->Ellipse(ToDevice(r), pen, fill);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
  Shape(0, CRect(x1, y1, x2, y2));
  return surface_ != nullptr;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
  Shape(1, CRect(x1, y1, x2, y2));
  return surface_ != nullptr;
}

BOOL CDC::Polygon(const POINT* p, int n) {
  if (!surface_ || n < 2) return FALSE;
  std::vector<CPoint> points;
  for (int i = 0; i < n; ++i) points.push_back(ToDevice(p[i].x, p[i].y));
  LOGBRUSH brush = BrushOf(brush_);
  surface_->Polygon(points, PenOf(pen_), brush.lbStyle == BS_NULL ? nullptr : &brush);
  return TRUE;
}

// Takes its points from p alone; the current position is neither used nor moved.
BOOL CDC::Polyline(const POINT* p, int n) {
  if (!surface_ || n < 2) return FALSE;
  LOGPEN pen = PenOf(pen_);
  for (int i = 1; i < n; ++i) surface_->Line(ToDevice(p[i - 1].x, p[i - 1].y), ToDevice(p[i].x, p[i].y), pen);
  return TRUE;
}

void CDC::FillRect(const RECT* r, CBrush* pBrush) {
  if (!surface_ || !r) return;
  LOGBRUSH b = BrushOf(pBrush ? pBrush->m_hObject : nullptr);
  if (b.lbStyle != BS_NULL) surface_->Fill(ToDevice(*r), b.lbColor);
}

void CDC::FillSolidRect(const RECT* r, COLORREF clr) {
  if (surface_ && r) surface_->Fill(ToDevice(*r), clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  CRect r(x, y, x + cx, y + cy);
  FillSolidRect(&r, clr);
}

void CDC::FrameRect(const RECT* r, CBrush* pBrush) {
  if (!surface_ || !r) return;
  LOGPEN pen;
  // One device pixel, whatever the mapping mode, because this width does not go through
  // ToDeviceLength.
  pen.lopnWidth.x = 1;
  pen.lopnColor = BrushOf(pBrush ? pBrush->m_hObject : nullptr).lbColor;
  surface_->Rectangle(ToDevice(*r), pen, nullptr);
}

void CDC::Draw3dRect(const RECT* r, COLORREF tl, COLORREF br) {
  Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, tl, br);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF tl, COLORREF br) {
  FillSolidRect(x, y, cx - 1, 1, tl);
  FillSolidRect(x, y, 1, cy - 1, tl);
  // A width of -1 takes the column just inside the right edge: with x = 0 and cx = 10 it covers 9
  // to 10, once ToDevice has sorted the edges. The bottom line below does the same with its
  // height.
  FillSolidRect(x + cx, y, -1, cy, br);
  FillSolidRect(x, y + cy, cx, -1, br);
}

BOOL CDC::DrawEdge(RECT* r, UINT nEdge, UINT) {
  bool raised = (nEdge & (BDR_RAISEDOUTER | BDR_RAISEDINNER)) != 0;
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  Draw3dRect(r, raised ? light : dark, raised ? dark : light);
  return TRUE;
}

void CDC::DrawFocusRect(const RECT* r) {
  if (!surface_ || !r) return;
  LOGPEN pen;
  pen.lopnStyle = PS_DOT;
  pen.lopnWidth.x = 1;
  surface_->Rectangle(ToDevice(*r), pen, nullptr);
}

void CDC::InvertRect(const RECT* r) { PatBlt(r->left, r->top, r->right - r->left, r->bottom - r->top, DSTINVERT); }

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
  if (surface_) surface_->SetPixel(ToDevice(x, y), c);
  return c;
}

COLORREF CDC::GetPixel(int x, int y) const { return surface_ ? surface_->GetPixel(ToDevice(x, y)) : 0; }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
  if (!surface_ || !IsGdiObject(hIcon)) return FALSE;
  CPoint p = ToDevice(x, y);
  // The position is mapped but the size is not, so an icon keeps its own pixel size in every
  // mapping mode.
  surface_->Image(CRect(p.x, p.y, p.x + hIcon->width, p.y + hIcon->height), *hIcon,
                  CRect(0, 0, hIcon->width, hIcon->height), SRCCOPY);
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
  return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

// Each side is mapped by its own context, so source and target may use different modes. The source
// is the bitmap selected into pSrcDC; with none there it fails. Without a source context this
// becomes a PatBlt.
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
  if (!surface_) return FALSE;
  if (!pSrcDC) return PatBlt(x, y, nWidth, nHeight, dwRop);
  if (!IsGdiObject(pSrcDC->bitmap_)) return FALSE;
  CPoint s = pSrcDC->ToDevice(xSrc, ySrc);
  CSize sz(pSrcDC->ToDeviceLength(nSrcWidth, false), pSrcDC->ToDeviceLength(nSrcHeight, true));
  surface_->Image(ToDevice(CRect(x, y, x + nWidth, y + nHeight)), *pSrcDC->bitmap_,
                  CRect(s.x, s.y, s.x + sz.cx, s.y + sz.cy), dwRop);
  return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  if (!surface_) return FALSE;
  CRect r = ToDevice(CRect(x, y, x + nWidth, y + nHeight));
  if (dwRop == BLACKNESS) surface_->Fill(r, RGB(0, 0, 0));
  else if (dwRop == WHITENESS) surface_->Fill(r, RGB(255, 255, 255));
  else if (dwRop == PATCOPY) surface_->Fill(r, BrushOf(brush_).lbColor);
  else {
    // Operations such as DSTINVERT need no source, so an empty object and an empty rectangle stand
    // in for one.
    GdiObject none;
    surface_->Image(r, none, CRect(), dwRop);
  }
  return TRUE;
}

// Can only shrink the clip. It is stored in device pixels, so a later change of mapping does not
// move it.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  if (!surface_) return ERROR;
  CRect r = ToDevice(CRect(x1, y1, x2, y2));
  if (state_.clipped) {
    CRect both;
    both.IntersectRect(state_.clip, r);
    r = both;
  }
  // An empty result is stored as a clip as well, which keeps "nothing visible" apart from "not
  // clipped".
  state_.clip = r;
  state_.clipped = true;
  surface_->Clip(&state_.clip);
  return r.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(void* pRgn) {
  if (!surface_) return ERROR;
  if (!pRgn) {
    state_.clipped = false;
    surface_->Clip(nullptr);
  }
  return SIMPLEREGION;
}

// Without a clip the answer is the whole surface. DPtoLP keeps the corner order, so the edges are
// sorted after mapping.
int CDC::GetClipBox(RECT* lpRect) const {
  if (!surface_) return ERROR;
  CRect r = state_.clipped ? state_.clip : CRect(CPoint(), surface_->PixelSize());
  DPtoLP(&r);
  *lpRect = CRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom));
  return SIMPLEREGION;
}

// ---------------------------------------------------------------------------
// Printing.

int CDC::StartDoc(DOCINFO* lpDocInfo) { return StartDoc(lpDocInfo ? lpDocInfo->lpszDocName : nullptr); }

// The printing calls turn the surface's success into 1 and a failure or a missing surface into -1.
int CDC::StartDoc(const char* lpszDocName) {
  return surface_ && surface_->StartDocument(lpszDocName ? lpszDocName : "") ? 1 : -1;
}

int CDC::StartPage() { return surface_ && surface_->StartPage() ? 1 : -1; }
int CDC::EndPage() { return surface_ && surface_->EndPage() ? 1 : -1; }
int CDC::EndDoc() { return surface_ && surface_->EndDocument(false) ? 1 : -1; }
// Ends the document as EndDoc does, but with true to tell the surface that it is given up.
int CDC::AbortDoc() { return surface_ && surface_->EndDocument(true) ? 1 : -1; }

// ---------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  if (!IsWindow(m_hWnd)) return;
  pWnd->GetClientRect(&m_ps.rcPaint);
  // Only the part invalidated, when a part was.
  if (!m_hWnd->invalid.IsRectEmpty()) m_ps.rcPaint.IntersectRect(m_ps.rcPaint, m_hWnd->invalid);
  // Cleared after rcPaint was taken from it and before WM_ERASEBKGND is sent, so what the handler
  // invalidates is not wiped out.
  m_hWnd->needsPaint = false;
  m_hWnd->invalid.SetRectEmpty();
  AttachSurface(WindowSystem().CreateWindowSurface(m_hWnd));
  // Must follow AttachSurface, which sets the system font.
  if (m_hWnd->font) font_ = m_hWnd->font;
  // The handler draws through this very context, so it is sent last, when surface and font are in
  // place. A nonzero answer means the background is done.
  if (SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(this), 0)) m_ps.fErase = FALSE;
}

// A null pWnd gives a context for the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  if (!pWnd) AttachSurface(CreateScreenSurface());
  if (!IsWindow(m_hWnd)) return;
  AttachSurface(WindowSystem().CreateWindowSurface(m_hWnd));
  if (m_hWnd->font) font_ = m_hWnd->font;
}

// The caller owns the new context and must hand it to ReleaseDC, which deletes it.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* pDC) {
  delete pDC;
  return 1;
}
