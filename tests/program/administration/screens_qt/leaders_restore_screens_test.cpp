// File > Restore Database on real windows by one of the unit's leaders, who
// share the set through their group under accounts of their own: the other
// leader opens the restored set. The leader's windows run in a copy of this
// runner started as his account, with a display connection of its own (a
// forked copy of a process with windows cannot use them); a screenshot of
// the success box is kept for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <QAbstractButton>
#include <QMessageBox>

#include "library/foundation/globals.h"
#include "library/foundation/success_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/database/restore/leaders_restore.h"

namespace {

using namespace backuptest;

constexpr char kLeadersPart[] = "TheLeadersPart";
constexpr char kShot[] = "leaders_restore_success";

// The leader's part runs only in the copy started for it, and the other case
// only outside it.
class LeadersRestoreOnScreen : public LeadersRestoreTest {
protected:
  void SetUp() override {
    const bool leadersCopy = std::getenv("QV_LEADER_DATA") != nullptr;
    if (leadersCopy != (testing::UnitTest::GetInstance()->current_test_info()->name() == std::string(kLeadersPart)))
      GTEST_SKIP() << "the leader's part runs in a copy of the runner as his account";
    if (geteuid() != 0 && !leadersCopy) GTEST_SKIP() << "needs root: the set is restored and opened as two accounts";
    LeadersRestoreTest::SetUp();
  }
};

TEST_F(LeadersRestoreOnScreen, TheOtherLeaderOpensWhatTheLeaderRestoredThroughTheWindows) {
  PutInLayout(kOwnHomesSharedData);
  const std::string runner = std::filesystem::read_symlink("/proc/self/exe").string();
  // The leader's copy writes its screenshot where the others go.
  const std::filesystem::path shot = std::filesystem::path(QV_BINARY_DIR) / "screenshots" / (std::string(kShot) + ".png");
  std::filesystem::create_directories(shot.parent_path());
  ASSERT_TRUE(WriteBytes(shot.c_str(), ""));
  ASSERT_EQ(chown(shot.c_str(), kLeader, kLeaders), 0);
  // A display that asks for a key gets the leader a copy of it.
  CString key;
  if (const char* given = std::getenv("XAUTHORITY"); given && FileExists(given)) {
    key = JoinPath(TestHome(), "leader-display-key");
    ASSERT_TRUE(WriteBytes(key, ReadBytes(given)));
    ASSERT_EQ(chown(key, kLeader, kLeaders), 0);
    chmod(key, 0600);
  }
  const std::string filter = std::string("--gtest_filter=LeadersRestoreOnScreen.") + kLeadersPart;
  ASSERT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [&] {
              setenv("QV_LEADER_PROGRAM", program, 1);
              setenv("QV_LEADER_DATA", data, 1);
              setenv("QV_LEADER_BACKUP", target, 1);
              if (!key.IsEmpty()) setenv("XAUTHORITY", key, 1);
              // Settings and caches of the windows go to his own folder.
              setenv("HOME", std::getenv("XDG_RUNTIME_DIR"), 1);
              execl(runner.c_str(), runner.c_str(), filter.c_str(), static_cast<char*>(nullptr));
              return 127;
            })),
            0);
  const Files restored = Snapshot(data);
  // The restore went in: the members' own files are the backup's again (the
  // opening rebuilt the indexes and totals).
  for (const char* name : {"ScoutData.qv4", "AdultData.qv4", "ParentData.qv4", "UnitInfo.qv4"}) {
    ASSERT_TRUE(restored.count(name)) << name;
    EXPECT_EQ(restored.at(name), backedUp.at(name)) << name;
  }
  ExpectTheLeadersRights(restored);
  ExpectTheOtherLeaderOpens(restored);
}

// The first leader's File > Restore Database, the date of the backup
// confirmed, in the copy of the runner the case above starts as his account:
// the fixture's own set is left aside for his folders.
TEST_F(LeadersRestoreOnScreen, TheLeadersPart) {
  ASSERT_EQ(getuid(), kLeader);
  std::strcpy(FileDir[0], std::getenv("QV_LEADER_PROGRAM"));
  std::strcpy(FileDir[1], std::getenv("QV_LEADER_DATA"));
  ASSERT_TRUE(DBAccess.Read());
  Preferences.PromptForPassword = 0;
  std::strcpy(Preferences.BackupFolder, std::getenv("QV_LEADER_BACKUP"));
  umask(022);
  UseQtWindows();
  std::string asked, told;
  WhenDialogShows(CRestoreDatabaseDlg::IDD, [&](HWND restore) {
    WhenMessageBoxShows([&](QMessageBox* box) {
      asked = box->text().toStdString();
      WhenDialogShows(CSuccess::IDD, [&](HWND success) {
        auto* shown = dynamic_cast<CSuccess*>(CWnd::FromHandlePermanent(success));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(WaitUntil([shown] { return shown->FramesShown() == CSuccess::kFrames; }));
        CString text;
        shown->GetDlgItemText(CSuccess::kTextId, text);
        told = text.GetString();
        Screenshot(success, kShot);
        ClickOn(success, IDOK);
      });
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::YesRole) return ClickOn(button);
      ADD_FAILURE() << "no Yes in " << asked;
      box->buttons().front()->click();
    });
    ClickOn(restore, IDOK);
  });
  RestoreDatabase();
  EXPECT_EQ(asked.rfind("Restore files from backup made on ", 0), 0u) << asked;
  EXPECT_EQ(told, "Files successfully restored");
}

}  // namespace
