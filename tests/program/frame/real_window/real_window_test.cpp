// Quorvane in a real window: the frame with its menus, toolbar, status bar
// and home page, pictures of them for a person to look at, the close with
// its backup question, a second start of the program itself, and the
// program ended from outside.
#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <signal.h>
#include <sys/stat.h>

#include "platform/qt/qt_internal.h"
#include "program/frame/main_frame.h"
#include "program/records/preferences.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/frame_fixture.h"

namespace {

// Answers the next message box with No, after looking at it.
void AnswerNo(std::function<void(QMessageBox*)> look = nullptr) {
  WhenMessageBoxShows([look](QMessageBox* box) {
    if (look) look(box);
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("&No")) b->click();
  });
}

QStringList Titles(QWidget* menu) {
  QStringList titles;
  for (QAction* a : menu->actions()) titles << a->text();
  return titles;
}

class RealWindow : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Real windows wait on the real clock.
    ClearTestClock();
    UseQtWindows();
    // A window of a size worth a picture, where it was left last time.
    WriteBytes(JoinPath(TestHome(), "QV4.ini"), "[Window size]\nIconic=0\nMaximized=0\nRect=0040 0030 1060 0760\n");
    StartWithEmptyDataSet([this] {
      pageAtStartup = HomePage();
      UnitInfo.UnitLevel = 0;
      std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "123");
    });
  }
  std::string pageAtStartup;
};

TEST_F(RealWindow, OpensWithMenusToolbarAndHomePageAndClosesAfterTheBackupQuestion) {
  CQV4App app;
  bool asked = false;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(Titles(window->menuBar()),
              (QStringList{"&File", "&Activities", "A&dults", "Ad&vancement", "F&undraisers", "&Mic-O-Say", "&O/A",
                           "&Reports", "&Scouts", "U&nit", "&Help"}));
    QToolBar* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    int buttons = 0;
    for (QAction* a : toolbar->actions())
      if (!a->isSeparator()) {
        ++buttons;
        EXPECT_FALSE(a->icon().isNull());
      }
    EXPECT_EQ(buttons, 12);
    EXPECT_EQ(toolbar->iconSize(), QSize(56, 63));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Ready"));
    auto* view = qobject_cast<QTextBrowser*>(window->centralWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(WaitUntil([view] { return view->toPlainText().contains(QStringLiteral("Troop 123")); }));
    Screenshot(h, "quorvane_frame");

    QMenu* file = OpenMenu(window, QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Backup Active/Archive database"));
    ScreenshotOf(file, "quorvane_file_menu");
    QTest::keyClick(file, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([file] { return !file->isVisible(); }));
    QMenu* reports = OpenMenu(window, QStringLiteral("&Reports"));
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(Titles(reports).size(), 19);
    ScreenshotOf(reports, "quorvane_reports_menu");
    QTest::keyClick(reports, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([reports] { return !reports->isVisible(); }));

    AnswerNo([&asked](QMessageBox* box) {
      asked = true;
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Exit Program"));
      EXPECT_EQ(box->text(), QStringLiteral("Backup database?"));
      ScreenshotOf(box, "quorvane_exit_question");
    });
    window->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(asked);
  // The start-up ran before the refresh that the first focus posted.
  EXPECT_NE(pageAtStartup.find("&nbsp;"), std::string::npos);
  EXPECT_EQ(pageAtStartup.find("(loading database)"), std::string::npos);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_TRUE(FileExists(JoinPath(TestHome(), "Preferences.zel")));
  EXPECT_NE(ReadBytes(JoinPath(TestHome(), "QV4.ini")).find("Rect=0040 0030 1060 0760"), std::string::npos);
}

// Turning the large toolbar buttons off (as the Preferences sheet's OK
// does) shows the small ones at once, and on again the large.
TEST_F(RealWindow, TheToolbarTakesItsNewSizeAtOnce) {
  CQV4App app;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    ASSERT_NE(window, nullptr);
    QToolBar* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandle(h));
    ASSERT_NE(frame, nullptr);
    for (int large : {0, 1}) {
      Preferences.LargeToolbar = large;
      frame->SetToolbarImages(true);
      const QSize icon = large ? QSize(56, 63) : QSize(40, 46);
      EXPECT_TRUE(WaitUntil([&] { return toolbar->iconSize() == icon; })) << large;
      EXPECT_TRUE(WaitUntil([&] { return toolbar->height() < (large ? 90 : 63); })) << toolbar->height();
    }
    AnswerNo();
    window->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
}

// Notes the page a main window's text view shows at its first drawing.
class CFirstDrawnPage : public QObject {
public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || !page.isNull() || !object->isWidgetType()) return false;
    auto* view = qobject_cast<QTextBrowser*>(static_cast<QWidget*>(object)->parentWidget());
    if (view && view->viewport() == object && view->window()->inherits("QMainWindow")) page = view->toPlainText();
    return false;
  }
  QString page;
};

// The start-up runs before the window system first draws the main window, so
// the home page's first drawing shows the unit, as a plain Qt window shows its
// text in its first frame.
TEST_F(RealWindow, TheHomePagesFirstDrawingShowsTheUnit) {
  CQV4App app;
  CFirstDrawnPage drawn;
  qApp->installEventFilter(&drawn);
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    EXPECT_TRUE(WaitUntil([&] { return !drawn.page.isNull(); }));
    AnswerNo();
    PeerWidget(h)->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  qApp->removeEventFilter(&drawn);
  EXPECT_TRUE(drawn.page.contains(QStringLiteral("Troop 123"))) << drawn.page.toStdString();
}

// The program itself, started while this copy runs in the same program
// folder: the running copy comes forward and the new one ends.
TEST_F(RealWindow, ASecondStartOfTheProgramBringsTheFirstForwardAndEnds) {
  CQV4App app;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    CWnd* frame = CWnd::FromHandle(h);
    frame->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([frame] { return frame->IsIconic() != 0; }));
    QProcess second;
    second.start(QStringLiteral(QV_BINARY_DIR "/program/quorvane"), {});
    ASSERT_TRUE(second.waitForStarted());
    EXPECT_TRUE(WaitUntil([&second] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(frame->IsIconic());
    if (second.state() != QProcess::NotRunning) second.kill();
    AnswerNo();
    PeerWidget(h)->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
}

// When the file was last written, in nanoseconds; -1 when it does not exist.
int64_t WrittenAt(const CString& path) {
  struct stat st;
  if (stat(path, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// SIGTERM (a shut-down, a service manager) and SIGHUP (a closed terminal)
// end the program through its normal close: an open tips window is
// cancelled, the backup question is not asked of a user who is gone, and the
// preferences, the window's place and the data files are saved.
TEST(EndedFromOutside, ASignalSavesAsANormalExitWithoutAsking) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const CString home = MakeTempFolder(signal == SIGTERM ? "sigterm-home" : "sighup-home");
    for (const char* name : {"Data", "config.zel", "Preferences.zel", "QV4.ini", "background.html"})
      std::filesystem::remove_all(JoinPath(home, name).GetString());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVANE_HOME"), QString::fromUtf8(home.GetString()));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QV_BINARY_DIR "/program/quorvane"), {});
    ASSERT_TRUE(program.waitForStarted());
    // The first start made its data set and the home page shows the unit.
    const CString page = JoinPath(home, "background.html");
    const bool started = WaitUntil([&] { return ReadBytes(page).find("Troop") != std::string::npos; });
    if (!started) program.kill();
    ASSERT_TRUE(started);
    const CString index = JoinPath(JoinPath(home, "Data"), "ScoutIndex.qv4");
    const int64_t indexBefore = WrittenAt(index), preferencesBefore = WrittenAt(JoinPath(home, "Preferences.zel"));
    EXPECT_GE(indexBefore, 0);
    kill(static_cast<pid_t>(program.processId()), signal);
    const bool ended = program.waitForFinished(10000);
    if (!ended) program.kill();
    ASSERT_TRUE(ended) << "the program did not end after the signal";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_GT(WrittenAt(JoinPath(home, "Preferences.zel")), preferencesBefore);
    EXPECT_GT(WrittenAt(index), indexBefore);
    EXPECT_NE(ReadBytes(JoinPath(home, "QV4.ini")).find("[Window size]"), std::string::npos);
  }
}

}  // namespace
