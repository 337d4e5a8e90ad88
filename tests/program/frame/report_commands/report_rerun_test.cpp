// A report the frame shows without a dialog is built again, guard included,
// when its settings change in the viewer; the changed settings hold for that
// report only. The tips printout and the missing ScoutNET items go the same
// road.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/tip_of_the_day.h"
#include "library/reporting/report_layouts.h"
#include "program/records/preferences.h"
#include "program/records/user_list.h"
#include "program/reports/members/rep_photo_directory_dlg.h"
#include "program/reports/report_start.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"
#include "tools/page_dump/page_dump.h"

namespace {

constexpr UINT kPOCCategoryList = 32877, kPhotoDirectory = 32941, kAnnualRecharter = 32860;

class ReportRerun : public ProgramTest {
protected:
  static void Leave(CHeadlessUser& user) {
    DataFilesDamaged = false;
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  }
};

TEST_F(ReportRerun, ChangedSettingsBuildTheReportAgainAndHoldUntilTheViewerCloses) {
  StartWithEmptyDataSet();
  Run([&](CHeadlessUser& user) {
    const int32_t margin = Preferences.PageSettings.LeftMargin;
    ASSERT_NE(margin, 150);
    // The posted command runs the row again once the first run has returned.
    ExpectViewerSettingsChange(
        "1.50",
        [&] {
          EXPECT_STREQ(Header.Title, "POC Categories");
          EXPECT_EQ(Report.LeftMargin, margin);
        },
        [] { ExpectReportViewer([] { EXPECT_EQ(Report.LeftMargin, 150); }); });
    user.ChooseMenu(kPOCCategoryList);
    EXPECT_EQ(PendingDialogScripts(), 0);
    EXPECT_EQ(Preferences.PageSettings.LeftMargin, margin);
    EXPECT_TRUE(MessageBoxLines().empty());
    Leave(user);
  });
}

TEST_F(ReportRerun, TheRebuildAsksTheGuardAgain) {
  StartWithEmptyDataSet();
  Run([&](CHeadlessUser& user) {
    ExpectViewerSettingsChange("1.00", [] { DataFilesDamaged = true; }, [] {});
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
    user.ChooseMenu(kPOCCategoryList);
    // The damaged data stop the second run before any report is built.
    EXPECT_EQ(MessageBoxLines().size(), 2u);
    EXPECT_EQ(PendingDialogScripts(), 0);
    // As a later normal close of the viewer would, for the tests after this one.
    RestoreReportSettings();
    Leave(user);
  });
}

TEST_F(ReportRerun, TheTipsPrintoutIsACommandOfItsOwn) {
  StartWithEmptyDataSet();
  Run([&](CHeadlessUser& user) {
    ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& tips) { tips.Click(CTipOfTheDay::kPrint); });
    ExpectViewerSettingsChange(
        "0.50",
        [] {
          EXPECT_STREQ(Header.Title, "Tips of the Day");
          EXPECT_GE(Report.PagesWritten, 2);
        },
        [] {
          ExpectReportViewer([] {
            EXPECT_STREQ(Header.Title, "Tips of the Day");
            EXPECT_EQ(Report.LeftMargin, 50);
          });
        });
    user.ChooseMenu(ID_TIP_OF_THE_DAY);
    EXPECT_EQ(PendingDialogScripts(), 0);
    Leave(user);
  });
}

TEST_F(ReportRerun, MissingScoutNetItemsShowAsAReportThatCannotBeRebuilt) {
  StartWithEmptyDataSet();
  Run([&](CHeadlessUser& user) {
    for (int& shown : Preferences.NoteShown) shown = 1;
    std::string dump;
    ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& viewer) {
      EXPECT_STREQ(Header.Title, "Scouts/Adults Missing ScoutNET Data Fields");
      dump = DumpPageFile(Report.FilePath);
      viewer.AnswerNextBox(IDOK);
      viewer.Click(CScrollDialog::IDC_SETTINGS);
      viewer.Click(CScrollDialog::IDC_CLOSE);
    });
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);
    user.ChooseMenu(kAnnualRecharter);
    EXPECT_EQ(PendingDialogScripts(), 0);
    ASSERT_EQ(MessageBoxLines().size(), 2u);
    EXPECT_EQ(MessageBoxLines()[1],
              "Info: Because of the special nature of this report, settings can only be changed using the "
              "File/Preferences option.");
    // The empty unit lacks its own items; it has no members yet.
    EXPECT_NE(dump.find("Unit"), std::string::npos);
    EXPECT_EQ(dump.find("\"Scouts\""), std::string::npos);
    Leave(user);
  });
}

TEST_F(ReportRerun, PhotoDirectoryGivesBackTheUsersPaperSaver) {
  StartWithEmptyDataSet();
  Run([&](CHeadlessUser& user) {
    Preferences.PageSettings.PaperSaver = -2;
    ExpectDialog(CRepPhotoDirectory::IDD, [](CHeadlessUser& dialog) {
      EXPECT_EQ(Preferences.PageSettings.PaperSaver, 0);
      dialog.Click(IDCANCEL);
    });
    user.ChooseMenu(kPhotoDirectory);
    EXPECT_EQ(Preferences.PageSettings.PaperSaver, -2);
    Leave(user);
  });
}

}  // namespace
