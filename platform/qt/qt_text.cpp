// Text, fonts and pictures at the Qt boundary.
#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "platform/codepage_unicode.h"
#include "platform/gdiobj.h"
#include "platform/window_state.h"
#include "platform/qt/qt_internal.h"
#include "platform/textmeasure.h"

QString ToQt(const char* text, int length) {
  if (!text) return QString();
  // A negative length means the text ends at its zero byte; otherwise exactly length bytes are
  // taken, zeros included.
  const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  // Straight to UTF-16: every field of a page passes here.
  QString out(static_cast<qsizetype>(n), Qt::Uninitialized);
  QChar* to = out.data();
  // One byte becomes one UTF-16 unit, so positions in the result match those in the source.
  for (size_t i = 0; i < n; ++i) to[i] = QChar(UnicodeFrom1252(static_cast<unsigned char>(text[i])));
  return out;
}

CString FromQt(const QString& text) {
  std::string bytes = Utf8To1252(text.toStdString());
  return CString(bytes.data(), static_cast<int>(bytes.size()));
}

QFont QtFont(const LOGFONT& lf) {
  // The face and size the measurer chose, so what is drawn is what was measured.
  FontChoice choice = ResolveFont(lf);
  QFont font(ToQt(choice.family));
  // Sized in pixels, so the screen's DPI does not scale it again.
  font.setPixelSize(choice.pixelSize);
  font.setWeight(choice.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(choice.italic);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false);
  // Windows lays each character at its own advance: no ligatures either.
  font.setStyleStrategy(QFont::PreferNoShaping);
  if (choice.stretch != 100) font.setStretch(choice.stretch);
  return font;
}

// Returns the height of all lines, each one font height: three lines at height 13 start at 0, 13
// and 26 and give 39.
int LayOutWrapped(QTextLayout& layout, int width, Qt::Alignment alignment) {
  // A line break of the text starts a line of its own.
  QString text = layout.text();
  // The pair goes first, or its carriage return would stay behind. Each pair shortens the layout's
  // text by one character, so positions must refer to the changed text.
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator)).replace(u'\n', QChar::LineSeparator);
  layout.setText(text);
  QTextOption option(alignment & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const int step = QFontMetrics(layout.font()).height();
  int y = 0;
  layout.beginLayout();
  // The width decides where a line ends, so it must be set before the next createLine.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += step;
  }
  layout.endLayout();
  return y;
}

LOGFONT DefaultWindowLogFont() {
  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return lf;
}

QFont WindowFont(HWND h) {
  // The order matters: h is read only once IsWindow accepts it, and its font only once IsGdiObject
  // does.
  if (IsWindow(h) && IsGdiObject(h->font) && h->font->kind == GdiKind::Font) return QtFont(h->font->font);
  return QtFont(DefaultWindowLogFont());
}

bool HoldsPixels(HGDIOBJ bitmap) {
  // Positive sizes are checked before the casts, which would turn a negative one huge. Multiplying
  // as size_t keeps 50000 by 50000 from overflowing an int.
  return IsGdiObject(bitmap) && bitmap->width > 0 && bitmap->height > 0 &&
         bitmap->pixels.size() >= static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height);
}

QPixmap BitmapPixmap(HGDIOBJ bitmap) {
  if (!HoldsPixels(bitmap)) return QPixmap();
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  // Rows lie without gaps, so at width 10 row 3 starts at pixel 30.
  for (int y = 0; y < bitmap->height; ++y)
    std::copy_n(bitmap->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap->width), bitmap->width,
                reinterpret_cast<uint32_t*>(image.scanLine(y)));
  return QPixmap::fromImage(image);
}
