// The Leader Phone List printed into a PDF file, read back as a reader
// sees it.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "platform/document.h"
#include "platform/files.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

class PhoneListPdf : public AdultsTest {};

TEST_F(PhoneListPdf, PrintedToPdfTheLeadersPhonesAndPositionsCanBeRead) {
  UseQtWindows();
  SetTestClock(1700000000);
  RecordImage pat = Person("Pat", "Adams", true);
  pat.Text(kAdultPosition + 32, "Scoutmaster");
  PutAdult(pat, 0, "Adams", "Pat");
  RecordImage kim = Person("Kim", "Baker", true);
  kim.Text(kAdultPhone + 7, "555-3000").Text(kAdultPosition + 32, "Committee Chair");
  PutAdult(kim, 1, "Baker", "Kim");

  CRepAdultPhoneList dialog(nullptr);
  ASSERT_TRUE(dialog.BuildReport());  // all adults, home addresses

  const CString path = JoinPath(MakeTempFolder("phone-list-pdf"), "Leader Phone List.pdf");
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
  for (const char* expected : {"Adult Phone List", "Adams", "Baker", "555-1212", "555-3000", "Scoutmaster",
                               "Committee Chair", "12 Oak Lane", "( 2 Adults"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
