// Awards/Training (adult awards and adult training) and Group Credit as real
// windows: every text whole; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/awards_training_dlg.h"
#include "program/advancement/group_credit_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/awards_fixture.h"

namespace {

// Opens the adult awards and training dialog in two modes, and then the group credit dialog, as
// real Qt windows, checking the title and that no control's text is clipped. SetUp fills the
// user's award and training lists, writes two adults and makes one current before a dialog opens.
// Each test registers a callback first and then calls DoModal, which blocks until that callback
// has taken its screenshot and cancelled.
class AwardsWindows : public AwardsTest {
 protected:
  void SetUp() override {
    AwardsTest::SetUp();
    UseQtWindows();
    int i = 0;
    for (const char* award : {"Silver Beaver", "District Award of Merit", "Scoutmaster Award of Merit"})
      CopyText(UserList.AdultAward[i++], award);
    CopyText(UserList.TrainingName[0], "Youth Protection Training");
    CopyText(UserList.TrainingCode[0], "Y01");
    CopyText(UserList.TrainingName[1], "Scoutmaster Specific Training");
    CopyText(UserList.TrainingCode[1], "S24");
    RecordImage& adult = AdultRecord("Dean", "Diana");
    using namespace awards_layout;
    // An award is stored by its full name but a training by its code, so "S24" and "Y01" must
    // match entries of UserList.TrainingCode above.
    Put(adult, kAdultAwards, 0, "District Award of Merit", "20190412", 1);
    Put(adult, kAdultAwards, 1, "Silver Beaver", "20240301", 0);
    Put(adult, kAdultTraining, 0, "S24", "20180915");
    Put(adult, kAdultTraining, 1, "Y01", "20250110");
    AdultRecord("Fowler", "Frank");
    WriteAll();
    AdultIndex.Current = 1;
  }
  static void Show(int mode, const char* title, const char* picture) {
    // The callback has to be registered before DoModal, which does not return until something
    // closes the dialog. The two pointers are captured by value and point at string literals, so
    // they outlive this call.
    WhenDialogShows(CAwardsTrainingDlg::IDD, [title, picture](HWND h) {
      WaitFor(200);
      EXPECT_EQ(PeerWidget(h)->windowTitle(), QString::fromUtf8(title));
      EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
      Screenshot(h, picture);
      ClickOn(h, IDCANCEL);
    });
    CAwardsTrainingDlg dlg(mode, -1, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
};

TEST_F(AwardsWindows, AwardsAndTrainingOfAnAdult) {
  Show(ADULT_AWARDS_MODE, "Adult Special Awards - Dean,   Diana", "awards_training_adult_awards");
  Show(ADULT_TRAINING_MODE, "Adult Training - Dean,   Diana", "awards_training_adult_training");
}

TEST_F(AwardsWindows, GroupCreditForAdultTraining) {
  WhenDialogShows(CGroupCreditDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Group Credit - Adult Training"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "group_credit_adult_training");
    ClickOn(h, IDCANCEL);
  });
  CGroupCreditDlg dlg(GROUP_ADULT_TRAINING, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
