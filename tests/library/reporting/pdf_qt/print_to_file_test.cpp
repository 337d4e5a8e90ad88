// Printing a report without a printer, in real windows: the print dialog
// offers the PDF file, the file dialog names it, and the file holds every
// page as printed (pdftotext, pdfinfo).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "library/reporting/print_dialog.h"
#include "platform/files.h"
#include "tests/library/reporting/drawing/report_pages_test.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace print_to_file_test {

using namespace drawing_test;
using namespace report_test;

// Prints a three-page report through the print and file dialogs and checks the PDF that results.
// The handlers are registered before the action that opens their dialog: the print dialog's before
// OnPrint, the file dialog's before the click on OK. ThreePageReport gives each page a word of its
// own, so the extracted text shows whether a page is missing.
void ThreePageReport() {
  StartShortReport();
  for (int page = 0; page < 3; ++page) {
    NewPage();
    char text[32];
    // No blank before the number, so the page's mark stays one word in the extracted text.
    std::snprintf(text, sizeof text, "Campout%d", page + 1);
    AddLine({{text, LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)}});
    WritePage(page);
  }
}

TEST(PrintToFile, AReportPrintsToAPdfFileInRealWindows) {
  UseQtWindows();
  ThreePageReport();
  const CString folder = MakeTempFolder("print_pdf");
  WhenDialogShows(PRINTDLGORD, [&](HWND h) {
    // Peer yields the Qt widget behind the control, and the cast gives null if it is no combo box.
    auto* printers = qobject_cast<QComboBox*>(Peer(h, IDC_PRINT_PRINTER));
    ASSERT_NE(printers, nullptr);
    // The last entry, and the chosen one where no printer is installed.
    EXPECT_EQ(printers->itemText(printers->count() - 1), QString(kPdfFilePrinter));
    if (printers->count() == 1) {
      EXPECT_EQ(printers->currentText(), QString(kPdfFilePrinter));
    }
    ChooseInCombo(h, IDC_PRINT_PRINTER, kPdfFilePrinter);
    Screenshot(h, "print_to_pdf");
    WhenQtWindowShows([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }, [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print to File"));
      dialog->setDirectory(QString::fromUtf8(folder.GetString()));
      // This is the object name of the name field in Qt's own file dialog; a native dialog would
      // have no such child.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      // Typed without an extension; the file is looked for below as campouts.pdf.
      name->setText(QStringLiteral("campouts"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    ClickOn(h, IDOK);
  });
  CReportDrawing drawing;
  // Three pages, the first one current, no two-page view. True means that the whole report was
  // printed.
  EXPECT_TRUE(drawing.OnPrint(3, 1, false, nullptr));

  const CString path = JoinPath(folder, "campouts.pdf");
  // Stops here when there is no file, since the tools below would have nothing to read.
  ASSERT_TRUE(FileExists(path));
  QByteArray text, info;
  ASSERT_TRUE(RunTool("pdftotext", {QString::fromUtf8(path.GetString()), "-"}, &text)) << "pdftotext (poppler-utils)";
  for (const char* word : {"Campout1", "Campout2", "Campout3"}) EXPECT_TRUE(text.contains(word)) << word;
  ASSERT_TRUE(RunTool("pdfinfo", {QString::fromUtf8(path.GetString())}, &info));
  EXPECT_TRUE(info.contains("Pages:           3")) << info.toStdString();
  EXPECT_TRUE(info.contains("612 x 792 pts")) << "letter paper\n" << info.toStdString();
}

}  // namespace print_to_file_test
