// The program's start with the online copy, in real windows, against the
// online-service tests' FTP peer: what the leader is told and which data he
// works on when the server will not list the unit's folder.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/dataset_encryption.h"
#include "platform/single_instance.h"
#include "program/database/backup_set.h"
#include "program/frame/main_frame.h"
#include "program/frame/qv4_app.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/database/sembrix/sembrix_fixture.h"

namespace {

using namespace sembrixtest;

// Pat's unit (the backup tests' small unit, with an archive) opened by the
// program itself from its program folder, its online copy on the peer.
class OnlineStart : public SembrixTest {
protected:
  void SetUp() override {
    std::memcpy(folders, FileDir, sizeof folders);
    SembrixTest::SetUp();
    if (IsSkipped()) return;
    ClearTestClock();
    UseQtWindows();
    CloseInstanceMarkers();
    // The update check must never reach the maker's server: a closed loopback port answers at once.
    WriteBytes(JoinPath(TestHome(), "builtin_settings.txt"), "UpdateServer=https://localhost:1\n");
    for (const char* name : {"Preferences.zel", "QV4.ini", "background.html"})
      std::remove(JoinPath(TestHome(), name));
    ASSERT_TRUE(CreateArchiveSet(1));
    ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), "config.zel"),
                           std::string(data) + "\n" + std::string(JoinPath(data, "Archive 1")) + "\n"));
    ScoutIndex.Read();
    ASSERT_GT(ScoutIndex.Listed(), 0);
    slot = ScoutIndex.Order[0];
    Preferences.ShowTips = 0;
  }
  // A later start without configuration searches the program folder for
  // lost data: the unit and the sets built for it go.
  void TearDown() override {
    SembrixTest::TearDown();
    CloseInstanceMarkers();
    std::memcpy(FileDir, folders, sizeof folders);
    std::remove(JoinPath(TestHome(), "config.zel"));
    std::error_code ignored;
    for (const CString& folder : {data, program, target, JoinPath(TestHome(), "Sembrix"),
                                  JoinPath(TestHome(), "backup-small-unit")})
      std::filesystem::remove_all(folder.GetString(), ignored);
  }

  std::string Nickname() {
    ScoutData.Reset();
    ScoutData.Read(slot);
    return ScoutData.Name.Nickname;
  }
  void SetNickname(const char* nickname) {
    ScoutData.Reset();
    ASSERT_TRUE(ScoutData.Read(slot));
    CopyText(ScoutData.Name.Nickname, nickname);
    ASSERT_TRUE(ScoutData.Write(slot));
  }

  // Runs the program: each box is kept and answered as its caption is
  // answered in answers (No otherwise; OK when that is its only button);
  // once the start is over, the leader closes the main window.
  Boxes RunProgram(const std::map<QString, QString>& answers) {
    Preferences.SembrixPort = peer.Port();
    EXPECT_TRUE(Preferences.Write(TestHome()));
    Boxes boxes;
    bool closing = false;
    QElapsedTimer running;
    running.start();
    QTimer leader;
    QObject::connect(&leader, &QTimer::timeout, [&] {
      CWnd* main = AfxGetMainWnd();
      if (running.elapsed() > 120000) {
        ADD_FAILURE() << "the program did not end";
        running.restart();
        EndAllModalLoops();
        if (main) main->PostMessage(WM_CLOSE);
      }
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && box->isVisible()) {
        boxes.emplace_back(box->text().toStdString(), box->windowTitle().toStdString());
        const auto named = answers.find(box->windowTitle());
        const QString answer = named == answers.end() ? QStringLiteral("&No") : named->second;
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* b : buttons)
          if (b->text() == answer || buttons.size() == 1) {
            b->click();
            return;
          }
        ADD_FAILURE() << "no " << answer.toStdString() << " in " << boxes.back().first;
        box->reject();
        return;
      }
      if (main && !closing && !QApplication::activeModalWidget() && !static_cast<CMainFrame*>(main)->Starting()) {
        closing = true;
        main->PostMessage(WM_CLOSE);
      }
    });
    leader.start(50);
    ProgramStarting = true;
    CQV4App app;
    if (app.InitInstance()) EXPECT_EQ(app.Run(), 0);
    else ADD_FAILURE() << "the program did not start";
    leader.stop();
    return boxes;
  }

  int slot = 0;
  char folders[4][260];  // the runner's folders, which the unit's replace while it runs
};

// Pat's exit puts his upload in place on a server that ends at its first
// rename: his newer data and its list stand on the server, nothing of it in
// place. His next start's log-on finds the server refusing to list the
// folder, on the new connection too: he hears so in one box, nothing of the
// online copy is read, and he works read-only on his own files, which hold
// his newer work. The start after, the folder listed, settles his upload
// whole, keeps his files, and its exit puts them on the server.
TEST_F(OnlineStart, AFolderThatCannotBeListedLeavesTheNewerWorkForTheNextUpload) {
  SetNickname("Sandy");
  PutSharedCopy();
  SetNickname("Hawkeye");
  options.fatal = {"RNTO:2"};
  ASSERT_TRUE(peer.Restart(options));
  Preferences.SembrixPort = peer.Port();
  LockAndExitUploading(peer);
  // The guard the ended server left is taken over after a wait, tested on its own.
  std::error_code ignored;
  std::filesystem::remove_all(JoinPath(peer.Root(), "status.zel.lock").str(), ignored);
  ASSERT_EQ(LeftAside(peer), std::vector<std::string>{"replacing.zel"}) << "cut at its first rename";

  options.fatal.clear();
  options.refused = {"NLST:1", "NLST:2"};
  ASSERT_TRUE(peer.Restart(options));
  const int retrieved = peer.Count("RETR");
  const Boxes refused = RunProgram({{"Quorvane Sembrix", "&No"},
                                    {"Overwrite Existing Files", "&Yes"},
                                    {"Bypass Sembrix Startup?", "&Yes"}});
  const std::string told =
      "Quorvane could not see which files are in the web data folder on the FTP site, so it cannot tell whether an "
      "earlier upload there was cut short.\n\nThe FTP site refused to list the files in the web data folder.\n\nSo "
      "that earlier and newer files are not read together, nothing of the online copy was read. Quorvane looks again "
      "the next time it logs on to the FTP site.";
  EXPECT_EQ(std::count(refused.begin(), refused.end(), Boxes::value_type{told, "Info"}), 1) << refused.size();
  EXPECT_EQ(peer.Count("RETR"), retrieved) << "nothing of the online copy read";
  EXPECT_EQ(LeftAside(peer), std::vector<std::string>{"replacing.zel"}) << "left for the next log-on";
  EXPECT_EQ(Nickname(), "Hawkeye");

  options.refused.clear();
  ASSERT_TRUE(peer.Restart(options));
  const Boxes kept = RunProgram({{"Quorvane Sembrix", "&Yes"}});
  std::vector<std::string> captions;
  for (const auto& box : kept) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Quorvane Sembrix", "Exit Program"})) << "kept, settled, uploaded";
  EXPECT_EQ(LeftAside(peer), std::vector<std::string>{});
  EXPECT_EQ(Nickname(), "Hawkeye");
  const std::string local = ReadBytes(JoinPath(data, "ScoutData.qv4"));
  std::string uploaded;
  ASSERT_EQ(DecryptDataInMemory(JoinPath(peer.Root(), "QV4Data.bak"), StoredEncryptionPassword(), true, uploaded),
            DECRYPT_OK);
  EXPECT_TRUE(backuptest::EntryData(uploaded, "ScoutData.qv4") == local) << "his upload";
}

}  // namespace
