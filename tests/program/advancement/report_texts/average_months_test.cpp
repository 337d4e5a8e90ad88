// The average months from the Scout rank to each rank, over scouts on disk;
// the clock fixed on 06/01/2024.
#include <gtest/gtest.h>

#include "program/advancement/rules/advancement_texts.h"
#include "program/records/activity.h"
#include "program/records/unit_info.h"
#include "tests/program/advancement/scout_on_disk.h"

namespace {

class AverageMonths : public ScoutOnDiskTest {
 protected:
  void SetUp() override {
    ScoutOnDiskTest::SetUp();
    ActivityTotals.Reset();
    UnitInfo.Reset();
    ASSERT_TRUE(Advancement.Create());
  }
  // A scout without a birth date, so that no rank date is derived on reading.
  static void Scout(int slot, bool boyScout, int patrol, const char* scoutRank, const char* tenderfoot) {
    ASSERT_GT(ScoutIndex.Add("Scout", std::to_string(slot).c_str(), "", "", false, slot), 0);
    ScoutIndex.BoyScout[slot] = boyScout;
    UnitInfo.Patrol[slot] = patrol;
    ScoutData.Reset();
    ASSERT_TRUE(ScoutData.Write(slot));
    Advancement.Reset();
    SetRankDate(1, scoutRank);
    SetRankDate(2, tenderfoot);
    AdvancementScout = slot;
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
  }
};

// Tenderfoot after 59 and 31 days: 455 tenths of days at first; the scout
// 152 days on the way pulls it to (2420 / 3 + 5) x 12 / 365 = 26 tenths of
// months. Nobody has Second Class, so the later ranks stay empty. The scout
// outside the program and the one without a Scout rank count for nothing.
TEST_F(AverageMonths, WorkedByHand) {
  Scout(1, true, 0, "20230101", "20230301");
  Scout(2, true, 0, "20230101", "20230201");
  Scout(3, true, 1, "20240101", "");
  Scout(4, false, 0, "20200101", "20230101");
  Scout(5, true, 0, "", "20230101");
  char out[6][5];
  AverageMonthsToRank(out, -1);
  EXPECT_STREQ(out[0], "2.6");
  for (int r = 1; r < 6; ++r) EXPECT_STREQ(out[r], "") << r;
  // Patrol 0 alone: 455 x 12 / 365 = 14 tenths.
  AverageMonthsToRank(out, 0);
  EXPECT_STREQ(out[0], "1.4");
}

}  // namespace
