// The Delete/Archive dialog: what it shows for a scout and an adult, and how
// its boxes depend on each other.
#include <gtest/gtest.h>

#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/support/test_support.h"

namespace {

using D = CDeleteArchiveMemberDlg;

// Runs the dialog alone, without a delete behind it, so the tests see just its boxes and how they
// act on each other.
class ArchiveDialog : public DeletionTest {
protected:
  // The script is queued before DoModal, which runs it and returns once the script has closed the
  // dialog.
  static INT_PTR Run(bool scout, const char* birthDate, DialogScript script) {
    D dialog("Baden,   Robert", scout, birthDate);
    ExpectDialog(D::IDD, std::move(script));
    return dialog.DoModal();
  }
};

// On that day a scout born on 1 January 2009 is still 16, and one born on 1 January 2008 is 17.
TEST_F(ArchiveDialog, BecomingAnAdultIsOfferedFromSeventeen) {
  // Today is 6 December 2025.
  for (const auto& [birth, enabled] : {std::pair{"20090101", false}, std::pair{"20080101", true}}) {
    SCOPED_TRACE(birth);
    // A structured binding cannot be captured directly in C++17, so its value is copied into a new
    // capture.
    Run(true, birth, [enabled = enabled](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Delete/Archive - Baden,   Robert");
      EXPECT_EQ(user.IsEnabled(D::IDC_TO_ADULT), enabled);
      // Age alone does not open this box; the scout must first be marked to become an adult.
      EXPECT_FALSE(user.IsEnabled(D::IDC_TRANSFER_ATTENDANCE));
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(ArchiveDialog, BecomingAnAdultForcesArchiveAndClearingItClearsTransferAttendance) {
  Preferences.TransferAttendance = 1;
  Run(true, "20080101", [](CHeadlessUser& user) {
    // Archive starts out checked, so this click clears it, and the list of archives is disabled
    // with it.
    user.Click(D::IDC_ARCHIVE);
    EXPECT_FALSE(user.IsEnabled(D::IDC_ARCHIVE_LIST));
    // Checks Archive again and locks it, as a scout who becomes an adult has to be archived.
    user.Click(D::IDC_TO_ADULT);
    EXPECT_EQ(user.Checked(D::IDC_ARCHIVE), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(D::IDC_ARCHIVE));
    EXPECT_TRUE(user.IsEnabled(D::IDC_ARCHIVE_LIST));
    EXPECT_EQ(user.Checked(D::IDC_TRANSFER_ATTENDANCE), BST_CHECKED);  // the remembered choice
    // The second click undoes the choice: Archive can be changed again, and the attendance box is
    // both cleared and disabled.
    user.Click(D::IDC_TO_ADULT);
    EXPECT_TRUE(user.IsEnabled(D::IDC_ARCHIVE));
    EXPECT_EQ(user.Checked(D::IDC_TRANSFER_ATTENDANCE), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(D::IDC_TRANSFER_ATTENDANCE));
    user.Click(IDCANCEL);
  });
}

TEST_F(ArchiveDialog, AnAdultSeesNoScoutBoxesAndNeedsAnArchiveToArchive) {
  Run(false, "", [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(D::IDC_TO_ADULT));
    EXPECT_FALSE(user.IsVisible(D::IDC_TRANSFER_ATTENDANCE));
    EXPECT_TRUE(user.Items(D::IDC_ARCHIVE_LIST).empty());  // no numbered archive yet
    // The box opens inside the click on IDOK, so its answer has to be set beforehand. The refusal
    // leaves the dialog open, and the script must cancel it to end the run.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"No archive selected. You may need to create a new archive before you can archive this member.",
                 "Info"}}));
}

}  // namespace
