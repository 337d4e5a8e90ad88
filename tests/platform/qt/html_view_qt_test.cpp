// The HTML view reads pages as web browsers lay them out: a table whose
// style rule gives a bare width loses its width attribute, and a picture
// right after a division's end gets a line of its own.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <string>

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

}  // namespace
