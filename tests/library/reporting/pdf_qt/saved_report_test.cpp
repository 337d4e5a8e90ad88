// A report saved as PDF from its pages, read back as a reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/globals.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_drawing.h"
#include "platform/files.h"
#include "tests/library/reporting/output/saved_sample.h"
#include "tests/library/reporting/pdf_qt/pdf_words.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Saves a two-page sample report as PDF through SaveReport and compares the words found in the
// file with the margins and columns of the global Report. The output settings and the PDF library
// must be in place before SaveReport.
TEST(SavedPdf, PagesWordsAndSizeAsTheReportHasThem) {
  UseQtWindows();
  saved_sample::WriteTwoPageSample();
  const CString folder = MakeTempFolder("saved-pdf");
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
  // The name carries no extension; the saved file is expected with .pdf added.
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "Troop Roster");
  Report.FitToPage = true;
  ASSERT_TRUE(LoadPdfLibrary());
  CReportDrawing drawing;
  ASSERT_TRUE(drawing.SaveReport(OUTPUT_PDF, 2));
  ReleasePdfLibrary();
  const CString path = JoinPath(folder, "Troop Roster.pdf");
  // SaveReport also leaves the path of the file it wrote in this global.
  EXPECT_EQ(SingleAttachment, path);

  QByteArray info;
  ASSERT_TRUE(RunTool("pdfinfo", {QString::fromUtf8(path.GetString())}, &info));
  EXPECT_TRUE(info.contains("Pages:           2")) << info.toStdString();
  // 8.5 by 3.8 inches, to the writer's tenth of a millimetre.
  EXPECT_TRUE(info.contains("612 x 273")) << info.toStdString();

  const std::vector<pdf_words::Word> words = pdf_words::WordsOf(path);
  // Margins are hundredths of an inch, the words tenths of a millimetre: a margin of 75 becomes 75
  // * 254 / 100 = 190.
  const int left = Report.LeftMargin * 254 / 100;
  const pdf_words::Word* adams = pdf_words::Named(words, "Adams,");
  ASSERT_NE(adams, nullptr);
  EXPECT_EQ(adams->page, 1);
  EXPECT_NEAR(adams->left, left, 3);
  // The bounding box output is HTML and WordsOf does not decode it, so the text is looked up with
  // its angle brackets and ampersand still escaped.
  const pdf_words::Word* tricky = pdf_words::Named(words, "&lt;b&gt;{\\x}&amp;");
  ASSERT_NE(tricky, nullptr);
  EXPECT_EQ(tricky->page, 1);
  EXPECT_GT(tricky->top, adams->top);
  const pdf_words::Word* carter = pdf_words::Named(words, "Carter,");
  ASSERT_NE(carter, nullptr);
  EXPECT_EQ(carter->page, 2);
  // Right-aligned counts end two columns short of their field's right edge.
  const pdf_words::Word* count = pdf_words::Named(words, "53");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->page, 2);
  // Two columns of 8 units make the 16. With a left margin of 75 the count must start between 784
  // and 861 tenths, so it ends near the edge without starting beyond it.
  EXPECT_LT(count->left, (Report.LeftMargin + 280 - 16) * 254 / 100);
  EXPECT_GT(count->left, (Report.LeftMargin + 280 - 16 - 30) * 254 / 100);
  const pdf_words::Word* title = pdf_words::Named(words, "Roster");
  ASSERT_NE(title, nullptr);
  // The box starts at the glyphs' ascent, below the top of the text cell, hence the wider
  // tolerance.
  EXPECT_NEAR(title->top, Report.TopMargin * 254 / 100, 15);
}

}  // namespace
