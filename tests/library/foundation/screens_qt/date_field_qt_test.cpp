// A date field as a real window: the right button brings up the field's own
// menu (not the edit's standard one) and its choice reaches the field.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "library/foundation/date8.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

// Right-clicks a date field in a small dialog and follows the menu choice into the field. Two
// hooks are set before DoModal: one waits for a menu, notes its entries and picks Today, the other
// clicks the field, reads its text and presses OK. What they collect is checked once the dialog
// has closed.
constexpr UINT kDateHostId = 9471, kDateFieldId = 101;

class CDateHost : public CDialog {
public:
  CDateHost() : CDialog(kDateHostId) {}
  CDate8 m_date{"CNW"};

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Ties m_date to the edit control made from the template, so the right button reaches the date
    // field's code.
    m_date.SubclassEdit(kDateFieldId, this, "CNW", 0);
    return TRUE;
  }
};

TEST(DateFieldQt, TheRightButtonOpensTheDateMenuAndItsChoiceFillsTheField) {
  UseQtWindows();
  // Being static, the template is registered once per process, even if the test is repeated.
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 9471 "Date"
SIZE 160 50
LTEXT IDC_STATIC "Born:" 7 9 30 8
EDITTEXT 101 "" 40 7 60 12
DEFPUSHBUTTON IDOK "OK" 105 30 50 14
END
)",
                                                     "date_field_qt");
  ASSERT_TRUE(loaded);
  QStringList offered;
  WhenQtWindowShows([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; }, [&](QWidget* w) {
    auto* menu = static_cast<QMenu*>(w);
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) offered.append(action->text());
    menu->setActiveAction(ActionNamed(menu, "Today"));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  CDateHost host;
  QString shown;
  bool otherMenu = false;
  WhenDialogShows(kDateHostId, [&](HWND h) {
    QWidget* field = Peer(h, kDateFieldId);
    QTest::mouseClick(field, Qt::RightButton, {}, QPoint(10, field->height() / 2));
    WaitFor(200);
    // The date menu has closed after its choice, so a popup still open here would be a second
    // menu. It is closed so that OK can be clicked.
    otherMenu = QApplication::activePopupWidget() != nullptr;
    if (otherMenu) QApplication::activePopupWidget()->close();
    shown = qobject_cast<QLineEdit*>(field)->text();
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(host.DoModal(), IDOK);
  EXPECT_EQ(offered, (QStringList{"Today", "Same Date", "Complete", "N/A", "Waived", "Copy Date", "Paste Date",
                                  "Calendar"}));
  EXPECT_FALSE(otherMenu);  // the edit's own Undo/Cut/Copy/Paste menu stayed away
  // The expected text comes from a fresh CDate8 in the same format, not from a fixed date.
  EXPECT_EQ(FromQt(shown), CDate8().Format("T"));
}

}  // namespace
