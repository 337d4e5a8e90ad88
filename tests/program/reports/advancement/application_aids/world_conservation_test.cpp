// The World Conservation Application: only holders of the award are offered;
// the earlier of Fish and Wildlife and Soil and Water is named.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_world_conservation_dlg.h"
#include "tests/program/reports/advancement/application_aids/application_fixture.h"

namespace {

// Checks who the World Conservation dialog offers and what its application prints. A helper gives
// a scout badges together with the award, the dialog is run for the picked scout, and the dump is
// compared with a golden file or searched for the conservation badge line. Scout records persist
// between runs within a test, so a test that loops has to clear the badges itself.
class WorldConservationTest : public ApplicationAidTest {
 protected:
  static void Award(int slot, const BADGES& badges) {
    ChangeAdvancement(slot, [&badges] {
      PutBadges(EAGLE_SLOT + 1, badges);
      Advancement.AddAward("World Conservation", "20240301", 0);
    });
  }
};

TEST_F(WorldConservationTest, OnlyScoutsHoldingTheAwardAreOffered) {
  // This scout gets badges but not the award, so his absence from the list shows that badges alone
  // do not qualify.
  ChangeAdvancement(kStar, [] { PutBadges(EAGLE_SLOT + 1, {{4, "20230101"}, {7, "20230201"}, {51, "20230301"}}); });
  Award(kPalm, {});
  EXPECT_EQ(Listed<CRepWorldConservation>(), std::vector<CString>{"Davis, Eli"});
}

TEST_F(WorldConservationTest, TheApplicationWithTheEarlierConservationBadge) {
  Award(kPalm, {{4, "20230101"}, {7, "20230201"}, {51, "20230301"}, {106, "20230401"}});
  GiveFamily(kPalm, 0, "");
  ChangeScout(kPalm, [] {
    CopyText(ScoutData.BSAID, "987654321");
    CopyText(ScoutData.Name.First, "Eli");
    CopyText(ScoutData.Name.Middle, "Ray");
    CopyText(ScoutData.Name.Last, "Davis");
  });
  CopyText(UnitInfo.District, "Lincoln Trails");
  CopyText(UnitInfo.City, "Springfield");
  Pick(kPalm);
  const std::string dump = Report<CRepWorldConservation>([](CHeadlessUser&) {});
  report_test::ExpectGoldenAt(Golden("world_conservation"), dump);
}

TEST_F(WorldConservationTest, TheEarlierOfTheTwoConservationBadgesOrSoilAndWater) {
  // Badge 51 prints as Fish and Wildlife and 106 as Soil and Water. Fish and Wildlife wins when
  // its date is strictly earlier or it stands alone; equal dates of 04/01/23 give Soil and Water,
  // and so does having neither, with an empty date.
  const struct {
    BADGES badges;
    const char* line;
  } cases[] = {
      {{{51, "20230301"}, {106, "20230401"}}, "Fish and Wildlife:\" | left f0 10col \"03/01/23\""},
      {{{51, "20230501"}, {106, "20230401"}}, "Soil and Water:\" | left f0 10col \"04/01/23\""},
      {{{51, "20230401"}, {106, "20230401"}}, "Soil and Water:\" | left f0 10col \"04/01/23\""},
      {{{51, "20230401"}}, "Fish and Wildlife:\" | left f0 10col \"04/01/23\""},
      {{}, "Soil and Water:\" | left f0 10col \"\""},
  };
  Pick(kPalm);
  for (const auto& c : cases) {
    Award(kPalm, c.badges);
    const std::string dump = Report<CRepWorldConservation>([](CHeadlessUser&) {});
    EXPECT_NE(dump.find(c.line), std::string::npos) << c.line << "\n" << dump;
    // Empties the badge places between cases. The last case adds no badges and must not find badge
    // 51 left by the one before.
    ChangeAdvancement(kPalm, [] {
      for (int p = 0; p < BADGE_PLACES; ++p) Advancement.BadgeNumber[p] = 0;
    });
  }
}

}  // namespace
