// The annual recharter as real windows: the recharter dialog, the selection
// chosen with the mouse, the recharter and transmittal reports printed to
// PDF and read back with pdftotext, and the transfer of the file; a
// screenshot of each dialog for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <filesystem>
#include <string>

#include "platform/qt/qt_internal.h"
#include "program/exchange/recharter_reports.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/exchange/recharter_dialogs/recharter_dialogs_fixture.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

class RecharterScreens : public RecharterDialogTest {
 protected:
  void SetUp() override {
    RecharterDialogTest::SetUp();
    UseQtWindows();
    ScoutNetReports = {PrintRecharterReport,    PrintTransmittalReport, PrintRecharterAdultLine,
                       PrintRecharterYouthLine, PrintAdultApplication,  PrintScoutApplication};
    RecharterInfo.PrintTransmittal = 1;
  }
  static void ClickRow(HWND h, int row) {
    auto* list = qobject_cast<QListWidget*>(Peer(h, Selection::IDC_MEMBERS));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    ProcessQtEvents();
  }
  // The report the viewer shows, printed to PDF and kept beside the
  // screenshots; its text as pdftotext reads it.
  static std::string PrintedText(const char* name, CString& kept) {
    const std::string pdf = PrintedReportPdf(name, Report.PagesWritten);
    if (pdf.empty()) return {};
    if (!kept.IsEmpty())
      std::filesystem::copy_file(pdf, JoinPath(PathFolder(kept), CString(name) + ".pdf").GetString(),
                                 std::filesystem::copy_options::overwrite_existing);
    QByteArray text;
    if (!RunTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}, &text)) return {};
    return text.toStdString();
  }
};

TEST_F(RecharterScreens, TheAnnualRechartersWindowsFromTheDialogToTheFile) {
  CString shot;
  std::string recharter, transmittal;
  // Each window's script waits for the next only once its own has come:
  // every script watches from the moment it is given.
  const auto transfer = [&] {
    WhenDialogShows(CScoutNetTransferDlg::IDD, [&](HWND h) {
      WaitFor(50);
      Screenshot(h, "scoutnet_transfer");
      TypeInto(h, CScoutNetTransferDlg::IDC_PATH, target);
      WhenDialogShows(kSuccessBox, [](HWND box) { ClickOn(box, IDOK); });
      ClickOn(h, IDOK);
    });
  };
  const auto transmittalReport = [&] {
    WhenMessageBoxShows([&](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle().toStdString(), "Electronic Transmittal Report") << box->text().toStdString();
      WhenDialogShows(CScrollDialog::IDD, [&](HWND h) {
        transmittal = PrintedText("transmittal_report", shot);
        transfer();
        ClickOn(h, CScrollDialog::IDC_CLOSE);
      });
      box->buttons().front()->click();
    });
  };
  const auto recharterReport = [&] {
    WhenDialogShows(CScrollDialog::IDD, [&](HWND h) {
      recharter = PrintedText("recharter_report", shot);
      transmittalReport();
      ClickOn(h, CScrollDialog::IDC_CLOSE);
    });
  };
  WhenDialogShows(Recharter::IDD, [&](HWND h) {
    WaitFor(100);
    shot = Screenshot(h, "council_recharter");
    WhenDialogShows(Selection::IDD, [&](HWND selection) {
      WaitFor(100);
      ClickRow(selection, 0);  // Adams
      ClickOn(selection, Selection::IDC_PAID);
      ClickRow(selection, 0);  // the list was filled again
      ClickOn(selection, Selection::IDC_BOYS_LIFE);
      ClickRow(selection, 1);  // Evans
      ClickOn(selection, Selection::IDC_TRANSFER);
      ClickOn(selection, Selection::IDC_ADULTS);
      ClickRow(selection, 0);  // Baker as Committee Chair
      ClickOn(selection, Selection::IDC_PAID);
      Screenshot(selection, "recharter_selection");
      WhenMessageBoxShows([&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle().toStdString(), "Problems Encountered");
        recharterReport();
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == QStringLiteral("Yes")) b->click();
      });
      ClickOn(selection, IDOK);
    });
    ClickOn(h, IDOK);
  });
  Recharter dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);

  EXPECT_TRUE(FileExists(JoinPath(target, "CHTS0123.CSV")));
  EXPECT_EQ(RecordedCodes(), (std::vector<int>{CHARTER_PAID, CHARTER_TRANSFER, 0, CHARTER_PAID, 0}));
  for (const char* line : {"Electronic Recharter Report", "Unit must register an Executive Officer",
                           "Charter Renewal Report", "Ann m Baker", "Ben Adams Jr", "Carl Evans"})
    EXPECT_NE(recharter.find(line), std::string::npos) << line << "\n" << recharter;
  for (const char* line : {"Additional Information Included In Electronic Transmittal", "Blue Ridge", "Ann m Baker",
                           "Ben Adams Jr", "Carl Evans", "Scout Boys Life:      1"})
    EXPECT_NE(transmittal.find(line), std::string::npos) << line << "\n" << transmittal;
  // Fox is not chartered.
  EXPECT_EQ(recharter.find("Fox"), std::string::npos);
  EXPECT_EQ(transmittal.find("Fox"), std::string::npos);
}

}  // namespace
