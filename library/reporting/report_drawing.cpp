#include "library/reporting/report_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

namespace {

int Scaled(int zoom, int length) { return zoom * length / 100; }

// A field's font, selected while the field is drawn.
class CFieldFont {
public:
  CFieldFont(CDC* dc, CFont* font) : dc_(dc), old_(dc->SelectObject(font)) {}
  ~CFieldFont() { dc_->SelectObject(old_); }

private:
  CDC* dc_;
  CFont* old_;
};

// Splits a line's text at its tabs into at most `most` fields, each cut to
// its room and without trailing blanks (a tab at the end leaves an empty
// last field); returns how many it made.
int SplitLine(const char* text, int most, char (*fields)[600]) {
  int count = 0;
  for (const char* at = text; count < most; ++count) {
    const char* end = std::strchr(at, '\t');
    if (!end) end = at + std::strlen(at);
    size_t n = std::min<size_t>(static_cast<size_t>(end - at), sizeof fields[0] - 1);
    while (n > 0 && at[n - 1] == ' ') --n;
    std::memcpy(fields[count], at, n);
    fields[count][n] = '\0';
    if (!*end) return count + 1;
    at = end + 1;
  }
  return count;
}

// Fonts kept by a drawing; squeezed widths make a few per setting and text
// length, and past this many the oldest set is dropped between fields.
constexpr size_t kKeptFonts = 256;

}  // namespace

CReportDrawing::CReportDrawing() : m_fields(new char[REPORT_LINE_CODES][600]) {}

CReportDrawing::~CReportDrawing() { delete[] m_fields; }

CFont* CReportDrawing::FontFor(const LOGFONT& lf) {
  // The face name is compared up to its end only; bytes after it may differ.
  LOGFONT clean = lf;
  const size_t face = strnlen(lf.lfFaceName, sizeof lf.lfFaceName);
  std::memset(clean.lfFaceName + face, 0, sizeof clean.lfFaceName - face);
  std::string key(reinterpret_cast<const char*>(&clean), sizeof clean);
  std::unique_ptr<CFont>& font = m_fonts[key];
  if (!font) {
    if (m_fonts.size() > kKeptFonts) {
      // No kept font is selected between fields, so all may go.
      m_fonts.clear();
      return FontFor(clean);
    }
    font = std::make_unique<CFont>();
    font->CreateFontIndirect(&clean);
  }
  return font.get();
}

bool CReportDrawing::ReadPage(int page) {
  if (!m_keepPages || m_printing) return ReportFile(0, page - 1);
  for (KeptPage& kept : m_kept)
    if (kept.data && kept.page == page) {
      std::memcpy(&Page, kept.data.get(), sizeof Page);
      return true;
    }
  if (!ReportFile(0, page - 1)) return false;
  KeptPage& slot = m_kept[m_keptNext];
  m_keptNext = 1 - m_keptNext;
  if (!slot.data) slot.data = std::make_unique<REPORT_PAGE>();
  std::memcpy(slot.data.get(), &Page, sizeof Page);
  slot.page = page;
  return true;
}

bool CReportDrawing::DrawPage(int page, CDC* dc, int zoom, CPoint origin) {
  if (!ReadPage(page)) return false;
  // A saved page is written from the margins' corner; its writer adds them.
  const bool saving = Report.OutputMode != OUTPUT_SCREEN;
  int first = 0;
  if (saving) {
    if (!BeginSavedPage(page, first)) return false;
    origin = CPoint(Report.OutputMode == OUTPUT_HTML ? 25 : 0, m_pageTop);
  }
  // A printer's page begins at its printable corner, which the offsets allow for.
  const int top = saving ? 0 : m_printing ? Report.PrinterTop : Report.TopMargin;
  const int left = saving ? 0 : m_printing ? Report.PrinterLeft : Report.LeftMargin;
  if (!Report.LabelReport) m_y = -origin.y - Scaled(zoom, top);
  const int perLabel = std::max(1, static_cast<int>(Report.LinesPerLabel));
  // Lines after the last data block (column headers left at the foot) are not drawn.
  for (int i = first; i < Page.DataEnd && i < REPORT_PAGE_LINES; ++i) {
    if (Report.LabelReport && i % perLabel == 0)
      m_y = -origin.y - Scaled(zoom, top + (i / perLabel) * Report.LabelHeight);
    m_x = m_lineLeft = origin.x + Scaled(zoom, left);
    const bool heading = !Report.LabelReport && Page.HeadingLine && i == 0;
    DrawLine(page, dc, zoom, Page.Text[i], Page.Codes[i], origin, heading);
  }
  return true;
}

void CReportDrawing::DrawLine(int page, CDC* dc, int zoom, const char* text, const int32_t* codes, CPoint,
                              bool headingLine) {
  int fields = 0;
  const int lineHeight = GetLineInfo(codes, fields);
  // Only the fields the codes lay out are split off (and their room cleared).
  const int count = SplitLine(text, std::min(fields, REPORT_LINE_CODES), m_fields);
  const bool saving = Report.OutputMode != OUTPUT_SCREEN;
  if (saving) BeginSavedLine();
  for (int i = 0; i < fields; ++i) {
    const char* field = i < count ? m_fields[i] : "";
    CString withLegends;
    if (headingLine && i == 0) {
      if (page == 1)
        withLegends.Format("%s   %s   %s", field, Report.Legend, Page.Legend);
      else
        withLegends.Format("%s   %s", field, Page.Legend);
      field = withLegends;
    }
    DrawField(dc, zoom, field, codes[i], lineHeight, headingLine);
  }
  if (saving) EndSavedLine();
  m_y += Scaled(zoom, lineHeight + Report.LineSpacing);
}

void CReportDrawing::DrawField(CDC* dc, int zoom, const char* text, int32_t code, int lineHeight,
                               bool exactWidth) {
  if (Report.OutputMode != OUTPUT_SCREEN) return SaveField(zoom, text, code, lineHeight, exactWidth);
  int width, font, subKind, kind;
  GetCodes(code, width, font, subKind, kind);
  const bool toMargin = kind == CODE_GRAPHIC && width == 0;
  // A page whose widest line passes the printable width is shrunk to fit it.
  const int printable = GetPageWidth(100, true);
  if (!exactWidth && width != printable && font != LABEL_FONT && font != FIXED_FONT && Page.Widest > printable)
    width = printable * width / Page.Widest;
  width = Scaled(zoom, width);
  lineHeight = Scaled(zoom, lineHeight);

  if (kind == CODE_GRAPHIC) {
    if (subKind == PICTURE_SQUARE || subKind == PICTURE_WIDE)
      DrawPhoto(dc, zoom, text, width, subKind == PICTURE_WIDE);
    else
      DrawShape(dc, zoom, width, toMargin, font, subKind, lineHeight);
  } else if (width > 0) {
    LOGFONT lf = Report.Font[font];
    lf.lfHeight = Scaled(zoom, lf.lfHeight);
    const int inset = subKind == TEXT_RIGHT ? Scaled(zoom, CharsToInches(2)) : 0;
    if (subKind == TEXT_TURNED && std::abs(lf.lfHeight) > width - 2) lf.lfHeight = -(width - 2);
    const int fontHeight = std::abs(lf.lfHeight);
    int left = m_x;
    const int room = width - inset;
    const int length = static_cast<int>(std::strlen(text));

    int drawn = 0;
    lf.lfWidth = font == FIXED_FONT ? 0 : FittedWidth(dc, lf, text, length, room, drawn);
    if (lf.lfWidth < 0) {
      // Squeezed to nothing: drawn as narrow as it goes, and told after the drawing.
      lf.lfWidth = 1;
      if (zoom >= 100 && !m_unfitFound) {
        m_unfitFound = true;
        m_unfitText = text;
      }
    }
    if (subKind == TEXT_TURNED) {
      // Turned text reads upward, as the table headings are written from the
      // bottom (and as the PDF writer turns them); it lies right of its
      // start, so this centres it in the column.
      lf.lfEscapement = lf.lfOrientation = 900;
      lf.lfClipPrecision |= CLIP_LH_ANGLES;
      left += (width - fontHeight) / 2;
    }
    CFieldFont selected(dc, FontFor(lf));
    if (font == FIXED_FONT || lf.lfWidth == 1) drawn = dc->GetTextExtent(text, length).cx;
    const bool right = subKind == TEXT_RIGHT || subKind == TEXT_RIGHT_FLUSH;
    int x = left;
    if (right)
      x = left + room - drawn;
    else if (subKind == TEXT_CENTER)
      x = left + (room - drawn) / 2;
    // The text's cell sits at the bottom of the line; turned text starts at
    // the foot of its cell and runs up.
    const int top = m_y + lineHeight + fontHeight - (subKind == TEXT_TURNED ? drawn : 0);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->SetTextColor(!dc->IsPrinting() || Report.PrintColors ? Report.FontColor[font] : RGB(0, 0, 0));
    dc->ExtTextOut(x, top, 0, nullptr, text, static_cast<UINT>(length), nullptr);
  }
  m_x += width;
}

// The character width the field's text is drawn with: 0 for the font's own
// when it fits, else the widest that fits (the LOGFONT's width, at most the
// height), -1 when none does. drawnWidth gets the text's width as drawn.
int CReportDrawing::FittedWidth(CDC* dc, const LOGFONT& font, const char* text, int length, int room,
                                int& drawnWidth) {
  std::string key;
  if (m_keepFits) {
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    key.append(reinterpret_cast<const char*>(&dpi), sizeof dpi);
    key.append(reinterpret_cast<const char*>(&room), sizeof room);
    key.append(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(text, static_cast<size_t>(length));
    const auto known = m_fits.find(key);
    if (known != m_fits.end()) {
      drawnWidth = known->second.width;
      return known->second.charWidth;
    }
  }
  auto measure = [&](int charWidth) {
    LOGFONT lf = font;
    lf.lfWidth = charWidth;
    CFieldFont selected(dc, FontFor(lf));
    return static_cast<int>(dc->GetTextExtent(text, length).cx);
  };
  Fit fit{0, measure(0)};
  if (fit.width > room) {
    // Narrower characters measure narrower text, so the widest that fits is
    // found by halving rather than one unit at a time.
    int low = 1, high = std::max(1, static_cast<int>(std::abs(font.lfHeight)));
    int lowWidth = measure(low);
    if (lowWidth > room) {
      fit = {-1, lowWidth};
    } else {
      while (low < high) {
        const int mid = (low + high + 1) / 2;
        const int w = measure(mid);
        if (w <= room) {
          low = mid;
          lowWidth = w;
        } else {
          high = mid - 1;
        }
      }
      fit = {low, lowWidth};
    }
  }
  if (m_keepFits) {
    // Bounded: a long report holds many different texts.
    if (m_fits.size() > 50000) m_fits.clear();
    m_fits.emplace(std::move(key), fit);
  }
  drawnWidth = fit.width;
  return fit.charWidth;
}

void CReportDrawing::DrawShape(CDC* dc, int zoom, int width, bool toMargin, int thickness, int subKind,
                               int lineHeight) {
  CPoint from, to;
  if (!RuleEnds(zoom, width, toMargin, thickness, subKind, lineHeight, from, to)) return;
  CPen pen(PS_SOLID, std::max(1, Scaled(zoom, thickness)), RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(from);
  dc->LineTo(to);
  dc->SelectObject(old);
}

bool CReportDrawing::RuleEnds(int zoom, int width, bool toMargin, int thickness, int subKind, int lineHeight,
                              CPoint& from, CPoint& to) const {
  const int spacing = zoom == 100 ? Report.LineSpacing : Scaled(zoom, Report.LineSpacing) - 1;
  // To the right margin of the sheet, wherever the sheet is drawn.
  if (toMargin && subKind != RULE_VERTICAL) width = m_lineLeft + Scaled(zoom, GetPageWidth(100, true)) - m_x;
  const int x = m_x, y = m_y, h = lineHeight;
  switch (subKind) {
    case RULE_BOTTOM: from = CPoint(x, y + h), to = CPoint(x + width, y + h); break;
    case RULE_TOP: from = CPoint(x, y), to = CPoint(x + width, y); break;
    case RULE_MIDDLE: from = CPoint(x, y + h / 2), to = CPoint(x + width, y + h / 2); break;
    case RULE_VERTICAL: from = CPoint(x, y - (h - 1) / 2 - spacing), to = CPoint(x, y + h / 2); break;
    default: return false;
  }
  if (subKind != RULE_VERTICAL && thickness > 1) to.x -= thickness - 1;
  return true;
}

void CReportDrawing::DrawPhoto(CDC* dc, int, const char* path, int width, bool shortPicture) {
  if (!path || !*path) return;
  CImage picture;
  if (!LoadPictureFile(path, picture, false)) {
    if (m_missingPicture.IsEmpty()) m_missingPicture = path;
    return;
  }
  const int height = shortPicture ? 65 * width / 100 : width;
  DrawPicture(dc, picture, CRect(m_x + 10, m_y - 10, m_x + width - 10, m_y - height));
}

void CReportDrawing::DrawBackground(CDC* dc, CSize view) {
  dc->FillSolidRect(-200, 200, view.cx + 400, -(view.cy + 400), Report.Background);
}

void CReportDrawing::DrawPaper(CDC* dc, int zoom, CPoint origin) {
  const int width = Scaled(zoom, Report.PageWidth), height = Scaled(zoom, Report.PageHeight);
  const int x = origin.x, y = -origin.y;
  dc->FillSolidRect(x - 5, y + 5, width + 10, -(height + 10), RGB(0, 0, 0));
  dc->FillSolidRect(x, y, width, -height, RGB(255, 255, 255));
}

bool CReportDrawing::BlankPage(CDC* dc) {
  if (dc->StartPage() <= 0) return false;
  dc->SetMapMode(MM_LOENGLISH);
  CRect square(428, -548, 432, -552);
  dc->FillSolidRect(&square, RGB(0, 0, 0));
  return dc->EndPage() > 0;
}

void CReportDrawing::ReportDrawingProblems() {
  if (!m_missingPicture.IsEmpty() && !m_pictureReported) {
    m_pictureReported = true;
    CImage none;
    LoadPictureFile(m_missingPicture, none, true);  // tells why
  }
  if (!m_unfitFound || m_unfitReported) return;
  m_unfitReported = true;
  CString text;
  text.Format("Unable to fit data into available space:\n\n\t%s", m_unfitText.GetString());
  Error(text, "Data Error");
}
