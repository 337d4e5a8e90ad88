// The demonstration dialog, its nested dialog and the options sheet as real
// windows: the test clicks and types through Qt's events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/windows/demo_dialog.h"

namespace {

using Log = std::vector<CString>;

class QtDialog : public testing::Test {
protected:
  void SetUp() override {
    UseQtWindows();
    LoadDemoTemplates();
  }
};

bool Logged(const Log& log, const char* entry) { return std::find(log.begin(), log.end(), CString(entry)) != log.end(); }

QString Shown(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  return QString();
}

void ClickRow(HWND dialog, UINT id, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  auto* list = qobject_cast<QListWidget*>(Peer(dialog, id));
  ASSERT_NE(list, nullptr);
  QRect cell = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
  ProcessQtEvents();
}

TEST_F(QtDialog, TypingClickingAndChoosingReachTheModel) {
  CDemoDlg dlg;
  dlg.m_name = "Old";
  WhenDialogShows(CDemoDlg::IDD, [&](HWND h) {
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Demo Entry"));
    EXPECT_EQ(Shown(Peer(h, 1001)), QStringLiteral("Old"));  // loaded by DDX
    // The first tab stop; the first window of the process may be given the
    // X focus a little after it is exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Peer(h, 1001)->hasFocus(); }, 2000));

    TypeInto(h, 1001, "Smith");
    TypeInto(h, 1002, "4x2");  // the number field drops the letter
    EXPECT_EQ(Shown(Peer(h, 1002)), QStringLiteral("42"));
    TypeInto(h, 1003, "1/2/2020");
    ChooseInCombo(h, 1004, QStringLiteral("Team"));
    EXPECT_EQ(Shown(Peer(h, 1004)), QStringLiteral("Team"));
    ClickOn(h, 1005);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Peer(h, 1005))->isChecked());
    ClickOn(h, 1007);
    ClickOn(h, 1008);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(Peer(h, 1007))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Peer(h, 1008))->isChecked());
    ClickRow(h, 1009, 1);
    ClickRow(h, 1009, 3, Qt::ControlModifier);
    EXPECT_TRUE(qobject_cast<QListWidget*>(Peer(h, 1009))->item(3)->isSelected());

    // The nested dialog.
    WhenDialogShows(CDemoDetails::IDD, [](HWND details) {
      TypeInto(details, 2001, "Good");
      ClickOn(details, IDOK);
    });
    ClickOn(h, 1011);
    EXPECT_TRUE(Logged(dlg.m_log, "details closed"));

    // A bad date: leaving the field shows the box and the focus comes back.
    TypeInto(h, 1003, "12");
    WhenMessageBoxShows([](QMessageBox* box) {
      EXPECT_EQ(box->text(), QStringLiteral("Invalid date."));
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
      QTest::keyClick(box, Qt::Key_Return);
    });
    PressKey(Peer(h, 1003), Qt::Key_Tab);
    EXPECT_TRUE(WaitUntil([&] { return Peer(h, 1003)->hasFocus(); }));
    TypeInto(h, 1003, "3/4/2021");

    // The timer ticks on Qt's loop.
    EXPECT_TRUE(WaitUntil([&] { return Shown(Peer(h, 1010)) == QStringLiteral("Tick 3"); }));
    Screenshot(h, "demo_entry");
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_name, CString("Smith"));
  EXPECT_EQ(dlg.m_age, 42);
  EXPECT_EQ(dlg.m_date, CString("3/4/2021"));
  EXPECT_EQ(dlg.m_unit, 1);
  EXPECT_EQ(dlg.m_active, 1);
  EXPECT_EQ(dlg.m_kind, 2);
  EXPECT_EQ(dlg.m_remarks, CString("Good"));
  EXPECT_EQ(dlg.m_chosen, (Log{"Hiking", "Swimming"}));
  EXPECT_EQ(dlg.m_ticks, 3);
  ASSERT_GE(dlg.m_log.size(), 2u);
  EXPECT_EQ(dlg.m_log[0], CString("init"));
  EXPECT_EQ(dlg.m_log[1], CString("posted"));
  EXPECT_TRUE(Logged(dlg.m_log, "unit Team"));
  EXPECT_TRUE(Logged(dlg.m_log, "killfocus date"));
}

TEST_F(QtDialog, EscapeCancelsAndEnterPressesTheDefaultButton) {
  CDemoDetails details(nullptr);
  WhenDialogShows(CDemoDetails::IDD, [](HWND h) { PressKey(Peer(h, 2001), Qt::Key_Escape); });
  EXPECT_EQ(details.DoModal(), IDCANCEL);

  WhenDialogShows(CDemoDetails::IDD, [](HWND h) {
    TypeInto(h, 2001, "Entered");
    PressKey(Peer(h, 2001), Qt::Key_Return);
  });
  EXPECT_EQ(details.DoModal(), IDOK);
  EXPECT_EQ(details.m_remarks, CString("Entered"));
}

TEST_F(QtDialog, ADialogClosedInsideAnotherLeavesNoWidgetsBehind) {
  CDemoDetails outer(nullptr);
  QPointer<QWidget> innerPeer;
  bool innerShown = false, innerGone = false;
  WhenDialogShows(CDemoDetails::IDD, [&](HWND h) {
    CDemoDetails inner(nullptr);
    // Both come from one template and the outer is on screen already: while
    // the inner waits to be drawn (long on a loaded machine), the script must
    // not take the outer, which the inner has disabled.
    WhenWindowShows([h](HWND shown) { return shown->templateId == CDemoDetails::IDD && shown != h; }, [&](HWND shown) {
      innerPeer = PeerWidget(shown);
      innerShown = innerPeer != nullptr;
      PressKey(Peer(shown, 2001), Qt::Key_Escape);
    });
    // The outer dialog's loop has not turned since: the widgets went at once.
    innerGone = inner.DoModal() == IDCANCEL && innerPeer.isNull();
    PressKey(Peer(h, 2001), Qt::Key_Escape);
  });
  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  EXPECT_TRUE(innerShown);
  EXPECT_TRUE(innerGone);
}

// The picture of a widget as it stands now.
QImage Look(QWidget* w) {
  ProcessQtEvents();
  return w->grab().toImage();
}

TEST_F(QtDialog, TheFocusShowsAfterTabAndTheDefaultLookFollowsIt) {
  CDemoDetails details(nullptr);
  WhenDialogShows(CDemoDetails::IDD, [](HWND h) {
    auto* ok = qobject_cast<QPushButton*>(Peer(h, IDOK));
    auto* cancel = qobject_cast<QPushButton*>(Peer(h, IDCANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->isDefault());
    QImage unfocused = Look(cancel);
    PressKey(Peer(h, 2001), Qt::Key_Tab);
    PressKey(ok, Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return cancel->hasFocus(); }));
    // A focused push button is the one Enter runs, and it looks so.
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(ok->isDefault());
    EXPECT_NE(Look(cancel), unfocused);
    // Back in the field, the dialog's own default looks so again.
    PressKey(cancel, Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return Peer(h, 2001)->hasFocus(); }));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    PressKey(Peer(h, 2001), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(WaitUntil([&] { return cancel->hasFocus(); }));
    PressKey(cancel, Qt::Key_Return);
  });
  EXPECT_EQ(details.DoModal(), IDCANCEL);

  CDemoDlg dlg(nullptr);
  WhenDialogShows(CDemoDlg::IDD, [](HWND h) {
    QWidget* active = Peer(h, 1005);
    QImage plain = Look(active);
    ClickOn(h, 1004);
    PressKey(Peer(h, 1004), Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return active->hasFocus(); }));
    // The check box shows its focus frame.
    EXPECT_NE(Look(active), plain);
    PressKey(active, Qt::Key_Escape);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(QtDialog, ControlWithTabOrPageKeysTurnsTheSheetsPages) {
  Log log;
  CDemoSheet sheet(nullptr, log);
  WhenWindowShows([](HWND h) { return h->text == "Options"; }, [&](HWND h) {
    auto* tabs = PeerWidget(h)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ClickOn(Peer(h, 3001));
    const struct {
      int key;
      Qt::KeyboardModifiers modifiers;
      int page;
    } kTurns[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                  {Qt::Key_PageDown, Qt::ControlModifier, 2},
                  {Qt::Key_Tab, Qt::ControlModifier, 0},
                  {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
                  {Qt::Key_PageUp, Qt::ControlModifier, 1}};
    for (const auto& turn : kTurns) {
      PressKey(FocusIn(h), turn.key, turn.modifiers);
      ASSERT_TRUE(WaitUntil([&] { return tabs->currentIndex() == turn.page; })) << turn.page;
      EXPECT_EQ(sheet.GetActiveIndex(), turn.page);
      // The focus went along to the page shown.
      EXPECT_EQ(PeerWindow(FocusIn(h))->parent, sheet.GetPage(turn.page)->m_hWnd) << turn.page;
    }
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(QtDialog, PropertySheetCreatesPagesWhenFirstShown) {
  Log log;
  CDemoSheet sheet(nullptr, log);
  sheet.m_general.m_nickname = "Ace";
  WhenWindowShows([](HWND h) { return h->text == "Options"; }, [&](HWND h) {
    EXPECT_EQ(Shown(Peer(h, 3001)), QStringLiteral("Ace"));
    TypeInto(h, 3001, "Scout");
    Screenshot(h, "options_general");
    auto* tabs = PeerWidget(h)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Notes"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ProcessQtEvents();
    ASSERT_TRUE(WaitUntil([&] { return Peer(h, 3101) && Peer(h, 3101)->isVisible(); }));
    EXPECT_FALSE(Peer(h, 3001)->isVisible());
    // The spin button's upper half, twice.
    QWidget* spin = Peer(h, 3102);
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
    ProcessQtEvents();
    EXPECT_EQ(Shown(Peer(h, 3101)), QStringLiteral("2"));
    Screenshot(h, "options_details");
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(sheet.m_general.m_nickname, CString("Scout"));
  EXPECT_EQ(sheet.m_details.m_years, 2);
  EXPECT_FALSE(Logged(log, "init Notes"));
  EXPECT_TRUE(Logged(log, "init Details"));
}

}  // namespace
