// Printing to a real printer: a CUPS scheduler of the test's own (private
// socket, configuration, spool and output folders; no system service) with a
// CUPS-PDF queue. A report goes through the print dialog, QPrinter and CUPS,
// and the PDF that CUPS-PDF writes is read back (pdftotext -bbox, pdfinfo).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "library/reporting/print_dialog.h"
#include "platform/files.h"
#include "tests/library/reporting/drawing/report_pages_test.h"
#include "tests/library/reporting/pdf_qt/pdf_words.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace printing_cups_test {

using namespace drawing_test;
using namespace report_test;

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPdfDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A scheduler on a socket of its own. CUPS-PDF reads its settings only from
// /etc/cups, by queue name, so the queue's file there is the one thing
// written outside the private folder, under a name no one else uses, and
// removed at the end.
class PrivateCups {
public:
  PrivateCups() : queue_(QStringLiteral("QuorvaneTest%1").arg(getpid())) {}
  ~PrivateCups() {
    if (scheduler_.state() != QProcess::NotRunning) {
      scheduler_.terminate();
      if (!scheduler_.waitForFinished(5000)) {
        scheduler_.kill();
        scheduler_.waitForFinished(2000);
      }
    }
    QFile::remove(PdfSettings());
    if (!root_.isEmpty()) QDir(root_).removeRecursively();
    unsetenv("CUPS_SERVER");
  }

  // Why the scheduler cannot run here; empty when it runs.
  QString Start() {
    if (geteuid() != 0) return QStringLiteral("CUPS-PDF writes only under a scheduler run by root");
    for (const char* needed : {kCupsd, kBackend, kPdfDriver})
      if (!QFile::exists(QString::fromUtf8(needed)))
        return QStringLiteral("%1 is missing (scripts/setup.sh installs cups and printer-driver-cups-pdf)").arg(needed);
    char tmpl[] = "/tmp/qvcups-XXXXXX";
    if (!mkdtemp(tmpl)) return QStringLiteral("no private folder");
    root_ = QString::fromUtf8(tmpl);
    // The filters run as the scheduler's user and read and write in here.
    chmod(tmpl, 0755);
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "out", "tmp"}) QDir(root_).mkdir(sub);
    chmod(Path("tmp").toUtf8().constData(), 01777);
    const QString socket = Path("cups.sock");
    bool written =
        WriteText(Path("conf/cupsd.conf"), QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                                               .arg(socket)) &&
        WriteText(Path("conf/cups-files.conf"),
                  QStringLiteral("ServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\nTempDir %5\n"
                                 "AccessLog %6/access_log\nErrorLog %6/error_log\nPageLog %6/page_log\n")
                      .arg(Path("conf"), Path("spool"), Path("cache"), Path("state"), Path("tmp"), Path("log"))) &&
        WriteText(PdfSettings(), QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLog %3\nGSTmp %4\n")
                                     .arg(Path("out"), Path("cups-pdf-spool"), Path("log"), Path("tmp")));
    if (!written) return QStringLiteral("cannot write the scheduler's settings");
    setenv("CUPS_SERVER", socket.toUtf8().constData(), 1);
    scheduler_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    scheduler_.start(QString::fromUtf8(kCupsd), {"-f", "-c", Path("conf/cupsd.conf"), "-s", Path("conf/cups-files.conf")});
    if (!scheduler_.waitForStarted(5000)) return QStringLiteral("cupsd did not start");
    QByteArray state;
    for (int i = 0; i < 100; ++i) {
      if (RunTool("lpstat", {"-r"}, &state) && state.contains("is running")) return {};
      if (scheduler_.state() == QProcess::NotRunning) break;
      QTest::qWait(100);
    }
    return QStringLiteral("cupsd did not answer on %1").arg(socket);
  }

  // A CUPS-PDF queue whose letter paper leaves an unprintable edge (a quarter
  // inch at the left, half an inch at the top), made the default.
  bool AddPdfQueue() {
    QFile driver(QString::fromUtf8(kPdfDriver));
    if (!driver.open(QIODevice::ReadOnly)) return false;
    QByteArray ppd = driver.readAll();
    ppd.replace("*ImageableArea Letter/US Letter: \"0 0 612 792\"", "*ImageableArea Letter/US Letter: \"18 18 594 756\"");
    ppd.replace("*DefaultPageSize: A4", "*DefaultPageSize: Letter");
    ppd.replace("*DefaultPageRegion: A4", "*DefaultPageRegion: Letter");
    ppd.replace("*DefaultImageableArea: A4", "*DefaultImageableArea: Letter");
    ppd.replace("*DefaultPaperDimension: A4", "*DefaultPaperDimension: Letter");
    if (!WriteText(Path("printer.ppd"), QString::fromLatin1(ppd))) return false;
    return RunTool("lpadmin", {"-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P", Path("printer.ppd"), "-o",
                               "printer-error-policy=abort-job",
                               // Ghostscript's PostScript turns the text into shapes a reader
                               // cannot read back; cairo's keeps the letters.
                               "-o", "pdftops-renderer-default=pdftocairo"}) &&
           RunTool("lpadmin", {"-d", queue_});
  }

  // The next PDF that CUPS-PDF finishes, after the jobs before it; empty when
  // none comes within a while.
  QString NextPdf() {
    for (int i = 0; i < 300; ++i) {
      QByteArray pending;
      const bool idle = RunTool("lpstat", {"-o"}, &pending) && pending.trimmed().isEmpty();
      const QStringList files = QDir(Path("out")).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed);
      if (idle && files.size() > seen_) return Path("out/" + files[seen_++]);
      QTest::qWait(100);
    }
    return {};
  }

  CString Queue() const { return CString(queue_.toUtf8().constData()); }

private:
  QString Path(const QString& sub) const { return root_ + "/" + sub; }
  QString PdfSettings() const { return "/etc/cups/cups-pdf-" + queue_ + ".conf"; }

  QString root_;
  QString queue_;
  QProcess scheduler_;
  int seen_ = 0;
};

using pdf_words::Word;
// Positions in points from the paper's top left, as the printer's offsets are given.
std::vector<Word> WordsOf(const QString& pdf) {
  std::vector<Word> words = pdf_words::WordsOf(CString(pdf.toUtf8().constData()));
  for (Word& w : words) {
    w.left *= 72.0 / 254.0;
    w.top *= 72.0 / 254.0;
  }
  return words;
}

// The words that start with "Campout", page by page.
std::vector<std::string> Campouts(const std::vector<Word>& words) {
  std::vector<std::string> found;
  for (const Word& w : words)
    if (w.text.rfind("Campout", 0) == 0) found.push_back(std::to_string(w.page) + ":" + w.text);
  return found;
}

void TwoPageReport() {
  StartShortReport();
  for (int page = 0; page < 2; ++page) {
    NewPage();
    char text[32];
    std::snprintf(text, sizeof text, "Campout%d", page + 1);
    AddLine({{text, LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)}});
    WritePage(page);
  }
}

CString StatusLine(HWND dialog) {
  CString text;
  CWnd::FromHandle(dialog)->GetDlgItemText(IDC_PRINT_STATUS, text);
  return text;
}

// The print dialog's part: the printer, copies and an optional page range.
void PrintThrough(const QString& printer, const char* copies, int from, int to, const char* status) {
  WhenDialogShows(PRINTDLGORD, [=](HWND h) {
    ChooseInCombo(h, IDC_PRINT_PRINTER, printer);
    EXPECT_EQ(StatusLine(h), CString(status)) << printer.toStdString();
    TypeInto(h, IDC_PRINT_COPIES, copies);
    if (from > 0) {
      ClickOn(h, IDC_PRINT_PAGES);
      TypeInto(h, IDC_PRINT_FROM, std::to_string(from).c_str());
      TypeInto(h, IDC_PRINT_TO, std::to_string(to).c_str());
    }
    ClickOn(h, IDOK);
  });
}

TEST(RealPrinter, AReportPrintsThroughCupsOntoItsPrintableArea) {
  PrivateCups cups;
  const QString reason = cups.Start();
  if (!reason.isEmpty()) GTEST_SKIP() << reason.toStdString();
  UseQtWindows();

  // No queue yet: no defaults, and the PDF file is the only entry.
  CPrintDialog none(FALSE, PD_ALLPAGES | PD_RETURNDC);
  EXPECT_FALSE(none.GetDefaults());
  EXPECT_EQ(none.GetPrinterDC(), nullptr);

  ASSERT_TRUE(cups.AddPdfQueue());
  CPrintDialog standard(FALSE, PD_ALLPAGES);
  ASSERT_TRUE(standard.GetDefaults());
  EXPECT_EQ(standard.GetDeviceName(), cups.Queue());

  // The same report written to a PDF file (no unprintable edge) shows where
  // the words belong on the paper.
  TwoPageReport();
  const CString folder = MakeTempFolder("cups_reference");
  WhenDialogShows(PRINTDLGORD, [&](HWND h) {
    ChooseInCombo(h, IDC_PRINT_PRINTER, kPdfFilePrinter);
    EXPECT_EQ(StatusLine(h), CString("Writes the pages to a PDF file"));
    WhenQtWindowShows([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      dialog->setDirectory(QString::fromUtf8(folder.GetString()));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QStringLiteral("reference"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    ClickOn(h, IDOK);
  });
  {
    CReportDrawing drawing;
    ASSERT_TRUE(drawing.OnPrint(2, 1, false, nullptr));
  }
  const std::vector<Word> reference = WordsOf(QString::fromUtf8(JoinPath(folder, "reference.pdf").GetString()));
  ASSERT_EQ(Campouts(reference), (std::vector<std::string>{"1:Campout1", "2:Campout2"}));

  // Two copies of the whole report, then page 2 alone, on the queue.
  const QString queue = QString::fromUtf8(cups.Queue().GetString());
  TwoPageReport();
  PrintThrough(queue, "2", 0, 0, "Ready");
  {
    CReportDrawing drawing;
    EXPECT_TRUE(drawing.OnPrint(2, 1, false, nullptr));
  }
  const QString copies = cups.NextPdf();
  ASSERT_FALSE(copies.isEmpty()) << "CUPS-PDF wrote nothing";
  const std::vector<Word> printed = WordsOf(copies);
  EXPECT_EQ(Campouts(printed), (std::vector<std::string>{"1:Campout1", "2:Campout2", "3:Campout1", "4:Campout2"}));
  QByteArray info;
  ASSERT_TRUE(RunTool("pdfinfo", {copies}, &info));
  EXPECT_TRUE(info.contains("Pages:           4")) << info.toStdString();
  EXPECT_TRUE(info.contains("612 x 792 pts")) << "letter paper\n" << info.toStdString();
  // The printer's edge (18 points at the left, 36 at the top) is taken off
  // the margins: each word lies where the file without an edge has it. The
  // reader's box top follows the embedded face's own ascent, which the
  // printer's conversion changes by a point or two.
  for (const Word& w : printed)
    for (const Word& r : reference)
      if (w.text == r.text && w.text.rfind("Campout", 0) == 0) {
        EXPECT_NEAR(w.left, r.left, 1.5) << w.text;
        EXPECT_NEAR(w.top, r.top, 3) << w.text;
      }

  PrintThrough(queue, "1", 2, 2, "Ready");
  {
    CReportDrawing drawing;
    EXPECT_FALSE(drawing.OnPrint(2, 1, false, nullptr)) << "part of the report";
  }
  const QString second = cups.NextPdf();
  ASSERT_FALSE(second.isEmpty()) << "CUPS-PDF wrote nothing";
  EXPECT_EQ(Campouts(WordsOf(second)), (std::vector<std::string>{"1:Campout2"}));
}

}  // namespace printing_cups_test
