// Documents through the window system's factory: text measures the same
// headless, on Qt and in the PDF that Qt writes (read back with pdftotext
// -bbox), and pages of any paper come out at their size (pdfinfo).
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/afxwin.h"
#include "platform/codepage.h"
#include "platform/document.h"
#include "platform/headless.h"
#include "platform/winsys.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/qt/test_fonts.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kDpi = 600;

struct Sample {
  LOGFONT font;
  const char* text;
};

// Fonts as reports ask for them at 600 dots per inch (-100 is 12 points).
const Sample kSamples[] = {
    {Font("Arial", -100), "Troop 14 Roster"},
    {Font("Arial", -100), "iiiiiiiiii WWWWWWWWWW"},
    {Font("Arial Bold", -100), "Eagle Scout Court of Honor"},
    {Font("Arial", -100, FW_BOLD), "Merit Badges: 21"},
    {Font("Times New Roman", -83), "Ernest Thompson Seton"},
    {Font("Times New Roman", -83, FW_NORMAL, true), "Caf\xE9 \xD6lberg, Jos\xE9"},
    {Font("Times New Roman", 120), "Cell height 120"},
    {Font("Courier New", -83), "BSA 123-456 total"},
    {Font("Arial", -100, FW_NORMAL, false, 30), "Squeezed to fit the column"},
    // A data font whose family has condensed faces too: squeezed, it is still
    // the face measured, narrowed, never its condensed sister.
    {Font("DejaVu Sans", -100, FW_NORMAL, false, 36), "(W) (217) Camporee"},
};

DocumentRequest Pdf(const CString& path, CSize page = CSize(850, 1100)) {
  DocumentRequest request;
  request.kind = DocumentKind::Pdf;
  request.path = path;
  request.page = page;
  request.dotsPerInch = kDpi;
  return request;
}

// One word of pdftotext -bbox, in device units of 600 per inch.
struct Word {
  std::string text;
  double left, top, right;
};

std::vector<Word> WordsOf(const CString& pdf) {
  QByteArray html;
  EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromUtf8(pdf.GetString()), QStringLiteral("-")}, &html))
      << "pdftotext (poppler-utils) is needed";
  std::vector<Word> words;
  static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::string text = html.toStdString();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    auto points = [&](int i) { return std::stod((*it)[i].str()) * kDpi / 72.0; };
    words.push_back({(*it)[4].str(), points(1), points(2), points(3)});
  }
  return words;
}

// The words of a text, each with its offset and width as the measurer gives them.
struct Measured {
  std::string text;
  int offset, width;
};

std::vector<Measured> MeasureWords(CDC& dc, const char* text) {
  std::vector<Measured> words;
  std::string s = text;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(' ', start);
    if (end == std::string::npos) end = s.size();
    words.push_back({Utf8From1252(s.substr(start, end - start)), dc.GetTextExtent(text, static_cast<int>(start)).cx,
                     dc.GetTextExtent(text + start, static_cast<int>(end - start)).cx});
    start = end + 1;
  }
  return words;
}

// Widths of every sample on a surface of the window system in use.
std::vector<int> Widths(const DocumentRequest& request) {
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  std::vector<int> widths;
  for (const Sample& sample : kSamples) {
    CFont font;
    font.CreateFontIndirect(&sample.font);
    CFont* old = dc.SelectObject(&font);
    widths.push_back(dc.GetTextExtent(sample.text).cx);
    dc.SelectObject(old);
  }
  return widths;
}

// A paragraph wrapped into a box: the lines each drawing made.
const char* const kParagraph =
    "The troop meets every Tuesday evening at the community hall. Parents are welcome to attend the courts of "
    "honor, and every scout should bring the handbook, a pencil and the permission slip for the spring campout.";

void DrawParagraph(CDC& dc) {
  CFont font;
  LOGFONT lf = Font("Times New Roman", -83);
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  CRect box(300, 300, 300 + 1500, 3000);  // two and a half inches wide
  dc.DrawText(kParagraph, &box, DT_WORDBREAK | DT_NOPREFIX);
  dc.SelectObject(old);
}

std::vector<std::string> LinesOf(const std::vector<Word>& words) {
  std::vector<std::string> lines;
  double top = -1;
  for (const Word& w : words) {
    if (lines.empty() || std::abs(w.top - top) > 10) {
      lines.emplace_back();
      top = w.top;
    } else {
      lines.back() += ' ';
    }
    lines.back() += w.text;
  }
  return lines;
}

class Documents : public ::testing::Test {
protected:
  void SetUp() override {
    UseQtWindows();
    qt_ = &WindowSystem();
  }
  // Runs a part of the test on the headless window system.
  template <class Part>
  void Headless(Part part) {
    SetWindowSystem(nullptr);
    part();
    SetWindowSystem(qt_);
  }
  CWindowSystem* qt_ = nullptr;
};

TEST_F(Documents, TextMeasuresAlikeHeadlessOnQtAndInThePdf) {
  CString pdf = JoinPath(MakeTempFolder("measure"), "widths.pdf");
  std::vector<int> headless;
  Headless([&] { headless = Widths(Pdf(pdf)); });
  EXPECT_EQ(Widths(Pdf(pdf)), headless);
  // Arial's own widths at a 100-unit em: ten i 4550, a blank 569 and ten W
  // 19330 of its 2048 units, not ten times an average.
  EXPECT_EQ(headless[1], 1194);

  std::vector<Measured> expected;
  {
    CDC dc;
    dc.AttachSurface(OpenDocument(Pdf(pdf)));
    ASSERT_GT(dc.StartDoc("Widths"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetBkMode(TRANSPARENT);
    int y = 300;
    for (const Sample& sample : kSamples) {
      CFont font;
      font.CreateFontIndirect(&sample.font);
      CFont* old = dc.SelectObject(&font);
      dc.TextOut(300, y, sample.text);
      for (Measured m : MeasureWords(dc, sample.text)) {
        m.offset += 300;
        expected.push_back(m);
      }
      dc.SelectObject(old);
      y += 200;
    }
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
  }
  std::vector<Word> words = WordsOf(pdf);
  ASSERT_EQ(words.size(), expected.size());
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].text, expected[i].text);
    EXPECT_NEAR(words[i].left, expected[i].offset, 1) << expected[i].text;
    EXPECT_NEAR(words[i].right - words[i].left, expected[i].width, 1) << expected[i].text;
  }
  QByteArray fonts;
  ASSERT_TRUE(RunTool(QStringLiteral("pdffonts"), {QString::fromUtf8(pdf.GetString())}, &fonts));
  EXPECT_FALSE(fonts.contains("Condensed")) << fonts.toStdString();
}

TEST_F(Documents, EveryWindows1252CharacterReadsBackFromThePdfAtItsMeasuredPlace) {
  // Rows of the printable characters; a soft hyphen and a control character
  // in the last row, which Qt's own text layout handles, between others.
  std::vector<std::string> rows;
  std::string row;
  for (int c = 0x21; c <= 0xFF; ++c) {
    const std::string one(1, static_cast<char>(c));
    // Blanks, the soft hyphen and the controls (with the bytes 1252 leaves unmapped) are left out.
    if (c == 0xA0 || c == 0xAD || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;
    row += one;
    if (row.size() == 24) rows.push_back(std::exchange(row, ""));
  }
  rows.push_back(row);
  rows.push_back("Soft\xADhyphen\x01" "after");
  CString pdf = JoinPath(MakeTempFolder("charset"), "charset.pdf");
  std::vector<int> widths;
  {
    CDC dc;
    dc.AttachSurface(OpenDocument(Pdf(pdf)));
    ASSERT_GT(dc.StartDoc("Characters"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetBkMode(TRANSPARENT);
    for (const LOGFONT& lf : {Font("Arial", -100), Font("Times New Roman", -83, FW_BOLD, true)}) {
      CFont font;
      font.CreateFontIndirect(&lf);
      CFont* old = dc.SelectObject(&font);
      for (const std::string& r : rows) {
        dc.TextOut(300, 300 + 150 * static_cast<int>(widths.size()), r.c_str());
        widths.push_back(dc.GetTextExtent(r.c_str(), static_cast<int>(r.size())).cx);
      }
      dc.SelectObject(old);
    }
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
  }
  std::vector<Word> words = WordsOf(pdf);
  ASSERT_EQ(words.size(), widths.size());
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& r = rows[i % rows.size()];
    std::string text = std::regex_replace(words[i].text, std::regex("&lt;"), "<");
    text = std::regex_replace(text, std::regex("&gt;"), ">");
    text = std::regex_replace(text, std::regex("&quot;"), "\"");
    text = std::regex_replace(text, std::regex("&apos;"), "'");
    text = std::regex_replace(text, std::regex("&amp;"), "&");
    EXPECT_NEAR(words[i].left, 300, 12) << text;
    if (i % rows.size() == rows.size() - 1) {
      // Qt draws neither the soft hyphen nor the control (the measurer counts them).
      EXPECT_EQ(text, "Softhyphenafter");
      continue;
    }
    EXPECT_EQ(text, Utf8From1252(r));
    EXPECT_NEAR(words[i].right - words[i].left, widths[i], 12) << text;
  }
}

TEST_F(Documents, AParagraphBreaksAtTheSameWordsEverywhere) {
  CString folder = MakeTempFolder("paragraph");
  CString pdf = JoinPath(folder, "paragraph.pdf");
  std::vector<std::string> recorded;
  Headless([&] {
    RecordedPrintJobs().clear();
    CDC dc;
    dc.AttachSurface(OpenDocument(Pdf(pdf)));
    dc.StartDoc("Paragraph");
    dc.StartPage();
    DrawParagraph(dc);
    dc.EndPage();
    dc.EndDoc();
    ASSERT_EQ(RecordedPrintJobs().size(), 1u);
    EXPECT_EQ(RecordedPrintJobs()[0].printer, pdf);
    static const std::regex text(R"re(^text \d+,\d+ "(.*)" Times New Roman)re");
    for (const CString& call : RecordedPrintJobs()[0].pages.at(0)) {
      std::smatch m;
      std::string line = call.GetString();
      if (std::regex_search(line, m, text)) recorded.push_back(m[1].str());
    }
  });
  ASSERT_GE(recorded.size(), 4u);
  EXPECT_FALSE(FileExists(pdf));  // headless only records

  CDC dc;
  dc.AttachSurface(OpenDocument(Pdf(pdf)));
  ASSERT_GT(dc.StartDoc("Paragraph"), 0);
  dc.StartPage();
  DrawParagraph(dc);
  dc.EndPage();
  ASSERT_GT(dc.EndDoc(), 0);
  EXPECT_EQ(LinesOf(WordsOf(pdf)), recorded);
}

// pdfinfo's "Page size: 684 x 297.36 pts".
bool PageSize(const CString& pdf, double& width, double& height) {
  QByteArray info;
  if (!RunTool(QStringLiteral("pdfinfo"), {QString::fromUtf8(pdf.GetString())}, &info)) return false;
  std::smatch m;
  std::string text = info.toStdString();
  if (!std::regex_search(text, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) return false;
  width = std::stod(m[1].str());
  height = std::stod(m[2].str());
  return true;
}

TEST_F(Documents, AnEnvelopeComesOutAtItsSizeWithItsMargins) {
  CString folder = MakeTempFolder("envelope");
  struct Case {
    const char* name;
    DocumentRequest request;
    double width, height;  // points
    int heightPixels;      // the paper as drawn on, to the pixel: 4.13, 4.126 and 4.125 inches
  } cases[] = {
      {"hundredths.pdf", Pdf(JoinPath(folder, "hundredths.pdf"), CSize(413, 950)), 684, 297.36, 2478},
      {"custom.pdf", Pdf(JoinPath(folder, "custom.pdf"), CSize()), 684, 297, 2476},
      {"numbered.pdf", Pdf(JoinPath(folder, "numbered.pdf"), CSize()), 684, 297, 2475},
  };
  // 4 1/8 by 9 1/2 inches as DEVMODE holds a custom size (tenths of a millimetre) and by its number.
  cases[1].request.printer.paperSize = DMPAPER_USER;
  cases[1].request.printer.paperWidth = 1048;
  cases[1].request.printer.paperLength = 2413;
  cases[2].request.printer.paperSize = DMPAPER_ENV_10;
  for (Case& c : cases) {
    c.request.printer.orientation = DMORIENT_LANDSCAPE;
    c.request.margins = CRect(25, 25, 25, 25);
    CDC dc;
    dc.AttachSurface(OpenDocument(c.request));
    ASSERT_NE(dc.Surface(), nullptr);
    // Device units start at the margins' corner, as on a printer with that edge.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 5700) << c.name;
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), c.heightPixels) << c.name;
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 150) << c.name;
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 150) << c.name;
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5700 - 300) << c.name;
    ASSERT_GT(dc.StartDoc("Envelope"), 0);
    dc.StartPage();
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(0, 0, "Corner");
    dc.TextOut(350, -150, "Addressee");
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    double width = 0, height = 0;
    ASSERT_TRUE(PageSize(c.request.path, width, height)) << c.name;
    // PDF pages come in whole points.
    EXPECT_NEAR(width, c.width, 0.5) << c.name;
    EXPECT_NEAR(height, c.height, 0.5) << c.name;
    std::vector<Word> words = WordsOf(c.request.path);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_NEAR(words[0].left, 150, 8) << c.name;  // the glyph's own side bearing aside
    EXPECT_NEAR(words[1].left, 150 + 3.5 * kDpi, 8) << c.name;
  }
}

TEST_F(Documents, ALabelSheetPlacesThreeAcross) {
  CString pdf = JoinPath(MakeTempFolder("labels"), "labels.pdf");
  DocumentRequest request = Pdf(pdf);
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  ASSERT_GT(dc.StartDoc("Labels"), 0);
  dc.StartPage();
  dc.SetMapMode(MM_LOENGLISH);
  CFont font;
  LOGFONT lf = Font("Arial", -12);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  // 2 5/8 by 1 inch labels, three across, 3/16 inch from the left, 1/8 inch apart.
  const char* names[] = {"Baden", "Juliette", "Ernest"};
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 3; ++column)
      dc.TextOut(19 + column * 275 + 10, -(50 + row * 100 + 20), names[column]);
  dc.SelectStockObject(SYSTEM_FONT);
  dc.EndPage();
  ASSERT_GT(dc.EndDoc(), 0);
  double width = 0, height = 0;
  ASSERT_TRUE(PageSize(pdf, width, height));
  EXPECT_NEAR(width, 612, 0.01);
  EXPECT_NEAR(height, 792, 0.01);
  std::vector<Word> words = WordsOf(pdf);
  ASSERT_EQ(words.size(), 30u);
  for (size_t i = 0; i < words.size(); ++i) {
    int column = static_cast<int>(i % 3);
    EXPECT_EQ(words[i].text, names[column]);
    EXPECT_NEAR(words[i].left, (19 + column * 275 + 10) * 6, 8) << i;
    EXPECT_NEAR(words[i].top, (50 + static_cast<int>(i / 3) * 100 + 20) * 6, 30) << i;
  }
}

}  // namespace
