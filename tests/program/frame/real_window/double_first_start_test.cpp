// Two first starts of the program file in an empty home at nearly the same
// moment, as a double click on the icon makes them: one makes the whole set
// and opens it, the other is told that the data are in use and ends. (The
// first is held at its page, so it cannot come forward in place of the
// box.) The one that made the set is then killed, its claims left as a
// killed program leaves them, and the next start opens the set.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/data_location.h"
#include "library/foundation/globals.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/real_window/program_file.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/next_start.h"

namespace {

constexpr char kInUse[] = "Data Files In Use";

// Reads a property of the window; empty when it has none.
std::string WindowProperty(xcb_window_t window, const char* name, uint32_t type) {
  xcb_connection_t* x = TestXServer();
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(x, xcb_get_property(x, 0, window, TestXAtom(name), type, 0, 256), nullptr);
  std::string value;
  if (reply && xcb_get_property_value_length(reply) > 0)
    value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 static_cast<size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

// The titles of the top-level windows the process shows on the test's X
// server (other tests may show theirs there at the same time).
std::vector<std::string> ShownTitles(const QProcess& program) {
  std::vector<std::string> titles;
  const uint32_t pid = static_cast<uint32_t>(program.processId());
  if (program.state() == QProcess::NotRunning) return titles;
  xcb_connection_t* x = TestXServer();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
  if (!tree) return titles;
  const xcb_window_t* windows = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    xcb_get_window_attributes_reply_t* shown =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, windows[i]), nullptr);
    const bool viewable = shown && shown->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(shown);
    const std::string owner = WindowProperty(windows[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
    if (viewable && owner == std::string(reinterpret_cast<const char*>(&pid), sizeof pid))
      titles.push_back(WindowProperty(windows[i], "_NET_WM_NAME", TestXAtom("UTF8_STRING")));
  }
  std::free(tree);
  return titles;
}

bool Shows(const std::vector<std::string>& titles, const std::string& title) {
  for (const std::string& shown : titles)
    if (shown == title) return true;
  return false;
}

class DoubleFirstStart : public testing::Test {
protected:
  void TearDown() override {
    for (QProcess& program : programs)
      if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
      }
    // The homes lie below the test's own program folder, whose later first
    // starts would find their sets.
    for (const CString& home : homes) std::filesystem::remove_all(home.GetString());
  }

  // The program file in home, stopped at the points of hold it gets to.
  void Start(QProcess& program, const CString& home, const char* hold) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVANE_HOME"), QString::fromUtf8(home.GetString()));
    environment.insert(QStringLiteral("QUORVANE_HOLD"), QString::fromUtf8(hold));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QV_BINARY_DIR "/program/quorvane"), {});
    ASSERT_TRUE(program.waitForStarted());
  }

  static bool Held(const QProcess& program) {
    return program.state() != QProcess::NotRunning && ProgramStopped(program.processId());
  }
  // Waits until the program has stopped itself at its next point of hold.
  static bool WaitUntilHeld(const QProcess& program) {
    QElapsedTimer clock;
    clock.start();
    while (!Held(program) && program.state() != QProcess::NotRunning && clock.elapsed() < kPatience * 4)
      QThread::msleep(10);
    return Held(program);
  }
  static void GoOn(const QProcess& program) { kill(static_cast<pid_t>(program.processId()), SIGCONT); }

  // Waits until one start is at the unit's page and the other tells that
  // the data are in use; the index of the one at the page, -1 when that
  // never came (another box, both at the page: titles says what was shown).
  int WaitForTheOutcome(std::vector<std::string> (&titles)[2]) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPatience * 4) {
      for (int i = 0; i < 2; ++i) {
        titles[i] = ShownTitles(programs[i]);
        for (const std::string& title : titles[i])
          if (title.rfind("Quorvane", 0) != 0 && title != kInUse) return -1;
      }
      for (int opened = 0; opened < 2; ++opened)
        if (Held(programs[opened]) && !Held(programs[1 - opened]) && Shows(titles[1 - opened], kInUse))
          return opened;
      if (Held(programs[0]) && Held(programs[1])) return -1;
      QThread::msleep(20);
    }
    return -1;
  }

  QProcess programs[2];
  std::vector<CString> homes;
};

TEST_F(DoubleFirstStart, OneMakesTheWholeSetTheOtherIsToldAndTheNextStartOpens) {
  if (!TestXServer()) GTEST_SKIP() << "the box of the start told is looked for on an X server, and none answers here";
  ASSERT_TRUE(SetDataSetGlobals());
  for (const int gap : {0, 100, 250}) {
    SCOPED_TRACE(gap);
    const CString home = NewProgramHome(("double-first-start-" + std::to_string(gap)).c_str());
    homes.push_back(home);
    const CString data = JoinPath(home, "Data");
    // Both held where the start is to look for the data, then let go so far apart.
    for (QProcess& program : programs) {
      Start(program, home, "data,page");
      ASSERT_TRUE(WaitUntilHeld(program));
    }
    GoOn(programs[0]);
    QThread::msleep(static_cast<unsigned long>(gap));
    GoOn(programs[1]);
    std::vector<std::string> titles[2];
    const int opened = WaitForTheOutcome(titles);
    ASSERT_GE(opened, 0) << "shown: " << testing::PrintToString(titles[0]) << " and "
                         << testing::PrintToString(titles[1]);
    // The one told answers its box as the desktop's session end does, and ends.
    QProcess& told = programs[1 - opened];
    told.terminate();
    ASSERT_TRUE(told.waitForFinished(kPatience));
    EXPECT_EQ(told.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(told.exitCode(), 0);
    // The one that opened is killed, its claims left behind.
    programs[opened].kill();
    ASSERT_TRUE(programs[opened].waitForFinished(kPatience));

    EXPECT_EQ(SetFileCounts(FolderBytes(data)), std::make_pair(31, 16));
    EXPECT_EQ(ReadBytes(JoinPath(home, "config.zel")), data.str() + "\n" + JoinPath(data, "Archive 1").str() + "\n");
    EXPECT_EQ(NextStartDamage(data, 1), CString());
    // The next start opens the set and closes normally.
    Start(programs[0], home, "page");
    ASSERT_TRUE(WaitUntilHeld(programs[0])) << "shown: " << testing::PrintToString(ShownTitles(programs[0]));
    programs[0].terminate();
    GoOn(programs[0]);
    ASSERT_TRUE(programs[0].waitForFinished(kPatience));
    EXPECT_EQ(programs[0].exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programs[0].exitCode(), 0);
  }
}

}  // namespace
