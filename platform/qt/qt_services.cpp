// Message boxes with the Windows button sets, the desktop's clipboard, and
// ShellExecute "open" through the desktop's opener (xdg-open), watched for
// its verdict.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/path_text.h"
#include "platform/afxwin.h"
#include "platform/clipboard.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_services.h"

namespace {

struct BoxButton {
  int id;
  const char* label;
  QMessageBox::ButtonRole role;
};

std::vector<BoxButton> ButtonsOf(UINT type) {
  const BoxButton ok{IDOK, "OK", QMessageBox::AcceptRole}, cancel{IDCANCEL, "Cancel", QMessageBox::RejectRole},
      abort{IDABORT, "&Abort", QMessageBox::RejectRole}, retry{IDRETRY, "&Retry", QMessageBox::AcceptRole},
      ignore{IDIGNORE, "&Ignore", QMessageBox::AcceptRole}, yes{IDYES, "&Yes", QMessageBox::YesRole},
      no{IDNO, "&No", QMessageBox::NoRole};
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
  }
}

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The window the box belongs to and is centred over: the model's active
// window, else Qt's. A window that runs unshown (the loading window) would
// put the box off the screen, so the main window takes its place.
QWidget* BoxOwner() {
  if (QWidget* w = PeerWidget(GetActiveWindowHandle())) {
    if (!w->window()->testAttribute(Qt::WA_DontShowOnScreen)) return w->window();
    if (CWnd* main = AfxGetMainWnd())
      if (QWidget* frame = PeerWidget(main->m_hWnd)) return frame->window();
  }
  return QApplication::activeWindow();
}

// A text with tabs as a table, so that what follows a tab lines up on every
// line ("Scouts imported:\t1" over "Adults imported:\t1"): plain text moves
// a tab to the next fixed stop, which a slightly longer label passes.
void SetBoxText(QMessageBox& box, const QString& text) {
  if (!text.contains('\t')) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return;
  }
  const QStringList lines = text.split('\n');
  qsizetype columns = 1;
  for (const QString& line : lines) columns = std::max(columns, line.count('\t') + 1);
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
  for (const QString& line : lines) {
    const QStringList cells = line.split('\t');
    html += QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
      const qsizetype span = i + 1 == cells.size() ? columns - i : 1;
      // A line without a tab is a paragraph: it wraps as in a plain box, and
      // the room it takes goes to the last column, not to the labels.
      const char* space = cells.size() == 1 ? "pre-wrap" : "pre";
      const char* width = i + 1 == cells.size() && cells.size() > 1 ? " width=\"100%\"" : "";
      html += QStringLiteral("<td colspan=\"%1\"%2 style=\"white-space: %3; padding-right: 12px\">%4</td>")
                  .arg(span)
                  .arg(QLatin1String(width))
                  .arg(QLatin1String(space))
                  .arg(cells[i].isEmpty() ? QStringLiteral(" ") : cells[i].toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
  }
  box.setTextFormat(Qt::RichText);
  box.setText(html + QStringLiteral("</table>"));
}

}  // namespace

// Room the window manager takes from a caption: its icon and three buttons.
constexpr int kTitleBarButtons = 128;

// The caption's width in a title bar, whose font is commonly bold and larger
// than the dialogs'. Measured in the dialog's own face, already loaded, with
// room for bold's wider strokes: loading the bold face only for this guess
// would keep it, some 200 KB, for as long as the program runs.
int CaptionWidth(const QFont& dialogFont, const QString& caption) {
  constexpr double kLarger = 1.25, kBold = 1.12;
  return static_cast<int>(std::ceil(QFontMetricsF(dialogFont).horizontalAdvance(caption) * kLarger * kBold));
}

int ShowQtMessageBox(const char* text, const char* caption, UINT type) {
  FlushPeers();
  QMessageBox box(BoxOwner());
  box.setWindowTitle(ToQt(caption));
  SetBoxText(box, ToQt(text));
  box.setIcon(IconOf(type));
  std::vector<BoxButton> buttons = ButtonsOf(type);
  std::vector<QPushButton*> shown;
  for (const BoxButton& b : buttons) shown.push_back(box.addButton(QString::fromLatin1(b.label), b.role));
  size_t defaultIndex = (type & MB_DEFMASK) >> 8;
  box.setDefaultButton(shown[defaultIndex < shown.size() ? defaultIndex : 0]);
  // Escape answers Cancel where there is one, and closes a lone OK; a
  // question without Cancel must be answered.
  int escapeId = 0;
  for (const BoxButton& b : buttons)
    if (b.id == IDCANCEL || (buttons.size() == 1 && b.id == IDOK)) escapeId = b.id;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].id == escapeId) box.setEscapeButton(shown[i]);
  if (!escapeId) box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  // The box is at least as wide as its caption needs, with room for the title bar's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    int caption = CaptionWidth(box.font(), box.windowTitle()) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(caption, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  box.exec();
  int answer = escapeId ? escapeId : buttons.front().id;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == shown[i]) answer = buttons[i].id;
  AfterInput();
  return answer;
}

namespace {

bool PlaceOnClipboard(const CString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(ToQt(text));
  return true;
}

// The parameters of ShellExecute as an argument list: blanks separate, quotes group.
std::vector<CString> SplitParameters(const CString& parameters) {
  std::vector<CString> args;
  CString current;
  bool quoted = false, any = false;
  for (int i = 0; i < parameters.GetLength(); ++i) {
    char c = parameters[i];
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) args.push_back(current);
      current.Empty();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) args.push_back(current);
  return args;
}

// The desktop's opener ends at once when it has handed the target on, but a
// viewer it starts itself holds it until the viewer closes: an end after this
// long is the viewer's, not a failure to open.
constexpr int kOpenerVerdictMs = 10000;

// Runs xdg-open on the target without waiting for it; failed is called when
// it ends with a failure soon enough to be the opening's.
bool RunDesktopOpener(const QString& target, const ShellOpenFailed& failed) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return false;
  auto* process = new QProcess;
  // Whatever the viewer it starts writes must not go to a pipe that closes with us.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer started;
  started.start();
  auto ended = [process, started, failed](bool ok) {
    process->deleteLater();
    if (!ok && failed && started.elapsed() < kOpenerVerdictMs) failed();
  };
  QObject::connect(process, &QProcess::finished, [ended](int code, QProcess::ExitStatus status) {
    ended(code == 0 && status == QProcess::NormalExit);
  });
  QObject::connect(process, &QProcess::errorOccurred, [ended](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ended(false);
  });
  process->start(opener, {target});
  return true;
}

bool OpenOnDesktop(const CString& target, const CString& parameters, const ShellOpenFailed& failed) {
  QString name = ToQt(target);
  bool address = name.contains(QLatin1String("://")) || name.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
  if (address) return RunDesktopOpener(name, failed);
  QFileInfo file(QtPath(target));
  // A program with parameters is started with them, never through a shell.
  if (!parameters.IsEmpty() && file.isFile() && file.isExecutable())
    return StartProgram(target, SplitParameters(parameters));
  return RunDesktopOpener(file.absoluteFilePath(), failed);
}

}  // namespace

// A typed name (a file to save as, a link of a member's record) meets the
// file system as the dialogs' paths do, in UTF-8.
QString QtPath(const char* path) { return QFile::decodeName(QByteArray(PathFromText(path ? path : ""))); }

CString PathFromQt(const QString& path) {
  QByteArray bytes = QFile::encodeName(path);
  return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

void InstallQtServices() {
  SetClipboardHandler(PlaceOnClipboard);
  SetShellOpenHandler(OpenOnDesktop);
  RecordProgramStarts(false);
}

void RemoveQtServices() {
  SetClipboardHandler(nullptr);
  SetShellOpenHandler(nullptr);
  RecordProgramStarts(true);
}
