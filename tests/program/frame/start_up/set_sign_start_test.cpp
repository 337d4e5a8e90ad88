// The program's own start on a set with a handheld's download kept: a set
// left as the program left it keeps the copy as it measures, one whose files
// were put back behind the program's back (an older Data folder copied over
// file by file, the stamp left in place) counts as replaced, and a set whose
// sign is gone keeps no copy, so the next Sync asks first.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program/records/handheld_copies_kept.h"
#include "program/records/handheld_freed_places.h"
#include "program/records/handheld_set_sign.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/kept_handheld_copy.h"

namespace {

constexpr char kMark[] = "2-0123456789abcdef";

using Files = std::map<std::string, std::string>;

TEST_F(StartUpTest, AStartFindsTheSetAsTheProgramLeftItOrNotesItReplaced) {
  struct {
    const char* what;
    std::function<void(const Files& older)> meanwhile;  // with the program closed
    const char* unit;                                    // the start opens
    bool replaced;
    bool kept;
  } const cases[] = {
      {"nothing changed", [](const Files&) {}, "456", false, true},
      {"an older set copied over file by file",
       [](const Files& older) {
         for (const auto& [path, bytes] : older) ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
       },
       "123", true, true},
      {"the sign removed", [](const Files&) { ASSERT_EQ(std::remove(HandheldDatabasePath() + ".sign"), 0); }, "456",
       false, false},
  };
  // The program's own start-up, which checks the set before it reads it.
  ASSERT_FALSE(OwnStartUp());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(DataFolder().GetString());
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    std::filesystem::remove_all(HandheldFolder().GetString());
    MakeDataSet();
    UsePassword("chief");
    const Files older = FolderBytes(DataFolder());
    ASSERT_TRUE(UnitInfo.Read());
    CopyText(UnitInfo.UnitNumber, "456");
    ASSERT_TRUE(UnitInfo.Write());
    UnitInfo.Reset();
    ASSERT_TRUE(CreateFolder(HandheldFolder()));
    KeepHandheldCopy(HandheldCopyPath(kMark), kMark);
    ASSERT_TRUE(BeginHandheldNotes(kMark));
    c.meanwhile(older);
    // The set's stamp alone does not tell.
    ASSERT_FALSE(CFreedPlaces(kMark).SetReplaced());

    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([&c](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_STREQ(UnitInfo.UnitNumber, c.unit);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(AnyHandheldCopyKept(), c.kept);
    EXPECT_EQ(FileExists(HandheldCopyPath(kMark)), c.kept);
    if (c.kept) {
      EXPECT_EQ(CFreedPlaces(kMark).SetReplaced(), c.replaced);
      EXPECT_TRUE(CFreedPlaces(kMark).Usable());
    }
    // Signed again as it stands: the next start finds it as left.
    EXPECT_EQ(CompareActiveSet(), c.kept ? SET_SIGN::AsLeft : SET_SIGN::Unknown);
  }
}

}  // namespace
