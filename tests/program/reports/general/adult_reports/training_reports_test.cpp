// The training list, the training status details and the training matrix
// over the fixture's adults, each against its golden, with the cases of each
// report as rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/reports/general/rep_adult_training_list_dlg.h"
#include "program/reports/general/rep_adult_training_matrix_dlg.h"
#include "program/reports/general/rep_training_status_details_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Checks three adult training reports either by calling a builder and comparing the dump with a
// golden, or by scripting the report's dialog. Builders and dialogs read shared globals such as
// AdultFilter, UnitInfo and Preferences and leave their result in Report, so a test sets the
// globals first and takes the dump before the next build replaces it. A dialog script has to be
// registered with ExpectDialog before DoModal, and the expected viewer or message box answer
// before the click on OK that brings it up. OK leaves the dialog open, so the scripts end with
// Cancel.
constexpr UINT IDC_INCLUDE_UNTRAINED = 1787, IDC_COURSES = 1962, IDC_SORT_BY_CODE = 3461, IDC_PORTRAIT = 1670;
constexpr UINT IDC_INCLUDE_LABEL = 3449;

class AdultTrainingTest : public AdultReportsTest {
 protected:
  void SetUp() override {
    AdultReportsTest::SetUp();
    // The builders are not told which adults to report, so this filter decides: Adams, Baker and
    // Dunn pass, Carter does not.
    AdultFilter.Select(0);  // "Adult Leaders"
  }
};

TEST_F(AdultTrainingTest, TrainingListWithAndWithoutUntrainedAdults) {
  ASSERT_TRUE(BuildAdultTrainingList(true));
  EXPECT_STREQ(Report.Legend, "( # Training Course Expired )");
  report_test::ExpectGoldenAt(Golden("training_list_untrained"), report_test::Dump());
  // Dunn passes the filter but has no course, so only this second build, without untrained adults,
  // drops him.
  ASSERT_TRUE(BuildAdultTrainingList(false));
  EXPECT_EQ(report_test::Dump().find("Dunn"), std::string::npos);
}

// Adults of 1 and 7 courses, alternately, over several pages: an adult
// whose identity and first course rows do not fit starts a new page, so no
// page ends with a name whose courses follow overleaf.
TEST_F(AdultTrainingTest, AnAdultNearThePageEndStartsANewPage) {
  // Thirty adults, even slots with 7 courses and odd slots with 1, give 120 course rows, so page
  // ends fall at varying places within an adult's rows.
  for (int slot = 10; slot < 40; ++slot) {
    RecordImage adult = Person("Ann", "Zeller", true);
    const int courses = slot % 2 ? 1 : 7;
    for (int k = 0; k < courses; ++k) Course(adult, k, k % 2 ? "S11" : "A01", "20220101");
    const std::string last = "Zeller" + std::to_string(slot);
    // The numbered name goes into the record here and into the index through PutAdult; the two
    // must agree.
    adult.Text(kAdultName + 39, last.c_str());
    PutAdult(adult, slot, last.c_str(), "Ann");
    AdultIndex.LeaderReports[slot] = 1;
  }
  // The LeaderReports flags were set in memory only, so the index is written once after the loop
  // and before the build.
  ASSERT_TRUE(AdultIndex.Write());
  ASSERT_TRUE(BuildAdultTrainingList(false));
  const std::string dump = report_test::Dump();
  std::istringstream lines(dump);
  std::string line, lastData;
  int pages = 0;
  for (; std::getline(lines, line);) {
    if (line.rfind("page ", 0) == 0) {
      // A page's last row is judged when the next page begins. The first page has none before it,
      // and the final page needs no check because nothing follows overleaf.
      if (pages++ > 0) {
        // The f1 cell of 30 columns is how the test recognizes a row that carries an adult's name.
        EXPECT_EQ(lastData.find("left f1 30col"), std::string::npos) << lastData;
      }
      lastData.clear();
    } else if (line.find("col \"") != std::string::npos && line.find("left f0 1col \"\"") == std::string::npos) {
      // Keeps the latest row with a cell, passing over rows that hold an empty one-column f0 cell,
      // so these cannot hide a name left at the page end.
      lastData = line;
    }
  }
  // Three pages mean the check above ran at two page breaks or more; with a single page it would
  // pass without testing anything.
  EXPECT_GE(pages, 3);
  report_test::ExpectGoldenAt(Golden("training_list_pages"), dump);
}

TEST_F(AdultTrainingTest, TrainingListDialogRemembersTheUntrainedChoice) {
  // Starting from 0 makes the one click below turn the choice on, so the 1 found at the end must
  // have been stored by the dialog.
  Preferences.AdultTrainingList.Setting = 0;
  ExpectDialog(CRepAdultTrainingList::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    user.Click(IDC_INCLUDE_UNTRAINED);
    ExpectReportViewer([] {});
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepAdultTrainingList dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(Preferences.AdultTrainingList.Setting, 1);
}

TEST_F(AdultTrainingTest, StatusDetailsByUnitKind) {
  const struct {
    const char* golden;
    int unitKind;
    TRAINING_STATUS_CHOICES choices;
  } cases[] = {
      {"status_troop", 0, {1, 1, 1, 0}},
      {"status_troop_double", 0, {0, 0, 0, 1}},
      {"status_team", 1, {1, 1, 0, 0}},
      {"status_crew", 3, {0, 1, 1, 0}},
      {"status_post", 2, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    // The unit kind is not among the choices passed to the builder, so it has to be set before
    // each build.
    UnitInfo.UnitLevel = c.unitKind;
    ASSERT_TRUE(BuildTrainingStatusDetails(c.choices));
    report_test::ExpectGoldenAt(Golden(c.golden), report_test::Dump());
  }
}

// Adams in the Troop and the Team, Baker in the Team, nobody in the Crew:
// three sections, each numbered from page 1, the Crew's with headers only.
TEST_F(AdultTrainingTest, ACombinedUnitGetsASectionPerUnitFromItsMemberGroup) {
  UnitInfo.LDSUnit = 1;
  SetLdsGroupMember(MEMBER_ADULT, ADAMS, "Troop", true);
  SetLdsGroupMember(MEMBER_ADULT, ADAMS, "Team", true);
  SetLdsGroupMember(MEMBER_ADULT, BAKER, "Team", true);
  // The dialog starts from these stored choices, which is why the script can press OK without
  // ticking anything.
  Preferences.TrainingStatusDetails = {1, 1, 0, 0};
  std::string dump;
  ExpectDialog(CRepTrainingStatusDetails::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDC_ADULTS));
    EXPECT_FALSE(user.IsVisible(IDC_INCLUDE_LABEL));
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepTrainingStatusDetails dialog(nullptr);
  dialog.DoModal();
  report_test::ExpectGoldenAt(Golden("status_combined"), dump);
}

// Sections without a reported position keep only their headings: a report
// of nothing else has no data.
TEST_F(AdultTrainingTest, StatusDetailsWithoutAnyPositionHaveNoData) {
  // No adult is put in a member group here, so every section of the combined unit stays without a
  // position.
  UnitInfo.LDSUnit = 1;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildTrainingStatusDetails({1, 1, 1, 0}));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
}

TEST_F(AdultTrainingTest, MatrixOfChosenCourses) {
  ADULT_TRAINING_MATRIX_CHOICES choices;
  // heads and codes run in parallel: entry k of both describes the same course, so they must keep
  // equal length and order.
  choices.heads = {"New Leader Essentials   (A01)", "Youth Protection Training   (Y01)", "S11"};
  choices.codes = {"A01", "Y01", "S11"};
  choices.includePhone = 1;
  choices.includeEmail = 1;
  ASSERT_TRUE(BuildAdultTrainingMatrix(choices));
  EXPECT_EQ(Report.Orientation, 1);
  EXPECT_STREQ(Report.Legend, "( # Training Course Expired )");
  report_test::ExpectGoldenAt(Golden("matrix"), report_test::Dump());
  // The same choices are built again with only the heading direction and the contact columns
  // changed.
  choices.direction = HEADS_HORIZONTAL;
  choices.includePhone = choices.includeEmail = 0;
  ASSERT_TRUE(BuildAdultTrainingMatrix(choices));
  report_test::ExpectGoldenAt(Golden("matrix_level_heads"), report_test::Dump());
}

// Courses chosen by list position: 39 print portrait, 40 landscape unless
// portrait is asked, 60 build and the 61st stops with the message.
TEST_F(AdultTrainingTest, MatrixCourseCountDecidesPaperAndLimit) {
  const struct {
    int courses;
    bool portrait;
    int orientation;  // 0: nothing built
  } cases[] = {{39, false, 1}, {40, false, 2}, {40, true, 1}, {60, false, 2}, {61, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.courses);
    Preferences.AdultTrainingMatrix = {};
    // Ticks the first c.courses list positions, so the 61 case needs at least that many courses in
    // the list.
    for (int k = 0; k < c.courses; ++k) Preferences.AdultTrainingMatrix.Course[k] = 1;
    Preferences.AdultTrainingMatrix.AlwaysPortrait = c.portrait;
    // Cleared so that the orientation checked below can only come from this pass and not from the
    // row before.
    Report.Orientation = 0;
    ExpectDialog(CRepAdultTrainingMatrix::IDD, [&](CHeadlessUser& user) {
      // A row that builds opens the viewer; the 61-course row gets a message box instead, so only
      // one of the two is prepared.
      if (c.orientation) {
        ExpectReportViewer([] {});
      } else {
        user.AnswerNextBox(IDOK);
      }
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    CRepAdultTrainingMatrix dialog(nullptr);
    dialog.DoModal();
    if (c.orientation) {
      EXPECT_EQ(Report.Orientation, c.orientation);
      EXPECT_TRUE(MessageBoxLines().empty());
    } else {
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: You may select a maximum of 60 training courses."});
    }
  }
}

TEST_F(AdultTrainingTest, SortByCodeReappliesTheRememberedPositions) {
  Preferences.AdultTrainingMatrix = {};
  Preferences.AdultTrainingMatrix.Course[1] = 1;
  ExpectDialog(CRepAdultTrainingMatrix::IDD, [&](CHeadlessUser& user) {
    const auto* list = static_cast<CListBox*>(user.Item(IDC_COURSES));
    // GetSel gives a positive value for a selected item, 0 for an unselected one and LB_ERR, which
    // is -1, on failure; a plain truth test would accept the failure.
    EXPECT_GT(list->GetSel(1), 0);
    user.ToggleItem(IDC_COURSES, 5);  // changed, not remembered
    user.Click(IDC_SORT_BY_CODE);
    EXPECT_EQ(user.Items(IDC_COURSES)[0][0], '(');
    // The choice is restored by position, not by course: item 1 is selected again whichever course
    // now stands there, and the unsaved toggle of item 5 is gone, leaving a count of 1.
    EXPECT_GT(list->GetSel(1), 0);
    EXPECT_EQ(list->GetSelCount(), 1);
    EXPECT_FALSE(user.ToolTip(IDC_PORTRAIT).IsEmpty());
    user.Click(IDCANCEL);
  });
  CRepAdultTrainingMatrix dialog(nullptr);
  dialog.DoModal();
}

TEST_F(AdultTrainingTest, MatrixWithoutACourseSaysSo) {
  // Emptied preferences leave no course selected when the dialog opens, so OK meets the message at
  // once.
  Preferences.AdultTrainingMatrix = {};
  ExpectDialog(CRepAdultTrainingMatrix::IDD, [&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepAdultTrainingMatrix dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Training Course selected."});
}

}  // namespace
