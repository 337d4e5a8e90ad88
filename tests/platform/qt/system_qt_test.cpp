// The system's own windows on Qt: message boxes with the Windows button
// sets, a second start of a program that brings the first to the front, and
// a start without a display.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include "platform/afxwin.h"
#include "platform/loop_watch.h"
#include "platform/process.h"
#include "platform/qt/qt_internal.h"
#include "platform/single_instance.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

QStringList ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts.append(b->text());
  texts.sort();
  return texts;
}

QAbstractButton* Button(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(QtMessageBox, ShowsTheButtonSetIconAndDefaultButtonAsked) {
  UseQtWindows();
  WhenMessageBoxShows([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->text(), QStringLiteral("Delete the record of J\u00fcrgen?"));  // 1252 text shown as Unicode
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(ButtonTexts(box), (QStringList{"&No", "&Yes", "Cancel"}));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&No"));
    ScreenshotOf(box, "message_box");
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(MessageBoxEx("Delete the record of J\xFCrgen?", "Confirm", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2),
            IDCANCEL);

  WhenMessageBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_EQ(MessageBoxEx("Save the changes?", "Confirm", MB_YESNO | MB_DEFBUTTON2), IDNO);

  WhenMessageBoxShows([](QMessageBox* box) {
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    QTest::mouseClick(Button(box, QStringLiteral("&Retry")), Qt::LeftButton);
  });
  EXPECT_EQ(MessageBoxEx("The disk is full.", "Backup", MB_RETRYCANCEL | MB_ICONEXCLAMATION), IDRETRY);

  WhenMessageBoxShows([](QMessageBox* box) {
    EXPECT_EQ(ButtonTexts(box), QStringList{"OK"});
    QTest::keyClick(box, Qt::Key_Escape);  // a lone OK closes with Escape
  });
  EXPECT_EQ(AfxMessageBox("Done.", MB_OK | MB_ICONINFORMATION), IDOK);

  // A short text under a long caption: the box widens for the caption.
  const QString caption = QStringLiteral("Advancement Report for the Whole Unit - Board of Review");
  WhenMessageBoxShows([&](QMessageBox* box) {
    EXPECT_GT(box->width(), QFontMetrics(box->font()).horizontalAdvance(caption));
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(MessageBoxEx("Done.", FromQt(caption), MB_OK), IDOK);

  // A short caption still gets the room a title bar's bold, larger font and
  // its icon and three buttons take ("Data Changed" was cut in 189 pixels).
  // The dialog font is sized in pixels: the title's font is made from that
  // size, without Qt's warning about a point size below 0.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    warnings.append(text);
  });
  WhenMessageBoxShows([](QMessageBox* box) {
    QFont title = box->font();
    title.setBold(true);
    ASSERT_GT(box->font().pixelSize(), 0);
    title.setPixelSize(qRound(box->font().pixelSize() * 1.25));
    EXPECT_GE(box->width(), QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 4 * 32) << box->width();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(MessageBoxEx("Save changes?", "Data Changed", MB_YESNOCANCEL), IDCANCEL);
  qInstallMessageHandler(before);
  EXPECT_TRUE(warnings.filter(QStringLiteral("Point size")).isEmpty()) << warnings.join('\n').toStdString();
}

// What follows a tab starts at one place on every line, whatever the width
// of the label before it; a line without a tab runs across.
TEST(QtMessageBox, TabbedLinesLineUp) {
  UseQtWindows();
  std::vector<qreal> counts;
  QString whole;
  WhenMessageBoxShows([&](QMessageBox* box) {
    QTextDocument shown;
    shown.setDefaultFont(box->font());
    shown.setHtml(box->text());
    for (QTextBlock b = shown.begin(); b.isValid(); b = b.next()) {
      if (b.text() == QStringLiteral("1") || b.text() == QStringLiteral("12"))
        counts.push_back(shown.documentLayout()->blockBoundingRect(b).x());
      if (b.text().startsWith(QStringLiteral("Import"))) whole = b.text();
    }
    ScreenshotOf(box, "message_box_tabs");
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(AfxMessageBox("Import done <all>.\nScouts imported:\t12\nAdults imported:\t1\nMMMMMMMMMMMMMMMMMMMM:\t1",
                          MB_OK),
            IDOK);
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0], counts[1]);
  EXPECT_EQ(counts[0], counts[2]);
  EXPECT_EQ(whole, QStringLiteral("Import done <all>."));
}

// A long line without a tab in such a text wraps as in a plain box: the box
// shows all of it, and the labels before the tabs keep their own width.
TEST(QtMessageBox, AParagraphBesideTabbedLinesWraps) {
  UseQtWindows();
  bool whole = false;
  qreal labels = 0, after = 0;
  WhenMessageBoxShows([&](QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    whole = label->sizeHint().width() <= label->width();
    QTextDocument shown;
    shown.setDefaultFont(box->font());
    shown.setHtml(box->text());
    shown.setTextWidth(label->width());
    for (QTextBlock b = shown.begin(); b.isValid(); b = b.next())
      if (b.text() == QStringLiteral("anna@example.org")) after = shown.documentLayout()->blockBoundingRect(b).x();
    labels = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Email:")) + 12;
    ScreenshotOf(box, "message_box_tabs_paragraph");
    QTest::keyClick(box, Qt::Key_Escape);
  });
  AfxMessageBox("Locked by another leader.\n\nEmail:\tanna@example.org\nPhone:\t555-0100\n\nAnswer 'No' to work "
                "with the copy on the FTP site instead: it replaces the files on this computer, and the changes you "
                "have not uploaded are lost.",
                MB_OK);
  EXPECT_TRUE(whole);
  EXPECT_GT(after, 0);
  EXPECT_LT(after, 2 * labels);
}

// A notice while the unseen loading window is active shows over the main
// window, not at the loading window's place off the screen.
TEST(QtMessageBox, ABoxOverAnUnseenWindowShowsOverTheMainWindow) {
  UseQtWindows();
  CWinApp app("Box owner");
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "QvFrame", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 500),
                             nullptr, 0));
  app.m_pMainWnd = &frame;
  CWnd loading;
  ASSERT_TRUE(loading.CreateEx(0, "QvLoading", "Loading", WS_POPUP | WS_VISIBLE, CRect(-6000, -6000, -5700, -5800),
                               nullptr, 0));
  loading.SetActiveWindow();
  ASSERT_EQ(GetActiveWindowHandle(), loading.m_hWnd);
  ASSERT_TRUE(WaitUntil([&] { return PeerWidget(loading.m_hWnd) && PeerWidget(frame.m_hWnd); }));
  QWidget* owner = nullptr;
  WhenMessageBoxShows([&](QMessageBox* box) {
    owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(AfxMessageBox("Ned Park has completed the World Conservation award.", MB_OK), IDOK);
  EXPECT_EQ(owner, PeerWidget(frame.m_hWnd)->window());
  app.m_pMainWnd = nullptr;
}

// Started where there is no display (a terminal without one), the windows
// are drawn offscreen; the start's calls to the X server are passed over.
TEST(QtStart, WithoutADisplayTheWindowsAreDrawnOffscreen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
        UseQtWindows();
        CWinApp app("No display");
        CWnd frame;
        const bool created = frame.CreateEx(0, "QvFrame", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                            CRect(100, 100, 700, 500), nullptr, 0);
        const bool shown = created && WaitUntil([&] { return PeerWidget(frame.m_hWnd) != nullptr; });
        TakeWaitingInput();
        std::exit(shown && QGuiApplication::platformName() == "offscreen" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(QtDesktop, AProgramOpenedWithParametersGetsThemAsAnArgumentList) {
  UseQtWindows();
  CString folder = MakeTempFolder("shell");
  CString script = JoinPath(folder, "record.sh");
  CString out = JoinPath(folder, "args.txt");
  // Each argument on a line of its own: quotes group, and nothing is run through a shell.
  ASSERT_TRUE(WriteBytes(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n"));
  QFile::setPermissions(ToQt(script), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(ShellOpen(script, "one \"two words\" $HOME;ls"));
  ASSERT_TRUE(WaitUntil([&] { return FileExists(out) && ReadBytes(out).size() >= 20; }));
  EXPECT_EQ(ReadBytes(out), "one\ntwo words\n$HOME;ls\n");
}

constexpr char kMarker[] = "Instance test";

TEST(QtSingleInstance, ASecondStartEndsAndBringsTheFirstToTheFront) {
  if (std::getenv("QV_SECOND_START")) GTEST_SKIP();
  UseQtWindows();
  CWnd first;
  ASSERT_TRUE(first.CreateEx(0, "QvFirst", "First copy", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350),
                             nullptr, 0));
  first.ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return PeerWidget(first.m_hWnd) && PeerWidget(first.m_hWnd)->isMinimized(); }));
  ASSERT_TRUE(CreateInstanceMarker(kMarker));
  ASSERT_TRUE(ListenForLaterInstances(kMarker, [&] {
    if (first.IsIconic()) first.ShowWindow(SW_RESTORE);
    first.SetForegroundWindow();
    return true;
  }));

  QProcess second;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QV_SECOND_START"), QStringLiteral("1"));
  environment.insert(QStringLiteral("QV_FIRST_HOME"), ToQt(ProgramFolder()));
  second.setProcessEnvironment(environment);
  second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=QtSingleInstance.SecondStart")});
  ASSERT_TRUE(second.waitForStarted());
  // The first copy keeps its loop turning meanwhile, and so answers.
  ASSERT_TRUE(WaitUntil([&] { return second.state() == QProcess::NotRunning; }));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();

  QWidget* window = PeerWidget(first.m_hWnd);
  EXPECT_FALSE(first.IsIconic());
  EXPECT_TRUE(WaitUntil([&] { return !window->isMinimized() && window->isVisible(); }));
  EXPECT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
  CloseInstanceMarkers();
  first.DestroyWindow();
}

// The second start, run by the test above in a process of its own.
TEST(QtSingleInstance, SecondStart) {
  const char* home = std::getenv("QV_FIRST_HOME");
  if (!std::getenv("QV_SECOND_START") || !home) GTEST_SKIP();
  setenv("QUORVANE_HOME", home, 1);  // the same installation as the first copy
  EXPECT_FALSE(CreateInstanceMarker(kMarker));
  EXPECT_TRUE(AskFirstInstance(kMarker, 5000));
}

}  // namespace
