// The leadership dialog as a real window: the kill-focus script of the
// headless tests, acted through Qt's events, must give the same history and
// the same record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/scouts/leadership_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/scouts/leadership/leadership_fixture.h"

namespace {

// Adapts the shared leadership script to Qt: the hand turns its steps into key presses, clicks and
// combo choices, and reads results back from the widgets. Both tests register their callback
// before DoModal, which blocks until the dialog ends, so the callback must also close it. The
// return code, and in the first test the saved record, are checked afterwards.
class QtHand : public LeadershipHand {
 public:
  explicit QtHand(HWND dialog) : dialog_(dialog) {}
  void Choose(UINT id, const char* item) override { ChooseInCombo(dialog_, id, ToQt(item)); }
  void TypeAtFocus(const char* text) override {
    // The focused widget is looked up anew on every call, so text follows wherever the last Tab or
    // click left the focus.
    QTest::keyClicks(FocusIn(dialog_), ToQt(text));
    ProcessQtEvents();
  }
  void Tab() override { PressKey(FocusIn(dialog_), Qt::Key_Tab); }
  void Click(UINT id) override { ClickOn(dialog_, id); }
  UINT FocusId() override {
    WaitFor(50);
    // The first listed control whose widget holds the focus wins; focus on anything else gives 0.
    for (UINT id : {1458u, 1469u, 1478u, 1479u, 2331u, 2335u, 1679u, 3236u})
      if (Peer(dialog_, id) == FocusIn(dialog_)) return id;
    return 0;
  }
  // What the widgets show.
  CString Text(UINT id) override {
    auto* edit = qobject_cast<QLineEdit*>(Peer(dialog_, id));
    // A missing widget or one of another type reads as empty, so a wrong id looks like an empty
    // field.
    return edit ? FromQt(edit->text()) : CString();
  }
  CString Selection(UINT id) override {
    auto* combo = qobject_cast<QComboBox*>(Peer(dialog_, id));
    return combo ? FromQt(combo->currentText()) : CString();
  }
  std::vector<CString> Items(UINT id) override {
    std::vector<CString> items;
    if (auto* list = qobject_cast<QListWidget*>(Peer(dialog_, id)))
      for (int i = 0; i < list->count(); ++i) items.push_back(FromQt(list->item(i)->text()));
    return items;
  }

 private:
  HWND dialog_;
};

class QtLeadershipTest : public LeadershipTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp, so that whatever it does already runs with Qt windows selected.
    UseQtWindows();
    LeadershipTest::SetUp();
  }
};

TEST_F(QtLeadershipTest, LeavingTheNewStartDateMovesTheOldPositionToTheHistory) {
  CLeadershipDlg dialog(LEADERSHIP_SCOUT, -1, nullptr);
  WhenDialogShows(CLeadershipDlg::IDD, [](HWND h) {
    Screenshot(h, "leadership_scout");
    QtHand hand(h);
    KillFocusScript(hand);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ExpectKillFocusScriptSaved(baden);
}

TEST_F(QtLeadershipTest, AnAdultHasFourSlotsAndNoCreditBoxes) {
  CLeadershipDlg dialog(LEADERSHIP_ADULT, -1, nullptr);
  WhenDialogShows(CLeadershipDlg::IDD, [](HWND h) {
    Screenshot(h, "leadership_adult");
    QtHand hand(h);
    EXPECT_EQ(hand.Selection(leadership_ids::IDC_SLOT2), "Patrol Advisor - Hawks");
    // isVisible is also false under a hidden parent, so this is asked while the dialog is showing.
    EXPECT_FALSE(Peer(h, leadership_ids::IDC_CREDIT1)->isVisible());
    hand.Click(IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
