// Builds the user's manual from the help pages: a title page, the contents
// with the page each help page starts on, then every page in the contents'
// order, each on a new page, as one PDF. The contents' lines link to their
// pages and the PDF's outline holds the contents' headings and pages; qpdf
// adds both, as Qt's PDF output has neither.
// Usage: qv_manual <help folder> <manual.pdf> [version]
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kResolution = 300;
constexpr double kPageMarginMm = 20, kFooterMm = 10;
constexpr char kContentsPage[] = "00.00.html";

// A heading of the contents or one of its pages, with what it holds.
struct ContentsNode {
  explicit ContentsNode(QString title_, QString file_ = {}) : title(std::move(title_)), file(std::move(file_)) {}
  QString title;
  QString file;  // empty for a heading
  std::vector<ContentsNode> children;
  // Where the page starts, or for a heading its first page: a page index and
  // the height of its top in PDF points.
  int page = 0;
  double top = 0;
  // The page's line on the contents: its page index and rectangle in points.
  int linkPage = -1;
  QRectF link;
};

QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString PlainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

// The contents' headings (h2, h3 below them) and the other pages they link
// to, each once, in their order.
std::vector<ContentsNode> ReadContents(const QString& contents) {
  std::vector<ContentsNode> top;
  QStringList seen;
  bool inSubheading = false;
  static const QRegularExpression item(
      QStringLiteral(R"re(<(h2|h3)>(.*?)</\1>|<a href="([^"#:/]+\.html)">(.*?)</a>)re"),
      QRegularExpression::DotMatchesEverythingOption);
  for (auto it = item.globalMatch(contents); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString heading = m.captured(1);
    if (heading == QLatin1String("h2") || (heading == QLatin1String("h3") && top.empty())) {
      top.emplace_back(PlainText(m.captured(2)));
      inSubheading = false;
    } else if (heading == QLatin1String("h3")) {
      top.back().children.emplace_back(PlainText(m.captured(2)));
      inSubheading = true;
    } else if (m.captured(3) != QLatin1String(kContentsPage) && !seen.contains(m.captured(3))) {
      seen << m.captured(3);
      ContentsNode page(PlainText(m.captured(4)), m.captured(3));
      if (top.empty()) top.push_back(std::move(page));
      else if (inSubheading) top.back().children.back().children.push_back(std::move(page));
      else top.back().children.push_back(std::move(page));
    }
  }
  return top;
}

template <class Nodes, class Visit>
void ForEachNode(Nodes& nodes, const Visit& visit) {
  for (auto& node : nodes) {
    visit(node);
    ForEachNode(node.children, visit);
  }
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

QString NewPage(const QString& body) {
  return QStringLiteral("<div style=\"page-break-before: always\">") + body + QStringLiteral("</div>");
}

// The contents' lines below a heading: each page's title and the number of
// the page it starts on (counted from the title page as 1), then the subheadings.
QString ContentsLines(const std::vector<ContentsNode>& nodes, int level) {
  QString html, rows;
  for (const ContentsNode& node : nodes)
    if (!node.file.isEmpty())
      rows += QStringLiteral("<tr><td style=\"border: none; padding: 1px 0\"><span style=\"color: #0b5394\">") +
              node.title.toHtmlEscaped() +
              QStringLiteral("</span></td><td align=\"right\" style=\"border: none; padding: 1px 0\">") +
              QString::number(node.page + 1) + QStringLiteral("</td></tr>");
  if (!rows.isEmpty())
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"border: none\">") + rows +
            QStringLiteral("</table>");
  for (const ContentsNode& node : nodes)
    if (node.file.isEmpty())
      html += QStringLiteral("<h%1>%2</h%1>").arg(level).arg(node.title.toHtmlEscaped()) +
              ContentsLines(node.children, level + 1);
  return html;
}

// The contents page: its own heading and introduction, then its lines.
QString ContentsPage(const QString& contents, const std::vector<ContentsNode>& nodes) {
  QString body = BodyOf(contents);
  const qsizetype firstHeading = body.indexOf(QRegularExpression(QStringLiteral("<h[23]>")));
  if (firstHeading >= 0) body.truncate(firstHeading);
  return body + ContentsLines(nodes, 2);
}

// The PDF's geometry: layout pixels to points on a page.
struct PageGeometry {
  QRectF paint;  // the printed area in points, from the page's top left
  double pageHeightPoints = 0;
  double pointsPerPixel = 0;
  QRectF ToPoints(const QRectF& pixels) const {
    const double left = paint.left() + pixels.left() * pointsPerPixel;
    const double top = paint.top() + pixels.top() * pointsPerPixel;
    // PDF counts heights from the page's foot.
    return QRectF(left, pageHeightPoints - top - pixels.height() * pointsPerPixel, pixels.width() * pointsPerPixel,
                  pixels.height() * pointsPerPixel);
  }
};

// Lays the manual out on the writer's pages and notes where every page
// starts and where its contents line is; true when no page moved since the
// numbers the contents shows were taken.
bool LocatePages(QTextDocument& document, double pageHeight, const PageGeometry& geometry,
                 std::vector<ContentsNode>& contents) {
  std::vector<ContentsNode*> pages;
  ForEachNode(contents, [&pages](ContentsNode& node) {
    if (!node.file.isEmpty()) pages.push_back(&node);
  });
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  bool unchanged = true;
  // Part 0 is the title page, 1 the contents, then the help pages in order.
  int part = 0;
  size_t line = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QRectF box = layout->blockBoundingRect(block);
    const int page = static_cast<int>(std::floor(box.top() / pageHeight));
    const QRectF onPage = box.translated(0, -page * pageHeight);
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
      ++part;
      if (part >= 2 && static_cast<size_t>(part - 2) < pages.size()) {
        ContentsNode& start = *pages[part - 2];
        unchanged = unchanged && start.page == page;
        start.page = page;
        start.top = geometry.ToPoints(onPage).bottom();
      }
    }
    // The contents' lines: the title cells, in order.
    const QTextTable* table = QTextCursor(block).currentTable();
    if (part == 1 && table && table->cellAt(block.position()).column() == 0 && line < pages.size() &&
        block.text().simplified() == pages[line]->title) {
      ContentsNode& entry = *pages[line++];
      entry.linkPage = page;
      entry.link = geometry.ToPoints(QRectF(0, onPage.top(), document.pageSize().width(), onPage.height()));
    }
  }
  // A heading leads to its first page.
  std::function<void(ContentsNode&)> firstPage = [&firstPage](ContentsNode& node) {
    for (ContentsNode& child : node.children) firstPage(child);
    if (node.file.isEmpty() && !node.children.empty()) {
      node.page = node.children.front().page;
      node.top = node.children.front().top;
    }
  };
  for (ContentsNode& node : contents) firstPage(node);
  return unchanged && line == pages.size();
}

QString ManualHtml(const QString& folder, const QString& contents, const std::vector<ContentsNode>& nodes,
                   const QString& version, QString* missing) {
  // The text document takes the cover's sizes only from the elements' own style.
  QString html = QStringLiteral(
      "<html><body><p style=\"font-size: 32pt; font-weight: bold; color: #204030; text-align: center; "
      "margin-top: 220px\">Quorvane</p><p style=\"font-size: 20pt; text-align: center\">User's Manual</p>");
  if (!version.isEmpty())
    html += QStringLiteral("<p style=\"font-size: 12pt; text-align: center; margin-top: 24px\">Version ") +
            version.toHtmlEscaped() + QStringLiteral("</p>");
  html += NewPage(ContentsPage(contents, nodes));
  ForEachNode(nodes, [&](const ContentsNode& node) {
    if (node.file.isEmpty() || !missing->isEmpty()) return;
    const QString text = ReadPage(folder + QLatin1Char('/') + node.file);
    if (text.isEmpty()) *missing = node.file;
    html += NewPage(BodyOf(text));
  });
  return html + QStringLiteral("</body></html>");
}

void PrintPages(QTextDocument& document, double pageHeight, QPdfWriter& writer) {
  QPainter painter(&writer);
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const double width = document.pageSize().width();
  QFont numberFont = document.defaultFont();
  numberFont.setPointSizeF(9);
  for (int page = 0; page < document.pageCount(); ++page) {
    if (page > 0) writer.newPage();
    const QRectF view(0, page * pageHeight, width, pageHeight);
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&painter, context);
    painter.restore();
    // Every page but the title page shows its number in the foot.
    if (page == 0) continue;
    painter.setFont(numberFont);
    const double footer = kFooterMm / 25.4 * kResolution;
    painter.drawText(QRectF(0, pageHeight - footer, width, footer), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(page + 1));
  }
}

bool RunQpdf(const QStringList& args, QByteArray* output = nullptr) {
  const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
  if (qpdf.isEmpty()) {
    std::fprintf(stderr, "qv_manual: qpdf is missing (scripts/setup.sh installs it)\n");
    return false;
  }
  QProcess process;
  process.start(qpdf, args);
  if (!process.waitForFinished(-1)) return false;
  if (output) *output = process.readAllStandardOutput();
  // 3: done, with warnings.
  const bool done = process.exitStatus() == QProcess::NormalExit && (process.exitCode() == 0 || process.exitCode() == 3);
  if (!done) std::fprintf(stderr, "qv_manual: qpdf: %s\n", process.readAllStandardError().constData());
  return done;
}

QJsonValue Ref(int object) { return QStringLiteral("%1 0 R").arg(object); }
QString ObjectKey(const QString& ref) { return QStringLiteral("obj:") + ref; }

// The PDF objects of the outline and the contents' links, as qpdf's JSON
// update of the written file: new objects after the file's last one, the
// catalogue and the contents pages rewritten to hold them.
class PdfAdditions {
public:
  explicit PdfAdditions(const QJsonObject& info) : header_(info.value(QStringLiteral("qpdf")).toArray().at(0).toObject()) {
    objects_ = info.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    for (const QJsonValue& page : info.value(QStringLiteral("pages")).toArray())
      pages_ << page.toObject().value(QStringLiteral("object")).toString();
    next_ = header_.value(QStringLiteral("maxobjectid")).toInt() + 1;
  }
  bool Valid() const { return !pages_.isEmpty() && next_ > 1; }

  QJsonArray Destination(const ContentsNode& node) const {
    return QJsonArray{pages_.value(node.page), QStringLiteral("/XYZ"), 0, node.top, QJsonValue()};
  }

  void AddOutline(const std::vector<ContentsNode>& contents, const ContentsNode& contentsPage) {
    const int root = next_++;
    std::vector<ContentsNode> top;
    top.push_back(contentsPage);
    top.insert(top.end(), contents.begin(), contents.end());
    QJsonObject outlines{{QStringLiteral("/Type"), QStringLiteral("/Outlines")}};
    AddItems(top, root, outlines);
    outlines.insert(QStringLiteral("/Count"), static_cast<int>(top.size()));
    Put(root, outlines);
    QJsonObject catalogue = Value(RootRef());
    catalogue.insert(QStringLiteral("/Outlines"), Ref(root));
    catalogue.insert(QStringLiteral("/PageMode"), QStringLiteral("/UseOutlines"));
    updates_.insert(ObjectKey(RootRef()), QJsonObject{{QStringLiteral("value"), catalogue}});
  }

  void AddLinks(std::vector<ContentsNode>& contents) {
    std::map<int, QJsonArray> annotations;
    ForEachNode(contents, [&](ContentsNode& node) {
      if (node.linkPage < 0) return;
      const int annotation = next_++;
      Put(annotation, QJsonObject{{QStringLiteral("/Type"), QStringLiteral("/Annot")},
                                  {QStringLiteral("/Subtype"), QStringLiteral("/Link")},
                                  {QStringLiteral("/Rect"), QJsonArray{node.link.left(), node.link.top(),
                                                                       node.link.right(), node.link.bottom()}},
                                  {QStringLiteral("/Border"), QJsonArray{0, 0, 0}},
                                  {QStringLiteral("/Dest"), Destination(node)}});
      annotations[node.linkPage].append(Ref(annotation));
    });
    for (auto& [page, refs] : annotations) {
      const QString pageRef = pages_.value(page);
      QJsonObject dictionary = Value(pageRef);
      // Annotations Qt wrote stay, whether listed in place or in an array of their own.
      QJsonValue existing = dictionary.value(QStringLiteral("/Annots"));
      if (existing.isString())
        existing = objects_.value(ObjectKey(existing.toString())).toObject().value(QStringLiteral("value"));
      QJsonArray all = existing.toArray();
      for (const QJsonValue& ref : refs) all.append(ref);
      dictionary.insert(QStringLiteral("/Annots"), all);
      updates_.insert(ObjectKey(pageRef), QJsonObject{{QStringLiteral("value"), dictionary}});
    }
  }

  QByteArray Json() const {
    QJsonObject header = header_;
    header.insert(QStringLiteral("maxobjectid"), next_ - 1);
    return QJsonDocument(QJsonObject{{QStringLiteral("qpdf"), QJsonArray{header, updates_}}}).toJson();
  }

private:
  QString RootRef() const {
    return objects_.value(QStringLiteral("trailer")).toObject().value(QStringLiteral("value")).toObject().value(
        QStringLiteral("/Root")).toString();
  }
  QJsonObject Value(const QString& ref) const {
    const QString key = ObjectKey(ref);
    const QJsonObject object = (updates_.contains(key) ? updates_ : objects_).value(key).toObject();
    return object.value(QStringLiteral("value")).toObject();
  }
  void Put(int object, const QJsonObject& value) {
    updates_.insert(ObjectKey(Ref(object).toString()), QJsonObject{{QStringLiteral("value"), value}});
  }
  // The items of one level of the outline below parent; sections are closed.
  void AddItems(const std::vector<ContentsNode>& nodes, int parent, QJsonObject& parentValue) {
    const int first = next_;
    next_ += static_cast<int>(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      const int self = first + static_cast<int>(i);
      QJsonObject item{{QStringLiteral("/Title"), QStringLiteral("u:") + nodes[i].title},
                       {QStringLiteral("/Parent"), Ref(parent)},
                       {QStringLiteral("/Dest"), Destination(nodes[i])}};
      if (i > 0) item.insert(QStringLiteral("/Prev"), Ref(self - 1));
      if (i + 1 < nodes.size()) item.insert(QStringLiteral("/Next"), Ref(self + 1));
      if (!nodes[i].children.empty()) {
        AddItems(nodes[i].children, self, item);
        item.insert(QStringLiteral("/Count"), -static_cast<int>(nodes[i].children.size()));
      }
      Put(self, item);
    }
    parentValue.insert(QStringLiteral("/First"), Ref(first));
    parentValue.insert(QStringLiteral("/Last"), Ref(first + static_cast<int>(nodes.size()) - 1));
  }

  QJsonObject header_, objects_, updates_;
  QStringList pages_;
  int next_ = 0;
};

// Adds the outline and the contents' links to the PDF Qt wrote.
bool AddNavigation(const QString& written, const QString& target, std::vector<ContentsNode>& contents,
                   const ContentsNode& contentsPage) {
  QByteArray json;
  if (!RunQpdf({QStringLiteral("--json"), QStringLiteral("--json-key=pages"), QStringLiteral("--json-key=qpdf"),
                written},
               &json))
    return false;
  PdfAdditions additions(QJsonDocument::fromJson(json).object());
  if (!additions.Valid()) {
    std::fprintf(stderr, "qv_manual: qpdf did not describe the written PDF\n");
    return false;
  }
  additions.AddOutline(contents, contentsPage);
  additions.AddLinks(contents);
  const QString update = target + QStringLiteral(".outline.json");
  QFile file(update);
  if (!file.open(QIODevice::WriteOnly) || file.write(additions.Json()) < 0) return false;
  file.close();
  const bool done = RunQpdf({written, QStringLiteral("--update-from-json=") + update, target});
  QFile::remove(update);
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: qv_manual <help folder> <manual.pdf> [version]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString target = QString::fromLocal8Bit(argv[2]);
  const QString contents = ReadPage(folder + QLatin1Char('/') + QLatin1String(kContentsPage));
  if (contents.isEmpty()) {
    std::fprintf(stderr, "qv_manual: no contents page in %s\n", argv[1]);
    return 1;
  }
  std::vector<ContentsNode> nodes = ReadContents(contents);
  const QString written = target + QStringLiteral(".qt.pdf");
  QPdfWriter writer(written);
  writer.setTitle(QStringLiteral("Quorvane User's Manual"));
  writer.setCreator(QStringLiteral("Quorvane"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                   QPageLayout::Millimeter));
  writer.setResolution(kResolution);
  const QPageLayout pageLayout = writer.pageLayout();
  PageGeometry geometry{pageLayout.paintRect(QPageLayout::Point), pageLayout.fullRect(QPageLayout::Point).height(),
                        72.0 / kResolution};

  QTextDocument document;
  // Text as typed: "fi" set as one ligature glyph is not found by a search for "Define".
  QFont font = document.defaultFont();
  font.setStyleStrategy(QFont::PreferNoShaping);
  document.setDefaultFont(font);
  document.setDefaultStyleSheet(ReadPage(folder + QStringLiteral("/help.css")));
  document.documentLayout()->setPaintDevice(&writer);
  const double pageHeight = writer.height();
  // The contents' numbers can move the pages after it: lay out again until they stand.
  bool settled = false;
  for (int pass = 0; pass < 5 && !settled; ++pass) {
    QString missing;
    document.setHtml(ManualHtml(folder, contents, nodes, argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString(),
                                &missing));
    if (!missing.isEmpty()) {
      std::fprintf(stderr, "qv_manual: the contents names %s, which cannot be read\n", qPrintable(missing));
      return 1;
    }
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    // Room in the foot of each page for its number, in the layout's units of 96 a inch.
    frame.setBottomMargin(kFooterMm / 25.4 * 96);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(writer.width(), pageHeight));
    settled = LocatePages(document, pageHeight, geometry, nodes) && pass > 0;
  }
  if (!settled) {
    std::fprintf(stderr, "qv_manual: the contents' page numbers do not settle\n");
    return 1;
  }
  PrintPages(document, pageHeight, writer);
  ContentsNode contentsPage(QStringLiteral("Contents"));
  contentsPage.page = 1;
  contentsPage.top = geometry.ToPoints(QRectF(0, 0, 1, 1)).bottom();
  const bool done = AddNavigation(written, target, nodes, contentsPage);
  QFile::remove(written);
  return done && QFile::exists(target) ? 0 : 1;
}
