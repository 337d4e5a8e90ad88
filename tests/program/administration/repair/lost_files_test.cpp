// A first start's set that lost files, one at a time and several at once:
// File > Repair Database... makes each of them by its own name and the next
// start opens the set. Where nothing can be made, one box says which file
// and why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "program/administration/repair_database_dlg.h"
#include "program/records/record_catalogue.h"
#include "program/shared/menu_ids.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;

// The names of the active set's files, "AdultOA.qv4" and the like.
std::vector<std::string> ActiveSetFiles() {
  static char names[31][50];
  int count = 0;
  DataFileNames(names, &count, 1, "");
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) files.push_back(std::string(names[i]) + ".qv4");
  return files;
}

class LostFilesRepair : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    ASSERT_TRUE(SetDataSetGlobals());
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    FileSet = 1;
    ASSERT_TRUE(CreateFirstDataSet("Data"));
    UsePassword("kelpo");
    made_ = FolderBytes(DataFolder());
  }

  // The first start's set again, without the files.
  void Lose(const std::vector<std::string>& files) {
    fs::remove_all(DataFolder().GetString());
    for (const auto& [path, bytes] : made_) {
      fs::create_directories(fs::path(path).parent_path());
      ASSERT_TRUE(WriteBytes(path.c_str(), bytes));
    }
    for (const std::string& file : files) ASSERT_TRUE(fs::remove(JoinPath(DataFolder(), file.c_str()).GetString()));
    ASSERT_NE(NextStartDamage(), CString());
  }

  // Proceed in the Repair Database dialog, its damage message answered and
  // its summary looked at.
  static void ExpectRepairProceeds() {
    QueueMessageBoxAnswer(IDOK);
    ExpectDialog(CRepairDatabaseDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectReportViewer([] {});
  }

  std::map<std::string, std::string> made_;
};

// Lost files, each alone, then together in pairs and groups of them: the
// repair makes every one, says the data were damaged and opens them again.
TEST_F(LostFilesRepair, RepairMakesEveryLostFileAndTheNextStartOpens) {
  std::vector<std::vector<std::string>> losses;
  for (const std::string& file : ActiveSetFiles()) losses.push_back({file});
  ASSERT_EQ(losses.size(), 31u);
  losses.push_back({"AdultOA.qv4", "DutyToGod.qv4"});
  losses.push_back({"AdultOA.qv4", "AdultMOS.qv4", "ScoutOA.qv4", "UnitInfo.qv4"});
  losses.push_back({"AdultOA.qv4", "AdultMOS.qv4", "AdultFund.qv4", "ScoutOA.qv4", "ScoutMOS.qv4", "ScoutFund.qv4",
                    "DutyToGod.qv4", "AdultIndex.qv4"});
  for (const auto& lost : losses) {
    SCOPED_TRACE(testing::PrintToString(lost));
    Lose(lost);
    ClearMessageBoxes();
    ExpectRepairProceeds();
    ExpectLoadingWindow();
    RepairDatabase();
    EXPECT_FALSE(DataFilesDamaged);
    for (const std::string& file : lost) EXPECT_TRUE(FileExists(JoinPath(DataFolder(), file.c_str()))) << file;
    EXPECT_EQ(NextStartDamage(), CString());
    ASSERT_EQ(MessageBoxPairs().size(), 1u) << testing::PrintToString(MessageBoxLines());
    EXPECT_EQ(MessageBoxPairs()[0].second, "Database Damaged");
  }
}

// As the leader meets it: the start finds AdultOA.qv4 missing, File > Repair
// Database... brings it back and the data open, at once and the next time.
TEST_F(LostFilesRepair, TheStartSendsALostAdultFileToRepairWhichBringsItBack) {
  Lose({"AdultOA.qv4"});
  ClearMessageBoxes();
  StayWithDamagedData();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    ExpectRepairProceeds();
    ExpectLoadingWindow();
    user.ChooseMenu(ID_FILE_REPAIR_DATABASE);
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Damaged Data File", "Fatal Error", "Database Error",
                                                "Database Damaged"}));
  EXPECT_NE(MessageBoxLines()[0].find("\"AdultOA.qv4\""), std::string::npos) << MessageBoxLines()[0];
  ExpectTheNextStartOpens("");  // a first start's unit has no number yet
}

// On a read-only disk nothing can be made: one box names the first file the
// repair could not write and why, and every file stays as it was.
TEST_F(LostFilesRepair, ARepairThatCanMakeNothingSaysWhichFileAndWhy) {
  Lose({"AdultOA.qv4"});
  const auto before = FolderBytes(DataFolder());
  CReadOnlyMount mount(DataFolder());
  if (!mount.Available()) GTEST_SKIP() << mount.Hint();
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  CRepairDatabaseDlg dialog(nullptr);
  ExpectDialog(CRepairDatabaseDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Unable to Write File: " + JoinPath(DataFolder(), "ScoutIndex.qv4").str() +
                                     "\n\nThe disk is read-only, so nothing can be saved on it.\n\nNothing has been "
                                     "saved."});
  EXPECT_FALSE(RepairDataFiles);
  EXPECT_TRUE(FolderBytes(DataFolder()) == before);
}

}  // namespace
