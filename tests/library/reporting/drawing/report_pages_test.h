// Pages written by hand into the page file and drawn on recorded documents:
// a page picture at 100 dots per inch, so one device pixel is one unit and
// device y is the distance down the page.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "platform/document.h"
#include "platform/headless.h"
#include "tests/library/reporting/report_test_support.h"

namespace drawing_test {

struct Field {
  const char* text;
  int32_t code;
};

// Starts a report page of lines (all data) with the given widest line.
inline void NewPage(int widest = 0) {
  std::memset(&Page, 0, sizeof Page);
  Page.Widest = widest ? widest : GetPageWidth(100, true);
  Page.HasData = true;
  Page.Started = true;
}

inline void AddLine(std::initializer_list<Field> fields) {
  CString text;
  int i = 0;
  for (const Field& f : fields) {
    if (i) text += "\t";
    text += f.text;
    Page.Codes[Page.Lines][i++] = f.code;
  }
  std::snprintf(Page.Text[Page.Lines], REPORT_LINE_CHARS, "%s", text.GetString());
  Page.DataEnd = ++Page.Lines;
}

inline void WritePage(int index, int physical = 0) {
  Page.PhysicalPage = physical ? physical : index + 1;
  ASSERT_TRUE(ReportFile(1, index));
}

// The calls that drawing page made on a page picture of zoom percent size.
inline std::vector<CString> Drawn(CReportDrawing& drawing, int page, int zoom = 100, CPoint origin = CPoint()) {
  DocumentRequest request;
  request.kind = DocumentKind::Picture;
  request.page = CSize(Report.PageWidth * zoom / 100 + origin.x, Report.PageHeight * zoom / 100 + origin.y);
  request.dotsPerInch = 100;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  dc.StartDoc("Page");
  dc.StartPage();
  dc.SetMapMode(MM_LOENGLISH);
  EXPECT_TRUE(drawing.DrawPage(page, &dc, zoom, origin));
  dc.EndPage();
  dc.EndDoc();
  const PrintJob& job = RecordedPrintJobs().back();
  return job.pages.empty() ? std::vector<CString>() : job.pages.back();
}

// The recorded text calls, with their device corner.
struct Text {
  CPoint at;
  CString text;
  CString line;
};
inline std::vector<Text> Texts(const std::vector<CString>& calls) {
  std::vector<Text> texts;
  for (const CString& call : calls) {
    int x = 0, y = 0;
    char text[600] = {};
    if (std::sscanf(call, "text %d,%d \"%599[^\"]\"", &x, &y, text) == 3) texts.push_back({CPoint(x, y), text, call});
  }
  return texts;
}

inline Text Find(const std::vector<CString>& calls, const char* text) {
  for (const Text& t : Texts(calls))
    if (t.text == text) return t;
  ADD_FAILURE() << "not drawn: " << text;
  return {};
}

// The width of text in a report font as the page picture measures it, in units.
inline int Width(int font, const char* text, int zoom = 100) {
  DocumentRequest request;
  request.kind = DocumentKind::Picture;
  request.dotsPerInch = 100;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  dc.SetMapMode(MM_LOENGLISH);
  LOGFONT lf = Report.Font[font];
  lf.lfHeight = lf.lfHeight * zoom / 100;
  CFont f;
  f.CreateFontIndirect(&lf);
  dc.SelectObject(&f);
  const int width = dc.GetTextExtent(text).cx;
  dc.SelectStockObject(SYSTEM_FONT);
  return width;
}

}  // namespace drawing_test
