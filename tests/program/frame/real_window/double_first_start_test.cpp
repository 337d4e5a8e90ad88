// Starts of the program file at nearly the same moment, as a double click
// on the icon makes them (or leaders who share a computer), in an empty home
// and in a home with a set: exactly one opens (and, in the empty home, makes
// the whole set), each other is told that the data are in use and ends. (The
// one that opens is held at its page, so it cannot come forward in place of
// the box.) It is then killed, its claims left as a killed program leaves
// them, and the next start opens the set.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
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
constexpr int kMostStarts = 4;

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

// How many starts are let go, where, and how far apart.
struct STARTS_AT_ONCE {
  const char* name;
  int starts;
  bool withSet;  // a set made before, the configuration naming it
  int gap;       // milliseconds between the first start let go and the others
};

class StartsAtOnce : public testing::TestWithParam<STARTS_AT_ONCE> {
protected:
  void TearDown() override {
    for (QProcess& program : programs)
      if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
      }
    // The homes lie below the test's own program folder, whose later first
    // starts would find their sets.
    std::filesystem::remove_all(home.GetString());
  }

  // The program file in home, stopped at the points of hold it gets to.
  void Start(QProcess& program, const char* hold) {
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

  // The set a first start makes, with its configuration, made by the
  // program's own code before any start.
  void MakeSet() {
    char folders[3][sizeof FileDir[0]];
    std::memcpy(folders, FileDir, sizeof folders);
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", home.GetString());
    const bool made = CreateFirstDataSet("Data");
    std::memcpy(FileDir, folders, sizeof folders);
    ASSERT_TRUE(made);
  }

  // Waits until one start is at the unit's page and each other tells that
  // the data are in use; the index of the one at the page, -1 when that
  // never came (another box, two at the page: titles says what was shown).
  int WaitForTheOutcome(int starts, std::vector<std::string> (&titles)[kMostStarts]) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPatience * 4) {
      int held = 0;
      for (int i = 0; i < starts; ++i) {
        titles[i] = ShownTitles(programs[i]);
        for (const std::string& title : titles[i])
          if (title.rfind("Quorvane", 0) != 0 && title != kInUse) return -1;
        held += Held(programs[i]);
      }
      if (held > 1) return -1;
      for (int opened = 0; opened < starts; ++opened) {
        bool othersTold = Held(programs[opened]);
        for (int i = 0; i < starts && othersTold; ++i)
          othersTold = i == opened || (!Held(programs[i]) && Shows(titles[i], kInUse));
        if (othersTold) return opened;
      }
      QThread::msleep(20);
    }
    return -1;
  }

  std::array<QProcess, kMostStarts> programs;
  CString home;
};

TEST_P(StartsAtOnce, OneOpensEachOtherIsToldAndTheNextStartOpens) {
  if (!TestXServer()) GTEST_SKIP() << "the box of a start told is looked for on an X server, and none answers here";
  const STARTS_AT_ONCE& c = GetParam();
  ASSERT_TRUE(SetDataSetGlobals());
  home = NewProgramHome((std::string("starts-at-once-") + c.name).c_str());
  const CString data = JoinPath(home, "Data");
  if (c.withSet) MakeSet();
  // All held where the start is to look for the data, then let go together
  // (the first one the gap before the others).
  for (int i = 0; i < c.starts; ++i) {
    Start(programs[i], "data,page");
    ASSERT_TRUE(WaitUntilHeld(programs[i]));
  }
  GoOn(programs[0]);
  QThread::msleep(static_cast<unsigned long>(c.gap));
  for (int i = 1; i < c.starts; ++i) GoOn(programs[i]);
  std::vector<std::string> titles[kMostStarts];
  const int opened = WaitForTheOutcome(c.starts, titles);
  ASSERT_GE(opened, 0) << "shown: " << testing::PrintToString(std::vector<std::vector<std::string>>(
                                           std::begin(titles), std::begin(titles) + c.starts));
  // Each one told answers its box as the desktop's session end does, and ends.
  for (int i = 0; i < c.starts; ++i) {
    if (i == opened) continue;
    SCOPED_TRACE(i);
    programs[i].terminate();
    ASSERT_TRUE(programs[i].waitForFinished(kPatience));
    EXPECT_EQ(programs[i].exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programs[i].exitCode(), 0);
  }
  // The one that opened is killed, its claims left behind.
  programs[opened].kill();
  ASSERT_TRUE(programs[opened].waitForFinished(kPatience));

  EXPECT_EQ(SetFileCounts(FolderBytes(data)), std::make_pair(31, 16));
  EXPECT_EQ(ReadBytes(JoinPath(home, "config.zel")), data.str() + "\n" + JoinPath(data, "Archive 1").str() + "\n");
  EXPECT_EQ(NextStartDamage(data, 1), CString());
  // The next start opens the set and closes normally.
  Start(programs[0], "page");
  ASSERT_TRUE(WaitUntilHeld(programs[0])) << "shown: " << testing::PrintToString(ShownTitles(programs[0]));
  programs[0].terminate();
  GoOn(programs[0]);
  ASSERT_TRUE(programs[0].waitForFinished(kPatience));
  EXPECT_EQ(programs[0].exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programs[0].exitCode(), 0);
}

// Two first starts a double click apart (and a little more), then two, three
// and four let go together in an empty home and in one with a set.
INSTANTIATE_TEST_SUITE_P(Together, StartsAtOnce,
                         testing::Values(STARTS_AT_ONCE{"TwoFirst", 2, false, 0},
                                         STARTS_AT_ONCE{"TwoFirst100msApart", 2, false, 100},
                                         STARTS_AT_ONCE{"TwoFirst250msApart", 2, false, 250},
                                         STARTS_AT_ONCE{"ThreeFirst", 3, false, 0},
                                         STARTS_AT_ONCE{"FourFirst", 4, false, 0},
                                         STARTS_AT_ONCE{"TwoOnASet", 2, true, 0},
                                         STARTS_AT_ONCE{"ThreeOnASet", 3, true, 0},
                                         STARTS_AT_ONCE{"FourOnASet", 4, true, 0}),
                         [](const testing::TestParamInfo<STARTS_AT_ONCE>& info) { return info.param.name; });

}  // namespace
