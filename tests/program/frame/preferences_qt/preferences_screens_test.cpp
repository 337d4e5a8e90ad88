// The Preferences sheet's pages as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <QMessageBox>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/shared/feature_notes.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

class PreferencesScreens : public PreferencesTest {
 protected:
  void SetUp() override {
    PreferencesTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(PreferencesScreens, DefaultSettingsAndBackground) {
  CPreferencesDlg sheet(0, "Preferences", nullptr);
  WhenWindowShows([](HWND h) { return h->text == "Preferences"; }, [&sheet](HWND h) {
    WaitFor(200);
    Screenshot(h, "preferences_default_settings");
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    sheet.SetActivePage(1);
    sheet.m_Background.SendDlgItemMessage(1357, CB_SETCURSEL, 0);  // " Default" sorts first
    sheet.m_Background.SendMessage(WM_COMMAND, MAKELONG(1357, CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(sheet.m_Background.GetDlgItem(1357)->m_hWnd));
    WaitFor(200);
    Screenshot(h, "preferences_background");
    QWidget* cancel = BarButton(h, IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    WhenMessageBoxShows([](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("&No")) b->click();
    });
    ClickOn(cancel);
  });
  sheet.DoModal();
}

// The tab strip shows every caption whole, and turning the pages with the
// keys and back changes nothing: Esc closes without a question.
TEST_F(PreferencesScreens, TabsShowWholeAndTurningPagesIsNoChange) {
  CPreferencesDlg sheet(0, "Preferences", nullptr);
  bool asked = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&asked] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = true;
      box->reject();
    }
  });
  WhenWindowShows([](HWND h) { return h->text == "Preferences"; }, [&](HWND h) {
    auto* tabs = PeerWidget(h)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_LE(tabs->tabRect(4).right(), tabs->width()) << "all tabs in the strip, no arrows";
    for (int i = 0; i < 5; ++i)
      EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i).trimmed())) << i;
    watch.start(50);
    QWidget* focus = FocusIn(h);
    ASSERT_NE(focus, nullptr);
    PressKey(focus, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return sheet.GetActiveIndex() == 1; }));
    PressKey(FocusIn(h), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(WaitUntil([&] { return sheet.GetActiveIndex() == 0; }));
    PressKey(FocusIn(h), Qt::Key_Escape);
  });
  sheet.DoModal();
  EXPECT_FALSE(asked) << "nothing was changed";
}

// A feature note grows to its text: every line shows.
TEST_F(PreferencesScreens, TheLongestFeatureNoteShowsAllItsLines) {
  Preferences.NoteShown[NOTE_PAPER_SAVER] = 0;
  bool shown = false;
  WhenDialogShows(16045, [&shown](HWND h) {
    shown = true;
    WaitFor(100);
    Screenshot(h, "feature_note_paper_saver");
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    ClickOn(h, IDCANCEL);
  });
  ShowFeatureNote(NOTE_PAPER_SAVER, false);
  EXPECT_TRUE(shown);
}

// The report font samples are drawn in their own fonts on the page.
TEST_F(PreferencesScreens, PageSettingsReportFontsAndHiddenFields) {
  // A user who may view all but SSNs and remarks: the note shows.
  LogIn(USER_FULL);
  for (int area = ACCESS_BIRTH_DATE; area <= ACCESS_OTHER_MEDICAL; ++area) DBAccess.Rights[area - 1][USER_FULL] = 1;
  Preferences.NoteShown[NOTE_ADMINISTRATOR_SETTINGS] = 1;
  CPreferencesDlg sheet(0, "Preferences", nullptr);
  WhenWindowShows([](HWND h) { return h->text == "Preferences"; }, [&sheet](HWND h) {
    sheet.SetActivePage(2);
    WaitFor(200);
    Screenshot(h, "preferences_page_settings");
    // The Paper Saver entries as the page fills them show whole.
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    sheet.SetActivePage(3);
    WaitFor(200);
    Screenshot(h, "preferences_report_fonts");
    sheet.SetActivePage(4);
    WaitFor(200);
    Screenshot(h, "preferences_hidden_fields");
    ClickOn(BarButton(h, IDCANCEL));
  });
  sheet.DoModal();
}

}  // namespace
}  // namespace preferences_test
