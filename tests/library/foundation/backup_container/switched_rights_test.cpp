// What a switch puts in place, renamed in from a leader's own work folder
// or written where it is staged, takes the group and rights of the file it
// replaces (where none stood, those of a new file of its folder), so every
// leader of the unit's group still opens it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "tests/support/test_support.h"

namespace {

struct SWITCHED_FILE {
  const char* name;
  const char* staged;  // "rename" from the leader's folder, "stage" written in place
  bool replaces;
};

constexpr SWITCHED_FILE kSwitchedFiles[] = {{"ScoutIndex.qv4", "rename", true},
                                            {"Photo/Scout001.jpg", "rename", true},
                                            {"AdultIndex.qv4", "stage", true},
                                            {"POCIndex.qv4", "rename", false}};

// Switches every file in as the first leader: renamed in from a folder of
// his own (his own group, private files) or written where it is staged.
int SwitchInAsLeader(const CString& target, const CString& own) {
  umask(077);
  CRestoreSwitch restore;
  if (!restore.Begin(target)) return 1;
  for (const SWITCHED_FILE& file : kSwitchedFiles) {
    const std::string bytes = std::string("new ") + file.name;
    if (std::string(file.staged) == "stage") {
      CDescriptorFile out;
      if (!restore.Stage(file.name, out) || !out.Write(bytes.data(), static_cast<UINT>(bytes.size()))) return 2;
      out.Close();
      restore.Keep(file.name);
      continue;
    }
    const CString made = JoinPath(own, GetFileName(file.name));
    if (!WriteBytes(made, bytes) || !restore.StageFile(file.name, made)) return 3;
  }
  return restore.Commit() ? 0 : 4;
}

TEST(SwitchedRights, EveryFileSwitchedInKeepsTheGroupAndRightsOfTheOneItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the files are switched in as a leader's account";
  const struct {
    const char* layout;
    mode_t folders;
  } layouts[] = {
      {"one home 0775", 0775}, {"a Data folder the leaders share, 2770", 02770}, {"a Data folder 0770", 0770}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.layout);
    const CString target = MakeLeadersFolder("switched-rights", layout.folders);
    const CString photos = JoinPath(target, "Photo");
    ASSERT_TRUE(CreateFolder(photos));
    ASSERT_EQ(chown(photos, kLeader, kLeaders), 0);
    ASSERT_EQ(chmod(photos, layout.folders), 0);
    for (const SWITCHED_FILE& file : kSwitchedFiles) {
      if (!file.replaces) continue;
      const CString path = JoinPath(target, file.name);
      ASSERT_TRUE(WriteBytes(path, "old"));
      ASSERT_EQ(chown(path, kOtherLeader, kLeaders), 0);
      ASSERT_EQ(chmod(path, 0660), 0);
    }
    const CString own = MakeLeadersFolder("leaders-own-work", 0700);
    ASSERT_EQ(chown(own, kLeader, kLeader), 0);
    EXPECT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [&] { return SwitchInAsLeader(target, own); })), 0);
    const bool shared = (layout.folders & S_ISGID) != 0;
    for (const SWITCHED_FILE& file : kSwitchedFiles) {
      SCOPED_TRACE(file.name);
      const CString path = JoinPath(target, file.name);
      const std::string expected = std::string("new ") + file.name;
      struct stat st {};
      ASSERT_EQ(stat(path, &st), 0);
      EXPECT_EQ(ReadBytes(path), expected);
      EXPECT_EQ(st.st_uid, kLeader);
      // Where none stood, a new file of the folder: the group's where it shares.
      const bool groups = file.replaces || shared;
      EXPECT_EQ(st.st_mode & 07777, groups ? 0660u : 0600u);
      EXPECT_EQ(st.st_gid, groups ? kLeaders : kLeader);
      if (!groups) continue;
      const auto reads = [&] { return ReadBytes(path) == expected ? 0 : 1; };
      EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, reads)), 0);
    }
  }
}

}  // namespace
