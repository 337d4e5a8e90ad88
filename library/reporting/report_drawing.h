// Drawing and printing the pages of a finished report. Pages are read back
// from the page file one at a time and drawn from their lines and layout
// codes alone, in hundredths of an inch with y growing upward (positions down
// the page are negative), at any zoom in percent. The report viewer window
// keeps one CReportDrawing for its report; printing draws through the same
// code on the printer's page.
//
//   CReportDrawing drawing;
//   dc.SetMapMode(MM_LOENGLISH);
//   drawing.DrawPage(page, &dc, zoom, origin);   // in the window's paint
//   drawing.ReportDrawingProblems();                   // after the paint, never inside it
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/afxwin.h"
#include "platform/commdlg.h"

class CPrintProgress;
struct REPORT_PAGE;

class CReportDrawing {
public:
  CReportDrawing();
  ~CReportDrawing();
  CReportDrawing(const CReportDrawing&) = delete;
  CReportDrawing& operator=(const CReportDrawing&) = delete;

  // Draws page (1-based) with its top left corner at origin (units, the
  // sheet's corner on a window); false when the page cannot be read.
  bool DrawPage(int page, CDC* dc, int zoom, CPoint origin);
  void DrawLine(int page, CDC* dc, int zoom, const char* text, const int32_t* codes, CPoint origin,
                bool headingLine);
  void DrawField(CDC* dc, int zoom, const char* text, int32_t code, int lineHeight, bool exactWidth);
  void DrawShape(CDC* dc, int zoom, int width, bool toMargin, int thickness, int subKind, int lineHeight);
  void DrawPhoto(CDC* dc, int zoom, const char* path, int width, bool shortPicture);
  // The viewer's backdrop round the sheets, in the report's background colour.
  void DrawBackground(CDC* dc, CSize view);
  // A white sheet the size of the page with a black edge, its corner at origin.
  void DrawPaper(CDC* dc, int zoom, CPoint origin);
  // A printer page holding only a small black square, so that a skipped side
  // is not mistaken for a jam.
  bool BlankPage(CDC* dc);

  // A text squeezed to nothing at full size and a picture that cannot be
  // opened are each told once per report, after the drawing that found them;
  // a message box inside a paint would come back with every repaint and
  // every printed page.
  void ReportDrawingProblems();

  // The Print command: asks for the printer and range, checks the margins
  // and prints. True when the whole report was printed (the viewer closes).
  bool OnPrint(int pageCount, int currentPage, bool twoPageView, CWnd* parent);
  bool PrintReport(CDC* dc, DOCINFO* doc, int from, int to, int copies);
  bool PrintDuplexReport(CDC* dc, DOCINFO* doc, int from, int to, int copies, int twoPasses);

  // Saving (report_output.cpp): writes pages 1 to pageCount in an output
  // mode (OUTPUT_TEXT ... OUTPUT_PDF) into Report.OutputFolder, one file per
  // member section when Report.PerMember is set. False when a file could not
  // be made or written, or a page could not be read (the user was told).
  bool SaveReport(int mode, int pageCount);
  bool CreateReportFile();
  void CloseReportFile();
  void SaveField(int zoom, const char* text, int32_t code, int lineHeight, bool exactWidth);
  void BuildFontStyle(const char* className, int font);

  // Where the next field is drawn, in units.
  int m_x = 0, m_y = 0;
  bool m_printing = false;
  // Fitted character widths are kept per font and text; repaints then
  // measure nothing. Off only to measure what it saves.
  bool m_keepFits = true;
  // A window keeps the last two pages it read (two-page view shows two), so
  // that repainting reads nothing; printing reads each side from the file.
  bool m_keepPages = false;

private:
  // Brings page (1-based) into Page: from the kept copies or the page file.
  bool ReadPage(int page);
  int FittedWidth(CDC* dc, const LOGFONT& font, const char* text, int length, int room, int& drawnWidth);
  // The font of a LOGFONT, made once per drawing rather than once per field.
  CFont* FontFor(const LOGFONT& lf);
  // One side of a sheet in a print job; page 0 is a blank side.
  struct PrintedSide {
    int page;
    int copy;
  };
  bool PrintJob(CDC* dc, DOCINFO* doc, const std::vector<PrintedSide>& sides, int copies);
  bool MarginsFit(CDC* dc);
  // The ends of a rule, in units; false for sub-kinds that draw nothing.
  bool RuleEnds(int zoom, int width, bool toMargin, int thickness, int subKind, int lineHeight, CPoint& from,
                CPoint& to) const;
  // Saving: the page joins and section files before a page is written; first
  // gets the first line to write and m_pageTop where the page starts.
  bool BeginSavedPage(int page, int& first);
  void BeginSavedLine();
  void EndSavedLine();
  void SaveRule(int width, bool toMargin, int thickness, int subKind, int lineHeight);
  void WriteEmptyHtmlLine();

  FILE* m_output = nullptr;  // text, RTF and HTML files
  int32_t m_pdf = 0;         // the PDF document being written
  bool m_writeFailed = false;
  int m_pageTop = 0;  // units down the output where the page begins (HTML runs on)

  int m_lineLeft = 0;  // x where the current line began
  char (*m_fields)[600];
  CString m_unfitText;
  bool m_unfitFound = false, m_unfitReported = false;
  CString m_missingPicture;
  bool m_pictureReported = false;
  struct Fit {
    int charWidth;  // 0: natural
    int width;      // drawn width in units
  };
  std::unordered_map<std::string, Fit> m_fits;
  std::unordered_map<std::string, std::unique_ptr<CFont>> m_fonts;
  struct KeptPage {
    int page = 0;
    std::unique_ptr<REPORT_PAGE> data;
  };
  KeptPage m_kept[2];
  int m_keptNext = 0;  // the copy replaced next
  CPrintProgress* m_printProgress = nullptr;
  DEVMODE m_printer;  // the last print's choice, offered again
  bool m_printerChosen = false;
};
