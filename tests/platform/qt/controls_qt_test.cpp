// Controls and services that go beyond the demonstration dialog: check list
// boxes, pointers a window chooses, mixing pens, the wait cursor and the
// font dialog that keeps sizes within limits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTest>

#include "platform/afxwin.h"
#include "platform/checklist.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/windows/demo_dialog.h"
#include "tests/support/test_support.h"

namespace {

// Four dialogs whose control numbers the tests look up. 9302 gives two boxes a height of only 6
// units, less than the style's own box needs, and 9303 differs between its check boxes only by
// BS_LEFTTEXT. Several tests register this same text under the same name, so within one run a
// repeated registration has to succeed too.
constexpr char kTemplates[] = R"(
DIALOG 9301 "Choose Awards"
SIZE 160 100
LISTBOX 101 "" 7 7 100 60 LBS_OWNERDRAWFIXED LBS_HASSTRINGS LBS_NOTIFY
LTEXT 102 "Visit the site" 7 72 80 8 SS_NOTIFY
DEFPUSHBUTTON IDOK "OK" 110 80 45 14
END
DIALOG 9302 "Badge Marks"
SIZE 120 60
AUTOCHECKBOX 201 "" 7 7 8 6
AUTOCHECKBOX 202 "Presented" 7 20 80 10
AUTORADIOBUTTON 203 "" 7 34 8 6
DEFPUSHBUTTON IDOK "OK" 70 40 45 14
END
DIALOG 9304 "Names"
SIZE 200 110
EDITTEXT 401 "" 7 7 120 12 ES_AUTOHSCROLL
EDITTEXT 402 "" 7 24 180 40 ES_MULTILINE ES_WANTRETURN WS_VSCROLL
EDITTEXT 403 "" 7 70 120 12 ES_PASSWORD ES_AUTOHSCROLL
DEFPUSHBUTTON IDOK "OK" 140 88 45 14
END
DIALOG 9303 "Text Sides"
SIZE 120 60
AUTOCHECKBOX 301 "Left text" 7 7 80 10 BS_LEFTTEXT
AUTOCHECKBOX 302 "Right text" 7 20 80 10
AUTORADIOBUTTON 303 "Left radio" 7 34 80 10 BS_LEFTTEXT
DEFPUSHBUTTON IDOK "OK" 70 40 45 14
END
)";

// Shows a check list and a link-like label. The results are copied into plain members so that the
// test can read them after DoModal has returned.
class CAwardsDlg : public CDialog {
public:
  CAwardsDlg() : CDialog(9301) {}
  CCheckListBox m_awards;
  std::vector<int> m_checks;
  int m_changes = 0;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The list is attached before it is filled, since AddString and SetCheck act on the dialog's
    // control 101 through m_awards.
    m_awards.SubclassDlgItem(101, this);
    for (const char* a : {"Camping", "Cooking", "First Aid"}) m_awards.AddString(a);
    // Set by code, not by the user: the test expects m_changes to be 1 after a single click, so
    // this call must not raise CLBN_CHKCHANGE.
    m_awards.SetCheck(1, 1);
    return TRUE;
  }
  void OnOK() override {
    // The checks are read before the base class ends the dialog, while the list still has its
    // window.
    for (int i = 0; i < m_awards.GetCount(); ++i) m_checks.push_back(m_awards.GetCheck(i));
    CDialog::OnOK();
  }
  afx_msg void OnCheckChange() { ++m_changes; }
  // Returning TRUE says the pointer has been chosen and ends the matter; other windows go to the
  // base class. The label has SS_NOTIFY because on Windows a static control without it is
  // transparent to the mouse, and pWnd would then not be control 102.
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (pWnd && pWnd->GetDlgCtrlID() == 102) {
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      return TRUE;
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAwardsDlg, CDialog)
  ON_CONTROL(CLBN_CHKCHANGE, 101, OnCheckChange)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// A name, a note and a password with their limits.
class CNamesDlg : public CDialog {
public:
  CNamesDlg() : CDialog(9304) {}
  CString m_name, m_note, m_password;

protected:
  // Each DDV_MaxChars stands directly after the DDX_Text of its field, because in MFC it applies
  // to the control exchanged last. When the dialog opens it also sets the edit control's limit,
  // which is what cuts pasted text at 10, 20 and 19 characters while the user is still typing.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 401, m_name);
    DDV_MaxChars(pDX, m_name, 10);
    DDX_Text(pDX, 402, m_note);
    DDV_MaxChars(pDX, m_note, 20);
    DDX_Text(pDX, 403, m_password);
    DDV_MaxChars(pDX, m_password, 19);
  }
};

TEST(QtControls, CheckListBoxesAndPointersChosenByTheDialog) {
  UseQtWindows();
  // Static, so a repeated run of this test in one process does not register the templates again.
  static bool registered = RegisterDialogTemplates(kTemplates, "controls_qt_test");
  ASSERT_TRUE(registered);
  CAwardsDlg dlg;
  // The callback is set up before DoModal, which does not return until the dialog closes; the
  // click on IDOK at its end is what lets the test go on.
  WhenDialogShows(9301, [&](HWND h) {
    auto* list = qobject_cast<QListWidget*>(Peer(h, 101));
    ASSERT_NE(list, nullptr);
    QRect first = list->visualItemRect(list->item(0));
    // The box at the left toggles; the text only selects.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(6, first.center().y()));
    ProcessQtEvents();
    QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(60, third.center().y()));
    ProcessQtEvents();
    EXPECT_TRUE(list->item(2)->isSelected());
    ScreenshotOf(PeerWidget(h), "check_list");
    // Over the link the dialog's handler picks the hand.
    QWidget* link = Peer(h, 102);
    // A move event with no buttons is sent straight to the label, so the result does not depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(link, &move);
    ProcessQtEvents();
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // Camping was clicked on its box, Cooking was set in OnInitDialog, and First Aid was only
  // selected by its text, which gives 1, 1, 0 and a single change.
  EXPECT_EQ(dlg.m_checks, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(dlg.m_changes, 1);
}

// The box a check box or radio button draws, in the widget's own pixels.
QRect IndicatorOf(QAbstractButton* button) {
  QStyleOptionButton option;
  // Copies the widget's rectangle, font and state into the option, as the style works out the
  // indicator's place from these.
  option.initFrom(button);
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  // Asks the widget's own style rather than the application's, so a style set on just this button
  // counts in the answer.
  return button->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                         &option, button);
}

// BS_LEFTTEXT puts the box at the right edge, after the text.
TEST(QtControls, LeftTextPutsTheBoxOnTheRight) {
  UseQtWindows();
  static bool registered = RegisterDialogTemplates(kTemplates, "controls_qt_test");
  ASSERT_TRUE(registered);
  CDialog dlg(9303);
  WhenDialogShows(9303, [&](HWND h) {
    for (int id : {301, 302, 303}) {
      auto* button = qobject_cast<QAbstractButton*>(Peer(h, id));
      ASSERT_NE(button, nullptr);
      const QRect box = IndicatorOf(button);
      // 302 has no BS_LEFTTEXT and serves as the ordinary case, with its whole box in the left
      // half; the other two must have theirs wholly in the right half. The id is printed to tell
      // which button failed.
      if (id == 302) EXPECT_LT(box.right(), button->width() / 2) << id;
      else EXPECT_GT(box.left(), button->width() / 2) << id;
    }
    Screenshot(h, "left_text_boxes");
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(QtControls, BoxesShorterThanTheStylesDrawTheirWholeBox) {
  UseQtWindows();
  static bool registered = RegisterDialogTemplates(kTemplates, "controls_qt_test");
  ASSERT_TRUE(registered);
  CDialog dlg(9302);
  WhenDialogShows(9302, [&](HWND h) {
    for (int id : {201, 203}) {
      auto* small = qobject_cast<QAbstractButton*>(Peer(h, id));
      ASSERT_NE(small, nullptr);
      const QRect box = IndicatorOf(small);
      EXPECT_GE(box.top(), 0) << id;
      // QRect::bottom() is the last row inside the rectangle, so a box that just fits a widget 10
      // pixels high ends at 9.
      EXPECT_LE(box.bottom(), small->height() - 1) << id;
      // Keeps the first two checks from being met by a box squeezed down to almost nothing.
      EXPECT_GT(box.height(), 4) << id;
    }
    // A box with room keeps the style's own size.
    auto* normal = qobject_cast<QCheckBox*>(Peer(h, 202));
    ASSERT_NE(normal, nullptr);
    QStyleOptionButton option;
    option.initFrom(normal);
    // The application's style gives the standard height here, to show that shrinking applies only
    // where the room is short.
    EXPECT_EQ(IndicatorOf(normal).height(), QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight, &option));
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(QtControls, XorPensUndoThemselvesOnBitmaps) {
  UseQtWindows();
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(20, 20, 1, 32, nullptr));
  {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap* old = dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, 20, 20, RGB(10, 200, 30));
  // From here a drawn pixel becomes its old value XOR the pen's colour. With a white pen each
  // channel is inverted: 10, 200, 30 turns into 245, 55, 225, and a second pass turns it back.
  dc.SetROP2(R2_XORPEN);
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  dc.SelectObject(&pen);
  dc.MoveTo(0, 10);
  // LineTo leaves out its end point, so 20 is needed to reach the last column, 19.
  dc.LineTo(20, 10);
  EXPECT_EQ(dc.GetPixel(5, 10), RGB(245, 55, 225));
  // The line before left the current position at its end, so the second pass has to move back to
  // cover the same pixels.
  dc.MoveTo(0, 10);
  dc.LineTo(20, 10);
  EXPECT_EQ(dc.GetPixel(5, 10), RGB(10, 200, 30));
  // The pen is declared after the device context and is destroyed first, so it must be selected
  // out before the block ends. The bitmap goes out likewise, so that its pixels can be read below.
  dc.SelectStockObject(BLACK_PEN);
  dc.SelectObject(old);
  }
  // Out of the device context the bitmap has plain 0x00RRGGBB pixels again.
  EXPECT_EQ(bitmap.m_hObject->pixels[0], 0x000AC81Eu);
}

TEST(QtControls, TheWaitCursorShowsWhileAnyIsWanted) {
  UseQtWindows();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    CWaitCursor outer;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so two nested objects must leave nothing behind: the
    // check after the block fails if either one's cursor stays set.
    CWaitCursor inner;
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtControls, TheFontDialogKeepsSizesWithinLimits) {
  UseQtWindows();
  LOGFONT initial = {};
  // A negative height is the character height in pixels. At 96 dots per inch 13 pixels are 13 * 72
  // / 96 = 9.75 points, which the dialog shows as 10.
  initial.lfHeight = -13;
  std::snprintf(initial.lfFaceName, sizeof initial.lfFaceName, "Times New Roman");
  CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS | CF_LIMITSIZE);
  // The limits count because CF_LIMITSIZE is among the flags, and they must be set before DoModal.
  // Both ends are allowed, as the list of 8 to 12 shows.
  dialog.m_cf.nSizeMin = 8;
  dialog.m_cf.nSizeMax = 12;
  WhenQtWindowShows([](QWidget* w) { return w->windowTitle() == QStringLiteral("Font"); }, [](QWidget* w) {
    // Takes the first combo box found as the list of sizes; the loop further down treats any other
    // combo box as the colour.
    auto* size = w->findChild<QComboBox*>();
    ASSERT_NE(size, nullptr);
    QStringList sizes;
    for (int i = 0; i < size->count(); ++i) sizes.append(size->itemText(i));
    EXPECT_EQ(sizes, (QStringList{"8", "9", "10", "11", "12"}));
    EXPECT_EQ(size->currentText(), QStringLiteral("10"));
    auto lists = w->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]->currentItem()->text(), QStringLiteral("Times New Roman"));
    lists[1]->setCurrentRow(3);  // Bold Italic
    ScreenshotOf(w, "font_dialog");
    // 14 is not in the list, so this takes effect only because the box can be edited; on a fixed
    // list setCurrentText ignores a text it cannot find.
    size->setCurrentText(QStringLiteral("14"));
    // Has to be waiting before Return is pressed, since that key brings up the message.
    WhenMessageBoxShows([](QMessageBox* box) {
      EXPECT_EQ(box->text(), QStringLiteral("Size must be between 8 and 12 points."));
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(w, Qt::Key_Return);
    // A refused size must leave the font dialog open. Its visibility is tested first, so the
    // active modal widget is asked for only while there is one.
    ASSERT_TRUE(WaitUntil([w] { return w->isVisible() && !QApplication::activeModalWidget()->inherits("QMessageBox"); }));
    size->setCurrentText(QStringLiteral("12"));
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
      if (box->text() == QStringLiteral("&Underline")) box->setChecked(true);
    for (QComboBox* color : w->findChildren<QComboBox*>())
      if (color != size) color->setCurrentText(QStringLiteral("Red"));
    QTest::keyClick(w, Qt::Key_Return);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFaceName(), CString("Times New Roman"));
  // GetSize counts in tenths of a point, so 12 points are 120. The height follows as 12 * 96 / 72
  // = 16 pixels, negative for character height.
  EXPECT_EQ(dialog.GetSize(), 120);
  EXPECT_EQ(dialog.m_lf.lfHeight, -16);
  EXPECT_TRUE(dialog.IsBold());
  EXPECT_TRUE(dialog.IsItalic());
  EXPECT_TRUE(dialog.IsUnderline());
  EXPECT_FALSE(dialog.IsStrikeOut());
  EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
}

TEST(QtControls, ClipboardKeysInAFieldGoThroughTheModel) {
  UseQtWindows();
  LoadDemoTemplates();
  CDemoDetails details(nullptr);
  // The space after \x96 also ends the escape, which would otherwise take in any hex digits that
  // followed.
  SetClipboardText("Brave \x96 true");  // an en dash in Windows-1252
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Brave \u2013 true"));
  WhenDialogShows(CDemoDetails::IDD, [](HWND h) {
    QWidget* field = Peer(h, 2001);
    ClickOn(field);
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(qobject_cast<QLineEdit*>(field)->text(), QString::fromUtf8("Brave \u2013 true"));
    // Selects the pasted text so that the typing replaces it. The second ctrl+a is needed because
    // ctrl+c copies only what is selected.
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Kind"));
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    PressKey(field, Qt::Key_C, Qt::ControlModifier);
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(details.DoModal(), IDOK);
  EXPECT_EQ(details.m_remarks, CString("Kind"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Kind"));
}

// Whatever way text enters a field through Qt (the field's own menu, a drop,
// an input method's commit, ctrl+v), the field takes it as typing: in
// Windows-1252 with a letter and its combining mark as one, within its limit,
// one line where it has one, and the field shows what it holds.
TEST(QtControls, EveryWayTextEntersAFieldShowsWhatTheFieldKeeps) {
  UseQtWindows();
  static bool registered = RegisterDialogTemplates(kTemplates, "controls_qt_test");
  ASSERT_TRUE(registered);
  CNamesDlg names;
  WhenDialogShows(9304, [](HWND h) {
    auto* name = qobject_cast<QLineEdit*>(Peer(h, 401));
    auto* note = qobject_cast<QPlainTextEdit*>(Peer(h, 402));
    auto* password = qobject_cast<QLineEdit*>(Peer(h, 403));
    ASSERT_TRUE(name && note && password);
    // Reads the text by way of the window's handle, as the program would, to compare with what the
    // Qt widget shows. The widget is checked with WaitUntil, as it may catch up a little later.
    const auto model = [h](UINT id) {
      CString text;
      CWnd::FromHandle(FindDescendant(h, id))->GetWindowText(text);
      return text;
    };

    // The field's menu: Paste.
    QApplication::clipboard()->setText(QString::fromUtf8("\u0141ukasz \u017B\u00F3\u0142\u0107 Nowak"));
    ClickOn(name);
    // Waits for the menu before the event that opens it is sent.
    WhenQtWindowShows([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; }, [](QWidget* w) {
      QAction* paste = ActionNamed(w, QStringLiteral("&Paste"));
      ASSERT_NE(paste, nullptr);
      paste->trigger();
      w->close();
    });
    // The right button, then the menu the window system asks for.
    QTest::mouseClick(name, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(name, &menu);
    EXPECT_TRUE(WaitUntil([&] { return model(401) == "?ukasz ?\xF3?"; })) << model(401).GetString();
    EXPECT_TRUE(WaitUntil([&] { return name->text() == QString::fromUtf8("?ukasz ?\u00F3?"); }))
        << name->text().toStdString();
    Screenshot(h, "pasted_from_the_fields_menu");

    // A drop into the note: lines kept, cut to the limit.
    QMimeData dropped;
    dropped.setText(QStringLiteral("one\ttwo\nthree and a long tail"));
    // A QPlainTextEdit is a scroll area and gets its drops on the viewport. Enter, move and drop
    // are sent in the order of a real drag.
    QWidget* area = note->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    // The model stores a line end as two characters: 7 for the first line, 2 for the break and 11
    // for \"three and a\" make the limit of 20. The widget shows the same break as a single \\n.
    EXPECT_EQ(model(402), "one\ttwo\r\nthree and a");
    EXPECT_TRUE(WaitUntil([&] { return note->toPlainText() == QStringLiteral("one\ttwo\nthree and a"); }))
        << note->toPlainText().toStdString();

    // An input method's commit into the password: composed, then converted.
    ClickOn(password);
    QInputMethodEvent commit;
    // The e and its mark must be joined before conversion, or the mark alone would be lost as a
    // question mark. The emoji is two UTF-16 units but has to give one question mark, which makes
    // 12 characters, under the limit of 19.
    commit.setCommitString(QString::fromUtf8("Zoe\u0308\U0001F600Camp2024"));
    QApplication::sendEvent(password, &commit);
    EXPECT_EQ(model(403), "Zo\xEB?Camp2024");
    EXPECT_TRUE(WaitUntil([&] { return password->text() == QString::fromUtf8("Zo\u00EB?Camp2024"); }))
        << password->text().toStdString();

    // ctrl+v of several lines into the name: its first line, within the limit.
    QApplication::clipboard()->setText(QStringLiteral("Ann\tMarie\nsecond"));
    // The name already holds its full 10 characters, so without selecting them first there would
    // be no room for the paste.
    PressKey(name, Qt::Key_A, Qt::ControlModifier);
    PressKey(name, Qt::Key_V, Qt::ControlModifier);
    // The single line field drops the tab that the note kept, and everything from the line break
    // on.
    EXPECT_EQ(model(401), "AnnMarie");
    EXPECT_TRUE(WaitUntil([&] { return name->text() == QStringLiteral("AnnMarie"); })) << name->text().toStdString();
    Screenshot(h, "typed_text_fields");
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(names.DoModal(), IDOK);
  EXPECT_EQ(names.m_name, CString("AnnMarie"));
  EXPECT_EQ(names.m_note, CString("one\ttwo\r\nthree and a"));
  EXPECT_EQ(names.m_password, CString("Zo\xEB?Camp2024"));
}

// A combining mark typed as a key of its own (a dead key's second half on
// some keyboards) joins the letter before the caret, as it does in pasted or
// committed text; after a letter it makes no Windows-1252 letter with, it is
// what the code page lacks.
TEST(QtControls, ACombiningMarkTypedAloneJoinsTheLetterBeforeIt) {
  UseQtWindows();
  static bool registered = RegisterDialogTemplates(kTemplates, "controls_qt_test");
  ASSERT_TRUE(registered);
  CNamesDlg names;
  WhenDialogShows(9304, [](HWND h) {
    const auto model = [h](UINT id) {
      CString text;
      CWnd::FromHandle(FindDescendant(h, id))->GetWindowText(text);
      return text;
    };
    const auto mark = [](QWidget* field, char16_t code) {
      // A combining mark has no key code of its own, so the key is sent as unknown and only its
      // text carries the character.
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(code)), Qt::NoModifier);
      ProcessQtEvents();
    };
    auto* name = qobject_cast<QLineEdit*>(Peer(h, 401));
    auto* password = qobject_cast<QLineEdit*>(Peer(h, 403));
    ASSERT_TRUE(name && password);
    TypeInto(h, 401, "Type");
    mark(name, 0x0301);
    QTest::keyClicks(name, QStringLiteral("x"));
    mark(name, 0x0301);
    // The e and the acute accent make E9, replacing the letter already in the field. No x with an
    // acute accent exists in the code page, so the x stays and the mark becomes a question mark
    // after it.
    EXPECT_EQ(model(401), "Typ\xE9x?");
    EXPECT_TRUE(WaitUntil([&] { return name->text() == QString::fromUtf8("Typ\u00E9x?"); })) << name->text().toStdString();
    TypeInto(h, 403, "Zoe");
    mark(password, 0x0308);
    EXPECT_EQ(model(403), "Zo\xEB");
    Screenshot(h, "typed_combining_marks");
    ClickOn(h, IDOK);
  });
  ASSERT_EQ(names.DoModal(), IDOK);
  EXPECT_EQ(names.m_name, CString("Typ\xE9x?"));
  EXPECT_EQ(names.m_password, CString("Zo\xEB"));
}

TEST(QtControls, SaveAsAddsTheExtensionOfTheTypeChosen) {
  UseQtWindows();
  CString folder = MakeTempFolder("save_type");
  CFileDialog save(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                   "Text (*.txt)|*.txt|PDF file (*.pdf)|*.pdf|All files (*.*)|*.*||");
  // In the Windows structure this is a bare pointer to the text, so folder has to outlive the
  // dialog.
  save.m_ofn.lpstrInitialDir = folder;
  WhenQtWindowShows([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }, [&](QWidget* w) {
    auto* types = w->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // Moves from the text type to the PDF type. The default extension is txt, so the .pdf expected
    // at the end can come only from the type chosen.
    QTest::keyClick(types, Qt::Key_Down);
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("myreport"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), JoinPath(folder, "myreport.pdf"));
}

TEST(QtControls, TheSaveDialogStartsInItsFolderAddsTheExtensionAndAsksBeforeReplacing) {
  UseQtWindows();
  CString folder = MakeTempFolder("save");
  // Only roster.csv exists, while the test types \"roster\": the question about replacing comes up
  // only if the extension is added before the dialog looks for the file.
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "roster.csv"), "old"));
  CFileDialog save(FALSE, "csv", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                   "Comma separated (*.csv)|*.csv|All files (*.*)|*.*||");
  save.m_ofn.lpstrInitialDir = folder;
  bool asked = false;
  WhenQtWindowShows([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }, [&](QWidget* w) {
    auto* dialog = static_cast<QFileDialog*>(w);
    // Both paths go through QDir so that a difference in separators or a trailing slash does not
    // matter.
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(ToQt(folder)).absolutePath());
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Comma separated (*.csv)", "All files (*.*)"}));
    ScreenshotOf(w, "save_dialog");
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("roster"));
    WhenMessageBoxShows([&](QMessageBox* box) {
      // Stays false if no question appears or if it names another file, so a silent replacement
      // fails the check after DoModal.
      asked = box->text().contains(QStringLiteral("roster.csv"));
      ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QTest::keyClick(name, Qt::Key_Return);
  });
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_TRUE(asked);
  EXPECT_EQ(save.GetPathName(), JoinPath(folder, "roster.csv"));
  // The extension is given without its dot.
  EXPECT_EQ(save.GetFileExt(), CString("csv"));
}

}  // namespace
