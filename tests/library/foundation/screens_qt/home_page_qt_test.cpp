// The home page in the real window's HTML view: the picture in the middle of
// the view, the left text above its upper-left corner and the right text
// below its lower-right corner, as a web browser lays the page out.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <memory>

#include "library/foundation/home_page.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/library/foundation/pictures_and_controls/data_set_fixture.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

class HomePageView : public DataSetTest {
protected:
  void SetUp() override {
    DataSetTest::SetUp();
    UseQtWindows();
  }
};

// Where the view shows the text at a position of the document.
QRect Shown(QTextBrowser& view, int position) {
  QTextCursor cursor(view.document());
  cursor.setPosition(position);
  return view.cursorRect(cursor);
}

// The position of the first block holding `text` (the picture: U+FFFC).
int Find(QTextBrowser& view, const QString& text) {
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    if (int at = static_cast<int>(block.text().indexOf(text)); at >= 0) return block.position() + at;
  return -1;
}

TEST_F(HomePageView, PictureInTheMiddleWithTheTextsAtItsCorners) {
  QImage picture(1600, 1200, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(ToQt(JoinPath(program_, "unit.png")), "PNG"));
  WriteBackgroundHTML("unit.png", RGB(0x20, 0x40, 0x80), "Troop 123", "Since 1950", CSize(1060, 760));

  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  view->resize(1000, 700);
  view->show();
  view->setSource(QUrl::fromLocalFile(ToQt(BackgroundFile())));
  ProcessQtEvents();
  const int left = Find(*view, QStringLiteral("Troop 123")), image = Find(*view, QString(QChar(0xFFFC)));
  const int right = Find(*view, QStringLiteral("Since 1950"));
  ASSERT_GE(left, 0);
  ASSERT_GE(image, 0);
  ASSERT_GE(right, 0);
  const QRect text = Shown(*view, left), shown = Shown(*view, image), after = Shown(*view, right + 10);
  const QSize area = view->viewport()->size();
  // The picture (640 x 480) sits in the middle across.
  EXPECT_NEAR(shown.left() + 320, area.width() / 2, 8);
  // The left text on a line of its own above the picture's left edge.
  EXPECT_LE(text.bottom(), shown.top() + 1);
  EXPECT_NEAR(text.left(), shown.left(), 4);
  // The right text below, ending at the picture's right edge.
  EXPECT_GE(after.top(), shown.bottom() - 1);
  EXPECT_NEAR(after.right(), shown.left() + 640, 8);
  // All three in the middle up and down.
  EXPECT_NEAR((text.top() + after.bottom()) / 2, area.height() / 2, 8);
  ScreenshotOf(view.get(), "home_page");
}

}  // namespace
