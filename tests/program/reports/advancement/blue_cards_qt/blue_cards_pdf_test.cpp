// Blue cards on real windows: a sheet's front printed into a PDF file and read back
// with its panels side by side, and the dialog with a card size's tip shown.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <string>

#include "platform/qt/qt_internal.h"
#include "program/reports/advancement/rep_blue_cards_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/reports/advancement/blue_cards/blue_cards_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

constexpr UINT IDC_FULL_SIZE = 1520;

class BlueCardsQt : public BlueCardsUnitTest {
 protected:
  void SetUp() override {
    BlueCardsUnitTest::SetUp();
    UseQtWindows();
  }
};

// The line of the page that holds the text; empty when none does.
std::string LineWith(const std::string& page, const char* text) {
  const size_t at = page.find(text);
  if (at == std::string::npos) return {};
  const size_t begin = page.rfind('\n', at) + 1;
  return page.substr(begin, page.find('\n', at) - begin);
}

TEST_F(BlueCardsQt, PrintedToPdfTheFrontPanelsStandSideBySide) {
  Build({Card(kScout, kBadge24, 0)});
  const std::string page = PrintedReportText("Blue Cards");
  ASSERT_FALSE(page.empty());
  // Panels 1, 3 and 4 on one line, in that order from the left.
  const std::string titles = LineWith(page, "INFORMATION FOR APPLICANT");
  const size_t applicant = titles.find("INFORMATION FOR APPLICANT"), application = titles.find("APPLICATION FOR"),
               first = titles.find("CARL");
  ASSERT_NE(application, std::string::npos) << page;
  ASSERT_NE(first, std::string::npos) << page;
  EXPECT_LT(applicant, application);
  EXPECT_LT(application, first);
  // Panel 2's slotLine in two halves beside panel 1's text.
  const std::string slotLine = LineWith(page, "A merit badge application can be approved");
  EXPECT_NE(slotLine.find("1 _________ _____"), std::string::npos) << page;
  EXPECT_NE(slotLine.find("6c _________ _____"), std::string::npos) << page;
  for (const char* text :
       {"CAMPING*", "(card #1)", "Prairie District", "Great Lakes Council", "CARL BAKER", "Springfield IL 62701"})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
}

TEST_F(BlueCardsQt, TheFullSizeButtonShowsWhereTheStockIsSold) {
  Preferences.NoteShown[NOTE_BLUE_CARDS] = 1;
  WhenDialogShows(CRepBlueCards::IDD, [](HWND h) {
    WaitFor(100);
    QWidget* button = Peer(h, IDC_FULL_SIZE);
    ASSERT_NE(button, nullptr);
    const QPoint centre = button->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, button->mapToGlobal(centre));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().startsWith("Full-size blue card that matches the official card size."));
    const CString dialogShot = Screenshot(h, "blue_cards");
    QString shot = QString::fromUtf8(dialogShot.GetString());
    shot.replace("blue_cards.png", "blue_cards_tooltip.png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
    QToolTip::hideText();
    ClickOn(h, IDCANCEL);
  });
  CRepBlueCards dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
