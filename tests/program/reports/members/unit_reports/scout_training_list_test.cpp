// The Scout Training List over the report unit, and the member block it
// shares with the adults' list: kept off a page end unless its contact lines
// and first course rows fit (3 lines for one course, 4 for three, 5 from five
// on).
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/page_composition.h"
#include "platform/headless.h"
#include "program/records/advancement_records.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/members/rep_scout_training_list_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_T_SCOUTS = 1512, IDC_T_INCLUDE_UNTRAINED = 1787;

std::string TrainingGolden(const char* name) {
  return std::string("tests/program/reports/members/unit_reports/goldens/") + name + ".txt";
}

class ScoutTrainingListTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    GiveHomePhone(kStar, 0, 7, "555-0101");
    EditScout(kStar, [] {
      CopyText(ScoutData.Email1, "dan@example.org");
      CopyText(ScoutData.Email2, "dan.two@example.org");
    });
    // Dan: three courses with a free entry between the first two.
    Courses(kStar, [] {
      CopyText(Advancement.TrainingName[0], "Introduction to Leadership Skills");
      CopyText(Advancement.TrainingDate[0], "20230915");
      CopyText(Advancement.TrainingName[2], "National Youth Leadership Training");
      CopyText(Advancement.TrainingDate[2], "20240610");
      CopyText(Advancement.TrainingName[3], "Den Chief Training");
    });
    Courses(kPalm, [] {
      CopyText(Advancement.TrainingName[0], "Introduction to Leadership Skills");
      CopyText(Advancement.TrainingDate[0], "20220301");
    });
  }
  static void Courses(int slot, void (*edit)()) {
    ASSERT_TRUE(Advancement.Read(slot));
    edit();
    ASSERT_TRUE(Advancement.Write(slot));
  }
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepScoutTrainingList>(choose);
  }
};

TEST_F(ScoutTrainingListTest, TheTrainedScoutsWithTheirCourses) {
  const std::string dump = Report([](CHeadlessUser& user) { user.Choose(IDC_T_SCOUTS, "Hawks"); });
  report_test::ExpectGoldenAt(TrainingGolden("scout_training_list"), dump);
  EXPECT_EQ(dump.find("Adams"), std::string::npos);
}

TEST_F(ScoutTrainingListTest, UntrainedScoutsOnRequestAndTheChoiceIsKept) {
  Preferences.HiddenFields.HidePhones = 1;
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_T_INCLUDE_UNTRAINED); });
  EXPECT_NE(dump.find("\"Adams,   Ben\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Ford,   Gus\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("555-0101"), std::string::npos) << dump;
  EXPECT_EQ(Preferences.ScoutTrainingList.Setting, 1);
}

// Each row: courses, free lines left on the page, whether the block stays.
TEST_F(ScoutTrainingListTest, AMemberNearThePageEndStartsANewPage) {
  const struct {
    int courses, free;
    bool stays;
  } cases[] = {{1, 3, true}, {1, 2, false}, {3, 4, true}, {3, 3, false},
               {5, 5, true}, {5, 4, false}, {9, 5, true}, {0, 2, true}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.courses) + " courses, " + std::to_string(c.free) + " lines");
    report_test::StartShortReport();
    CopyText(Header.Title, "Training");
    StartPage(0, true);
    while (LinesOnPage(0, -1, 0) > c.free) BlankLine(1);
    ASSERT_EQ(LinesOnPage(0, -1, 0), c.free);
    CListEntries dates(9), courses(COURSE_TEXT_BYTES);
    for (int k = 0; k < c.courses; ++k) {
      courses.Add("Course " + CString(static_cast<char>('A' + k)));
      dates.Add("01/02/24");
    }
    PHONE_NUMBER phone{};
    PrintTrainingMember({"Zeller, Ann", "ann@example.org", phone, false, "", 8, 37}, dates, courses);
    ASSERT_TRUE(EndReport(false));
    const std::string dump = report_test::Dump();
    // The block starts on the first sheet or on the second (a sheet of blank
    // lines alone is not dumped); its courses may run on overleaf.
    const size_t name = dump.find("\"Zeller, Ann\""), second = dump.find("physical 2");
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(second == std::string::npos || name < second, c.stays) << dump;
    if (c.courses == 5 && c.stays) report_test::ExpectGoldenAt(TrainingGolden("training_block_page_end"), dump);
  }
}

}  // namespace
