// The advancement blocks of the reports as golden page dumps, and the open
// requirement numbers of a merit badge.
#include <gtest/gtest.h>

#include <string>

#include "program/advancement/rules/advancement_texts.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/advancement/scout_fixture.h"

namespace {

struct RequirementCase {
  const char* name;
  const char* list;
  std::vector<int> done;  // positions of the done flags
  int flags;              // flags given
  const char* open;
};

TEST(RequirementNumbers, OpenNumbersMergeByStem) {
  std::string sixty, sixtyOpen;
  for (int i = 1; i <= 60; ++i) {
    sixty += (i > 1 ? "," : "") + std::to_string(i);
    if (i > 49) sixtyOpen += (i > 50 ? ",  " : "") + std::to_string(i);
  }
  std::vector<int> firstFortyNine;
  for (int i = 0; i < 49; ++i) firstFortyNine.push_back(i);
  const RequirementCase cases[] = {
      {"numbered with letters", "1,2a,2b,2c,3a,3b,4,5", {1, 5, 6}, 50, "1,  2bc,  3a,  5"},
      {"lettered", "a,b,c", {1}, 50, "a,  c"},
      {"blanks after commas", "1, 2, 3", {}, 50, "1,  2,  3"},
      {"nothing open", "1,2", {0, 1}, 50, ""},
      // Codes beyond the 50 flags a partial badge keeps count as open.
      {"60 codes", sixty.c_str(), firstFortyNine, 50, sixtyOpen.c_str()},
  };
  for (const RequirementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Flags set past the given count must not be read.
    std::vector<char> done(100, 1);
    for (int i = 0; i < c.flags; ++i) done[i] = 0;
    for (int i : c.done) done[i] = 1;
    EXPECT_EQ(ListRequirementNumbers(c.list, done.data(), c.flags), c.open);
  }
}

class ReportTexts : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    report_test::StartShortReport();
    CopyText(Header.Title, "Individual Progress");
    StartPage(0, true);
  }
  static void ExpectPages(const char* name) {
    ASSERT_TRUE(EndReport(true));
    report_test::ExpectGoldenAt(std::string("tests/program/advancement/report_texts/goldens/") + name + ".txt",
                                report_test::Dump());
  }
};

// Star with seven badges: a row for each rank from Scout to Star, the names
// down three columns of 3, 3 and 1.
TEST_F(ReportTexts, SummaryOfAStarScout) {
  CompleteRanksThrough(STAR_SLOT, "20230115");
  PutBadges(STAR_SLOT, {{1, "20220101"}, {2, "20220201"}, {3, "20220301"}, {4, "20220401"}, {50, "20220501"},
                        {51, "20220601"}, {52, "20220701"}});
  Replace();
  PrintAdvancementSummary();
  ExpectPages("summary_star");
}

TEST_F(ReportTexts, NoSummaryWithoutRankOrBadge) {
  Loaded();
  const int before = Page.Lines;
  PrintAdvancementSummary();
  EXPECT_EQ(Page.Lines, before);
}

TEST_F(ReportTexts, PartialBadges) {
  const char flags[PARTIAL_FLAGS] = {0, 1, 1, 0};
  Advancement.SetPartialBadge(52, flags, "20240105", "20240301", "Needs the hike", false);
  CopyText(Advancement.PartialRequirements[0], "1,2a,2b,3");
  CopyText(Advancement.PartialYear[0], "2023");
  const char allDone[PARTIAL_FLAGS] = {1, 1};
  Advancement.SetPartialBadge(8, allDone, "20231110", "20240210", "", false);
  CopyText(Advancement.PartialRequirements[1], "1,2");
  CopyText(Advancement.PartialYear[1], "2021");
  PrintScoutPartialBadges("Partial Merit Badges", true, true, true, 1);
  PrintScoutPartialBadges("Partial Merit Badges", false, true, false, 0);
  PrintScoutPartialBadges("Partial Merit Badges", false, false, false, 0);
  ExpectPages("partial_badges");
}

// Eagle next under the current rules: the choices joined by "   OR   ";
// under the oldest rules with Life next, every candidate alone.
TEST_F(ReportTexts, EagleChoicesPerEpoch) {
  int map[201] = {};
  Advancement.EagleRules = 2;
  NextSlot = EAGLE_SLOT;
  map[1] = map[2] = 7;
  PrintEagleBadgeChoices(map);
  Advancement.EagleRules = 0;
  NextSlot = LIFE_SLOT;
  PrintEagleBadgeChoices(map);
  ExpectPages("eagle_choices");
}

}  // namespace
