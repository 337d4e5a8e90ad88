// The Advancement Status report printed into a PDF file, read back as a
// reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "platform/document.h"
#include "platform/files.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class AdvancementStatusPdf : public ReportUnitTest {};

TEST_F(AdvancementStatusPdf, PrintedToPdfTheRankGroupsRequirementsAndLegendCanBeRead) {
  UseQtWindows();
  ADVANCEMENT_STATUS_CHOICES choices;
  choices.listMode = 3;
  ASSERT_TRUE(BuildAdvancementStatusReport(choices));

  const CString path = JoinPath(MakeTempFolder("advancement-status-pdf"), "Advancement Status.pdf");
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
  ASSERT_TRUE(drawing.PrintReport(&dc, &doc, 1, 1, 1));

  QByteArray text;
  ASSERT_TRUE(RunTool("pdftotext", {"-layout", QString::fromUtf8(path.GetString()), "-"}, &text));
  const std::string page = text.toStdString();
  for (const char* expected :
       {"Troop 123 Advancement Status", "( *Eagle rules disabled )", "Requirements Remaining", "New Scouts",
        "Adams, Ben", "*Clark, Dan", "Gold Palm", "4b, 6, 7, 8, 9, 10ab", "Bronze Palm:", "06/20/23",
        "Board of Review", "Scoutmaster Conference", "Pos'n Of Resp"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  EXPECT_EQ(page.find("Ford"), std::string::npos);
}

}  // namespace
