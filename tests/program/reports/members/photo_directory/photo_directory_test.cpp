// The Photo Directory over the report unit with pictures: rows of three,
// a picture that cannot be loaded, grouping by patrol, and the dialog's
// enabling rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_display.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/members/rep_photo_directory_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/members/photo_directory/photo_directory_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510;
constexpr UINT IDC_PATROL = 2216, IDC_GROUP_BY_PATROL = 1719, IDC_GROUP_PER_PAGE = 2616, IDC_FOUR = 1928;

// Shared by the tests that let the load fail. The three spaces after the comma belong to the
// expected text.
const char* const kClarkQuestion = "Photo Directory: Unable to load image file for Clark,   Dan.\n\nContinue anyway?";

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/photo_directory/goldens/") + name + ".txt";
}

// The dump with the data folder's path taken out, so goldens hold the picture names.
std::string Portable(std::string dump) {
  const std::string folder = std::string(FileDir[FileSet]);
  // The search resumes where the replacement was made, so every occurrence is found. The folder
  // must not be empty, as an empty text matches everywhere and the loop would not end.
  for (size_t at = dump.find(folder); at != std::string::npos; at = dump.find(folder, at))
    dump.replace(at, folder.size(), "<data>");
  return dump;
}

TEST_F(PhotoDirectoryTest, SevenScoutsInRowsOfThreeWithAMissingPictureAccepted) {
  std::string dump;
  ExpectDialog(CRepPhotoDirectory::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    // Leaves only the seven scouts, which fill rows of three, three and one.
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_EQ(user.Checked(IDC_GROUP_PER_PAGE), BST_UNCHECKED);
    // A page for each group makes no sense without grouping by patrol, so the box is expected to
    // be disabled here.
    EXPECT_FALSE(user.IsEnabled(IDC_GROUP_PER_PAGE));
    // The question comes up while the report is being built and the viewer after it; both
    // reactions have to be in place before OK is clicked.
    user.AnswerNextBox(IDYES);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepPhotoDirectory dialog(nullptr);
  dialog.DoModal();
  report_test::ExpectGoldenAt(Golden("seven_scouts_rows_of_three"), Portable(dump));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kClarkQuestion});
  // Building from the dialog also stores its choices, here the unticked adults.
  EXPECT_EQ(Preferences.PhotoDirectory.IncludeAdultLeaders, 0);
}

TEST_F(PhotoDirectoryTest, WithoutMembersWithNoPhotoTheMissingPictureLeavesTheScoutOut) {
  PHOTO_DIRECTORY_CHOICES choices;
  choices.includeAdults = 0;
  choices.noPhotoMembers = 0;
  // The report is built without a dialog, so there is no user object and the answer goes straight
  // into the message box queue.
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(BuildPhotoDirectoryReport(choices));
  const std::string dump = report_test::Dump();
  EXPECT_EQ(dump.find("Clark"), std::string::npos);
  // Gray comes after Clark, so finding him shows that the report went on past the missing picture.
  EXPECT_NE(dump.find("Gray, Hal"), std::string::npos);
}

TEST_F(PhotoDirectoryTest, NoToThePictureQuestionShowsNoReportAndKeepsTheOptions) {
  ExpectDialog(CRepPhotoDirectory::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_FOUR);
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    // After No the dialog stays open, so the test has to cancel it itself.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepPhotoDirectory dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kClarkQuestion});
  // Four a row was clicked but no report came of it, so the stored choice is still 0.
  EXPECT_EQ(Preferences.PhotoDirectory.PicturesChoice, 0);
}

TEST_F(PhotoDirectoryTest, GroupedByPatrolEachPatrolStartsAPageAndTheAdultsFollow) {
  std::string dump;
  ExpectDialog(CRepPhotoDirectory::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_GROUP_BY_PATROL);
    // Grouping by patrol and IDC_PATROL do not go together: with the first ticked, the second is
    // expected to be off.
    EXPECT_EQ(user.Checked(IDC_PATROL), BST_UNCHECKED);
    user.Click(IDC_FOUR);
    user.AnswerNextBox(IDYES);
    // The report holds pictures: the viewer saves nothing.
    ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& viewer) {
      // The dump is taken while the viewer is open. This test scripts the viewer itself because it
      // needs to press Save, and it queues the answer first since Save brings up a message box.
      dump = report_test::Dump();
      viewer.AnswerNextBox(IDOK);
      viewer.Click(CScrollDialog::IDC_SAVE);
      viewer.Click(CScrollDialog::IDC_CLOSE);
    });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepPhotoDirectory dialog(nullptr);
  dialog.DoModal();
  report_test::ExpectGoldenAt(Golden("by_patrol_four_a_row"), Portable(dump));
  // The order matters: the question belongs to the build, the information to the Save in the
  // viewer that follows.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{
                                   kClarkQuestion, "Info: This option is not available for reports that contain pictures."}));
}

TEST_F(PhotoDirectoryTest, IncludeScoutsOffClearsThePatrolChoices) {
  ExpectDialog(CRepPhotoDirectory::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_GROUP_BY_PATROL);
    user.Click(IDC_INCLUDE_SCOUTS);
    for (UINT id : {IDC_PATROL, IDC_GROUP_BY_PATROL, IDC_GROUP_PER_PAGE, IDC_SCOUTS}) {
      EXPECT_FALSE(user.IsEnabled(id)) << id;
      // IDC_SCOUTS is a combo and has no tick to check, only its enabled state.
      if (id != IDC_SCOUTS) {
        EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
      }
    }
    // With the scouts already off, this leaves no member at all, which leads to the message
    // checked below.
    user.Click(IDC_INCLUDE_ADULTS);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // Queued before the dialog runs, so it is waiting when OK finds nobody to print.
  QueueMessageBoxAnswer(IDOK);
  CRepPhotoDirectory dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No members selected for report."});
}

}  // namespace
