// A PDF written through the bound calls, read back as a reader sees it:
// words where the writer put them (pdftotext -bbox), the faces asked for
// (pdffonts) and the page size (pdfinfo).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "library/reporting/pdf_binding.h"
#include "platform/files.h"
#include "tests/library/reporting/pdf_qt/pdf_words.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

using pdf_words::Named;
using pdf_words::Word;
using pdf_words::WordsOf;

// Writes a two-page PDF in one long case and inspects the finished file with outside tools. Each
// Style row sets its face, weight, size and place before its TextOut on page one, and the same
// rows later serve as the expected positions, in tenths of a millimetre. Page two holds an upright
// and a turned word. The file is read only after EndDoc and FreePdf.
struct Style {
  const char* face;
  int bold, italic, underline, size;
  const char* text;
  int x, y;
};

TEST(PdfFile, TextsLieWhereTheWriterPutThemInTheFacesAskedFor) {
  // The real Qt platform makes the calls write a file, where the headless one would record them.
  UseQtWindows();
  ASSERT_TRUE(LoadPdfLibrary());
  const CString path = JoinPath(MakeTempFolder("pdf"), "roster.pdf");
  const PDF_LIBRARY& pdf = PdfLibrary;
  PdfDocument doc = pdf.CreatePdf(0, 0);
  pdf.SetStrProp(doc, PDF_PATH, path);
  pdf.SetStrProp(doc, PDF_TITLE, "Troop Roster");
  pdf.SetNumProp(doc, PDF_CREATED, 1);
  pdf.SetNumProp(doc, PDF_PAGE_WIDTH, 2159);
  pdf.SetNumProp(doc, PDF_PAGE_HEIGHT, 2794);
  pdf.BeginDoc(doc);
  // Each text is a single word, because the reader reports words and Named looks one up by its
  // whole text.
  const Style styles[] = {
      {"Arial", 1, 0, 0, 16, "Roster", 254, 254},
      {"Times New Roman", 0, 1, 0, 10, "Seton", 254, 508},
      {"Courier New", 0, 0, 1, 10, "BSA-123", 1270, 508},
      {"Arial", 0, 0, 0, 8, "Footnote", 1905, 2540},
  };
  // Properties stay in force between texts, so each row sets them all; without that "Footnote"
  // would inherit the underline of the row before.
  for (const Style& s : styles) {
    pdf.SetStrProp(doc, PDF_FONT_FACE, s.face);
    pdf.SetNumProp(doc, PDF_BOLD, s.bold);
    pdf.SetNumProp(doc, PDF_ITALIC, s.italic);
    pdf.SetNumProp(doc, PDF_UNDERLINE, s.underline);
    pdf.SetNumProp(doc, PDF_TEXT_COLOR, s.bold ? 0x800000 : 0);
    pdf.SetNumProp(doc, PDF_FONT_SIZE, s.size);
    pdf.SetNumProp(doc, PDF_TEXT_ANGLE, 0);
    pdf.TextOut(doc, s.x, s.y, s.text);
  }
  pdf.SetNumProp(doc, PDF_LINE_STYLE, 0);
  pdf.SetNumProp(doc, PDF_LINE_WIDTH, 1);
  pdf.MoveTo(doc, 254, 700);
  pdf.LineTo(doc, 1905, 700);
  pdf.NewPage(doc);
  pdf.SetStrProp(doc, PDF_FONT_FACE, "Arial");
  pdf.SetNumProp(doc, PDF_BOLD, 0);
  pdf.SetNumProp(doc, PDF_ITALIC, 0);
  pdf.SetNumProp(doc, PDF_UNDERLINE, 0);
  pdf.SetNumProp(doc, PDF_FONT_SIZE, 12);
  pdf.TextOut(doc, 508, 254, "Second");
  pdf.SetNumProp(doc, PDF_TEXT_ANGLE, 90);
  pdf.TextOut(doc, 1000, 1500, "Upward");
  pdf.EndDoc(doc);
  pdf.FreePdf(doc);
  ReleasePdfLibrary();

  struct stat st {};
  ASSERT_EQ(stat(path, &st), 0);
  // The mask drops the file type and keeps the permission bits: the owner may read and write,
  // nobody else anything.
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // private whatever the umask
  const std::vector<Word> words = WordsOf(path);
  // The reader's box starts at the glyphs' ascent, a little below the cell's
  // top; its left edge is the text's origin.
  for (const Style& s : styles) {
    const Word* w = Named(words, s.text);
    // Named has already recorded the failure, so the remaining words can still be checked.
    if (!w) continue;
    EXPECT_EQ(w->page, 1) << s.text;
    EXPECT_NEAR(w->left, s.x, 3) << s.text;
    // Allows a quarter of the font height and 2 more for the ascent: at 16 points 16 * 254 / 72 =
    // 56, a quarter is 14, so 16 tenths.
    EXPECT_NEAR(w->top, s.y, s.size * 254 / 72 / 4 + 2) << s.text;
  }
  const Word* second = Named(words, "Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->page, 2);
  EXPECT_NEAR(second->left, 508, 3);
  const Word* upward = Named(words, "Upward");
  ASSERT_NE(upward, nullptr);
  // Turned counter-clockwise about its corner: the word rises from there.
  EXPECT_LT(upward->top, 1500);
  // The slack of 50 tenths is a little more than the 42 that 12 points take.
  EXPECT_GT(upward->left, 1000 - 50);

  QByteArray fonts;
  ASSERT_TRUE(RunTool("pdffonts", {QString::fromUtf8(path.GetString())}, &fonts)) << "pdffonts (poppler-utils)";
  // Arial, Times New Roman and Courier New are expected as their Liberation counterparts, so the
  // machine running this needs those fonts.
  for (const char* face : {"LiberationSans-Bold", "LiberationSerif-Italic", "LiberationMono", "LiberationSans"})
    EXPECT_TRUE(fonts.contains(face)) << face << "\n" << fonts.toStdString();

  QByteArray info;
  ASSERT_TRUE(RunTool("pdfinfo", {QString::fromUtf8(path.GetString())}, &info));
  EXPECT_TRUE(info.contains("Pages:           2")) << info.toStdString();
  // The page size in points: 2159 * 72 / 254 = 612 and 2794 * 72 / 254 = 792.
  EXPECT_TRUE(info.contains("612 x 792 pts")) << info.toStdString();
  EXPECT_TRUE(info.contains("Troop Roster")) << info.toStdString();
}

}  // namespace
