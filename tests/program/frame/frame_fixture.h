// The program started headlessly in the test's program folder: the real
// application object, frame and view, with the program's start-up or one the
// test plays.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/tip_of_the_day.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/single_instance.h"
#include "program/database/startup_dlg.h"
#include "program/frame/main_frame.h"
#include "program/frame/qv4_app.h"
#include "program/frame/qv4_view.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "tests/support/test_support.h"

// A scout in the open set's files, as Scout Management leaves one: the
// index (written) and the records of the slot.
inline void AddScoutRecords(const char* last, const char* first) {
  const int slot = ScoutIndex.Order[ScoutIndex.Add(last, first, "", "", false, -1)];
  ScoutData.Reset();
  CopyText(ScoutData.Name.Last, last);
  CopyText(ScoutData.Name.First, first);
  ASSERT_TRUE(ScoutData.Write(slot));
  Advancement.Reset();
  ASSERT_TRUE(Advancement.Write(slot));
  ScoutOA.Reset(true);
  ASSERT_TRUE(ScoutOA.Write(slot));
  ScoutMOS.Reset(true);
  ASSERT_TRUE(ScoutMOS.Write(slot));
  ASSERT_TRUE(ScoutIndex.Write());
}

class ProgramTest : public testing::Test {
protected:
  void SetUp() override {
    CloseInstanceMarkers();
    // The loading window's timer runs on the test's clock; a fixed day keeps the notices still.
    SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
    Preferences.Reset();
    UnitInfo.Reset();
    DBAccess.Reset();
    DataFilesDamaged = false;
    ProgramStarting = true;
    SembrixDownloaded = false;
    for (const char* name : {"Preferences.zel", "QV4.ini", "background.html"})
      std::remove(JoinPath(TestHome(), name));
    // A start's update check must never reach the maker's server: a closed loopback port answers at once.
    WriteBytes(JoinPath(TestHome(), "builtin_settings.txt"), "UpdateServer=https://localhost:1\n");
    static int serial = 0;
    data = MakeTempFolder(("frame-data-" + std::to_string(++serial)).c_str());
  }
  void TearDown() override {
    // The program's own handlers and start-up come back.
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
      if (it->second) RegisterCommandHandler(it->first, it->second);
      else UnregisterCommandHandler(it->first);
    }
    if (ownStartUp) MainWindowStartUp() = programStartUp;
    CloseInstanceMarkers();
    ClearTestClock();
  }

  // The preferences file as an earlier run left it.
  static void StorePreferences(const std::function<void()>& change) {
    DataFilesDamaged = false;
    ASSERT_TRUE(Preferences.Create(TestHome()));
    change();
    ASSERT_TRUE(Preferences.Write(TestHome()));
  }
  void Register(UINT id, CommandHandler handler) { replaced.emplace_back(id, RegisterCommandHandler(id, std::move(handler))); }
  // The main window runs start instead of the program's start-up.
  void PlayStartUp(std::function<void()> start) {
    if (!ownStartUp) programStartUp = MainWindowStartUp();
    ownStartUp = true;
    MainWindowStartUp() = std::move(start);
  }
  // The frame without any start-up: no data are ever read.
  void WithoutStartUp() { PlayStartUp(nullptr); }
  bool OwnStartUp() const { return ownStartUp; }
  // The start-up opens an empty data set in `data`; extra runs after it.
  void StartWithEmptyDataSet(std::function<void()> extra = nullptr) {
    PlayStartUp([this, extra] {
      std::snprintf(FileDir[1], sizeof FileDir[1], "%s", data.GetString());
      ScoutIndex.Create();
      ParentIndex.Create();
      EagleHonorRoll.Create();
      AdultIndex.Create();
      POCIndex.Create();
      MBCIndex.Create();
      Activity.Create();
      ActivityTotals.Create();
      UnitInfo.Create();
      RecharterInfo.Create();
      TourPermit.Create();
      DBAccess.Create();
      UserList.Create();
      ProgramStarting = false;
      if (extra) extra();
      AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    });
  }
  // Runs the program; the script plays the user at the main window once the
  // start-up has run, and must close it. Without a start-up of the test's
  // own, the program's start-up opens the data of the test's program folder
  // (made at the first start) behind its loading window.
  void Run(DialogScript script) {
    if (!OwnStartUp()) {
      ForgetEarlierDataFolders();
      ExpectLoadingWindow();
      ExpectTipOfTheDay();
    }
    RunProgram(std::move(script));
  }
  // Earlier tests' data folders lie in the program folder: a start without
  // configuration would find them and ask where the data are.
  void ForgetEarlierDataFolders() const {
    for (const auto& entry : std::filesystem::directory_iterator(TestHome().GetString()))
      if (entry.path().filename().string().rfind("frame-data-", 0) == 0 && entry.path() != data.GetString())
        std::filesystem::remove_all(entry.path());
  }
  // The tips the start-up shows while the preferences ask for them; closed.
  static void ExpectTipOfTheDay() {
    ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) { user.Escape(); });
  }
  // The start-up's loading window, closed by its own timer.
  static void ExpectLoadingWindow() {
    ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
  }
  // Runs the program with only the dialogs the test expects itself.
  void RunProgram(DialogScript script) {
    CQV4App app;
    ExpectMainWindow(std::move(script));
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
  }

  static CMainFrame* Frame(CHeadlessUser& user) { return static_cast<CMainFrame*>(user.Window()); }
  static CQV4View* View(CHeadlessUser& user) { return static_cast<CQV4View*>(Frame(user)->GetActiveView()); }
  static std::string HomePage() { return ReadBytes(JoinPath(TestHome(), "background.html")); }

  CString data;
  std::vector<std::pair<UINT, CommandHandler>> replaced;
  bool ownStartUp = false;
  std::function<void()> programStartUp;
};
