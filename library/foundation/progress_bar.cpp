/*
 * Draws a progress bar in a static control. SetCurrent, Increment and Decrement store the new
 * position and then call Refresh, which repaints at once when the percentage or the text differs
 * from what OnPaint last recorded. OnPaint fills the white field, lays the tiled or solid bar over
 * it and puts the text on top. A colour or font set directly on the members does not count as a
 * difference, so it shows at the next repaint.
 */
#include "library/foundation/progress_bar.h"

#include <cmath>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The pattern bitmaps by colour name; any other name is dark green.
UINT PatternBitmap(const CString& name) {
  static const struct {
    const char* name;
    UINT id;
  } patterns[] = {{"red", 16191}, {"orange", 16192}, {"darkred", 16194}, {"darkyellow", 16195}};
  for (const auto& p : patterns)
    if (name.CompareNoCase(p.name) == 0) return p.id;
  return 16193;
}

}  // namespace

BEGIN_MESSAGE_MAP(CProgressBar, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CProgressBar::Reset() {
  m_nMinimum = 0;
  m_nMaximum = 0;
  m_nStep = 1;
  m_nCurrent = 0;
  m_strColorName = "darkgreen";
  m_crSolid = 0;
  m_bShowText = true;
  m_bPercentText = true;
  m_strTextBefore.Empty();
  m_strTextAfter.Empty();
  m_strFontFace = "Arial";
  m_nFontSize = 12;
  m_crText = 0;
  // No position at or above zero gives -1 percent, so the next Refresh after a reset repaints.
  m_nLastPercent = -1;
  m_strLastText.Empty();
}

// The position is taken as given, without the limits Increment and Decrement apply.
void CProgressBar::SetCurrent(int current) {
  m_nCurrent = current;
  Refresh();
}

void CProgressBar::Increment(int amount) {
  m_nCurrent += amount ? amount : m_nStep;
  if (m_nCurrent > m_nMaximum) m_nCurrent = m_nMaximum;
  Refresh();
}

void CProgressBar::Decrement(int amount) {
  m_nCurrent -= amount ? amount : m_nStep;
  if (m_nCurrent < m_nMinimum) m_nCurrent = m_nMinimum;
  Refresh();
}

int CProgressBar::Percent() const {
  int range = m_nMaximum - m_nMinimum;
  if (range == 0) return 0;
  // The double factor keeps the product from overflowing an int. With a range of 2000, position
  // 1999 gives 999.5 + 0.5 = 1000 tenths, shown as 100; position 1989 gives 995 tenths, shown as
  // 99.
  auto tenths = static_cast<long long>(std::floor(m_nCurrent * 1000.0 / range + 0.5));
  return static_cast<int>(tenths / 10);
}

CString CProgressBar::BarText() const {
  CString text;
  if (!m_bShowText) return text;
  if (m_bPercentText) text.Format("%d%%", Percent());
  else text.Format("%s%d%s", m_strTextBefore, m_nCurrent, m_strTextAfter);
  return text;
}

void CProgressBar::Refresh() {
  if (!IsWindow(m_hWnd) || (Percent() == m_nLastPercent && BarText() == m_strLastText)) return;
  // RDW_UPDATENOW paints before the call returns, so the bar moves even while the caller is busy
  // and handles no messages.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CProgressBar::OnPaint() {
  CPaintDC dc(this);
  CRect area;
  GetClientRect(&area);
  int percent = Percent();
  CString text = BarText();
  dc.FillSolidRect(&area, kWhite);
  // The width follows the whole percentage, so equal percentages give equal bars: 50 percent of
  // 201 pixels is 100.
  CRect bar(area.left, area.top, area.left + percent * area.Width() / 100, area.bottom);
  if (bar.Width() > 0) {
    if (m_strColorName.IsEmpty()) dc.FillSolidRect(&bar, m_crSolid);
    else DrawPattern(dc, bar);
  }
  if (m_bShowText) DrawBarText(dc, area, bar, text);
  // Recorded here and not in Refresh, so that repaints started by the system count too.
  m_nLastPercent = percent;
  m_strLastText = text;
}

void CProgressBar::DrawPattern(CDC& dc, const CRect& bar) const {
  CBitmap pattern;
  if (!pattern.Attach(LoadBitmapResource(PatternBitmap(m_strColorName)))) return;
  const GdiObject& tile = *pattern.m_hObject;
  std::vector<uint32_t> pixels(static_cast<size_t>(bar.Width()) * static_cast<size_t>(bar.Height()));
  // The tile repeats from the bar's top left corner: with a tile 8 pixels wide, column 10 takes
  // column 2.
  for (int y = 0; y < bar.Height(); ++y)
    for (int x = 0; x < bar.Width(); ++x)
      pixels[static_cast<size_t>(y) * bar.Width() + x] =
          tile.pixels[static_cast<size_t>(y % tile.height) * tile.width + x % tile.width];
  CBitmap tiled;
  CDC memory;
  if (!tiled.CreateBitmap(bar.Width(), bar.Height(), 1, 32, pixels.data()) || !memory.CreateCompatibleDC(&dc)) return;
  CBitmap* old = memory.SelectObject(&tiled);
  dc.BitBlt(bar.left, bar.top, bar.Width(), bar.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

// The text keeps its colour on white and on a pattern (the pattern takes the
// white only); on a solid bar it takes the colour that inverting the bar's
// colour over it gives.
void CProgressBar::DrawBarText(CDC& dc, const CRect& area, const CRect& bar, const CString& text) {
  CFont font;
  // CreatePointFont counts in tenths of a point, so 12 points are passed as 120.
  font.CreatePointFont(m_nFontSize * 10, m_strFontFace, &dc);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  CRect box = area;
  // On a solid bar the text is drawn twice in the same box, clipped to the bar and then to the
  // rest, so a letter across the bar's edge changes colour there.
  if (m_strColorName.IsEmpty() && bar.Width() > 0) {
    dc.SaveDC();
    dc.IntersectClipRect(&bar);
    // Black text on a bar of 0x0000FF gives 0xFFFF00; the mask clears the top byte that the
    // inversion sets.
    dc.SetTextColor(~(m_crText ^ m_crSolid) & 0xFFFFFF);
    dc.DrawText(text, &box, format);
    // Lifts the clip to the bar; otherwise the second clip would intersect with it and leave
    // nothing to draw in.
    dc.RestoreDC(-1);
    dc.SaveDC();
    dc.IntersectClipRect(bar.right, area.top, area.right, area.bottom);
    dc.SetTextColor(m_crText);
    dc.DrawText(text, &box, format);
    dc.RestoreDC(-1);
  } else {
    dc.SetTextColor(m_crText);
    dc.DrawText(text, &box, format);
  }
  dc.SelectObject(old);
}
