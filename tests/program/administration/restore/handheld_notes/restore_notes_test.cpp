// A restore notes for the handheld's kept downloads that the set was
// replaced only once it goes in: one that ends with the data as they were
// (No to the date question, a folder without a backup) leaves the notes
// byte for byte as they were, so the next Sync merges as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/success_dlg.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "program/database/startup_dlg.h"
#include "program/records/handheld_freed_places.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/kept_handheld_copy.h"

namespace {

using namespace backuptest;

constexpr char kMark[] = "2-0123456789abcdef";

class RestoreHandheldNotes : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    Preferences.PromptForPassword = 0;
    SetTestClock(CTime(2026, 12, 17, 12, 0, 0).GetTime());
    ASSERT_TRUE(CreateFolder(HandheldFolder()));
    KeepHandheldCopy(HandheldCopyPath(kMark), kMark);
    ASSERT_TRUE(BeginHandheldNotes(kMark));
  }
  void TearDown() override { ClearTestClock(); }
};

TEST_F(RestoreHandheldNotes, OnlyARestoreThatGoesInNotesTheSetReplaced) {
  const CString empty = MakeTempFolder("no-backup-here");
  struct {
    const char* name;
    bool backup;                // the folder holds one
    std::vector<int> answers;   // the restore's boxes
    bool goesIn;
  } const cases[] = {
      {"No to the date question", true, {IDNO, IDOK}, false},
      {"a folder without a backup", false, {IDOK, IDOK}, false},
      {"Yes", true, {IDYES}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.backup) {
      CBackupSetSwitch set;
      ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
    }
    const std::string notes = ReadBytes(HandheldNotesPath());
    ClearMessageBoxes();
    ExpectDialog(CRestoreDatabaseDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(CRestoreDatabaseDlg::IDC_FOLDER, c.backup ? target : empty);
      for (int answer : c.answers) QueueMessageBoxAnswer(answer);
      if (c.goesIn) {
        ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
        ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
      }
      user.Click(IDOK);
      if (!c.goesIn) user.Click(IDCANCEL);
    });
    CRestoreDatabaseDlg(nullptr).DoModal();
    EXPECT_EQ(ReadBytes(HandheldNotesPath()) == notes, !c.goesIn) << testing::PrintToString(MessageBoxLines());
    EXPECT_EQ(CFreedPlaces(kMark).SetReplaced(), c.goesIn);
    EXPECT_TRUE(CFreedPlaces(kMark).Usable());
  }
}

}  // namespace
