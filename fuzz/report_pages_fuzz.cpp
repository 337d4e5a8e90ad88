// The report's page file as the viewer and the printer read it back: each
// page record drawn from its lines and layout codes, whatever they hold.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "platform/document.h"
#include "platform/headless.h"

namespace {

constexpr size_t kMostPages = 3;

void DrawOnPicture(CReportDrawing& drawing, int page) {
  DocumentRequest request;
  request.kind = DocumentKind::Picture;
  request.page = CSize(850, 1100);
  request.dotsPerInch = 100;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  dc.StartDoc("Page");
  dc.StartPage();
  dc.SetMapMode(MM_LOENGLISH);
  drawing.DrawPage(page, &dc, page % 2 ? 100 : 37, CPoint(page, 2 * page));
  dc.EndPage();
  dc.EndDoc();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  if (!StartDefaultReport(0, 0, 0)) return 0;
  WriteInput(Report.FilePath, data, size);
  const size_t pages = std::min(kMostPages, size / static_cast<size_t>(PAGE_RECORD_SIZE));
  CReportDrawing drawing;
  // One page past the end as well: a short file is refused, never read past.
  for (size_t page = 1; page <= pages + 1; ++page) DrawOnPicture(drawing, static_cast<int>(page));
  drawing.ReportDrawingProblems();
  RecordedPrintJobs().clear();
  FuzzCleanUp();
  return 0;
}
