// A restore by one of the unit's leaders, who share the set through their
// group under accounts of their own: every file it puts in place keeps the
// group and rights of the one it replaces, so the other leader's next start
// opens the set, in every way the leaders keep their folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "library/foundation/backup_container.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "tests/program/database/restore/leaders_restore.h"

namespace {

using namespace backuptest;

using LeadersRestore = LeadersRestoreTest;

TEST_F(LeadersRestore, EveryRestoredFileKeepsTheLeadersGroupAndTheOtherLeaderOpensTheSet) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the set is restored and opened as two accounts";
  for (const auto& layout : kLeadersLayouts) {
    SCOPED_TRACE(layout.name);
    PutInLayout(layout);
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
    ExpectTheLeadersRights(backedUp);
    ExpectTheOtherLeaderOpens(backedUp);
  }
}

}  // namespace
