// The HTML view's browser: Qt's rich text, reading pages written for web
// browsers as those browsers lay them out where Qt's reader differs.
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSet>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_frame.h"

namespace {

// The classes of tables whose style rule gives a width without a unit, and
// whether one of those rules asks for the full height.
struct TableRules {
  QSet<QString> sized;
  bool fullHeight = false;
};

TableRules ReadTableRules(const QString& page) {
  static const QRegularExpression rule(QStringLiteral(R"(table\.([\w-]+)\s*\{([^}]*)\})"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression bareWidth(QStringLiteral(R"((^|[;{\s])width\s*:\s*\d+\s*(;|$))"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression fullHeight(QStringLiteral(R"((^|[;{\s])height\s*:\s*100%)"),
                                             QRegularExpression::CaseInsensitiveOption);
  TableRules rules;
  for (auto it = rule.globalMatch(page); it.hasNext();) {
    QRegularExpressionMatch m = it.next();
    if (!bareWidth.match(m.captured(2)).hasMatch()) continue;
    rules.sized.insert(m.captured(1).toLower());
    rules.fullHeight = rules.fullHeight || fullHeight.match(m.captured(2)).hasMatch();
  }
  return rules;
}

// A browser reads a width without a unit as pixels, a least width that wider
// content outgrows, and a style rule's width outweighs the tag's width
// attribute: such a table is as wide as its content. Qt takes the attribute.
QString FitSizedTables(QString page, const TableRules& rules) {
  static const QRegularExpression table(QStringLiteral(R"(<table\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression classOf(QStringLiteral(R"(\sclass\s*=\s*["']?([\w-]+))"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression width(QStringLiteral(R"(\swidth\s*=\s*("[^"]*"|'[^']*'|[^\s>]+))"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype done = 0;
  for (auto it = table.globalMatch(page); it.hasNext();) {
    QRegularExpressionMatch m = it.next();
    QString tag = m.captured(0);
    if (rules.sized.contains(classOf.match(tag).captured(1).toLower())) tag.remove(width);
    out += page.mid(done, m.capturedStart() - done) + tag;
    done = m.capturedEnd();
  }
  return out + page.mid(done);
}

// A picture right after a division starts a line of its own in a browser;
// Qt's reader would put it on the division's last line.
QString PicturesOnTheirOwnLine(const QString& page) {
  static const QRegularExpression picture(QStringLiteral(R"((</div\s*>)(\s*<img\b[^>]*>))"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString out = page;
  return out.replace(picture, QStringLiteral("\\1<div>\\2</div>"));
}

class CHtmlBrowser : public QTextBrowser {
public:
  explicit CHtmlBrowser(QWidget* parent) : QTextBrowser(parent) {}

  QVariant loadResource(int type, const QUrl& name) override {
    QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || loaded.typeId() != QMetaType::QByteArray) return loaded;
    // Byte for byte: the browser decodes the page itself.
    QString page = QString::fromLatin1(loaded.toByteArray());
    TableRules rules = ReadTableRules(page);
    fullHeight_ = rules.fullHeight;
    return PicturesOnTheirOwnLine(FitSizedTables(page, rules)).toLatin1();
  }

protected:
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
};

}  // namespace

QTextBrowser* NewHtmlBrowser(QWidget* parent) { return new CHtmlBrowser(parent); }

// At once, also before the view is first shown: the window's first drawing
// shows the page.
void OpenPage(QTextBrowser* view, const QUrl& address) {
  if (address.isEmpty()) view->clear();
  else view->setSource(address);
}

void ReopenPage(QTextBrowser* view) { view->reload(); }
