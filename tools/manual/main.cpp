// Builds the user's manual from the help pages: the contents page first, then
// every page in the order the contents names it, each on a new page, as one
// PDF. Usage: qv_manual <help folder> <manual.pdf> [version]
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>

namespace {

QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The pages the contents links to, each once, in their order there.
QStringList PageOrder(const QString& contents) {
  QStringList pages;
  static const QRegularExpression href(QStringLiteral(R"re(href="([^"#:/]+\.html))re"));
  for (auto it = href.globalMatch(contents); it.hasNext();) {
    const QString page = it.next().captured(1);
    if (!pages.contains(page)) pages << page;
  }
  return pages;
}

// A page's body without the line leading back to the contents; links to
// other pages become plain text, as paper cannot follow them.
QString BodyOf(const QString& html) {
  QString body = html;
  const qsizetype start = body.indexOf(QStringLiteral("<body>"));
  const qsizetype end = body.lastIndexOf(QStringLiteral("</body>"));
  if (start >= 0 && end > start) body = body.mid(start + 6, end - start - 6);
  body.remove(QRegularExpression(QStringLiteral(R"re(<p class="nav">.*?</p>)re"),
                                 QRegularExpression::DotMatchesEverythingOption));
  body.replace(QRegularExpression(QStringLiteral(R"re(<a href="[^"]*">(.*?)</a>)re"),
                                  QRegularExpression::DotMatchesEverythingOption),
               QStringLiteral("<i>\\1</i>"));
  return body;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: qv_manual <help folder> <manual.pdf> [version]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString contents = ReadPage(folder + QStringLiteral("/00.00.html"));
  if (contents.isEmpty()) {
    std::fprintf(stderr, "qv_manual: no contents page in %s\n", argv[1]);
    return 1;
  }
  // The text document takes the cover's sizes only from the elements' own style.
  QString html = QStringLiteral(
      "<html><body><p style=\"font-size: 32pt; font-weight: bold; color: #204030; text-align: center; "
      "margin-top: 220px\">Quorvane</p><p style=\"font-size: 20pt; text-align: center\">User's Manual</p>");
  if (argc == 4)
    html += QStringLiteral("<p style=\"font-size: 12pt; text-align: center; margin-top: 24px\">Version ") +
            QString::fromLocal8Bit(argv[3]).toHtmlEscaped() + QStringLiteral("</p>");
  html += QStringLiteral("<div style=\"page-break-before: always\">") + BodyOf(contents) + QStringLiteral("</div>");
  for (const QString& page : PageOrder(contents)) {
    const QString text = ReadPage(folder + QLatin1Char('/') + page);
    if (text.isEmpty()) {
      std::fprintf(stderr, "qv_manual: the contents names %s, which cannot be read\n", qPrintable(page));
      return 1;
    }
    html += QStringLiteral("<div style=\"page-break-before: always\">") + BodyOf(text) + QStringLiteral("</div>");
  }
  html += QStringLiteral("</body></html>");

  QTextDocument document;
  document.setDefaultStyleSheet(ReadPage(folder + QStringLiteral("/help.css")));
  document.setHtml(html);
  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setTitle(QStringLiteral("Quorvane User's Manual"));
  writer.setCreator(QStringLiteral("Quorvane"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                   QPageLayout::Millimeter));
  writer.setResolution(300);
  document.print(&writer);
  return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
