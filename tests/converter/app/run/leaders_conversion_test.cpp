// A conversion over the active set by one of the unit's leaders, who share
// the set through their group under accounts of their own: every converted
// file it switches in keeps the group and rights of the one it replaces, so
// the other leader's next start opens the set.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "converter/app/conversion_run.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/folder_files.h"

namespace {

class LeadersConversion : public ConversionTest {};

TEST_F(LeadersConversion, EveryConvertedFileKeepsTheLeadersGroupAndTheOtherLeaderOpensTheSet) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the set is converted and opened as two accounts";
  const struct {
    const char* layout;
    gid_t homeGroup;
    mode_t home, data;
  } layouts[] = {{"one home 0775", kLeaders, 0775, 0775},
                 {"homes of their own sharing a Data folder 2770", kLeader, 0700, 02770},
                 {"homes of their own sharing a Data folder 0770", kLeader, 0700, 0770}};
  const std::string programFolder = FileDir[0];
  chmod(TestHome(), 0755);
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.layout);
    ConvertEarlierUnit(1, NewDataFolder);
    const CString later = MakeTempFolder("leaders-later");
    WriteUnit(later.GetString(), ".qv3", 'A');
    ShareWithGroup(later, kLeaders);
    // The leader's own program folder, where the conversion does its work.
    const CString home = MakeTempFolder("leader-home");
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", home.GetString());
    GiveTree(home, kLeader, layout.homeGroup, layout.home, 0660);
    GiveTree(NewDataFolder, kLeader, kLeaders, layout.data, 0660);
    ASSERT_EQ(chown(JoinPath(NewDataFolder, "ScoutIndex.qv4"), kOtherLeader, kLeaders), 0);
    const auto before = EveryEntryBelow(NewDataFolder);
    EXPECT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [&] {
                umask(022);
                SetFileNames2005(".qv3");
                ConversionSteps().from2005 = saved_.from2005;
                bool hadErrors = false, aborted = false;
                return ConvertIntoTarget(later, NewDataFolder, 1, nullptr, "failed", hadErrors, aborted) ? 0 : 1;
              })),
              0);
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", programFolder.c_str());
    const auto after = EveryEntryBelow(NewDataFolder);
    EXPECT_NE(after, before);
    for (const auto& [name, bytes] : after) {
      if (bytes == "<folder>") continue;
      const std::string path = JoinPath(NewDataFolder, name.c_str()).GetString();
      struct stat st {};
      ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
      EXPECT_EQ(st.st_gid, kLeaders) << path;
      EXPECT_EQ(st.st_mode & 07777, 0660u) << path;
    }
    EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, [&] {
                const CString damage = NextStartDamage(NewDataFolder, 1);
                std::fprintf(stderr, "%s", damage.GetString());
                return damage.IsEmpty() && EveryEntryBelow(NewDataFolder) == after ? 0 : 1;
              })),
              0);
  }
}

}  // namespace
