// The PDF writer behind the bound calls: each document is a PDF document
// surface drawn through a device context whose logical unit is a hundredth
// of a point with y growing down the page, so that font sizes in whole
// points and positions in tenths of a millimetre lose nothing to rounding.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "library/reporting/pdf_binding.h"
#include "platform/afxwin.h"
#include "platform/document.h"

namespace {

constexpr int kDotsPerInch = 600;
constexpr int kUnitsPerInch = 7200;  // hundredths of a point

struct Writer {
  CString path, title;
  CString face = "Arial";
  int width = 2159, height = 2794;  // tenths of a millimetre: US letter
  bool bold = false, italic = false, underline = false;
  COLORREF color = RGB(0, 0, 0);
  int angle = 0;        // degrees, counter-clockwise
  int size = 10;        // points
  int lineWidth = 1;    // points
  // One font per font setting and one pen per width for the whole document,
  // each selected when it changes: a report draws thousands of fields in a
  // handful of settings. Declared before the context, which goes first.
  std::vector<std::pair<LOGFONT, std::unique_ptr<CFont>>> fonts;
  std::vector<std::pair<int, std::unique_ptr<CPen>>> pens;
  CDC dc;
  CFont* font = nullptr;
  CPen* pen = nullptr;
  bool open = false;
  // A report sets every property before each text, mostly to what it was:
  // the font is looked up again only after one of its settings changed.
  bool fontChanged = true;
};

std::map<PdfDocument, std::unique_ptr<Writer>>& Documents() {
  static auto* documents = new std::map<PdfDocument, std::unique_ptr<Writer>>;
  return *documents;
}

// The document of the last call, as the calls come a few to a text.
struct LastFound {
  PdfDocument doc = 0;
  Writer* writer = nullptr;
};
LastFound& Last() {
  static LastFound last;
  return last;
}

Writer* Find(PdfDocument doc) {
  LastFound& last = Last();
  if (last.writer && last.doc == doc) return last.writer;
  auto found = Documents().find(doc);
  if (found == Documents().end()) return nullptr;
  last = {doc, found->second.get()};
  return last.writer;
}

// Sets a font setting, noting a change.
template <class T>
void SetFontSetting(Writer& w, T& setting, T value) {
  if (setting == value) return;
  setting = value;
  w.fontChanged = true;
}

void MapPage(CDC& dc) {
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(kUnitsPerInch, kUnitsPerInch);
  dc.SetViewportExt(kDotsPerInch, kDotsPerInch);
}

void SelectFont(Writer& w, const LOGFONT& lf) {
  auto same = [&](const auto& kept) { return std::memcmp(&kept.first, &lf, sizeof lf) == 0; };
  auto kept = std::find_if(w.fonts.begin(), w.fonts.end(), same);
  if (kept == w.fonts.end()) {
    w.fonts.emplace_back(lf, std::make_unique<CFont>());
    w.fonts.back().second->CreateFontIndirect(&lf);
    kept = w.fonts.end() - 1;
  }
  if (w.font != kept->second.get()) w.dc.SelectObject(w.font = kept->second.get());
}

void SelectPen(Writer& w, int width) {
  auto kept = std::find_if(w.pens.begin(), w.pens.end(), [&](const auto& p) { return p.first == width; });
  if (kept == w.pens.end()) {
    w.pens.emplace_back(width, std::make_unique<CPen>(PS_SOLID, width, RGB(0, 0, 0)));
    kept = w.pens.end() - 1;
  }
  if (w.pen != kept->second.get()) w.dc.SelectObject(w.pen = kept->second.get());
}

int FromPoints(int points) { return points * kUnitsPerInch / 72; }

// Tenths of a millimetre in the context's units.
int FromTenths(int tenths) {
  const long long units = static_cast<long long>(tenths) * kUnitsPerInch;
  return static_cast<int>((units + (units < 0 ? -127 : 127)) / 254);
}

PdfDocument CreatePdf(int32_t, int32_t) {
  static PdfDocument next = 0;
  Documents()[++next] = std::make_unique<Writer>();
  return next;
}

void FreePdf(PdfDocument doc) {
  Writer* w = Find(doc);
  if (w && w->open) w->dc.AbortDoc();
  Last() = {};
  Documents().erase(doc);
}

void BeginDoc(PdfDocument doc) {
  Writer* w = Find(doc);
  if (!w || w->open) return;
  DocumentRequest request;
  request.kind = DocumentKind::Pdf;
  request.path = w->path;
  request.page = CSize(w->width * 100 / 254, w->height * 100 / 254);
  request.dotsPerInch = kDotsPerInch;
  auto surface = OpenDocument(request);
  if (!surface) return;
  w->dc.AttachSurface(std::move(surface));
  w->open = w->dc.StartDoc(w->title) > 0 && w->dc.StartPage() > 0;
  MapPage(w->dc);
}

void EndDoc(PdfDocument doc) {
  Writer* w = Find(doc);
  if (!w || !w->open) return;
  w->dc.EndPage();
  w->dc.EndDoc();
  w->open = false;
}

void NewPage(PdfDocument doc) {
  Writer* w = Find(doc);
  if (!w || !w->open) return;
  w->dc.EndPage();
  w->dc.StartPage();
  MapPage(w->dc);
}

void SetStrProp(PdfDocument doc, int32_t property, const char* text) {
  Writer* w = Find(doc);
  if (!w || !text) return;
  if (property == PDF_PATH) w->path = text;
  if (property == PDF_FONT_FACE && w->face != text) {
    w->face = text;
    w->fontChanged = true;
  }
  if (property == PDF_TITLE) w->title = text;
}

// Properties 23 and 37 are accepted as the callers set them; the writer has
// one kind of document and one line style.
void SetNumProp(PdfDocument doc, int32_t property, int32_t value) {
  Writer* w = Find(doc);
  if (!w) return;
  switch (property) {
    case PDF_BOLD: SetFontSetting(*w, w->bold, value != 0); break;
    case PDF_TEXT_COLOR: w->color = static_cast<COLORREF>(value); break;
    case PDF_TEXT_ANGLE: SetFontSetting(*w, w->angle, static_cast<int>(value)); break;
    case PDF_ITALIC: SetFontSetting(*w, w->italic, value != 0); break;
    case PDF_FONT_SIZE: SetFontSetting(*w, w->size, static_cast<int>(value)); break;
    case PDF_UNDERLINE: SetFontSetting(*w, w->underline, value != 0); break;
    case PDF_PAGE_HEIGHT: w->height = value; break;
    case PDF_PAGE_WIDTH: w->width = value; break;
    case PDF_LINE_WIDTH: w->lineWidth = value; break;
    default: break;
  }
}

void TextOut(PdfDocument doc, int32_t x, int32_t y, const char* text) {
  Writer* w = Find(doc);
  if (!w || !w->open || !text) return;
  if (w->fontChanged || !w->font) {
    LOGFONT lf = {};
    lf.lfHeight = -FromPoints(w->size);
    lf.lfWeight = w->bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = w->italic ? 1 : 0;
    lf.lfUnderline = w->underline ? 1 : 0;
    lf.lfEscapement = lf.lfOrientation = w->angle * 10;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", w->face.GetString());
    SelectFont(*w, lf);
    w->fontChanged = false;
  }
  w->dc.SetBkMode(TRANSPARENT);
  w->dc.SetTextAlign(TA_LEFT | TA_TOP);
  w->dc.SetTextColor(w->color);
  w->dc.TextOut(FromTenths(x), FromTenths(y), text, static_cast<int>(std::strlen(text)));
}

void MoveTo(PdfDocument doc, int32_t x, int32_t y) {
  if (Writer* w = Find(doc); w && w->open) w->dc.MoveTo(FromTenths(x), FromTenths(y));
}

void LineTo(PdfDocument doc, int32_t x, int32_t y) {
  Writer* w = Find(doc);
  if (!w || !w->open) return;
  SelectPen(*w, std::max(1, FromPoints(w->lineWidth)));
  w->dc.LineTo(FromTenths(x), FromTenths(y));
}

template <class F>
void* Address(F function) {
  return reinterpret_cast<void*>(function);
}

}  // namespace

struct PdfModule {
  const char* name;
  void* address;
};

namespace {

const PdfModule kEntries[] = {
    {"CreatePdf", Address(&CreatePdf)},   {"FreePdf", Address(&FreePdf)},     {"BeginDoc", Address(&BeginDoc)},
    {"EndDoc", Address(&EndDoc)},         {"NewPage", Address(&NewPage)},     {"SetStrProp", Address(&SetStrProp)},
    {"SetNumProp", Address(&SetNumProp)}, {"TextOut", Address(&TextOut)},     {"MoveTo", Address(&MoveTo)},
    {"LineTo", Address(&LineTo)},         {nullptr, nullptr},
};

}  // namespace

const PdfModule* PdfWriterModule() { return kEntries; }

void* BindPdfFunction(const PdfModule* module, const char* name) {
  for (const PdfModule* entry = module; entry && entry->name; ++entry)
    if (std::strcmp(entry->name, name) == 0) return entry->address;
  CString text;
  text.Format("Unable to initialize PDF Generator: %s", name);
  AfxMessageBox(text, MB_OK);
  return nullptr;
}
