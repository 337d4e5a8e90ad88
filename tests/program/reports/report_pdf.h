// A finished report printed into a PDF file and read back as a reader sees
// it, for the report tests that run on real windows.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "platform/document.h"
#include "platform/files.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

// The report in the page file (pages 1 to lastPage) printed to "<name>.pdf"
// in a temporary folder of its own; the file's path, empty when printing failed.
inline std::string PrintedReportPdf(const char* name, int lastPage = 1) {
  const CString path = JoinPath(MakeTempFolder(name), CString(name) + ".pdf");
  DocumentRequest request;
  request.kind = DocumentKind::Pdf;
  request.path = path;
  request.page = CSize(Report.PageWidth, Report.PageHeight);
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  CReportDrawing drawing;
  // A file has no unprintable edge: the margins are the printer's offsets.
  drawing.m_printing = true;
  Report.PrinterLeft = Report.LeftMargin;
  Report.PrinterTop = Report.TopMargin;
  DOCINFO doc;
  doc.lpszDocName = "Quorvane report";
  if (!drawing.PrintReport(&dc, &doc, 1, lastPage, 1)) return {};
  return path.GetString();
}

// The text of that file as a reader sees it; empty when printing or reading failed.
inline std::string PrintedReportText(const char* name, int lastPage = 1) {
  const std::string path = PrintedReportPdf(name, lastPage);
  QByteArray text;
  if (path.empty() || !RunTool("pdftotext", {"-layout", QString::fromStdString(path), "-"}, &text)) return {};
  return text.toStdString();
}
