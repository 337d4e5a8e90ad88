// The PDF writer's calls: bound by name, released, and what a document made
// of them holds (recorded headless: positions in tenths of a millimetre come
// out at 600 dots per inch).
#include <gtest/gtest.h>

#include "library/reporting/pdf_binding.h"
#include "platform/headless.h"
#include "platform/msgbox.h"

namespace {

// Loads the PDF functions into the PdfLibrary table, calls them through it and reads the outcome
// from the recorded print jobs. A document goes from CreatePdf through its path, title and page
// size to BeginDoc, then properties and drawing, NewPage, EndDoc and FreePdf. Properties stay in
// force until they are set again, across pages too. TearDown releases the library even after a
// failed assertion, so no case inherits a filled table.
class PdfBinding : public testing::Test {
protected:
  void TearDown() override { ReleasePdfLibrary(); }
};

TEST_F(PdfBinding, LoadBindsAllTenAndReleaseEmptiesThem) {
  ASSERT_TRUE(LoadPdfLibrary());
  EXPECT_TRUE(PdfLibraryLoaded());
  // A copy, not a reference: the second load is compared with it, and a reference would only
  // compare the table with itself.
  const PDF_LIBRARY bound = PdfLibrary;
  EXPECT_TRUE(LoadPdfLibrary()) << "a load while loaded costs nothing";
  EXPECT_EQ(PdfLibrary.TextOut, bound.TextOut);
  // The functions differ in their signatures, so they are cast to plain pointers to go through one
  // loop.
  for (auto entry : {reinterpret_cast<void*>(bound.CreatePdf), reinterpret_cast<void*>(bound.FreePdf),
                     reinterpret_cast<void*>(bound.BeginDoc), reinterpret_cast<void*>(bound.EndDoc),
                     reinterpret_cast<void*>(bound.NewPage), reinterpret_cast<void*>(bound.SetStrProp),
                     reinterpret_cast<void*>(bound.SetNumProp), reinterpret_cast<void*>(bound.TextOut),
                     reinterpret_cast<void*>(bound.MoveTo), reinterpret_cast<void*>(bound.LineTo)})
    EXPECT_NE(entry, nullptr);
  ReleasePdfLibrary();
  EXPECT_FALSE(PdfLibraryLoaded());
  EXPECT_EQ(PdfLibrary.CreatePdf, nullptr);
  EXPECT_EQ(PdfLibrary.LineTo, nullptr);
  ReleasePdfLibrary();  // nothing held: nothing to do
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(PdfBinding, MissingCallIsToldByName) {
  // The answer has to be waiting before the call that shows the box.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(BindPdfFunction(PdfWriterModule(), "SetPageRotation"), nullptr);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to initialize PDF Generator: SetPageRotation");
  // The low four bits of a message box type hold its buttons; icon and other flags lie above them.
  EXPECT_EQ(RecordedMessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  // A failed binding leaves the module usable for names it does have.
  EXPECT_NE(BindPdfFunction(PdfWriterModule(), "NewPage"), nullptr);
}

TEST_F(PdfBinding, CallsInTheWritersOrderMakeADocumentPageByPage) {
  ASSERT_TRUE(LoadPdfLibrary());
  const PDF_LIBRARY& pdf = PdfLibrary;
  PdfDocument doc = pdf.CreatePdf(0, 0);
  pdf.SetStrProp(doc, PDF_PATH, "/tmp/roster.pdf");
  pdf.SetStrProp(doc, PDF_TITLE, "Troop Roster");
  pdf.SetNumProp(doc, PDF_CREATED, 1);
  // Letter paper in tenths of a millimetre: 8.5 inches * 254 = 2159 and 11 * 254 = 2794.
  pdf.SetNumProp(doc, PDF_PAGE_WIDTH, 2159);
  pdf.SetNumProp(doc, PDF_PAGE_HEIGHT, 2794);
  pdf.BeginDoc(doc);
  pdf.SetStrProp(doc, PDF_FONT_FACE, "Arial");
  pdf.SetNumProp(doc, PDF_BOLD, 1);
  pdf.SetNumProp(doc, PDF_ITALIC, 0);
  pdf.SetNumProp(doc, PDF_UNDERLINE, 0);
  // Windows colours keep blue in the high byte, so the record, written red first, shows 000080.
  pdf.SetNumProp(doc, PDF_TEXT_COLOR, 0x800000);  // blue
  pdf.SetNumProp(doc, PDF_FONT_SIZE, 12);
  pdf.SetNumProp(doc, PDF_TEXT_ANGLE, 0);
  pdf.TextOut(doc, 254, 508, "Roster");
  pdf.SetNumProp(doc, PDF_LINE_STYLE, 0);
  pdf.SetNumProp(doc, PDF_LINE_WIDTH, 1);
  pdf.MoveTo(doc, 254, 635);
  pdf.LineTo(doc, 1905, 635);
  pdf.NewPage(doc);
  // Only weight and angle change for the second page; face, size and colour carry over, as its
  // recorded text shows.
  pdf.SetNumProp(doc, PDF_BOLD, 0);
  pdf.SetNumProp(doc, PDF_TEXT_ANGLE, 90);
  pdf.TextOut(doc, 127, 2540, "Turned");
  pdf.EndDoc(doc);
  pdf.FreePdf(doc);

  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  const PrintJob& job = RecordedPrintJobs()[0];
  EXPECT_EQ(job.printer, "/tmp/roster.pdf");
  EXPECT_EQ(job.document, "Troop Roster");
  EXPECT_TRUE(job.finished);
  ASSERT_EQ(job.pages.size(), 2u);
  // 12 points are 100 dots at 600 per inch; a line 1 point wide is 8 of them.
  EXPECT_EQ(job.pages[0][0], "text 600,1200 \"Roster\" Arial -100 700 000080");
  // At 254 tenths to the inch, 635 is 2.5 inches or 1500 dots, and the line runs from 254 to 1905,
  // which is 600 to 4500.
  EXPECT_EQ(job.pages[0][1], "line 600,1500-4500,1500 8 000000");
  EXPECT_EQ(job.pages[1][0], "text 300,6000 \"Turned\" Arial -100 400 000080 turned 90");
}

TEST_F(PdfBinding, FreeingAnUnfinishedDocumentAbortsIt) {
  ASSERT_TRUE(LoadPdfLibrary());
  PdfDocument doc = PdfLibrary.CreatePdf(0, 0);
  PdfLibrary.SetStrProp(doc, PDF_PATH, "/tmp/cut.pdf");
  PdfLibrary.BeginDoc(doc);
  // Freed without EndDoc: the job is still recorded, but as aborted.
  PdfLibrary.FreePdf(doc);
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_TRUE(RecordedPrintJobs()[0].aborted);
  PdfLibrary.TextOut(doc, 0, 0, "gone");  // a freed handle is ignored
}

}  // namespace
