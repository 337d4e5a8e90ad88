// The dialogs a saved, mailed or labelled report runs, on Qt's widgets: the
// folder for member files, the choice of messages and the first label of a
// sheet.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QImage>
#include <QTest>

#include "library/foundation/globals.h"
#include "library/reporting/email_options_dlg.h"
#include "library/reporting/label_start.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/save_individual_reports.h"
#include "platform/clock.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

// The handler is registered before DoModal, which runs it while the dialog is open. The first OK,
// with no path entered, must bring up the message box and leave the dialog open for a second try.
TEST(OutputDialogsQt, MemberFolderIsTrimmedAndRequired) {
  UseQtWindows();
  // Report is shared global state, so it is reset to keep values from an earlier test out of this
  // one.
  Report = CURRENT_REPORT{};
  Report.PerMember = true;
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "Scout Record");
  WorkingDir = "";
  CSaveIndividualReports dialog(OUTPUT_RTF, nullptr);
  WhenDialogShows(CSaveIndividualReports::IDD, [](HWND h) {
    // Registered before the click on OK, because that click is what raises the box.
    WhenMessageBoxShows([](QMessageBox* box) {
      EXPECT_EQ(box->text(), QStringLiteral("Path required."));
      QTest::keyClick(box, Qt::Key_Return);
    });
    ClickOn(h, IDOK);
    WaitFor(50);
    // The outer blanks and the closing backslash must both go, leaving "/tmp/troop".
    TypeInto(h, CSaveIndividualReports::IDC_PATH, " /tmp/troop\\ ");
    Screenshot(h, "save_individual_reports");
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(Report.OutputFolder, "/tmp/troop");
}

TEST(OutputDialogsQt, AClickOnTheSheetChoosesTheFirstLabel) {
  UseQtWindows();
  SetTestClock(1700000000);
  FileDir[0][0] = 0;
  WhenDialogShows(CLabelStart::IDD, [](HWND h) {
    auto* start = static_cast<CLabelStart*>(CWnd::FromHandle(h));
    // The click point is worked out from this rectangle, so wait until it has its full width.
    ASSERT_TRUE(WaitUntil([&] { return start->m_Sheet.Width() == CLabelStart::kSheetWidth; }));
    const CRect sheet = start->m_Sheet;
    // The second row's third label of a 3 by 10 sheet.
    const QPoint label(sheet.left + 5 * CLabelStart::kSheetWidth / 6, sheet.top + 3 * CLabelStart::kSheetHeight / 20);
    QTest::mouseClick(PeerWidget(h), Qt::LeftButton, Qt::NoModifier, label);
    WaitFor(50);
    // Labels count from 1 along each row: one full row of 3 plus 3 makes 6.
    EXPECT_EQ(CString(start->m_Position == 6 ? "6" : "other"), "6");
    // The sheet picture shows: white paper inside its black edge.
    const QImage shown = PeerWidget(h)->grab().toImage();
    // The grabbed image is in device pixels, so at a ratio of 2 the widget point (10, 4) is read
    // at (20, 8).
    const qreal ratio = shown.devicePixelRatio();
    EXPECT_EQ(QColor(shown.pixel(QPoint(sheet.left + 10, sheet.top + 4) * ratio)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(QPoint(sheet.left, sheet.top + 100) * ratio)), QColor(Qt::black));
    Screenshot(h, "label_start");
    ClickOn(h, IDOK);
  });
  // This call opens the dialog itself, and the handler above answers it.
  ASSERT_TRUE(StartDefaultReport(0, 3, 30));
  EXPECT_EQ(Report.FirstLabel, 6);
  // The five positions before label 6 count as already placed.
  EXPECT_EQ(Report.LabelsPlaced, 5);
}

TEST(OutputDialogsQt, EmailOptionsChoosesASingleMessage) {
  UseQtWindows();
  WhenDialogShows(CEmailOptionsDlg::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "email_options");
    ClickOn(h, CEmailOptionsDlg::IDC_SINGLE);
    ClickOn(h, IDOK);
  });
  CEmailOptionsDlg options;
  EXPECT_EQ(options.DoModal(), IDOK);
  // The choice is read from the dialog object after its window has closed.
  EXPECT_EQ(options.m_Choice, 1);
}

}  // namespace
