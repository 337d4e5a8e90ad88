// Printing a report: the Print command, page ranges with copies, and both
// sides of the sheet on printers that can and that cannot print them.
#include <memory>

#include "library/foundation/messages.h"
#include "library/reporting/page_file.h"
#include "library/reporting/print_dialog.h"
#include "library/reporting/print_progress.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"

bool CReportDrawing::OnPrint(int pageCount, int currentPage, bool twoPageView, CWnd* parent) {
  CZELPrintDialog dialog(pageCount, currentPage, twoPageView, nullptr);
  // A printer chosen earlier in this object's life is offered again, with its settings.
  if (m_printerChosen) dialog.m_pd.hDevMode = &m_printer;
  if (dialog.DoModal() != IDOK) return false;
  m_printer = *dialog.GetDevMode();
  m_printerChosen = true;
  int from = 1, to = pageCount;
  if (dialog.PrintSelection()) {
    from = dialog.m_firstPage;
    to = dialog.m_lastPage;
  } else if (dialog.PrintRange()) {
    from = dialog.GetFromPage();
    to = dialog.GetToPage();
  }
  // Orientation and copies have to be set before CreatePrinterDC, which builds the context from
  // these settings.
  DEVMODE* mode = dialog.GetDevMode();
  if (!Report.EnvelopeReport) mode->dmOrientation = static_cast<short>(Report.Orientation);
  Report.PrintColors = dialog.m_color;
  // The copies are written out in the lists of sides; with 3 left here as well, the driver would
  // turn 3 copies into 9.
  mode->dmCopies = 1;

  std::unique_ptr<CDC> dc(dialog.CreatePrinterDC());
  if (!dc) {
    Error("Unable to print report.", "Report Error");
    return false;
  }
  CString name;
  // DOCINFO holds only a pointer to this text, so name has to live until printing ends.
  name.Format("%s report", Report.ProductName);
  DOCINFO doc;
  doc.lpszDocName = name;
  if (!MarginsFit(dc.get())) return false;

  CPrintProgress progress(parent);
  progress.Create(CPrintProgress::IDD, parent);
  // PrintJob reports through this pointer, which is cleared below before the local window goes out
  // of scope.
  m_printProgress = &progress;
  m_printing = true;
  const bool ok = dialog.m_duplex ? PrintDuplexReport(dc.get(), &doc, from, to, dialog.m_copies, Report.TwoPassDuplex)
                                  : PrintReport(dc.get(), &doc, from, to, dialog.m_copies);
  Report.Printed = ok;
  m_printing = false;
  Report.PrinterLeft = Report.PrinterTop = 0;
  progress.Close();
  m_printProgress = nullptr;
  dc.reset();
  if (!ok) Error("Unable to print report.", "Report Error");
  ReportDrawingProblems();
  // True only for a successful run over the whole report: pages 2 to 4 of 10 return false without
  // an error message.
  return ok && from == 1 && to == pageCount;
}

// Sets the printer offsets of the margins; false when the user would rather
// change margins that fall outside what the printer can reach.
bool CReportDrawing::MarginsFit(CDC* dc) {
  // Device pixels to hundredths of an inch, the unit of the margins: 150 pixels at 600 per inch
  // give 25.
  auto units = [dc](int caps, int perInch) { return dc->GetDeviceCaps(caps) * 100 / dc->GetDeviceCaps(perInch); };
  const int offsetX = units(PHYSICALOFFSETX, LOGPIXELSX), offsetY = units(PHYSICALOFFSETY, LOGPIXELSY);
  // A printer's origin is the corner of its printable area, not of the sheet: a margin of 50 with
  // an offset of 25 starts at 25.
  Report.PrinterLeft = Report.LeftMargin - offsetX;
  Report.PrinterTop = Report.TopMargin - offsetY;
  bool outside = false;
  // A margin inside the unprintable strip would start below 0; it is held at 0, which applies if
  // the user continues.
  if (Report.PrinterLeft < 0) Report.PrinterLeft = 0, outside = true;
  if (Report.PrinterTop < 0) Report.PrinterTop = 0, outside = true;
  // The sheet less the printable width and the left offset is the strip on the right, as in 850 -
  // 800 - 25 = 25. With the tolerance of 5, a margin of 20 still passes and 19 does not.
  if (Report.RightMargin + 5 < units(PHYSICALWIDTH, LOGPIXELSX) - units(HORZRES, LOGPIXELSX) - offsetX) outside = true;
  if (Report.BottomMargin + 5 < units(PHYSICALHEIGHT, LOGPIXELSY) - units(VERTRES, LOGPIXELSY) - offsetY)
    outside = true;
  if (!outside ||
      YesNo("One or more margins are set outside the printable area of the page.\n\nContinue anyway?", "Margin Error",
            true))
    return true;
  Message("You can adjust your margins on the Page Settings tab of the File>Preferences dialog.", "Info");
  // OnPrint returns at once on false and does not reach its own reset of the offsets.
  Report.PrinterLeft = Report.PrinterTop = 0;
  return false;
}

bool CReportDrawing::PrintReport(CDC* dc, DOCINFO* doc, int from, int to, int copies) {
  CPageFileReading reading;
  std::vector<PrintedSide> sides;
  // Copies come out collated in one document: pages 2 to 3 twice become 2, 3, 2, 3.
  for (int copy = 1; copy <= copies; ++copy)
    for (int page = from; page <= to; ++page) sides.push_back({page, copy});
  return PrintJob(dc, doc, sides, copies);
}

bool CReportDrawing::PrintDuplexReport(CDC* dc, DOCINFO* doc, int from, int to, int copies, int twoPasses) {
  // Held over both passes and the prompt between them.
  CPageFileReading reading;
  // Which side each page takes: odd physical numbers are fronts.
  std::vector<int> physical(static_cast<size_t>(to) + 2, 0);
  for (int page = from; page <= to; ++page) {
    // Page describes the page just read, by zero-based index. A failed read returns before a
    // document is started.
    if (!ReportFile(0, page - 1)) return false;
    physical[static_cast<size_t>(page)] = Page.PhysicalPage;
    // A range that begins on a back side starts with its front.
    if (page == from && from > 1 && Page.PhysicalPage % 2 == 0) {
      // With from at 4 on a back side, from becomes 3 and page 2; the loop's increment then makes
      // page 3, and page 4 is read a second time.
      from -= 1;
      page -= 2;
    }
  }
  auto front = [&](int page) { return physical[static_cast<size_t>(page)] % 2 != 0; };

  if (!twoPasses) {
    // One document for each copy lets it begin on a new sheet even when the copy before ended on a
    // front.
    for (int copy = 1; copy <= copies; ++copy) {
      std::vector<PrintedSide> sides;
      for (int page = from; page <= to; ++page) {
        sides.push_back({page, copy});
        // Gaps in the physical numbers become blank sides: 3 followed by 5 gives 5 - 3 - 1 = 1
        // blank, so the next page is a front again.
        if (page < to)
          for (int skipped = physical[page + 1] - physical[page] - 1; skipped > 0; --skipped) sides.push_back({0, copy});
      }
      if (!PrintJob(dc, doc, sides, copies)) return false;
    }
    return true;
  }

  // Each front adds one entry to both lists, so both passes feed equally many sheets: pages on
  // physical 1, 2, 3 and 5 give fronts 1, 3, 4 and backs 2, blank, blank.
  std::vector<PrintedSide> fronts, backs;
  for (int copy = 1; copy <= copies; ++copy)
    for (int page = from; page <= to; ++page) {
      if (!front(page)) continue;
      fronts.push_back({page, copy});
      const bool hasBack = page < to && physical[page + 1] == physical[page] + 1;
      backs.push_back({hasBack ? page + 1 : 0, copy});
    }
  if (!PrintJob(dc, doc, fronts, copies)) return false;
  if (!OKCancel("When the front sides of this report have finished printing, please remove and re-insert all of the "
                "pages back into the printer to print the back sides.\n\nAfter you have reinserted the pages in the "
                "correct order, click OK to continue.",
                "Duplex Printing", true)) {
    Message("Report cancelled by user.", "Info");
    // True keeps OnPrint from following the user's own cancel with an error message.
    return true;
  }
  return PrintJob(dc, doc, backs, copies);
}

bool CReportDrawing::PrintJob(CDC* dc, DOCINFO* doc, const std::vector<PrintedSide>& sides, int copies) {
  if (dc->StartDoc(doc) <= 0) return false;
  for (const PrintedSide& side : sides) {
    bool ok;
    if (side.page == 0) {
      ok = BlankPage(dc);
    } else {
      ok = dc->StartPage() > 0;
      if (ok) {
        // One unit is a hundredth of an inch, and y grows upward, so positions down the page are
        // negative.
        dc->SetMapMode(MM_LOENGLISH);
        if (m_printProgress) {
          CString text;
          if (copies > 1)
            text.Format("%s page  %d  of copy  %d.", "Printing", side.page, side.copy);
          else
            text.Format("%s page  %d.", "Printing", side.page);
          m_printProgress->SetProgress(text);
        }
        // EndPage is skipped when drawing fails; AbortDoc below then ends the document.
        ok = DrawPage(side.page, dc, 100, CPoint(0, 0)) && dc->EndPage() > 0;
      }
    }
    if (!ok) {
      dc->AbortDoc();
      return false;
    }
  }
  return dc->EndDoc() > 0;
}
