// The HTML view reads pages as web browsers lay them out: a table whose
// style rule gives a bare width loses its width attribute, a picture right
// after a division's end gets a line of its own, and a font list the family
// the system draws it with.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

struct PageRewrite {
  const char* what;
  std::string page;
  std::string read;  // as the view reads it
};

const std::string kFitStyle = "<style>\r\ntable.fullsize\r\n{\r\n\twidth:200;\r\n\theight:100%;\r\n}\r\n</style>";

const PageRewrite kPageRewrites[] = {
    {"the home page as written",
     kFitStyle + "<table class=fullsize width=100% align=center><tr><td>\r\n<div align=left>Troop 42</div>"
                 "<img src=\"p.gif\" border=3 width=360 height=270><div align=right>&nbsp;</div></td></tr></table>",
     kFitStyle + "<table class=fullsize align=center><tr><td>\r\n<div align=left>Troop 42</div>"
                 "<div><img src=\"p.gif\" border=3 width=360 height=270></div><div align=right>&nbsp;</div>"
                 "</td></tr></table>"},
    {"quoted class and widths, every width of the tag",
     "<style>table.fit { width: 50 }</style><table width=\"80%\" class=\"fit\" width='10' border=1>",
     "<style>table.fit { width: 50 }</style><table class=\"fit\" border=1>"},
    {"names and words in any case",
     "<STYLE>TABLE.Fit {BORDER:0;WIDTH : 300 ;}</STYLE><TABLE CLASS='fit' WIDTH=50>",
     "<STYLE>TABLE.Fit {BORDER:0;WIDTH : 300 ;}</STYLE><TABLE CLASS='fit'>"},
    {"a width with a unit keeps the attribute",
     "<style>table.wide { width:200px; }</style><table class=wide width=100%>",
     "<style>table.wide { width:200px; }</style><table class=wide width=100%>"},
    {"a unit after a space is still a unit",
     "<style>table.wide { width:200 px }</style><table class=wide width=100%>",
     "<style>table.wide { width:200 px }</style><table class=wide width=100%>"},
    {"an unclosed quote ends at the next space",
     "<style>table.fit{width:9}</style><table class=fit width=\"80 border=1>",
     "<style>table.fit{width:9}</style><table class=fit border=1>"},
    {"a maximum width is no width",
     "<style>table.wide { max-width:200; }</style><table class=wide width=100%>",
     "<style>table.wide { max-width:200; }</style><table class=wide width=100%>"},
    {"another class keeps the attribute",
     "<style>table.fit { width:200 }</style><table class=other width=100%><table width=5>",
     "<style>table.fit { width:200 }</style><table class=other width=100%><table width=5>"},
    {"a longer tag name is no table", "<style>table.fit { width:200 }</style><tablex class=fit width=1>",
     "<style>table.fit { width:200 }</style><tablex class=fit width=1>"},
    {"a picture after a division's end, spaces kept", "<div>a</DIV >\r\n  <IMG src=x.png>b",
     "<div>a</DIV ><div>\r\n  <IMG src=x.png></div>b"},
    {"each picture after a division", "</div><img src=1></div><img src=2><img src=3>",
     "</div><div><img src=1></div></div><div><img src=2></div><img src=3>"},
    {"a longer tag name is no picture", "</div><imgx src=1>", "</div><imgx src=1>"},
    {"a page without either stays as it was", "<p>plain</p>", "<p>plain</p>"},
    {"a font list takes the first family the system has, through its stand-in",
     "<style>td{font-family:Arial, Helvetica, sans-serif;font-size:20px}</style>",
     "<style>td{font-family:'Liberation Sans';font-size:20px}</style>"},
    {"quoted names, a name the system lacks passed over, any case, spaces kept",
     "<style>p { FONT-FAMILY: \"No Such Face\", 'Courier New', monospace }</style>",
     "<style>p { FONT-FAMILY: 'Liberation Mono' }</style>"},
    {"a style attribute's list ends at its quote", "<p style=\"color:red; font-family:times new roman\">",
     "<p style=\"color:red; font-family:'Liberation Serif'\">"},
    {"text the page shows is no style",
     "<p title='font-family: Arial'>font-family: Arial</p><style>p{color:red}</style>font-family:Arial",
     "<p title='font-family: Arial'>font-family: Arial</p><style>p{color:red}</style>font-family:Arial"},
    {"a generic family first, or no family the system has, leaves the list",
     "<style>a{font-family: serif, Arial}b{font-family:No Such Face}</style>",
     "<style>a{font-family: serif, Arial}b{font-family:No Such Face}</style>"},
};

TEST(QtHtmlView, ReadsPagesAsBrowsersLayThemOut) {
  UseQtWindows();
  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  const CString folder = MakeTempFolder("pages");
  int n = 0;
  for (const PageRewrite& c : kPageRewrites) {
    SCOPED_TRACE(c.what);
    const CString path = JoinPath(folder, ("page" + std::to_string(++n) + ".htm").c_str());
    ASSERT_TRUE(WriteBytes(path, c.page));
    const QVariant read = view->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(ToQt(path)));
    EXPECT_EQ(read.toByteArray().toStdString(), c.read);
  }
}

// The forms a GIF's first image may take.
struct GifForm {
  bool localTable = false, interlaced = false;
  int transparent = -1;                   // the colour a graphic control block makes transparent
  int screenWidth = 0, screenHeight = 0;  // a screen larger than the image, when given
};

// A GIF file of one image, each pixel coded on its own: a clear code comes
// before the table would grow, so every code has the same width.
std::string GifFile(int width, int height, std::vector<QRgb> colours, const std::vector<int>& pixels,
                    const GifForm& form = {}) {
  int bits = 1;
  while ((1u << bits) < colours.size()) ++bits;
  colours.resize(size_t{1} << bits);
  const int minimum = std::max(2, bits), clear = 1 << minimum;
  auto u16 = [](std::string& s, int v) { s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8); };
  std::string table;
  for (QRgb c : colours) table += {static_cast<char>(qRed(c)), static_cast<char>(qGreen(c)), static_cast<char>(qBlue(c))};
  const char tableFlags = static_cast<char>(0x80 | (bits - 1));
  std::string f = "GIF89a";
  u16(f, form.screenWidth ? form.screenWidth : width);
  u16(f, form.screenHeight ? form.screenHeight : height);
  f += {form.localTable ? '\0' : tableFlags, '\0', '\0'};
  if (!form.localTable) f += table;
  if (form.transparent >= 0) f += {'\x21', '\xF9', '\x04', '\x01', '\0', '\0', static_cast<char>(form.transparent), '\0'};
  f += '\x2C';
  u16(f, 0), u16(f, 0), u16(f, width), u16(f, height);
  f += static_cast<char>((form.localTable ? tableFlags : 0) | (form.interlaced ? 0x40 : 0));
  if (form.localTable) f += table;
  f += static_cast<char>(minimum);
  std::string data;
  uint32_t held = 0;
  int heldBits = 0;
  auto put = [&](int code) {
    for (held |= static_cast<uint32_t>(code) << heldBits, heldBits += minimum + 1; heldBits >= 8; heldBits -= 8, held >>= 8)
      data += static_cast<char>(held & 0xFF);
  };
  put(clear);
  int sinceClear = 0;
  for (int index : pixels) {
    if (sinceClear == clear - 2) put(clear), sinceClear = 0;
    put(index);
    ++sinceClear;
  }
  put(clear + 1);
  if (heldBits > 0) data += static_cast<char>(held & 0xFF);
  for (size_t at = 0; at < data.size(); at += 255) {
    const std::string block = data.substr(at, 255);
    f += static_cast<char>(block.size()) + block;
  }
  return f + '\0' + ';';
}

// A picture of few colours is held with its colour table and shows the same
// colours as Qt's own reading of the file, whatever form the file has and Qt
// reads it in: the GIFs of one plain image are read straight into their
// colour table, the others through Qt.
TEST(QtHtmlView, HoldsFewColoursWithTheColoursQtReads) {
  UseQtWindows();
  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  const CString folder = MakeTempFolder("held-pictures");
  // 3 x 2 in four colours, the last half transparent where the form has alpha.
  const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFFFF0000, 0xFF00FF00};
  auto picture = [&](QImage::Format format) {
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
    return image.convertToFormat(format);
  };
  // 5 x 3 in five colours of a table of eight, then two colours of a table of two.
  const std::vector<QRgb> five = {0xFF102030, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  const std::vector<int> fivePixels = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 1, 1, 1, 0, 4};
  const std::vector<QRgb> two = {0xFFFF0000, 0xFF0000FF};
  const std::vector<int> twoPixels = {0, 1, 1, 0, 1, 1, 0, 0};
  struct Case {
    const char* name;
    std::string bytes;  // empty: the picture in the form below, saved as PNG
    QImage::Format format;
  } cases[] = {
      {"watercolour.gif", ReadBytes(QV_SOURCE_DIR "/resources/quorvane/pictures/quorvane.gif"), QImage::Format_Invalid},
      {"global.gif", GifFile(5, 3, five, fivePixels), QImage::Format_Invalid},
      {"local.gif", GifFile(4, 2, two, twoPixels, {.localTable = true}), QImage::Format_Invalid},
      {"interlaced.gif", GifFile(5, 3, five, fivePixels, {.interlaced = true}), QImage::Format_Invalid},
      {"clear.gif", GifFile(5, 3, five, fivePixels, {.transparent = 1}), QImage::Format_Invalid},
      {"smaller.gif", GifFile(4, 2, two, twoPixels, {.screenWidth = 6, .screenHeight = 3}), QImage::Format_Invalid},
      {"rgb.png", "", QImage::Format_RGB32},
      {"argb.png", "", QImage::Format_ARGB32},
      {"grey.png", "", QImage::Format_Grayscale8},
      {"indexed.png", "", QImage::Format_Indexed8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CString path = JoinPath(folder, c.name);
    if (c.bytes.empty())
      ASSERT_TRUE(picture(c.format).save(ToQt(path), "PNG"));
    else
      ASSERT_TRUE(WriteBytes(path, c.bytes));
    const QImage read(ToQt(path));
    ASSERT_FALSE(read.isNull());
    const QVariant held = view->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(ToQt(path)));
    ASSERT_EQ(held.typeId(), QMetaType::QImage);
    const QImage indexed = held.value<QImage>();
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_ARGB32), read.convertToFormat(QImage::Format_ARGB32));
  }
}

// A picture held with its colour table is drawn as Qt draws the same picture
// in full pixels, at its size, scaled, and cut where only part of the view is
// drawn: the view makes only the rows drawn, through the table.
TEST(QtHtmlView, DrawsHeldPicturesAsQtDrawsThem) {
  UseQtWindows();
  const CString path = JoinPath(MakeTempFolder("drawn-pictures"), "drawn.gif");
  const std::vector<QRgb> five = {0xFF102030, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  ASSERT_TRUE(WriteBytes(path, GifFile(5, 3, five, {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 1, 1, 1, 0, 4})));
  const QUrl address = QUrl::fromLocalFile(ToQt(path));
  struct Case {
    const char* what;
    int width, height;
    QRegion part;  // empty: the whole view
  } cases[] = {
      {"at its size", 5, 3, {}},
      {"twice its size", 10, 6, {}},
      {"scaled by a fraction", 13, 7, {}},
      {"cut by the part drawn", 13, 7, QRegion(0, 9, 60, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString page = QString("<img src=\"%1\" width=%2 height=%3>").arg(address.toString()).arg(c.width).arg(c.height);
    auto drawn = [&](QTextBrowser* view) {
      view->setFrameStyle(QFrame::NoFrame);
      view->resize(60, 30);
      view->setHtml(page);
      QImage canvas(60, 30, QImage::Format_ARGB32);
      canvas.fill(Qt::white);
      view->viewport()->render(&canvas, {}, c.part.isEmpty() ? QRegion(0, 0, 60, 30) : c.part);
      return canvas;
    };
    std::unique_ptr<QTextBrowser> ours(NewHtmlBrowser(nullptr));
    QTextBrowser qts;
    qts.document()->addResource(QTextDocument::ImageResource, address,
                                QImage(ToQt(path)).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(drawn(ours.get()), drawn(&qts));
  }
}

// The page shown read again in place shows what its file and its picture's
// file now hold; a picture whose bytes did not change is not decoded again.
TEST(QtHtmlView, APageReadAgainShowsItsFilesAsTheyAreNow) {
  UseQtWindows();
  const CString folder = MakeTempFolder("read-again");
  const CString page = JoinPath(folder, "home.html"), picture = JoinPath(folder, "home.gif");
  const QUrl pictureAddress = QUrl::fromLocalFile(ToQt(picture));
  auto write = [&](const char* unit, QRgb colour) {
    ASSERT_TRUE(WriteBytes(page, std::string("<div>") + unit + "</div><img src=\"home.gif\">"));
    ASSERT_TRUE(WriteBytes(picture, GifFile(2, 1, {colour, 0xFFFFFFFF}, {0, 1})));
  };
  auto shown = [&](QTextBrowser* view) {
    return view->document()->resource(QTextDocument::ImageResource, pictureAddress).value<QImage>();
  };
  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  write("(loading database)", 0xFFFF0000);
  OpenPage(view.get(), QUrl::fromLocalFile(ToQt(page)));
  view->resize(100, 50);
  view->grab();
  const qint64 first = shown(view.get()).cacheKey();
  write("Troop 42", 0xFFFF0000);
  ReopenPage(view.get());
  view->grab();
  EXPECT_TRUE(view->toPlainText().contains("Troop 42"));
  EXPECT_EQ(shown(view.get()).cacheKey(), first) << "the same picture, decoded once";
  write("Troop 42", 0xFF0000FF);
  ReopenPage(view.get());
  view->grab();
  EXPECT_EQ(shown(view.get()).pixel(0, 0), 0xFF0000FF) << "the picture's file changed";
}
// A page opened before its view is on the screen is read when the view is
// first drawn, or when it is read again before that: then only its second
// writing is read.
TEST(QtHtmlView, APageOpenedOffTheScreenIsReadWhenFirstDrawnOrReadAgain) {
  UseQtWindows();
  const CString page = JoinPath(MakeTempFolder("before-drawing"), "home.html");
  const QUrl address = QUrl::fromLocalFile(ToQt(page));
  ASSERT_TRUE(WriteBytes(page, "<div>(loading database)</div>"));
  {
    std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
    OpenPageBeforeDrawing(view.get(), address);
    EXPECT_EQ(view->source(), address);
    view->grab();
    EXPECT_TRUE(view->toPlainText().contains("(loading database)")) << "in its first drawing";
  }
  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  OpenPageBeforeDrawing(view.get(), address);
  EXPECT_TRUE(view->toPlainText().isEmpty()) << "read before it was drawn";
  ASSERT_TRUE(WriteBytes(page, "<div>Troop 42</div>"));
  ReopenPage(view.get());
  view->grab();
  EXPECT_TRUE(view->toPlainText().contains("Troop 42"));
  OpenPageBeforeDrawing(view.get(), QUrl());
  view->grab();
  EXPECT_TRUE(view->toPlainText().isEmpty()) << "an empty address empties the view";
}

}  // namespace
