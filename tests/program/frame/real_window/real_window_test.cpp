// Quorvane in a real window: the frame with its menus, toolbar, status bar
// and home page, pictures of them for a person to look at, the close with
// its backup question, a second start of the program itself, the user's
// close during the start, and the program ended from outside (a signal, the
// desktop's session end) at each moment of its start, its first included.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/services/update_available_dlg.h"
#include "library/services/update_check.h"
#include "platform/qt/qt_internal.h"
#include "platform/winsys.h"
#include "program/frame/main_frame.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/scouts/scout_management_dlg.h"
#include "program/shared/menu_ids.h"
#include "program/shared/program_start.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/library/services/update_check/update_server.h"
#include "tests/program/frame/real_window/held_x_reader.h"
#include "tests/program/frame/real_window/program_file.h"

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

// Whether the window system can bring a minimised window forward: X11's
// can; Qt's offscreen and minimal platforms have no windows to raise ("This
// plugin does not support raise()").
bool WindowsComeForward() {
  UseQtWindows();
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// The program itself, started while this copy runs in the same program
// folder: the running copy comes forward and the new one ends.
TEST_F(RealWindow, ASecondStartOfTheProgramBringsTheFirstForwardAndEnds) {
  if (!WindowsComeForward())
    GTEST_SKIP() << "the window system (Qt's " << QGuiApplication::platformName().toStdString()
                 << " platform) cannot bring a minimised window forward";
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

// The program's own start-up in real windows, on the data set of the test's
// program folder (made at the first start).
class RealStart : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ClearTestClock();
    UseQtWindows();
    for (const char* name : {"Data", "config.zel"}) std::filesystem::remove_all(JoinPath(TestHome(), name).GetString());
    ForgetEarlierDataFolders();
  }
  void TearDown() override {
    SetStartPointAction(nullptr);
    ProgramTest::TearDown();
  }
};

// The user clicks the main window's close box while the start runs: as the
// unit's page is first drawn, or in the middle of the loading passes (the
// click waits until they are over). The close is not lost: once the start
// is over, without its tips, the program closes through the normal close
// with its backup question, and the data set is whole. Qt's thread that
// reads the X connection is held from the click until the hand-over of the
// waiting input has begun, as a busy machine may hold it: the close reaches
// Qt's queue only then, and is still taken before the tips.
TEST_F(RealStart, TheUsersCloseDuringTheStartClosesTheProgramOnceTheStartIsOver) {
  if (!TestXServer()) GTEST_SKIP() << "the close box is clicked through an X server, and none answers here";
  for (StartPoint point : {StartPoint::PageShown, StartPoint::BetweenPasses}) {
    SCOPED_TRACE(static_cast<int>(point));
    std::remove(JoinPath(TestHome(), "Preferences.zel"));
    bool clicked = false, asked = false, tipsShown = false;
    CHeldXReader reader;
    SetStartPointAction([&](StartPoint reached) {
      if (reached != point || clicked) return;
      reader.Hold();
      clicked = ClickCloseBox(AfxGetMainWnd()->m_hWnd);
    });
    AnswerNo([&asked](QMessageBox* box) { asked = box->text() == QStringLiteral("Backup database?"); });
    // The tips instead: noted and closed, and once the start is over the
    // window is closed, so that the run ends all the same.
    QTimer tips;
    QObject::connect(&tips, &QTimer::timeout, [&tipsShown] {
      for (HWND h : AllWindows())
        if (h->templateId == CTipOfTheDay::IDD && h->object && (h->object->m_nFlags & WF_CONTINUEMODAL)) {
          tipsShown = true;
          h->object->EndModalLoop(IDCANCEL);
          QTimer::singleShot(2000, [] {
            if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
          });
        }
    });
    tips.start(100);
    CQV4App app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.Run(), 0);
    tips.stop();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(reader.HeldOverTheWake());
    EXPECT_FALSE(tipsShown);
    EXPECT_TRUE(asked);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(FileExists(JoinPath(TestHome(), "Preferences.zel")));
    DATA_DAMAGE damage;
    EXPECT_TRUE(FindDataDamage(JoinPath(TestHome(), "Data"), &damage)) << damage.File << ": " << damage.Problem;
  }
}

// The update list comes in late (a slow line) while the user has Scout
// Management open: the offer waits until the window has closed and then
// shows over the main window alone. Taken, with No to both backups, it ends
// the program, and the next start opens.
TEST_F(RealStart, AnUpdateListComingWhileScoutManagementIsOpenIsOfferedOnceItHasClosed) {
  if (!CUpdateServer::Available()) GTEST_SKIP() << CUpdateServer::Hint();
  CUpdateServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(server.ServeUpdate("999.0"));
  ASSERT_TRUE(server.Hold("version.txt"));
  StorePreferences([] { Preferences.ShowTips = 0; });
  bool offered = false;
  const auto management = [&](HWND window) {
    QWidget* front = QApplication::activeModalWidget();
    server.LetGo("version.txt");
    EXPECT_TRUE(WaitUntil([] { return !FetchingUpdateList(); }));
    WaitFor(500);
    // An offer come now would stand in front of Scout Management. The wait
    // for it starts only here, so a slow list costs none of its patience.
    EXPECT_EQ(QApplication::activeModalWidget(), front);
    Screenshot(window, "update_waits_for_scout_management");
    WhenDialogShows(CUpdateAvailable::IDD, [&, window](HWND offer) {
      offered = true;
      EXPECT_FALSE(IsWindow(window));
      Screenshot(offer, "update_offer_after_window_closed");
      // The whole screen: the offer over the main window, nothing else open.
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QStringLiteral(QV_BINARY_DIR "/screenshots/update_offer_after_window_closed_screen.png"));
      ClickOn(offer, IDOK);
    });
    ClickOn(window, IDCANCEL);
  };
  // The user opens Scout Management once the start is over and the list is
  // still being fetched, and answers the boxes as they come (as long as a
  // loaded machine takes). A run that goes wrong is ended after a minute.
  const QStringList answers = {QStringLiteral("&No"), QStringLiteral("OK"), QStringLiteral("&No")};
  QStringList boxes;
  bool opened = false;
  QElapsedTimer running;
  running.start();
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    CWnd* main = AfxGetMainWnd();
    if (main && running.elapsed() > 60000) {
      ADD_FAILURE() << "the program did not end; Scout Management " << (opened ? "was" : "was not") << " opened";
      running.restart();
      EndAllModalLoops();
      main->PostMessage(WM_CLOSE);
    }
    // A command chosen while the start runs is dropped: the user waits for its end.
    if (main && !opened && FetchingUpdateList() && !static_cast<CMainFrame*>(main)->Starting()) {
      opened = true;
      WhenDialogShows(CScoutManagementDlg::IDD, management);
      main->PostMessage(WM_COMMAND, ID_SCOUTS_SCOUT_MANAGEMENT);
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes << box->text();
    const QString answer = answers.value(boxes.size() - 1, QStringLiteral("&No"));
    for (QAbstractButton* b : box->buttons())
      if (b->text() == answer) {
        b->click();
        return;
      }
  });
  user.start(50);
  CQV4App app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  user.stop();
  EXPECT_TRUE(offered);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_TRUE(boxes[1].contains(QStringLiteral("will now shut down"))) << boxes[1].toStdString();
  EXPECT_EQ(boxes[2], QStringLiteral("Backup database?"));
  EXPECT_EQ(ReadBytes(JoinPath(CCheckUpdate::TempFolder(), "setup.exe")), "installer");
  EraseFolder(CCheckUpdate::TempFolder());
  // The next start opens, and closes as usual.
  ASSERT_TRUE(server.Serve("version.txt", ""));
  CQV4App next;
  bool shown = false;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&shown](HWND h) {
    shown = true;
    AnswerNo();
    PeerWidget(h)->close();
  });
  ASSERT_TRUE(next.InitInstance());
  EXPECT_EQ(next.Run(), 0);
  EXPECT_TRUE(shown);
}

// When the file was last written, in nanoseconds; -1 when it does not exist.
int64_t WrittenAt(const CString& path) {
  struct stat st;
  if (stat(path, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The names of a folder's files, below it too, without the lock a running
// copy takes (it stays when the copy has ended).
std::set<std::string> FileNames(const CString& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetString(), error))
    if (entry.path().filename() != ".quorvane.lock")
      names.insert(entry.path().lexically_relative(folder.GetString()).string());
  return names;
}

// The program file started by the test in a program folder of its own. Its
// start holds at a chosen point (QUORVANE_HOLD) until the test has sent its
// signal, so the signal comes at exactly that moment of the start on any
// machine, however busy.
class EndedFromOutside : public testing::Test {
protected:
  void TearDown() override { StopProgram(); }

  // A program a failed case left running is ended.
  void StopProgram() {
    if (program.state() == QProcess::NotRunning) return;
    program.kill();
    program.waitForFinished();
  }

  // A data set with one scout in the program folder's "Data", as an earlier run left it.
  static void MakeDataSetWithAScout(const CString& home) {
    const CString folder = JoinPath(home, "Data");
    const CString before = FileDir[1];
    ASSERT_TRUE(SetDataSetGlobals());
    FileSet = 1;
    CopyText(FileDir[1], folder);
    ASSERT_TRUE(MakeDirectory(folder) && CreateEmptyDataSet(folder) && CreateArchiveSet(1));
    FileSet = 1;
    UnitInfo.Reset();
    UnitInfo.UnitLevel = 0;
    CopyText(UnitInfo.UnitNumber, "123");
    ASSERT_TRUE(UnitInfo.Write());
    ScoutIndex.Reset();
    AddScoutRecords("Ready", "Rita");
    ASSERT_TRUE(WriteBytes(JoinPath(home, "config.zel"),
                           std::string(folder) + "\n" + std::string(JoinPath(folder, "Archive 1")) + "\n"));
    UnitInfo.Reset();
    ScoutIndex.Reset();
    CopyText(FileDir[1], before);
  }

  // Starts the program in home; true once it has stopped itself at the point.
  bool StartHeldAt(const CString& home, const char* hold,
                   QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    StopProgram();
    environment.insert(QStringLiteral("QUORVANE_HOME"), QString::fromUtf8(home.GetString()));
    environment.insert(QStringLiteral("QUORVANE_HOLD"), QString::fromUtf8(hold));
    program.setProcessEnvironment(environment);
    // What it writes (a sanitizer's report) shows with the test's output and never fills a pipe.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QV_BINARY_DIR "/program/quorvane"), {});
    if (!program.waitForStarted()) return false;
    // A start under the sanitizers on a busy core may take long; the hold waits for it.
    QElapsedTimer clock;
    clock.start();
    while (!ProgramStopped(program.processId())) {
      if (program.state() == QProcess::NotRunning || clock.elapsed() > kStartPatience) return false;
      QThread::msleep(5);
    }
    return true;
  }

  // Sends the signal to the held program and lets it go on; true once it has
  // ended by itself.
  bool EndedAfter(int signal) {
    const pid_t pid = static_cast<pid_t>(program.processId());
    kill(pid, signal);
    kill(pid, SIGCONT);
    return program.waitForFinished(kEndPatience);
  }

  // The close that a normal exit makes: a clean end, the preferences and the
  // window's place saved; the data set whole, with its scout and no leftovers.
  void ExpectNormalExit(const CString& home, int64_t preferencesBefore) {
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_GT(WrittenAt(JoinPath(home, "Preferences.zel")), preferencesBefore);
    EXPECT_NE(ReadBytes(JoinPath(home, "QV4.ini")).find("[Window size]"), std::string::npos);
  }
  static void ExpectDataSetWhole(const CString& home, const std::set<std::string>& filesBefore) {
    const CString folder = JoinPath(home, "Data");
    EXPECT_EQ(FileNames(folder), filesBefore);
    const CString before = FileDir[1];
    CopyText(FileDir[1], folder);
    FileSet = 1;
    DATA_DAMAGE damage;
    EXPECT_TRUE(FindDataDamage(folder, &damage)) << damage.File << ": " << damage.Problem;
    ScoutIndex.Read();
    EXPECT_EQ(ScoutIndex.Listed(), 1);
    ScoutIndex.Reset();
    CopyText(FileDir[1], before);
  }

  // A set with a scout in home; the start held at hold, ended from outside
  // by end while still held, then let go on: the normal exit follows within
  // a few seconds, with the set whole. Returns the milliseconds to the end,
  // -1 when the start or the end did not come (outcome says which end).
  int EndedNormallyAt(const CString& home, const char* hold, const std::function<void(pid_t)>& end,
                      const char* outcome, QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    MakeDataSetWithAScout(home);
    const std::set<std::string> files = FileNames(JoinPath(home, "Data"));
    if (!StartHeldAt(home, hold, std::move(environment))) {
      ADD_FAILURE() << "the start never reached the point";
      return -1;
    }
    const int64_t preferencesBefore = WrittenAt(JoinPath(home, "Preferences.zel"));
    const pid_t pid = static_cast<pid_t>(program.processId());
    QElapsedTimer clock;
    clock.start();
    end(pid);
    kill(pid, SIGCONT);
    if (!program.waitForFinished(kEndPatience)) {
      ADD_FAILURE() << "the program did not end " << outcome;
      return -1;
    }
    const int elapsed = static_cast<int>(clock.elapsed());
    ExpectNormalExit(home, preferencesBefore);
    ExpectDataSetWhole(home, files);
    return elapsed;
  }

  static constexpr int kStartPatience = 60000;
  static constexpr int kEndPatience = 15000;
  QProcess program;
};

// The desktop's session manager, xsm, on the test's display, with a folder
// of its own for its files and authority. Its start-up list holds one
// command, which writes down where it listens. SIGTERM makes it end the
// session as at a logout: every client saves its state, then is told to die.
class CSessionManager {
public:
  explicit CSessionManager(const CString& folder) : folder_(folder) {}
  static bool Available() {
    return !QStandardPaths::findExecutable(QStringLiteral("xsm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("iceauth")).isEmpty();
  }
  ~CSessionManager() {
    if (xsm_.state() == QProcess::NotRunning) return;
    xsm_.kill();
    xsm_.waitForFinished();
  }

  // True once it listens.
  bool Start() {
    const CString address = JoinPath(folder_, "address");
    const CString tell = JoinPath(folder_, "tell.sh");
    WriteBytes(tell, "#!/bin/sh\necho \"$SESSION_MANAGER\" > '" + std::string(address) + ".new' && mv '" +
                         std::string(address) + ".new' '" + std::string(address) + "'\n");
    std::filesystem::permissions(tell.GetString(), std::filesystem::perms::owner_all);
    WriteBytes(JoinPath(folder_, ".xsmstartup"), std::string(tell) + "\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromUtf8(folder_.GetString()));
    environment.insert(QStringLiteral("SM_SAVE_DIR"), QString::fromUtf8(folder_.GetString()));
    environment.insert(QStringLiteral("ICEAUTHORITY"), Authority());
    xsm_.setProcessEnvironment(environment);
    xsm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xsm_.setStandardOutputFile(QProcess::nullDevice());
    xsm_.start(QStringLiteral("xsm"), {});
    if (!xsm_.waitForStarted()) return false;
    QElapsedTimer clock;
    clock.start();
    while (!FileExists(address)) {
      if (xsm_.state() == QProcess::NotRunning || clock.elapsed() > 20000) return false;
      QThread::msleep(20);
    }
    std::string listens = ReadBytes(address);
    while (!listens.empty() && listens.back() == '\n') listens.pop_back();
    address_ = QString::fromStdString(listens);
    return !address_.isEmpty();
  }

  // What a program of the session is started with.
  QProcessEnvironment ClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SESSION_MANAGER"), address_);
    environment.insert(QStringLiteral("ICEAUTHORITY"), Authority());
    return environment;
  }

  void EndSession() { kill(static_cast<pid_t>(xsm_.processId()), SIGTERM); }

private:
  // The keys the manager makes and its clients show.
  QString Authority() const { return QString::fromUtf8(JoinPath(folder_, "ICEauthority").GetString()); }

  CString folder_;
  QProcess xsm_;
  QString address_;
};

// SIGTERM (a shut-down, a service manager) and SIGHUP (a closed terminal)
// end the program through its normal close: the backup question is not asked
// of a user who is gone, and the preferences, the window's place and the data
// files are saved. The signal comes as a first start's home page shows the
// unit, and the start then runs on as slowly as on a busy machine.
TEST_F(EndedFromOutside, ASignalSavesAsANormalExitWithoutAsking) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const CString home = NewProgramHome(signal == SIGTERM ? "sigterm-home" : "sighup-home");
    if (!StartHeldAt(home, "page:1000")) {
      ADD_FAILURE() << "the start never reached the unit's page";
      continue;
    }
    // The first start made its data set.
    const CString index = JoinPath(JoinPath(home, "Data"), "ScoutIndex.qv4");
    const int64_t preferencesBefore = WrittenAt(JoinPath(home, "Preferences.zel"));
    const std::string indexBefore = ReadBytes(index);
    EXPECT_FALSE(indexBefore.empty());
    if (!EndedAfter(signal)) {
      ADD_FAILURE() << "the program did not end after the signal";
      continue;
    }
    EXPECT_NE(ReadBytes(JoinPath(home, "background.html")).find("Troop"), std::string::npos);
    ExpectNormalExit(home, preferencesBefore);
    // Nothing changed the scouts' list since the start wrote it: the close
    // leaves it as it is.
    EXPECT_EQ(ReadBytes(index), indexBefore);
  }
}

// The desktop ends the session while the start runs, as the unit's page
// first shows and in the middle of the loading passes: the session manager
// asks the program to save its state and then to die. The program ends
// within a few seconds through its normal close, without the backup
// question, and the data set it opened is whole.
TEST_F(EndedFromOutside, TheDesktopsSessionEndEndsItThroughTheNormalClose) {
  if (!TestXServer())
    GTEST_SKIP() << "xsm runs on an X server, and the program meets it through Qt's X11 platform; no X server answers here";
  if (!CSessionManager::Available())
    GTEST_SKIP() << "needs xsm and iceauth (x11-session-utils, x11-xserver-utils: scripts/setup.sh installs them)";
  const char* const holds[] = {"page:1000", "passes"};
  for (const char* const& hold : holds) {
    SCOPED_TRACE(hold);
    const std::string n = std::to_string(&hold - holds);
    CSessionManager manager(MakeTempFolder(("session-manager-" + n).c_str()));
    ASSERT_TRUE(manager.Start()) << "xsm did not start";
    EndedNormallyAt(NewProgramHome(("session-home-" + n).c_str()), hold, [&manager](pid_t) { manager.EndSession(); },
                    "with the session", manager.ClientEnvironment());
  }
}

// An end from outside at any moment of the start: as main begins, before
// the window system is up; before the main window is made, while the unit's
// page is first drawn, in the middle of the loading passes, as the
// start-up's questions begin (the tips open) and while the update check
// fetches its list. Each time the program ends within a few seconds through
// its normal close, and the data set it opened is whole.
TEST_F(EndedFromOutside, ASignalAtAnyMomentOfTheStartEndsItThroughTheNormalClose) {
  struct Moment {
    const char* hold;
    int signal;
  };
  const Moment moments[] = {
      {"entered", SIGTERM},   {"frame:500", SIGHUP},  {"page:1000", SIGTERM}, {"passes", SIGHUP},
      {"questions", SIGTERM}, {"update", SIGHUP},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.hold);
    const CString home = NewProgramHome((std::string("held-home-") + std::to_string(&moment - moments)).c_str());
    const int elapsed = EndedNormallyAt(home, moment.hold, [&moment](pid_t pid) { kill(pid, moment.signal); },
                                        "after the signal");
    if (elapsed >= 0) RecordProperty(std::string("end_ms_") + moment.hold, elapsed);
  }
}

}  // namespace
