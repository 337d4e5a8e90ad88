// A conversion killed at the moment its switch has set every file of the
// earlier set aside and put none of the new one in: the target looks empty.
// The next run's dialogs finish the switch before they judge the target, so
// the active dialog asks before replacing the set, and the archive dialog
// does not take the archive for a free one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/new_data_switch.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/library/foundation/backup_container/sabotage.h"

namespace {

constexpr UINT IDC_CUT_SHORT_TARGET = 1003, IDC_CUT_SHORT_LOCATION = 1008;

class CutShortSwitchTest : public ConversionTest {
 protected:
  // The later set, one scout the earlier one lacks, converted into target
  // by the real 2005 step.
  bool ConvertLaterUnit(int kind, const CString& target) {
    const CString later = MakeTempFolder("later");
    {
      CFixture05 fixture;
      CUnitBuilder05 unit(fixture);
      unit.AddScout("Young", "Zed");
      unit.Finish();
      if (!fixture.Write(later.GetString(), kind == 1 ? ".qv3" : ".qv3a", kind == 1 ? 'A' : 'R')) return false;
    }
    SetFileNames2005(kind == 1 ? ".qv3" : ".qv3a");
    ConversionSteps().from2005 = saved_.from2005;
    bool hadErrors = false, aborted = false;
    return ConvertIntoTarget(later, target, kind, nullptr, "failed", hadErrors, aborted);
  }
};

TEST_F(CutShortSwitchTest, TheDialogsJudgeTheTargetOnlyOnceAKilledSwitchIsFinished) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind == 1 ? "active data" : "archive");
    TearDown();
    SetUp();
    const CString target = kind == 1 ? NewDataFolder : ArchiveFolder(1);
    ConvertEarlierUnit(kind, target);
    // The steps of the later run, to find the moment: the step after the
    // last of the earlier files was set aside and what only syncs.
    const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(ConvertLaterUnit(kind, target)); });
    size_t moment = steps.size();
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i] == "keep old file") moment = i + 1;
    while (moment < steps.size() && steps[moment].rfind("sync ", 0) == 0) ++moment;
    ASSERT_LT(moment, steps.size());
    ASSERT_EQ(steps[moment], "rename");
    std::filesystem::remove_all(target.GetString());
    ConvertEarlierUnit(kind, target);
    ASSERT_TRUE(sabotage::KilledAt(static_cast<int>(moment) + 1, 0, [&] { ConvertLaterUnit(kind, target); }));
    DATA_DAMAGE damage;
    ASSERT_EQ(FindTargetData(target, kind, &damage), TARGET_DATA::None) << "the earlier set is set aside";
    ClearMessageBoxes();
    SetFileNames2005(".qv3");
    if (kind == 1) {
      ExpectDialog(CConvertActiveDlg::IDD, [this](CHeadlessUser& user) {
        user.Type(IDC_CUT_SHORT_LOCATION, source_);
        user.AnswerNextBox(IDNO);
        user.Click(IDOK);
        user.Click(IDCANCEL);
      });
      CConvertActiveDlg active;
      active.DoModal();
      EXPECT_EQ(Boxes(), Strings{"Overwrite Existing Files: This location currently contains data. Converting from "
                                 "your old database will overwrite ALL data in the current files."});
    } else {
      ExpectDialog(CConvertArchiveDlg::IDD, [](CHeadlessUser& user) {
        EXPECT_EQ(user.Selection(IDC_CUT_SHORT_TARGET), ArchiveFolder(2));
        user.Click(IDCANCEL);
      });
      CConvertArchiveDlg archive(2, source_, nullptr);
      archive.DoModal();
    }
    // The later conversion is whole in place, its switch gone.
    EXPECT_EQ(FindTargetData(target, kind, &damage), TARGET_DATA::Members);
    for (const auto& entry : std::filesystem::directory_iterator(NewDataFolder.GetString()))
      EXPECT_NE(entry.path().filename().string().rfind(".restore-", 0), 0u) << entry.path();
    ExpectSoundAtStart(target, kind);
    FileSet = kind;
    ASSERT_TRUE(ScoutIndex.Read(target));
    EXPECT_EQ(ScoutIndex.Count, 1);
    FileSet = 1;
  }
}

}  // namespace
