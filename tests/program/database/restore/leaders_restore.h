// A backed-up set that one of the unit's leaders restores, where the leaders
// share it through their group under accounts of their own, in each way they
// keep their folders; and what the other leader's next start finds after.
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "tests/program/database/backup_fixture.h"
#include "tests/support/next_start.h"

namespace backuptest {

struct LEADERS_LAYOUT {
  const char* name;
  gid_t homeGroup;
  mode_t home, data;
};

inline constexpr LEADERS_LAYOUT kLeadersLayouts[] = {
    {"one home 0775", kLeaders, 0775, 0775},
    {"homes of their own sharing a Data folder 2770", kLeader, 0700, 02770},
    {"homes of their own sharing a Data folder 0770", kLeader, 0700, 0770}};
// The way most leaders with a home each keep the unit's data.
inline constexpr const LEADERS_LAYOUT& kOwnHomesSharedData = kLeadersLayouts[1];

class LeadersRestoreTest : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    AddArchive(1);
    AddPicture("Photo", "Scout001.jpg");
    ASSERT_TRUE(BackUpWholeSet());
    backedUp = Snapshot(data);
  }

  // The folders as the first leader keeps them in the layout, the data
  // changed since the backup, and the index saved last by the other leader.
  void PutInLayout(const LEADERS_LAYOUT& layout) {
    chmod(TestHome(), 0755);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed"));
    GiveTree(program, kLeader, layout.homeGroup, layout.home, 0660);
    GiveTree(data, kLeader, kLeaders, layout.data, 0660);
    ShareWithGroup(target, kLeaders);
    ASSERT_EQ(chown(JoinPath(data, "ScoutIndex.qv4"), kOtherLeader, kLeaders), 0);
  }

  // Each of the files in the data folder belongs to the leaders' group,
  // readable and writable by both of them.
  void ExpectTheLeadersRights(const Files& files) {
    for (const auto& [name, bytes] : files) {
      struct stat st {};
      ASSERT_EQ(stat(JoinPath(data, name.c_str()), &st), 0) << name;
      if (S_ISDIR(st.st_mode)) continue;
      EXPECT_EQ(st.st_gid, kLeaders) << name;
      EXPECT_EQ(st.st_mode & 07777, 0660u) << name;
    }
  }

  // The other leader's next start finds nothing wrong, and he reads the
  // data folder as files.
  void ExpectTheOtherLeaderOpens(const Files& files) {
    EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, [this, &files] {
                const CString damage = NextStartDamage(data, 1);
                if (!damage.IsEmpty()) std::fprintf(stderr, "%s\n", damage.GetString());
                return damage.IsEmpty() && Snapshot(data) == files ? 0 : 1;
              })),
              0);
  }

  Files backedUp;
};

}  // namespace backuptest
