// A restore by one of the unit's leaders, who share the set through their
// group under accounts of their own: every file it puts in place keeps the
// group and rights of the one it replaces, so the other leader's next start
// opens the set, in every way the leaders keep their folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "library/foundation/backup_container.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/next_start.h"

namespace {

using namespace backuptest;

class LeadersRestore : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    AddArchive(1);
    AddPicture("Photo", "Scout001.jpg");
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target));
    ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
                BackupActivePhotos(target, nullptr) && BackupArchivePhotos(target, nullptr));
    ASSERT_TRUE(set.Commit());
    backedUp = Snapshot(data);
  }

  Files backedUp;
};

TEST_F(LeadersRestore, EveryRestoredFileKeepsTheLeadersGroupAndTheOtherLeaderOpensTheSet) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the set is restored and opened as two accounts";
  const struct {
    const char* layout;
    gid_t homeGroup;
    mode_t home, data;
  } layouts[] = {{"one home 0775", kLeaders, 0775, 0775},
                 {"homes of their own sharing a Data folder 2770", kLeader, 0700, 02770},
                 {"homes of their own sharing a Data folder 0770", kLeader, 0700, 0770}};
  chmod(TestHome(), 0755);
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.layout);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed"));
    GiveTree(program, kLeader, layout.homeGroup, layout.home, 0660);
    GiveTree(data, kLeader, kLeaders, layout.data, 0660);
    ShareWithGroup(target, kLeaders);
    // The other leader saved last.
    ASSERT_EQ(chown(JoinPath(data, "ScoutIndex.qv4"), kOtherLeader, kLeaders), 0);
    EXPECT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [this] {
                umask(022);
                QueueMessageBoxAnswer(IDYES);
                CRestoreRun run;
                const bool restored = run.Begin() && RestoreActiveData(target, true, true, nullptr, true) &&
                                      RestoreArchives(target, nullptr) && RestoreActivePhotos(target, nullptr) &&
                                      RestoreArchivePhotos(target, nullptr) &&
                                      run.Commit([] { return DBAccess.Read(); });
                WaitForRemovedFiles();
                return restored ? 0 : 1;
              })),
              0);
    for (const auto& [name, bytes] : backedUp) {
      struct stat st {};
      ASSERT_EQ(stat(JoinPath(data, name.c_str()), &st), 0) << name;
      if (S_ISDIR(st.st_mode)) continue;
      EXPECT_EQ(st.st_gid, kLeaders) << name;
      EXPECT_EQ(st.st_mode & 07777, 0660u) << name;
    }
    EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, [this] {
                const CString damage = NextStartDamage(data, 1);
                std::fprintf(stderr, "%s", damage.GetString());
                return damage.IsEmpty() && Snapshot(data) == backedUp ? 0 : 1;
              })),
              0);
  }
}

}  // namespace
