/*
 * Works out a document's page size in inches from an explicit size, custom paper or a table of
 * known papers, and hands surface requests to the window system.
 */
#include "platform/document.h"

#include "platform/winsys.h"

const std::vector<PaperKind>& PaperKinds() {
  static const std::vector<PaperKind> papers = {
      {DMPAPER_LETTER, "Letter", 8.5, 11},
      {DMPAPER_LEGAL, "Legal", 8.5, 14},
      {DMPAPER_EXECUTIVE, "Executive", 7.25, 10.5},
      {DMPAPER_A4, "A4", 210 / 25.4, 297 / 25.4},
      {DMPAPER_A5, "A5", 148 / 25.4, 210 / 25.4},
      {DMPAPER_ENV_10, "Envelope #10", 4.125, 9.5},
      {DMPAPER_ENV_DL, "Envelope DL", 110 / 25.4, 220 / 25.4},
      {DMPAPER_ENV_C5, "Envelope C5", 162 / 25.4, 229 / 25.4},
      {DMPAPER_ENV_MONARCH, "Envelope Monarch", 3.875, 7.5},
  };
  return papers;
}

void PageInches(const DocumentRequest& request, double& width, double& height) {
  const PrinterSettings& p = request.printer;
  // Letter size remains when the paper number is not in the table.
  width = 8.5;
  height = 11;
  // An explicit page wins over the printer's paper, but needs both sides positive.
  if (request.page.cx > 0 && request.page.cy > 0) {
    width = request.page.cx / 100.0;
    height = request.page.cy / 100.0;
  } else if (p.paperSize == DMPAPER_USER && p.paperWidth > 0 && p.paperLength > 0) {
    // Custom paper as DEVMODE keeps it: tenths of a millimetre.
    width = p.paperWidth / 254.0;
    height = p.paperLength / 254.0;
  } else {
    for (const PaperKind& kind : PaperKinds())
      if (kind.code == p.paperSize) {
        width = kind.width;
        height = kind.height;
      }
  }
  // Turned last, so it applies to every source of the size: an explicit 413 x 950 page becomes 9.5
  // by 4.13 inches.
  if (p.orientation == 2) std::swap(width, height);
}

std::unique_ptr<CDrawSurface> OpenDocument(const DocumentRequest& request) {
  return WindowSystem().CreateDocumentSurface(request);
}
