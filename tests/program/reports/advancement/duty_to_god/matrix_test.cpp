// The Duty to God Progress Matrix: its table and legend as page dumps, the
// limit of 66 columns, and the category buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/advancement/duty_to_god_matrix.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/duty_to_god/certificate_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Drives the matrix dialog through a scripted headless user and checks what results: page dumps,
// the page width, message boxes or check boxes. Printing cases pass their clicks to
// RunReportDialog and get the dump back. The refusal and button cases register a script with
// ExpectDialog first, because DoModal returns only after that script has ended the dialog. Report
// is global, so its PageWidth is read after the run.
std::string MatrixGolden(const char* name) {
  return std::string("tests/program/reports/advancement/duty_to_god/goldens/") + name + ".txt";
}

class DutyToGodMatrixTest : public DutyToGodCertificateTest {};

// The Deacon's first five categories: 10 + 18 + 11 + 14 + 13 requirements.
TEST_F(DutyToGodMatrixTest, ExactlySixtySixColumnsPrint) {
  const std::string dump = RunReportDialog<CRepDutyToGodMatrix>([](CHeadlessUser& user) {
    user.Click(IDC_SELECT_ALL);
    // The duties button checks categories 0 to 2, which is 39 columns. Boxes 3 and 4 add 14 and
    // 13, reaching 66 exactly, and that must still print.
    user.Click(IDC_DUTIES);
    user.Click(IDC_CATEGORY + 3);
    user.Click(IDC_CATEGORY + 4);
    user.Click(IDC_LEGEND);
  });
  report_test::ExpectGoldenAt(MatrixGolden("matrix_66_columns"), dump);
  EXPECT_EQ(Report.PageWidth, 1100);  // landscape
}

// Davis has Priesthood Duties and one Physical Development requirement,
// Clark nothing; the 11-year-olds are left out.
TEST_F(DutyToGodMatrixTest, TwoCategoriesWithTheLegend) {
  const std::string dump = RunReportDialog<CRepDutyToGodMatrix>([](CHeadlessUser& user) {
    user.Click(IDC_SELECT_ALL);
    user.Click(IDC_PRIEST);
    user.Click(IDC_CATEGORY);
    user.Click(IDC_CATEGORY + 4);
  });
  report_test::ExpectGoldenAt(MatrixGolden("matrix_priest_legend"), dump);
  // Select All was clicked, so Adams is missing because the report drops him for his age, not
  // because he was left unselected.
  EXPECT_EQ(dump.find("Adams"), std::string::npos);
  EXPECT_NE(dump.find("\"Clark, Dan   (01/20/10)\""), std::string::npos) << dump;
}

TEST_F(DutyToGodMatrixTest, OneCategoryPrintsPortraitAndTheElevenYearOldsOnRequest) {
  const std::string dump = RunReportDialog<CRepDutyToGodMatrix>([](CHeadlessUser& user) {
    // No scout is picked here, so the report covers the current scout, Adams. He is 11, and
    // without the next click he would be left out.
    user.Click(IDC_CATEGORY + 2);
    user.Click(IDC_ELEVENS);
  });
  EXPECT_EQ(Report.PageWidth, 850);
  EXPECT_NE(dump.find("\"Adams, Ben   (03/15/13)\""), std::string::npos) << dump;
}

TEST_F(DutyToGodMatrixTest, TooManyOrNoRequirementsAreRefusedAndTheDialogStaysOpen) {
  ExpectDialog(CRepDutyToGodMatrix::IDD, [](CHeadlessUser& user) {
    // The answer is queued before the click because the message box opens, and must be answered,
    // while the click is still running.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // nothing chosen
    user.Click(IDC_DUTIES);
    // The duties make 39 and the four goal categories 14 + 13 + 8 = 35, so 74 in all, eight over
    // the limit.
    user.Click(IDC_GOALS);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // 74 requirements
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepDutyToGodMatrix dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: You have not selected any requirements (duties/activities/personal "
                                      "goals) to include on the report.",
                                      "Info: A maximum of 66 requirements can be selected for this report."}));
}

TEST_F(DutyToGodMatrixTest, EachCategoryButtonChecksThenClearsItsBoxes) {
  ExpectDialog(CRepDutyToGodMatrix::IDD, [](CHeadlessUser& user) {
    // One box of the group is already checked, so the button must fill in the other two rather
    // than flip each box. It clears the group once all three are checked.
    user.Click(IDC_CATEGORY + 1);
    user.Click(IDC_DUTIES);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(user.Checked(IDC_CATEGORY + k), BST_CHECKED) << k;
    user.Click(IDC_DUTIES);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(user.Checked(IDC_CATEGORY + k), BST_UNCHECKED) << k;
    user.Click(IDC_GOALS);
    for (int k = 3; k < 7; ++k) EXPECT_EQ(user.Checked(IDC_CATEGORY + k), BST_CHECKED) << k;
    // Box 0 belongs to the duties, so the goals button must leave it clear.
    EXPECT_EQ(user.Checked(IDC_CATEGORY), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepDutyToGodMatrix dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
