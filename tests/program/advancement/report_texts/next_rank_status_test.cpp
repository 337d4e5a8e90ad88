// The status of the next rank in its three forms for five scouts, as one
// golden text; the clock fixed on 06/01/2024.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "program/advancement/rules/advancement_texts.h"
#include "program/records/activity.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/advancement/scout_on_disk.h"

namespace {

// Scouts are built in the global advancement record, their badges are placed, and the done and
// open lists of BuildNextRankStatus for modes 0 to 2 are gathered into one text for a golden
// comparison. A second test stretches a rank in the shared definitions and checks that the lists
// stop at their limit. The record must be filled before the slot dates are refreshed, and the
// badges placed before the status is asked for. Requirement dates are entered by offsets from the
// rank's first requirement, both ends included.
void DateEntries(int slot, int from, int to, const char* date) {
  for (int k = from; k <= to; ++k)
    CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[slot] + k], date);
}

// The slot is the rank whose status is printed; the function fills a record that the test has just
// reset.
struct StatusFixture {
  const char* name;
  int slot;
  std::function<void()> scout;
};

class NextRankStatus : public ScoutOnDiskTest {
 protected:
  void SetUp() override {
    ScoutOnDiskTest::SetUp();
    // The totals are cleared here once per test and the loop over the fixtures does not repeat
    // this call. A total set by one fixture can therefore still stand in the next, so the order of
    // the fixtures may matter to the golden text.
    ActivityTotals.Reset();
  }
  // Every mode's lists and result, one line each.
  static std::string Status(int slot) {
    std::string text;
    for (int mode = 0; mode < 3; ++mode) {
      // A count that is never filled in stays at -1, and its loop below then prints nothing.
      int map[201] = {}, doneCount = -1, openCount = -1;
      char done[60][60] = {}, open[60][60] = {};
      const int result = BuildNextRankStatus(slot, map, &doneCount, done, &openCount, open, mode, kScout);
      text += "mode " + std::to_string(mode) + ": result " + std::to_string(result) + "\n";
      for (int i = 0; i < doneCount; ++i) text += std::string("  done  ") + done[i] + "\n";
      for (int i = 0; i < openCount; ++i) text += std::string("  open  ") + open[i] + "\n";
    }
    return text;
  }
};

TEST_F(NextRankStatus, EachScoutInEveryMode) {
  const StatusFixture fixtures[] = {
      {"Second Class, two requirements and the activities open", 3,
       [] {
         CompleteRanksThrough(2, "20231001");
         DateEntries(3, 0, 1, "20240101");
         ActivityTotals.CreditedCampouts[kScout] = 1;
         ActivityTotals.CreditedActivities[kScout] = 3;
       }},
      {"Star with three badges, participation running", STAR_SLOT,
       [] {
         CompleteRanksThrough(4, "20240301");
         PutBadges(STAR_SLOT, {{1, "20240401"}, {2, "20240402"}, {50, "20240403"}});
         DateEntries(STAR_SLOT, 1, 1, "20240410");
         ActivityTotals.ServiceTowardRank[kScout] = 25;
       }},
      {"Eagle next with open choices", EAGLE_SLOT,
       [] {
         CompleteRanksThrough(LIFE_SLOT, "20230101");
         Advancement.StarRules = Advancement.LifeRules = Advancement.EagleRules = 2;
         PutBadges(EAGLE_SLOT, {{3, "20230201"}, {6, "20230301"}, {50, "20230401"}});
         DateEntries(EAGLE_SLOT, 0, 1, "20230701");
       }},
      {"Life with the service hours served", LIFE_SLOT,
       [] {
         CompleteRanksThrough(STAR_SLOT, "20240101");
         DateEntries(LIFE_SLOT, 0, 1, "20240501");
         ActivityTotals.ServiceTowardRank[kScout] = 60;
       }},
      {"A palm", 8,
       [] {
         CompleteRanksThrough(EAGLE_SLOT, "20231201");
         Advancement.StarRules = Advancement.LifeRules = Advancement.EagleRules = 2;
         DateEntries(8, 1, 1, "20240201");
       }},
  };
  std::string text;
  for (const StatusFixture& f : fixtures) {
    Advancement.Reset();
    ResetRulesEngine();
    f.scout();
    RefreshSlotDates();
    // The last argument turns the notices off, so no message box interrupts the run.
    AssignBadgesToRanks(0, CString(), 0, 0, false);
    text += std::string("== ") + f.name + "\n" + Status(f.slot);
  }
  report_test::ExpectGoldenAt("tests/program/advancement/report_texts/goldens/next_rank_status.txt", text);
}

// A rank defined with more entries than a list holds lists its first ones
// and writes nothing past the list.
TEST_F(NextRankStatus, ARankLongerThanTheListListsItsFirstEntries) {
  CAdvancementDefinitions& definitions = AdvancementDefinitions();
  // Both ends belong to the rank, so it now has kStatusListLines + 11 entries, 11 more than one
  // list can take. The old end is kept for the last line of the test.
  const int last = definitions.RankLastReq[3], longer = definitions.RankFirstReq[3] + kStatusListLines + 10;
  // This check comes before the definitions are changed, so a failure here leaves them as they
  // were.
  ASSERT_LT(longer, RANK_REQUIREMENTS);
  definitions.RankLastReq[3] = longer;
  Advancement.Reset();
  ResetRulesEngine();
  CompleteRanksThrough(2, "20231001");
  RefreshSlotDates();
  for (int mode = 0; mode < 3; ++mode) {
    int map[201] = {}, doneCount = -1, openCount = -1;
    const auto done = NewStatusLines(), open = NewStatusLines();
    BuildNextRankStatus(3, map, &doneCount, done.get(), &openCount, open.get(), mode, kScout);
    EXPECT_LE(doneCount, kStatusListLines) << "mode " << mode;
    // The larger count must equal the limit: in each mode at least one list really fills up, and
    // neither runs beyond it.
    EXPECT_EQ(std::max(doneCount, openCount), kStatusListLines) << "mode " << mode;
  }
  // The definitions are shared with other tests. The checks in the loop are EXPECTs so that a
  // failure still reaches this line; an ASSERT would return before it.
  definitions.RankLastReq[3] = last;
}

}  // namespace
