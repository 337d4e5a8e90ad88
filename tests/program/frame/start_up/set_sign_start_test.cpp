// The program's own start on a set with a handheld's download kept: a set
// left as the program left it keeps the copy as it measures, one whose files
// were put back behind the program's back (an older Data folder copied over
// file by file, the stamp left in place) counts as replaced, also when the
// start finds it damaged and sends it to repair, and a set whose sign is
// gone keeps no copy, so the next Sync asks first.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program/administration/repair_database_dlg.h"
#include "program/records/handheld_copies_kept.h"
#include "program/records/handheld_freed_places.h"
#include "program/records/handheld_set_sign.h"
#include "program/shared/menu_ids.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/kept_handheld_copy.h"

namespace {

constexpr char kMark[] = "2-0123456789abcdef";

using Files = std::map<std::string, std::string>;

class SetSignStart : public StartUpTest {
 protected:
  // A set of unit "123", whose files are returned, then changed to unit
  // "456" through a record before the download is kept; the administrator
  // works, who may repair it.
  static Files KeepADownloadOnAChangedSet() {
    std::filesystem::remove_all(DataFolder().GetString());
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    std::filesystem::remove_all(HandheldFolder().GetString());
    MakeDataSet([] { DBAccess.SetPassword(0, DefaultAdministratorPassword()); });
    UsePassword(DefaultAdministratorPassword());
    const Files older = FolderBytes(DataFolder());
    EXPECT_TRUE(UnitInfo.Read());
    CopyText(UnitInfo.UnitNumber, "456");
    EXPECT_TRUE(UnitInfo.Write());
    UnitInfo.Reset();
    EXPECT_TRUE(CreateFolder(HandheldFolder()));
    KeepHandheldCopy(HandheldCopyPath(kMark), kMark);
    EXPECT_TRUE(BeginHandheldNotes(kMark));
    return older;
  }
  // The older files copied over the set's, one by one.
  static void CopyOver(const Files& older) {
    for (const auto& [path, bytes] : older) ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
    // The set's stamp alone does not tell.
    ASSERT_FALSE(CFreedPlaces(kMark).SetReplaced());
  }
};

TEST_F(SetSignStart, AStartFindsTheSetAsTheProgramLeftItOrNotesItReplaced) {
  struct {
    const char* what;
    std::function<void(const Files& older)> meanwhile;  // with the program closed
    const char* unit;                                    // the start opens
    bool replaced;
    bool kept;
  } const cases[] = {
      {"nothing changed", [](const Files&) {}, "456", false, true},
      {"an older set copied over file by file", CopyOver, "123", true, true},
      {"the sign removed", [](const Files&) { ASSERT_EQ(std::remove(HandheldDatabasePath() + ".sign"), 0); }, "456",
       false, false},
  };
  // The program's own start-up, which checks the set before it reads it.
  ASSERT_FALSE(OwnStartUp());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.meanwhile(KeepADownloadOnAChangedSet());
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

// The older set copied over holds a damaged file: the start that finds the
// damage still notes the set replaced, before the repair signs it as it then
// stands.
TEST_F(SetSignStart, AnOlderSetFoundDamagedAndRepairedIsNotedReplaced) {
  Files older = KeepADownloadOnAChangedSet();
  older[JoinPath(DataFolder(), "AdultIndex.qv4").str()].resize(3);
  CopyOver(older);
  ClearMessageBoxes();
  StayWithDamagedData();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    QueueMessageBoxAnswer(IDOK);
    ExpectDialog(CRepairDatabaseDlg::IDD, [](CHeadlessUser& repair) { repair.Click(IDOK); });
    ExpectReportViewer([] {});
    ExpectLoadingWindow();
    user.ChooseMenu(ID_FILE_REPAIR_DATABASE);
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Damaged Data File", "Fatal Error", "Database Error",
                                                "Database Damaged"}));
  EXPECT_TRUE(FileExists(HandheldCopyPath(kMark)));
  EXPECT_TRUE(CFreedPlaces(kMark).SetReplaced());
  EXPECT_EQ(CompareActiveSet(), SET_SIGN::AsLeft);
}

}  // namespace
