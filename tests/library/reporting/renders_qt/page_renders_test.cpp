// Sample report pages drawn by the Qt window system into page pictures and
// compared with pictures a person has looked at (goldens/*.png), allowing
// for a little anti-aliasing noise. After an intended change of the drawing
// rewrite them with
//   QV_UPDATE_GOLDENS=1 build/tests/library_reporting_renders_qt_tests
// and look at them before committing. Each run leaves its pictures in the
// build's screenshot folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image.h"
#include "tests/library/reporting/drawing/report_pages_test.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

using namespace drawing_test;
using namespace report_test;

int32_t Code(int kind, int sub, int font, int width) { return LayoutCode(kind, sub, font, width); }

// A roster page with what reports draw: title, coloured subtitle, column
// headers over a rule, framed cells with vertical rules, right-aligned and
// squeezed numbers, turned headings, a fixed-font note and a picture.
void SamplePage(const CString& picture) {
  StartShortReport();
  Report.PageHeight = 1100;
  Report.FontColor[SUBTITLE_FONT] = RGB(0, 0, 160);
  Report.FontColor[COLUMN_FONT] = RGB(128, 0, 0);
  Report.PrintColors = TRUE;  // page pictures are drawn as printers draw
  std::snprintf(Report.Legend, sizeof Report.Legend, "Sample");
  NewPage(800);
  Page.HeadingLine = true;
  std::snprintf(Page.Legend, sizeof Page.Legend, "(Page 1)");
  AddLine({{"11/14/23", Code(CODE_TEXT, TEXT_LEFT, HEADING_FONT, 720)}});
  AddLine({{"Troop 14 Roster", Code(CODE_TEXT, TEXT_CENTER, TITLE_FONT, 720)}});
  AddLine({{"Eagle Patrol", Code(CODE_TEXT, TEXT_LEFT, SUBTITLE_FONT, 720)}});
  AddLine({{"", Code(CODE_TEXT, TEXT_LEFT, BODY_FONT, 100)},
           {"C", Code(CODE_TEXT, TEXT_TURNED, COLUMN_FONT, 30)},
           {"H", Code(CODE_TEXT, TEXT_TURNED, COLUMN_FONT, 30)},
           {"S", Code(CODE_TEXT, TEXT_TURNED, COLUMN_FONT, 30)}});
  AddLine({{"Name", Code(CODE_TEXT, TEXT_LEFT, COLUMN_FONT, 300)},
           {"Rank", Code(CODE_TEXT, TEXT_CENTER, COLUMN_FONT, 200)},
           {"Nights", Code(CODE_TEXT, TEXT_RIGHT, COLUMN_FONT, 150)},
           {"Miles", Code(CODE_TEXT, TEXT_RIGHT_FLUSH, COLUMN_FONT, 150)}});
  AddLine({{"", Code(CODE_GRAPHIC, RULE_TOP, 2, 0)}});
  const char* rows[][4] = {{"Avery Cole", "Eagle", "48", "112"},
                           {"Bernardo Quintero-Villalobos de la Vega", "Life", "1234567", "9"},
                           {"Chen Wu", "Star", "7", "35"}};
  for (const auto& row : rows)
    AddLine({{"", Code(CODE_GRAPHIC, RULE_BOTTOM, 1, 0)},
             {"", Code(CODE_GRAPHIC, RULE_VERTICAL, 1, 0)},
             {row[0], Code(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)},
             {"", Code(CODE_GRAPHIC, RULE_VERTICAL, 1, 0)},
             {row[1], Code(CODE_TEXT, TEXT_CENTER, BODY_FONT, 200)},
             {"", Code(CODE_GRAPHIC, RULE_VERTICAL, 1, 0)},
             {row[2], Code(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 40)},
             {row[3], Code(CODE_TEXT, TEXT_RIGHT_FLUSH, BODY_FONT, 150)},
             {"", Code(CODE_GRAPHIC, RULE_VERTICAL, 1, 0)}});
  AddLine({{"Fixed font is never squeezed", Code(CODE_TEXT, TEXT_LEFT, FIXED_FONT, 720)}});
  AddLine({{picture, Code(CODE_GRAPHIC, PICTURE_WIDE, 0, 150)},
           {"Picture beside", Code(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)}});
  WritePage(0);
}

CString SamplePicture() {
  std::vector<uint32_t> pixels(60 * 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) pixels[static_cast<size_t>(y * 60 + x)] = x < 30 ? 0xFF2060C0u : (y < 20 ? 0xFFE0A020u : 0xFF30A040u);
  const CString path = JoinPath(MakeTempFolder("renders"), "flag.png");
  EXPECT_TRUE(CImage(60, 40, pixels).Save(path));
  return path;
}

// The sheet as the viewer shows it: backdrop, paper and page, at zoom.
CImage Render(int zoom) {
  std::vector<CImage> pages;
  DocumentRequest request;
  request.kind = DocumentKind::Picture;
  const CPoint origin(20, 20);
  request.page = CSize(Report.PageWidth * zoom / 100 + 40, Report.PageHeight * zoom / 100 + 40);
  request.dotsPerInch = 100;
  request.pages = &pages;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  dc.StartDoc("Sample");
  dc.StartPage();
  dc.SetMapMode(MM_LOENGLISH);
  CReportDrawing drawing;
  drawing.DrawBackground(&dc, request.page);
  drawing.DrawPaper(&dc, zoom, origin);
  EXPECT_TRUE(drawing.DrawPage(1, &dc, zoom, origin));
  dc.EndPage();
  dc.EndDoc();
  return pages.empty() ? CImage() : pages[0];
}

// Pixels whose colour differs clearly from the golden's.
int Differing(const CImage& a, const CImage& b) {
  int count = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    const uint32_t p = a.Pixels()[i], q = b.Pixels()[i];
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 64) {
        ++count;
        break;
      }
  }
  return count;
}

void ExpectLikeGolden(const CImage& render, const char* name) {
  ASSERT_FALSE(render.IsNull());
  const std::string golden =
      std::string(QV_SOURCE_DIR) + "/tests/library/reporting/renders_qt/goldens/" + name + ".png";
  const std::string shots = std::string(QV_BINARY_DIR) + "/screenshots";
  std::filesystem::create_directories(shots);
  render.Save((shots + "/report_" + name + ".png").c_str());
  if (std::getenv("QV_UPDATE_GOLDENS")) {
    ASSERT_TRUE(render.Save(golden.c_str()));
    return;
  }
  CImage expected;
  ASSERT_TRUE(expected.Load(golden.c_str())) << golden;
  ASSERT_EQ(render.Size(), expected.Size()) << name;
  // Glyph edges may shift by a pixel between font rasterisers; text moved by
  // a word or a missing rule would change far more.
  EXPECT_LE(Differing(render, expected), static_cast<int>(render.Pixels().size() / 500)) << name;
}

class PageRenders : public testing::Test {
protected:
  void SetUp() override {
    UseQtWindows();
    SamplePage(SamplePicture());
  }
};

TEST_F(PageRenders, FullSize) { ExpectLikeGolden(Render(100), "roster_100"); }

TEST_F(PageRenders, HalfSize) { ExpectLikeGolden(Render(50), "roster_50"); }

TEST_F(PageRenders, TwiceTheSize) { ExpectLikeGolden(Render(200), "roster_200"); }

TEST_F(PageRenders, AGoldenOfAnotherPageIsTold) {
  const CImage full = Render(100);
  CImage other;
  ASSERT_TRUE(other.Load((std::string(QV_SOURCE_DIR) + "/tests/library/reporting/renders_qt/goldens/roster_100.png").c_str()));
  // Drop the table's rows: the comparison must notice.
  Page.DataEnd = 7;
  ReportFile(1, 0);
  EXPECT_GT(Differing(Render(100), other), static_cast<int>(full.Pixels().size() / 500));
}

}  // namespace
