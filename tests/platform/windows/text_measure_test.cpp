// Text is measured from the font files on every device, without a display:
// the expected widths are the faces' own advance widths (units of 2048 to the
// em, read from the Liberation files) scaled to the em and rounded once.
#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/document.h"
#include "platform/headless.h"
#include "platform/textmeasure.h"

namespace {

LOGFONT Font(const char* face, int height, int weight = FW_NORMAL, BYTE pitchFamily = 0) {
  LOGFONT lf = {};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitchFamily;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  return lf;
}

int Width(CDC& dc, const LOGFONT& lf, const char* text) {
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  int width = dc.GetTextExtent(text).cx;
  dc.SelectObject(old);
  return width;
}

// A face is read from its file only when something is measured or sized by
// its figures; first asked for in any of these ways, it comes out the same.
// (Faces no other test here asks for, so each is new when asked.)
TEST(TextMeasure, AFaceFirstAskedForIsSizedAndMeasuredByItsOwnFigures) {
  // Liberation Serif Bold Italic: a cell of 1825 + 443 units, so 40 pixels are a 36-pixel em.
  EXPECT_EQ(ResolveFont(Font("Times New Roman Bold Italic", 40)).pixelSize, 36);
  // Liberation Mono Bold: an average width of 1229 units, 60 pixels at this em.
  LOGFONT narrow = Font("Courier New", -100, FW_BOLD);
  narrow.lfWidth = 30;
  EXPECT_EQ(ResolveFont(narrow).stretch, 50);
  // Liberation Mono Oblique, resolved before it is measured: every character 1229.
  const LOGFONT oblique = Font("Courier New Italic", -100);
  EXPECT_TRUE(ResolveFont(oblique).italic);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(Width(dc, oblique, "Hello"), 300);
}

TEST(TextMeasure, WidthsComeFromEachFacesOwnAdvances) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  struct Case {
    LOGFONT font;
    const char* family;
    int width;
  } cases[] = {
      // H 1479, e 1139, l 455, o 1139
      {Font("Arial", -100), "Liberation Sans", 228},
      // H 1479, e 1139, l 569, o 1251: the bold face, by weight or by name
      {Font("Arial", -100, FW_BOLD), "Liberation Sans", 244},
      {Font("Arial Bold", -100), "Liberation Sans", 244},
      {Font("Arial Bold Italic", -100), "Liberation Sans", 244},
      // H 1479, e 909, l 569, o 1024
      {Font("Times New Roman", -100), "Liberation Serif", 222},
      // every character 1229
      {Font("Courier New", -100), "Liberation Mono", 300},
      // faces not installed fall back by their pitch and family
      {Font("Old Printer Face", -100, FW_NORMAL, FIXED_PITCH), "Liberation Mono", 300},
      {Font("Old Book Face", -100, FW_NORMAL, FF_ROMAN), "Liberation Serif", 222},
      {Font("", -100), "Liberation Sans", 228},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Width(dc, c.font, "Hello"), c.width) << c.font.lfFaceName;
    EXPECT_EQ(ResolveFont(c.font).family, c.family) << c.font.lfFaceName;
  }
  EXPECT_TRUE(ResolveFont(Font("Arial Bold", -100)).bold);
  EXPECT_TRUE(ResolveFont(Font("Arial Bold Italic", -100)).italic);
  EXPECT_FALSE(ResolveFont(Font("Arial Narrow", -100)).bold);
  // Narrow and wide letters are no longer one average apart.
  LOGFONT arial = Font("Arial", -13);
  EXPECT_EQ(Width(dc, arial, "iiiiiiiiii"), 29);   // 455 each
  EXPECT_EQ(Width(dc, arial, "WWWWWWWWWW"), 123);  // 1933 each
}

TEST(TextMeasure, MetricsFollowTheWindowsCell) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CFont font;
  font.CreatePointFont(120, "Arial");  // 16 pixels to the em at 96 per inch
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  // Windows ascent 1854 and descent 434 of 2048 units; the average width is 1187.
  EXPECT_EQ(tm.tmAscent, 14);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_EQ(tm.tmHeight, 17);
  EXPECT_EQ(tm.tmInternalLeading, 1);
  EXPECT_EQ(tm.tmAveCharWidth, 9);
  EXPECT_EQ(dc.GetTextExtent("x").cy, 17);
  // A positive height is the cell: 17 pixels of cell are a 15-pixel em.
  CFont cell;
  LOGFONT lf = Font("Arial", 17);
  cell.CreateFontIndirect(&lf);
  dc.SelectObject(&cell);
  EXPECT_EQ(ResolveFont(lf).pixelSize, 15);
  // A squeezed font is as wide on average as asked.
  LOGFONT narrow = Font("Arial", -100);
  narrow.lfWidth = 30;
  CFont squeezed;
  squeezed.CreateFontIndirect(&narrow);
  dc.SelectObject(&squeezed);
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_NEAR(tm.tmAveCharWidth, 30, 1);
  EXPECT_EQ(dc.GetTextExtent("Hello").cx, 118);  // 30 of 58 is a stretch of 52 per cent
  // Turned text measures along its baseline.
  LOGFONT up = Font("Arial", -100);
  up.lfEscapement = 900;
  EXPECT_EQ(Width(dc, up, "Hello"), 228);
  int widths[3] = {};
  CFont big;
  LOGFONT lf100 = Font("Arial", -100);
  big.CreateFontIndirect(&lf100);
  dc.SelectObject(&big);
  ASSERT_TRUE(dc.GetCharWidth('i', 'k', widths));
  EXPECT_EQ(widths[0], 22);  // i 455
  EXPECT_EQ(widths[1], 22);  // j 455
  EXPECT_EQ(widths[2], 50);  // k 1024
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(TextMeasure, TheScreenAndMemoryMeasureAsAnyDevice) {
  LOGFONT lf = Font("Arial", -13);
  CClientDC screen(nullptr);
  CWindowDC desktop(nullptr);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  // T 1251, r 682, o 1139, o 1139, p 1139, blank 569, 1 1139, 4 1139
  for (CDC* dc : {static_cast<CDC*>(&screen), static_cast<CDC*>(&desktop), &memory})
    EXPECT_EQ(Width(*dc, lf, "Troop 14"), 52);
  EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSX), 96);
}

TEST(TextMeasure, APrinterMeasuresInItsMappingMode) {
  DocumentRequest request;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  ASSERT_NE(dc.Surface(), nullptr);
  dc.SetMapMode(MM_LOENGLISH);
  // 14 hundredths of an inch are 84 dots to the em at 600 per inch: "Troop 14"
  // is 336 dots (56 hundredths), the cell 76 + 18 dots (15 hundredths, cut).
  CFont font;
  LOGFONT lf = Font("Arial", -14);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  EXPECT_EQ(dc.GetTextExtent("Troop 14"), CSize(56, 15));
  CRect box(0, 0, 50, -1000);
  dc.DrawText("Troop 14", &box, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(box.right, 36);  // "Troop" alone, 219 dots: the line broke at the blank
  dc.SelectStockObject(SYSTEM_FONT);
}

}  // namespace
