// "Promote Grade" over a small unit: each grade moves up one, up to 12;
// scouts without a grade are left alone; a second press promotes again; a
// user without the scouts' right cannot promote.
#include <gtest/gtest.h>

#include <vector>

#include "library/foundation/success_dlg.h"
#include "platform/headless.h"
#include "program/scouts/promote_grade_dlg.h"
#include "tests/program/scouts/unit_fixture.h"

namespace {

// Presses Promote on the dialog through a scripted user and reads the scouts' grades back from
// ScoutData.qv4. SetUp stores one scout for each row of kGrades, so the index of a row links a
// scout, its slot and its expected grades. A script is queued with ExpectDialog and runs once
// DoModal opens the dialog; a box that a click will raise has to be queued before that click. The
// remaining tests compare the file's bytes around a run and check the refusals for a missing right
// and for an archive.
constexpr int IDC_TEXT = 3070;

struct GRADE_CASE {
  const char* before;
  const char* once;
  const char* twice;
};
// By index order of the scouts below.
const GRADE_CASE kGrades[] = {
    {"9", "10", "11"},  // the second digit appears
    {"11", "12", "12"},
    {"12", "12", "12"},  // the last grade stays
    {"K", "1", "2"},     // no leading digits counts as 0
    {"", "", ""},        // no grade: untouched
    {"5b", "6", "7"},    // the leading digits decide
};

// The scouts' names are in alphabetical order, which keeps the order of kGrades, slots and the
// scout index the same.
class PromoteGradeTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    std::map<int, RecordImage> records;
    const char* names[] = {"Adams", "Baker", "Clark", "Dunn", "Evans", "Ford"};
    for (size_t i = 0; i < std::size(names); ++i) {
      const int slot = AddScout(names[i], "Sam");
      // AddScout picks the slot, so it is remembered here; the tests reach a scout's record by
      // this number.
      slots.push_back(slot);
      records.emplace(slot, ScoutImage(names[i], "Sam").Text(unit_layout::kGrade, kGrades[i].before));
    }
    WriteMembers("ScoutData.qv4", unit_layout::kScoutBytes, records);
  }
  std::vector<CString> Grades() {
    std::vector<CString> grades;
    for (int slot : slots) {
      // Reads from the file into the shared ScoutData record, so the result shows what was
      // written, and ScoutData is left holding the last scout.
      EXPECT_TRUE(ScoutData.Read(slot));
      grades.emplace_back(ScoutData.Grade);
    }
    return grades;
  }
  static void ExpectSuccessBox() {
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "Grade promotion complete");
      EXPECT_EQ(box.Caption(), "Info");
      box.Click(IDOK);
    });
  }

  std::vector<int> slots;
};

TEST_F(PromoteGradeTest, EachPressPromotesEveryScoutWithAGradeOnce) {
  ExpectDialog(CPromoteGradeDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Promote Grade");
    EXPECT_EQ(user.Text(IDC_TEXT),
              "This option is designed to be run at the end of the school year. It promotes all the scouts in your "
              "unit one grade so that you don't have to retrieve each scout and promote them manually.\n\nOnly "
              "those scouts who have a 'grade' entered in their personal data will be affected.");
    EXPECT_EQ(user.Text(IDOK), "Promote");
    ExpectSuccessBox();
    user.Click(IDOK);
    std::vector<CString> once;
    for (const GRADE_CASE& c : kGrades) once.emplace_back(c.once);
    // Checked with the dialog still open: the press itself writes the records, not the closing of
    // the dialog.
    EXPECT_EQ(Grades(), once);
    // The dialog stays open for another press.
    EXPECT_FALSE(user.Ended());
    ExpectSuccessBox();
    user.Click(IDOK);
    std::vector<CString> twice;
    for (const GRADE_CASE& c : kGrades) twice.emplace_back(c.twice);
    EXPECT_EQ(Grades(), twice);
    user.Click(IDCANCEL);
  });
  // The result is IDCANCEL although two promotions were written, as Cancel is what ends the
  // dialog.
  EXPECT_EQ(CPromoteGradeDlg(nullptr).DoModal(), IDCANCEL);
  EXPECT_TRUE(TakeHeadlessProblems().empty());
}

TEST_F(PromoteGradeTest, ScoutsWithoutAGradeKeepTheirRecordsByteForByte) {
  const std::string before = FileBytes("ScoutData.qv4");
  // Entry 4 is Evans, whose grade is blank. Records have a fixed size and start at the beginning
  // of the file, so slot times size is the offset.
  const size_t blank = static_cast<size_t>(slots[4]) * unit_layout::kScoutBytes;
  ExpectDialog(CPromoteGradeDlg::IDD, [&](CHeadlessUser& user) {
    ExpectSuccessBox();
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CPromoteGradeDlg(nullptr).DoModal();
  const std::string after = FileBytes("ScoutData.qv4");
  EXPECT_EQ(after.substr(blank, unit_layout::kScoutBytes), before.substr(blank, unit_layout::kScoutBytes));
  // Without this check the test would also pass if the press wrote nothing at all.
  EXPECT_NE(after, before);
}

TEST_F(PromoteGradeTest, WithoutTheScoutsRightPromoteIsLocked) {
  LogIn(USER_ADV);
  const std::string before = FileBytes("ScoutData.qv4");
  ExpectDialog(CPromoteGradeDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  CPromoteGradeDlg(nullptr).DoModal();
  EXPECT_EQ(FileBytes("ScoutData.qv4"), before);
}

TEST_F(PromoteGradeTest, TheMenuCommandIsRefusedInAnArchive) {
  FileSet = 2;
  // The box comes up inside PromoteGrade() with no script running, so its answer must be queued
  // beforehand.
  QueueMessageBoxAnswer(IDOK);
  PromoteGrade();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: This option not available when working with Archived data."});
}

}  // namespace
