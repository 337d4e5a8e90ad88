// The HTML view's browser: Qt's rich text, reading pages written for web
// browsers as those browsers lay them out where Qt's reader differs.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QUrl>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/textmeasure.h"

namespace {

// The classes of tables whose style rule gives a width without a unit, and
// whether one of those rules asks for the full height.
struct TableRules {
  QSet<QString> sized;
  bool fullHeight = false;
};

// A small reader of the few patterns below, written out rather than as
// regular expressions: the home page is read at every start, and compiling
// and running patterns there costs more than the reading itself.
bool IsSpace(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == '\v';
}
bool IsWordChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}
bool IsDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Whether text holds word at at, ignoring case.
bool WordAt(QStringView text, qsizetype at, QStringView word) {
  return at >= 0 && at + word.size() <= text.size() &&
         text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}
qsizetype SkipSpaces(QStringView text, qsizetype at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}
// Where the run of word characters and hyphens from at ends.
qsizetype NameEnd(QStringView text, qsizetype at) {
  while (at < text.size() && (IsWordChar(text[at]) || text[at] == u'-')) ++at;
  return at;
}

// A declaration of the property in a rule's body, the property standing
// first or after ';', '{' or a space, then ':'; returns where its value
// starts, -1 when there is none from `from` on.
qsizetype PropertyValue(QStringView body, QStringView property, qsizetype from) {
  for (qsizetype at = from; at + property.size() <= body.size(); ++at) {
    if (at > 0 && body[at - 1] != u';' && body[at - 1] != u'{' && !IsSpace(body[at - 1])) continue;
    if (!WordAt(body, at, property)) continue;
    const qsizetype colon = SkipSpaces(body, at + property.size());
    if (colon < body.size() && body[colon] == u':') return SkipSpaces(body, colon + 1);
  }
  return -1;
}

// "width: 200" as a whole declaration: digits alone, up to ';' or the body's end.
bool HasBareWidth(QStringView body) {
  for (qsizetype value = PropertyValue(body, u"width", 0); value >= 0;
       value = PropertyValue(body, u"width", value)) {
    qsizetype at = value;
    while (at < body.size() && IsDigit(body[at])) ++at;
    if (at == value) continue;
    at = SkipSpaces(body, at);
    if (at == body.size() || body[at] == u';') return true;
  }
  return false;
}

bool HasFullHeight(QStringView body) {
  for (qsizetype value = PropertyValue(body, u"height", 0); value >= 0;
       value = PropertyValue(body, u"height", value))
    if (WordAt(body, value, u"100%")) return true;
  return false;
}

// Every "table.<class> { ... }" rule of the page.
TableRules ReadTableRules(const QString& page) {
  TableRules rules;
  for (qsizetype at = page.indexOf(u"table.", 0, Qt::CaseInsensitive); at >= 0;
       at = page.indexOf(u"table.", at + 1, Qt::CaseInsensitive)) {
    const qsizetype name = at + 6;
    const qsizetype nameEnd = NameEnd(page, name);
    if (nameEnd == name) continue;
    const qsizetype open = SkipSpaces(page, nameEnd);
    if (open >= page.size() || page[open] != u'{') continue;
    const qsizetype close = page.indexOf(u'}', open + 1);
    if (close < 0) break;
    const QStringView body = QStringView(page).mid(open + 1, close - open - 1);
    if (HasBareWidth(body)) {
      rules.sized.insert(page.mid(name, nameEnd - name).toLower());
      rules.fullHeight = rules.fullHeight || HasFullHeight(body);
    }
    at = close;
  }
  return rules;
}

// Where the start tag named tag at at ends (just after its '>'), the name
// standing whole; -1 when there is no such tag there.
qsizetype StartTagEnd(QStringView page, qsizetype at, QStringView tag) {
  if (!WordAt(page, at, tag)) return -1;
  const qsizetype after = at + tag.size();
  if (after < page.size() && IsWordChar(page[after])) return -1;
  const qsizetype close = page.indexOf(u'>', after);
  return close < 0 ? -1 : close + 1;
}

// Where the value of the attribute named name at at starts: the name after
// a space, then '=' between any spaces; -1 when there is no such attribute.
qsizetype AttributeValue(QStringView tag, qsizetype at, QStringView name) {
  if (at < 1 || !IsSpace(tag[at - 1]) || !WordAt(tag, at, name)) return -1;
  const qsizetype equals = SkipSpaces(tag, at + name.size());
  if (equals >= tag.size() || tag[equals] != u'=') return -1;
  return SkipSpaces(tag, equals + 1);
}

// The value of the tag's first class attribute, lower case; empty without one.
QString ClassOf(QStringView tag) {
  for (qsizetype at = 1; at < tag.size(); ++at) {
    qsizetype value = AttributeValue(tag, at, u"class");
    if (value < 0) continue;
    if (value < tag.size() && (tag[value] == u'"' || tag[value] == u'\'')) ++value;
    const qsizetype end = NameEnd(tag, value);
    if (end > value) return tag.mid(value, end - value).toString().toLower();
  }
  return QString();
}

// The tag without its width attributes (each with the space before it).
QString WithoutWidths(const QString& tag) {
  QString out;
  qsizetype done = 0;
  for (qsizetype at = 0; at + 6 <= tag.size(); ++at) {
    const qsizetype value = AttributeValue(tag, at + 1, u"width");
    if (value < 0) continue;
    qsizetype end = -1;
    if (value < tag.size() && (tag[value] == u'"' || tag[value] == u'\'')) {
      const qsizetype quote = tag.indexOf(tag[value], value + 1);
      if (quote >= 0) end = quote + 1;
    }
    if (end < 0) {
      end = value;
      while (end < tag.size() && !IsSpace(tag[end]) && tag[end] != u'>') ++end;
      if (end == value) continue;
    }
    out += QStringView(tag).mid(done, at - done);
    done = end;
    at = end - 1;
  }
  out += QStringView(tag).mid(done);
  return out;
}

// A browser reads a width without a unit as pixels, a least width that wider
// content outgrows, and a style rule's width outweighs the tag's width
// attribute: such a table is as wide as its content. Qt takes the attribute.
QString FitSizedTables(const QString& page, const TableRules& rules) {
  if (rules.sized.isEmpty()) return page;
  QString out;
  qsizetype done = 0;
  for (qsizetype at = page.indexOf(u'<'); at >= 0; at = page.indexOf(u'<', at + 1)) {
    const qsizetype end = StartTagEnd(page, at + 1, u"table");
    if (end < 0) continue;
    const QString tag = page.mid(at, end - at);
    out += QStringView(page).mid(done, at - done);
    out += rules.sized.contains(ClassOf(tag)) ? WithoutWidths(tag) : tag;
    done = end;
    at = end - 1;
  }
  out += QStringView(page).mid(done);
  return out;
}

// A picture right after a division starts a line of its own in a browser;
// Qt's reader would put it on the division's last line.
QString PicturesOnTheirOwnLine(const QString& page) {
  QString out;
  qsizetype done = 0;
  for (qsizetype at = page.indexOf(u"</div", 0, Qt::CaseInsensitive); at >= 0;
       at = page.indexOf(u"</div", at + 1, Qt::CaseInsensitive)) {
    const qsizetype close = SkipSpaces(page, at + 5);
    if (close >= page.size() || page[close] != u'>') continue;
    const qsizetype picture = SkipSpaces(page, close + 1);
    if (picture >= page.size() || page[picture] != u'<') continue;
    const qsizetype end = StartTagEnd(page, picture + 1, u"img");
    if (end < 0) continue;
    out += QStringView(page).mid(done, close + 1 - done);
    out += u"<div>";
    out += QStringView(page).mid(close + 1, end - close - 1);
    out += u"</div>";
    done = end;
    at = end - 1;
  }
  out += QStringView(page).mid(done);
  return out;
}

// A font list's names, without their quotes, and where the list ends: at the
// declaration's end or a style attribute's closing quote.
struct FontList {
  std::vector<QStringView> names;
  qsizetype end;
};

FontList ReadFontList(QStringView page, qsizetype at) {
  FontList list{{}, at};
  while (at < page.size()) {
    if (page[at] == u'\'' || page[at] == u'"') {
      const qsizetype quote = page.indexOf(page[at], at + 1);
      if (quote < 0) break;
      list.names.push_back(page.mid(at + 1, quote - at - 1));
      list.end = quote + 1;
    } else {
      qsizetype end = at;
      while (end < page.size() && !QStringView(u",;}\"<").contains(page[end])) ++end;
      const QStringView name = page.mid(at, end - at).trimmed();
      if (name.isEmpty()) break;
      list.names.push_back(name);
      list.end = at + name.size();
    }
    at = SkipSpaces(page, list.end);
    if (at >= page.size() || page[at] != u',') break;
    at = SkipSpaces(page, at + 1);
  }
  return list;
}

bool IsGenericFamily(QStringView name) {
  for (QStringView generic : {u"serif", u"sans-serif", u"monospace", u"cursive", u"fantasy"})
    if (name.compare(generic, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Where a page holds style sheet text: inside its style elements and the
// values of its tags' style attributes, never in what the page shows.
std::vector<std::pair<qsizetype, qsizetype>> StyleTexts(QStringView page) {
  std::vector<std::pair<qsizetype, qsizetype>> texts;
  for (qsizetype at = page.indexOf(u'<'); at >= 0; at = page.indexOf(u'<', at + 1)) {
    if (const qsizetype end = StartTagEnd(page, at + 1, u"style"); end >= 0) {
      qsizetype close = page.indexOf(u"</style", end, Qt::CaseInsensitive);
      if (close < 0) close = page.size();
      texts.emplace_back(end, close);
      at = close;
      continue;
    }
    const qsizetype tagEnd = page.indexOf(u'>', at + 1);
    if (tagEnd < 0) break;
    const QStringView tag = page.mid(at, tagEnd - at);
    for (qsizetype name = 1; name < tag.size(); ++name) {
      const qsizetype value = AttributeValue(tag, name, u"style");
      if (value < 0 || value >= tag.size() || (tag[value] != u'"' && tag[value] != u'\'')) continue;
      const qsizetype quote = tag.indexOf(tag[value], value + 1);
      if (quote >= 0) texts.emplace_back(at + value + 1, at + quote);
    }
    at = tagEnd;
  }
  return texts;
}

// A browser draws a font list with its first family the system has, a
// stand-in included (Arial's metric twin). Qt takes the list's first name as
// it stands and, where no font is called so, sorts every installed font for
// one to fall back on: the list is given the family a browser would take. A
// generic family before it leaves the list to Qt.
QString InstalledFontFamilies(const QString& page) {
  QString out;
  qsizetype done = 0;
  for (const auto& [from, to] : StyleTexts(page)) {
    const QStringView style = QStringView(page).mid(from, to - from);
    for (qsizetype value = PropertyValue(style, u"font-family", 0); value >= 0;
         value = PropertyValue(style, u"font-family", value)) {
      const FontList list = ReadFontList(style, value);
      QString family;
      for (QStringView name : list.names) {
        if (IsGenericFamily(name)) break;
        family = ToQt(InstalledFamily(name.toLatin1().constData()));
        if (!family.isEmpty()) break;
      }
      if (family.isEmpty()) continue;
      out += QStringView(page).mid(done, from + value - done);
      out += u'\'' + family + u'\'';
      done = from + list.end;
    }
  }
  out += QStringView(page).mid(done);
  return out;
}

// A picture of at most 256 colours (every GIF) held with its colour table: a
// byte a pixel instead of the four of its decoded pixels (the home page's
// watercolour 77 KB instead of 307 KB, kept as long as the page shows).
// Others are returned as they are.
QImage WithColourTable(QImage picture) {
  if (picture.isNull() || picture.format() == QImage::Format_Indexed8) return picture;
  // Qt's GIF reader gives RGB32 or ARGB32, read as they are (RGB32's alpha
  // set as a conversion sets it) rather than through a converted copy.
  const QImage::Format format = picture.format();
  const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
  const QImage argb = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb alpha = format == QImage::Format_RGB32 ? 0xFF000000u : 0;
  QImage indexed(argb.size(), QImage::Format_Indexed8);
  QList<QRgb> table;
  // Open addressing over 512 places: 256 colours at most fill half.
  std::array<QRgb, 512> colours{};
  std::array<int, 512> index;
  index.fill(-1);
  const int width = argb.width(), height = argb.height();
  for (int y = 0; y < height; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    uchar* to = indexed.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const QRgb colour = from[x] | alpha;
      size_t place = (colour * 2654435761u) >> 23 & 511;
      while (index[place] >= 0 && colours[place] != colour) place = (place + 1) & 511;
      if (index[place] < 0) {
        if (table.size() == 256) return picture;
        index[place] = static_cast<int>(table.size());
        colours[place] = colour;
        table.push_back(colour);
      }
      to[x] = static_cast<uchar>(index[place]);
    }
  }
  indexed.setColorTable(table);
  indexed.setDotsPerMeterX(picture.dotsPerMeterX());
  indexed.setDotsPerMeterY(picture.dotsPerMeterY());
  return indexed;
}

// Draws the pictures held with a colour table, which Qt's own handler would
// turn into full pixels at every drawing; any other picture goes to Qt's.
class CPictureHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  CPictureHandler(QTextObjectInterface* qts, QObject* parent) : QObject(parent), qts_(qts) {}

  QSizeF intrinsicSize(QTextDocument* doc, int at, const QTextFormat& format) override {
    const QTextImageFormat picture = format.toImageFormat();
    const QImage held = Held(doc, picture);
    if (held.isNull()) return qts_ ? qts_->intrinsicSize(doc, at, format) : QSizeF();
    // As Qt's handler sizes it: a missing side keeps the picture's proportions.
    const bool hasWidth = picture.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = picture.hasProperty(QTextFormat::ImageHeight);
    QSizeF size(qRound(picture.width()), qRound(picture.height()));
    if (!hasWidth)
      size.setWidth(hasHeight ? qRound(size.height() * held.width() / held.height()) : held.width());
    if (!hasHeight)
      size.setHeight(hasWidth ? qRound(size.width() * held.height() / held.width()) : held.height());
    // A view's layout draws on the screen (no paint device of its own), at the picture's pixels.
    return size;
  }
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int at, const QTextFormat& format) override {
    const QImage held = Held(doc, format.toImageFormat());
    if (held.isNull()) {
      if (qts_) qts_->drawObject(painter, rect, doc, at, format);
      return;
    }
    DrawRows(painter, rect, held);
  }

private:
  // Qt would turn the whole picture into full pixels and scale it at every
  // drawing (the home page's, 640 x 480, on a thread pool); only the rows
  // this drawing shows are made, through the colour table, each pixel taken
  // from the picture's pixel under its centre, as Qt's unsmoothed scaling does.
  static void DrawRows(QPainter* painter, const QRectF& rect, const QImage& held) {
    const QTransform& place = painter->worldTransform();
    const int width = qRound(rect.width()), height = qRound(rect.height());
    if (place.type() > QTransform::TxTranslate || width <= 0 || height <= 0) {
      painter->drawImage(rect, held, held.rect());
      return;
    }
    QRectF shown = rect;
    if (painter->hasClipping()) shown &= painter->clipBoundingRect();
    const int top = std::max(0, static_cast<int>(std::floor(shown.top() - rect.top())));
    const int bottom = std::min(height, static_cast<int>(std::ceil(shown.bottom() - rect.top())));
    if (top >= bottom) return;
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = held.colorTable();
    bool opaque = true;
    for (qsizetype c = 0; c < table.size() && c < 256; ++c) {
      colours[static_cast<size_t>(c)] = table[c];
      opaque = opaque && qAlpha(table[c]) == 255;
    }
    // A strip of rows at a time through one small canvas: a canvas of the
    // whole picture would be fresh memory, a page fault every 4 KB, at every drawing.
    constexpr int kStripRows = 16;
    QImage strip(width, std::min(kStripRows, bottom - top), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (strip.isNull()) return;
    auto under = [](int at, int to, int from) { return std::min(from - 1, static_cast<int>((at + 0.5) * from / to)); };
    std::vector<int> column(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) column[static_cast<size_t>(x)] = under(x, width, held.width());
    // At whole pixels, where Qt copies the rows instead of sampling them.
    const qreal left = std::round(rect.left() + place.dx()) - place.dx();
    for (int first = top; first < bottom; first += strip.height()) {
      const int rows = std::min(strip.height(), bottom - first);
      for (int r = 0, made = -1; r < rows; ++r) {
        const int source = under(first + r, height, held.height());
        auto* to = reinterpret_cast<QRgb*>(strip.scanLine(r));
        // A picture shown larger repeats its rows.
        if (source == made) {
          std::memcpy(to, strip.constScanLine(r - 1), static_cast<size_t>(width) * sizeof(QRgb));
          continue;
        }
        const uchar* from = held.constScanLine(source);
        for (int x = 0; x < width; ++x) to[x] = colours[from[column[static_cast<size_t>(x)]]];
        made = source;
      }
      painter->drawImage(QPointF(left, std::round(rect.top() + first + place.dy()) - place.dy()), strip,
                         QRectF(0, 0, width, rows));
    }
  }

  static QImage Held(QTextDocument* doc, const QTextImageFormat& picture) {
    const QVariant held = doc->resource(QTextDocument::ImageResource, QUrl::fromEncoded(picture.name().toUtf8()));
    if (held.typeId() != QMetaType::QImage) return QImage();
    return held.value<QImage>();
  }

  QTextObjectInterface* qts_;
};

class CHtmlBrowser : public QTextBrowser {
public:
  explicit CHtmlBrowser(QWidget* parent) : QTextBrowser(parent) {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    layout->registerHandler(QTextFormat::ImageObject,
                            new CPictureHandler(layout->handlerForObject(QTextFormat::ImageObject), this));
  }

  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource && standIn_) return QByteArray("<html></html>");
    QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::ImageResource && loaded.typeId() == QMetaType::QByteArray) {
      // Decoded once here and kept by the document for as long as the page shows.
      const QByteArray bytes = loaded.toByteArray();
      // A page read again shows its picture again: decoded once while its bytes stay the same.
      const size_t hash = qHash(bytes);
      if (lastPicture_.name == name && lastPicture_.size == bytes.size() && lastPicture_.hash == hash)
        return lastPicture_.picture;
      QImage picture = PlainGifWithColourTable(bytes);
      if (picture.isNull()) picture = WithColourTable(QImage::fromData(bytes));
      if (picture.format() == QImage::Format_Indexed8) {
        lastPicture_ = {name, bytes.size(), hash, picture};
        return picture;
      }
      // Unreadable bytes stay as they are: Qt's handler shows its placeholder.
      if (picture.isNull()) return loaded;
      return QPixmap::fromImage(std::move(picture));
    }
    if (type != QTextDocument::HtmlResource || loaded.typeId() != QMetaType::QByteArray) return loaded;
    // Byte for byte: the browser decodes the page itself.
    QString page = QString::fromLatin1(loaded.toByteArray());
    TableRules rules = ReadTableRules(page);
    fullHeight_ = rules.fullHeight;
    return PicturesOnTheirOwnLine(FitSizedTables(InstalledFontFamilies(page), rules)).toLatin1();
  }

  // The page shown read again in place. Qt's navigation would show the wait
  // cursor meanwhile, and a cursor's first showing reads its theme's pictures,
  // which costs more than the page.
  void ReadAgain() {
    unread_ = false;
    const QVariant page = loadResource(QTextDocument::HtmlResource, source());
    if (sourceType() != QTextDocument::HtmlResource || page.typeId() != QMetaType::QByteArray) {
      reload();
      return;
    }
    const QByteArray bytes = page.toByteArray();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    setHtml(decoder(bytes));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Centre();
  }

  // The address taken at once, as navigation does, while the view is off the
  // screen (so without the wait cursor); the page is read when the view is
  // first drawn or the page read again, and the document stands empty meanwhile.
  void OpenUnread(const QUrl& address) {
    standIn_ = true;
    setSource(address);
    standIn_ = false;
    unread_ = sourceType() == QTextDocument::HtmlResource;
    if (!unread_) reload();
  }

  void Clear() {
    unread_ = false;
    clear();
  }

protected:
  void paintEvent(QPaintEvent* e) override {
    if (unread_) ReadAgain();
    QTextBrowser::paintEvent(e);
  }
  // An unread page stays marked so: navigating to the address it has taken
  // already reads nothing, so only the first drawing can read it (a new page
  // read here is then read once more).
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    fullHeight_ = false;
    QTextBrowser::doSetSource(name, type);
    Centre();
  }
  void resizeEvent(QResizeEvent* e) override {
    QTextBrowser::resizeEvent(e);
    Centre();
  }

private:
  // A table of the full height centres its cells' content up and down, as
  // cells do by default in a browser: the page starts that far down.
  void Centre() {
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // A page with a background colour of its own paints every pixel of the
    // view, so the view's own fill beneath it would be painted over at every drawing.
    const QBrush background = format.background();
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, background.style() == Qt::SolidPattern && background.isOpaque());
    const qreal margin = document()->documentMargin();
    qreal top = margin;
    if (fullHeight_) {
      const qreal content = document()->size().height() - format.topMargin() - format.bottomMargin();
      top = std::max(margin, (viewport()->height() - content) / 2);
    }
    if (std::abs(format.topMargin() - top) < 0.5) return;
    format.setTopMargin(top);
    root->setFrameFormat(format);
  }

  bool fullHeight_ = false;
  bool standIn_ = false;  // a page being opened unread: its text stands empty
  bool unread_ = false;   // the page shown is the empty stand-in of an unread one
  // The picture decoded last; the document holds the same pixels while it shows it.
  struct {
    QUrl name;
    qsizetype size = -1;
    size_t hash = 0;
    QImage picture;
  } lastPicture_;
};

}  // namespace

// Qt's reader would make four bytes of every pixel first (the home page's
// watercolour 307 KB) and then a copy to find its colours.
QImage PlainGifWithColourTable(const QByteArray& gif) {
  const auto* p = reinterpret_cast<const uchar*>(gif.constData());
  const qsizetype size = gif.size();
  auto u16 = [p](qsizetype at) { return p[at] | (p[at + 1] << 8); };
  if (size < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0)) return QImage();
  const int width = u16(6), height = u16(8);
  qsizetype at = 13;
  const uchar* table = nullptr;
  int colours = 0;
  if (p[10] & 0x80) {
    table = p + at;
    colours = 2 << (p[10] & 7);
    at += 3 * colours;
  }
  // The extensions before the image; a graphic control block may name a transparent colour.
  while (at + 3 < size && p[at] == 0x21) {
    if (p[at + 1] == 0xF9 && p[at + 2] >= 4 && (p[at + 3] & 1)) return QImage();
    for (at += 2; at < size && p[at] != 0; at += p[at] + 1) {
    }
    ++at;
  }
  if (at + 11 > size || p[at] != 0x2C || u16(at + 1) != 0 || u16(at + 3) != 0 || u16(at + 5) != width ||
      u16(at + 7) != height || width == 0 || height == 0 || (p[at + 9] & 0x40))
    return QImage();
  if (p[at + 9] & 0x80) {
    table = p + at + 10;
    colours = 2 << (p[at + 9] & 7);
    at += 3 * colours;
  }
  at += 10;
  if (!table || at >= size || 3 * colours > size - (table - p)) return QImage();
  const int minimum = p[at++];
  if (minimum < 2 || minimum > 8) return QImage();
  // The codes, lowest bit first, across the data's sub-blocks; eight bytes of
  // zeros after them, so that a code is read with one load of eight bytes.
  std::vector<uchar> data;
  for (; at < size && p[at] != 0; at += p[at] + 1) {
    if (p[at] >= size - at) return QImage();
    data.insert(data.end(), p + at + 1, p + at + 1 + p[at]);
  }
  const size_t bits = data.size() * 8;
  data.resize(data.size() + 8);
  QImage picture(width, height, QImage::Format_Indexed8);
  if (picture.isNull()) return QImage();
  // The rows lie one after another unless padding ends each: then they are
  // decoded first and copied row by row.
  const qsizetype line = picture.bytesPerLine();
  const size_t total = static_cast<size_t>(width) * height;
  std::vector<uchar> unpadded(line == width ? 0 : total);
  uchar* const out = line == width ? picture.bits() : unpadded.data();
  size_t written = 0;
  // Each code's string lies in what is decoded already: where it was first
  // written and its length, so a code is one copy. A new string is the one
  // before and the first byte of the next, which follows it there.
  const int clear = 1 << minimum, end = clear + 1;
  std::array<uint32_t, 4096> from{};
  std::array<uint16_t, 4096> length{};
  for (int c = 0; c < clear; ++c) length[c] = 1;
  int codeSize = minimum + 1, next = clear + 2, previous = -1;
  size_t previousAt = 0;
  static_assert(std::endian::native == std::endian::little, "the codes are read as a little-endian word");
  for (size_t bit = 0; bit + codeSize <= bits;) {
    uint64_t word;
    std::memcpy(&word, data.data() + bit / 8, sizeof word);
    const int code = static_cast<int>((word >> (bit % 8)) & ((1u << codeSize) - 1));
    bit += codeSize;
    if (code == clear) {
      codeSize = minimum + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (code == end) break;
    const size_t at = written;
    if (code < clear) {
      // Every string is made of single bytes decoded before: those are checked.
      if (code >= colours || written == total) return QImage();
      out[written++] = static_cast<uchar>(code);
    } else if (previous < 0 || code > next) {
      return QImage();
    } else if (code < next) {
      if (length[code] > total - written) return QImage();
      std::memcpy(out + written, out + from[code], length[code]);
      written += length[code];
    } else {
      // One past the table: the string before and its own first byte.
      const size_t n = length[previous] + size_t{1};
      if (n > total - written) return QImage();
      std::memcpy(out + written, out + previousAt, n - 1);
      out[written + n - 1] = out[previousAt];
      written += n;
    }
    if (previous >= 0 && next < 4096) {
      from[next] = static_cast<uint32_t>(previousAt);
      length[next] = static_cast<uint16_t>(length[previous] + 1);
      if (++next == 1 << codeSize && codeSize < 12) ++codeSize;
    }
    previous = code;
    previousAt = at;
  }
  if (written != total) return QImage();
  if (!unpadded.empty())
    for (int y = 0; y < height; ++y) std::memcpy(picture.scanLine(y), unpadded.data() + static_cast<size_t>(y) * width, width);
  QList<QRgb> rgb;
  for (int c = 0; c < colours; ++c) rgb.push_back(qRgb(table[3 * c], table[3 * c + 1], table[3 * c + 2]));
  picture.setColorTable(rgb);
  return picture;
}

QTextBrowser* NewHtmlBrowser(QWidget* parent) { return new CHtmlBrowser(parent); }

// At once, also before the view is first shown: the window's first drawing
// shows the page.
void OpenPage(QTextBrowser* view, const QUrl& address) {
  if (!address.isEmpty()) view->setSource(address);
  else if (auto* browser = dynamic_cast<CHtmlBrowser*>(view)) browser->Clear();
  else view->clear();
}

void OpenPageBeforeDrawing(QTextBrowser* view, const QUrl& address) {
  auto* browser = dynamic_cast<CHtmlBrowser*>(view);
  if (browser && !address.isEmpty() && !address.hasFragment() && !view->isVisible()) browser->OpenUnread(address);
  else OpenPage(view, address);
}

void ReopenPage(QTextBrowser* view) {
  if (auto* browser = dynamic_cast<CHtmlBrowser*>(view)) browser->ReadAgain();
  else view->reload();
}

#include "qt_html_view.moc"
