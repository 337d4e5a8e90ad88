// The Repair Database dialog driven as a user: the blinking note, Cancel,
// Proceed, the hidden way to new empty data files, and File > Repair
// Database reopening the data however the dialog ends.
#include <gtest/gtest.h>

#include <utility>

#include "program/administration/new_data_files_dlg.h"
#include "program/administration/repair_database_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/support/test_support.h"

namespace {

using R = CRepairDatabaseDlg;

class RepairDialogTest : public DeletionTest {
protected:
  void SetUp() override {
    DeletionTest::SetUp();
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
  }
  static INT_PTR Run(DialogScript script) {
    R dialog;
    ExpectDialog(R::IDD, std::move(script));
    return dialog.DoModal();
  }
};

TEST_F(RepairDialogTest, TheNoteBlinksAndCancelChangesNothing) {
  const std::string index = FileBytes("ScoutIndex");
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              EXPECT_TRUE(user.IsVisible(R::IDC_NOTE));
              EXPECT_FALSE(user.IsVisible(R::IDC_NEW));
              user.Wait(700);
              EXPECT_FALSE(user.IsVisible(R::IDC_NOTE));
              user.Wait(700);
              EXPECT_TRUE(user.IsVisible(R::IDC_NOTE));
              user.Click(IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(FileBytes("ScoutIndex"), index);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(RepairDialogTest, ProceedRepairsAndCloses) {
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.AnswerNextBox(IDOK);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Damage Summary: No damage was detected."});
}

// The hidden "&New" runs the new-data-files dialog; its OK ends the repair
// dialog as cancelled, its Cancel keeps it open.
TEST_F(RepairDialogTest, NewDataFilesEndTheRepairDialog) {
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ClearMessageBoxes();
    bool ended = false;
    EXPECT_EQ(Run([&](CHeadlessUser& user) {
                ExpectDialog(CNewDataFilesDlg::IDD, [answer](CHeadlessUser& files) {
                  if (answer == IDOK) files.AnswerNextBox(IDYES);  // only the location is saved
                  files.Click(answer);
                });
                user.Window()->SendMessage(WM_COMMAND, MAKELONG(R::IDC_NEW, BN_CLICKED));
                ended = user.Ended();
                if (!ended) user.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(ended, answer == IDOK);
  }
}

}  // namespace
