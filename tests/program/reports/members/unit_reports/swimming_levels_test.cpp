// The Scout Swimming Levels report over the report unit on the test clock
// (06/01/2024): the expiry mark to the day, the three orders with the adults,
// a member whose record cannot be read, and the dialog's sort rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_swimming_levels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_S_SCOUTS = 1512, IDC_S_ALPHABETICAL = 3421, IDC_S_BY_PATROL = 3422, IDC_S_BY_LEVEL = 3423,
               IDC_S_PATROLS = 2243, IDC_S_LEVELS = 3424, IDC_S_RECERTIFIED = 3426, IDC_S_INCLUDE_ADULTS = 1059,
               IDC_S_PAGE_PER_GROUP = 2616;

std::string SwimGolden(const char* name) {
  return std::string("tests/program/reports/members/unit_reports/goldens/") + name + ".txt";
}

class SwimmingLevelsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    const char* names[] = {"Non-Swimmer", "Beginner", "Swimmer"};
    for (int level = 0; level < 3; ++level) CopyText(AdvancementDefinitions().SwimmingLevel[level], names[level]);
    // Ben's test is a year old to the day, Carl's a day younger; Dan has
    // none; Eli has no date of birth.
    Tested(kNew, 2, "20230601");
    Tested(kScout, 1, "20230602");
    Tested(kStar, 0, "");
    Tested(kPalm, 2, "20240101");
    EditScout(kPalm, [] { CopyText(ScoutData.BirthDate, ""); });
    Tested(kAllPalms, 1, "20220301");
    Tested(kVenturer, 2, "20240401");
    ASSERT_TRUE(ScoutIndex.Write());
    EditAdult(0, [] { CopyText(AdultData.SwimmingDate, "20230515"); });
    EditAdult(1, [] { CopyText(AdultData.SwimmingDate, "20240310"); });
    AdultIndex.SwimmingLevel[0] = 2;
    AdultIndex.SwimmingLevel[1] = 1;
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
    ASSERT_TRUE(AdultIndex.Write());
  }
  static void Tested(int slot, int level, const char* date) {
    ScoutIndex.SwimmingLevel[slot] = level;
    EditScout(slot, [&] {
      ScoutData.SwimmingLevel = level;
      CopyText(ScoutData.SwimmingDate, date);
    });
  }
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepSwimmingLevels>(choose);
  }
  // The dumped line that holds the text.
  static std::string LineOf(const std::string& dump, const std::string& text) {
    const size_t at = dump.find(text);
    if (at == std::string::npos) return std::string();
    const size_t start = dump.rfind('\n', at) + 1;
    return dump.substr(start, dump.find('\n', at) - start);
  }
};

// Each row: a scout, whether his line is marked, his age and date fields.
TEST_F(SwimmingLevelsTest, TheMarkTheAgeAndTheDateOnTheTestClock) {
  const std::string dump = Report([](CHeadlessUser&) {});
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"Adams, Ben", "\"*Adams, Ben\" | center f0 5col \"11\""},
      {"Baker, Carl", "\"Baker, Carl\" | center f0 5col \"11\""},
      {"Clark, Dan", "\"Non-Swimmer\" | left f0 10col \"\""},
      {"Davis, Eli", "\"Davis, Eli\" | center f0 5col \"\""},
  };
  for (const auto& c : cases) EXPECT_NE(LineOf(dump, c.name).find(c.shown), std::string::npos) << LineOf(dump, c.name);
  EXPECT_EQ(LineOf(dump, "Baker, Carl").find("*"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "( *Certification expired )");
  report_test::ExpectGoldenAt(SwimGolden("swimming_alphabetical"), dump);
}

TEST_F(SwimmingLevelsTest, ByPatrolWithTheAdultsRecertified) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_S_BY_PATROL);
    user.Click(IDC_S_RECERTIFIED);
    user.Click(IDC_S_INCLUDE_ADULTS);
  });
  report_test::ExpectGoldenAt(SwimGolden("swimming_by_patrol_adults"), dump);
}

TEST_F(SwimmingLevelsTest, ByLevelEachOnItsOwnPage) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_S_BY_LEVEL);
    user.Click(IDC_S_PAGE_PER_GROUP);
    user.Click(IDC_S_INCLUDE_ADULTS);
  });
  report_test::ExpectGoldenAt(SwimGolden("swimming_by_level_pages"), dump);
}

// The index names a scout between Carl and Dan whose record lies beyond the
// scout file. Normally the failure ends the report; while the files are
// being repaired the report goes on, and then he is left out and Dan's line
// shows Dan's own dates, not Carl's left behind in the record object.
TEST_F(SwimmingLevelsTest, AMemberWhoseRecordCannotBeReadIsLeftOut) {
  ASSERT_GT(ScoutIndex.Add("Clark", "Cal", "", "", false, 40), 0);
  ScoutIndex.SwimmingLevel[40] = 1;
  UnitInfo.Patrol[40] = kHawks;
  RepairDataFiles = true;
  const std::string dump = Report([](CHeadlessUser& user) { user.AnswerNextBox(IDOK); });
  RepairDataFiles = false;
  EXPECT_EQ(dump.find("Clark, Cal"), std::string::npos) << dump;
  const std::string dan = LineOf(dump, "Clark, Dan");
  EXPECT_NE(dan.find("\"14\""), std::string::npos) << dan;
  EXPECT_EQ(dan.find("06/02/23"), std::string::npos) << dan;
  EXPECT_NE(LineOf(dump, "Davis, Eli").find("01/01/24"), std::string::npos) << dump;
}

TEST_F(SwimmingLevelsTest, TheSortRuleResetsTheCombosAndTheSeparatePages) {
  ExpectDialog(CRepSwimmingLevels::IDD, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_S_PAGE_PER_GROUP));
    EXPECT_FALSE(user.IsEnabled(IDC_S_PATROLS));
    user.Click(IDC_S_BY_PATROL);
    user.Choose(IDC_S_PATROLS, "Hawks");
    user.Click(IDC_S_PAGE_PER_GROUP);
    user.Click(IDC_S_ALPHABETICAL);
    EXPECT_EQ(user.Text(IDC_S_PATROLS), " All Patrols");
    EXPECT_EQ(user.Text(IDC_S_LEVELS), " All Levels");
    EXPECT_EQ(user.Checked(IDC_S_PAGE_PER_GROUP), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_S_PAGE_PER_GROUP));
    user.Click(IDC_S_INCLUDE_ADULTS);
    EXPECT_TRUE(user.IsEnabled(IDC_S_PAGE_PER_GROUP));
    EXPECT_EQ(user.Text(IDC_S_SCOUTS), " All Scouts");
    user.Click(IDCANCEL);
  });
  CRepSwimmingLevels dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
