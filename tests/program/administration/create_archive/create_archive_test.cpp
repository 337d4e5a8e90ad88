// Create New Archive: the first free number, the limit of 100, and what a
// new archive holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/success_dlg.h"
#include "program/administration/create_archive_dlg.h"
#include "program/records/record_text.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Runs the Create New Archive dialog on the deletion fixture's data set. Archives are told apart
// by their numbered folders, and FileDir[2] names the archive in use.
class CreateArchive : public DeletionTest {
protected:
  // Makes bare folders without data files, which is enough for a number to count as taken.
  // ASSERT_TRUE leaves only this helper, so after a failed folder the calling test still goes on.
  static void MakeArchives(std::initializer_list<int> numbers) {
    for (int n : numbers) ASSERT_TRUE(MakeDirectory(BuildArchivePath(n)));
  }
  // With atOnce true the archive is made without showing the dialog, so a test that passes true
  // scripts no CCreateArchiveDlg.
  static INT_PTR RunCreate(bool atOnce) {
    CCreateArchiveDlg dialog(atOnce);
    return dialog.DoModal();
  }
  // Must be called before the step that creates the archive, because the success box opens within
  // that step.
  static void ExpectCreated() {
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "New Archive successfully created");
      box.Click(IDOK);
    });
  }
};

// With 1, 2 and 4 taken the gap at 3 is used. Counting the folders would give 4, which is taken,
// and going past the highest would give 5, which is checked to be absent.
TEST_F(CreateArchive, TakesTheFirstFreeNumber) {
  MakeArchives({1, 2, 4});
  CopyText(UnitInfo.City, "Shelbyville");  // changed in memory only
  ExpectDialog(CCreateArchiveDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CCreateArchiveDlg::IDC_LABEL), "New Archive:  Archive 3");
    ExpectCreated();
    user.Click(IDOK);
  });
  EXPECT_EQ(RunCreate(false), IDOK);
  // The new archive also becomes the current one of file set 2.
  EXPECT_EQ(CString(FileDir[2]), BuildArchivePath(3));
  EXPECT_TRUE(CheckVersion(BuildArchivePath(3), 2, false, false));
  EXPECT_FALSE(FolderExists(BuildArchivePath(5)));
  // The active data are open again, with what memory held written first.
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_STREQ(UnitInfo.City, "Shelbyville");
}

// The archive's member files, each with one empty record; no attendance file.
TEST_F(CreateArchive, ANewArchiveHoldsTheSixteenMemberFilesWithOneEmptyRecordEach) {
  // Sizes in bytes on disk, so a change to a record's layout shows up here. The maps are compared
  // whole: a missing file, an extra one or a wrong size each fails, whatever order the folder is
  // read in.
  const std::map<std::string, uintmax_t> expected = {
      {"ScoutIndex.qv4a", 35012}, {"ScoutData.qv4a", 6104},   {"Advancement.qv4a", 43816},
      {"Varsity.qv4a", 4936},     {"Venture.qv4a", 10224},    {"SeaScout.qv4a", 5180},
      {"DutyToGod.qv4a", 3400},   {"ScoutOA.qv4a", 1500},     {"ScoutMOS.qv4a", 1640},
      {"ParentIndex.qv4a", 1000}, {"ParentData.qv4a", 3872},  {"AdultIndex.qv4a", 42512},
      {"AdultData.qv4a", 12900},  {"AdultOA.qv4a", 1500},     {"AdultMOS.qv4a", 1640},
      {"ActivityTotals.qv4a", 100992}};
  ExpectCreated();
  EXPECT_EQ(RunCreate(true), IDOK);
  std::map<std::string, uintmax_t> files;
  for (const auto& entry : std::filesystem::directory_iterator(BuildArchivePath(1).GetString()))
    files[entry.path().filename().string()] = entry.file_size();
  EXPECT_EQ(files, expected);
}

TEST_F(CreateArchive, WithAHundredArchivesNothingIsMade) {
  // Fills the numbers 1 to kMaxArchives, so no gap is left to take.
  for (int n = 1; n <= CCreateArchiveDlg::kMaxArchives; ++n) MakeArchives({n});
  const CString before = FileDir[2];
  // Both ways of starting are refused with the same box and IDCANCEL. No dialog is scripted for
  // either.
  for (bool atOnce : {false, true}) {
    EXPECT_EQ(RunCreate(atOnce), IDCANCEL);
    EXPECT_EQ(MessageBoxPairs(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"You cannot have more than 100 separate archives in the system.\n\nYou will need to delete one or "
                   "more of your existing archives to create a new one.",
                   "Unable to create archive."}}));
    // Without this the second round would find two boxes where one is expected.
    RecordedMessageBoxes().clear();
  }
  EXPECT_FALSE(FolderExists(BuildArchivePath(101)));
  // A refusal must leave the current archive as it was.
  EXPECT_EQ(CString(FileDir[2]), before);
}

}  // namespace
