// The report framework's services the records call: the alphabetical badge
// order and the titles of patrol advisor positions.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/codepage.h"
#include "program/records/advancement_definitions.h"
#include "program/records/report_services.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// Checks two services that reports share: the title naming a patrol advisor's patrol and the list
// of badges sorted by name. Both work on program-wide records, so a test first resets or fills the
// records it reads, calls the service, then compares the title buffer or BadgeOrder with what
// those records call for. The badge tests reset the definitions again at the end because they
// overwrite names in them.
TEST(PatrolAdvisorTitleTest, NamesThePatrolInTheLongestFormThatFits) {
  UnitInfo.Reset();
  struct Case {
    const char* patrol;
    const char* title;
  } cases[] = {
      {"Eagles", "Patrol Advisor - Eagles"},
      {"Rattlers", "Patrol Adv - Rattlers"},
      {"Flaming Arrow", "Ptrl Adv-Flaming Arrow"},
      {"Flaming Arrows!", "Ptrl Adv-Flaming Arrows!"},
      {"Flying Eagles Patro", "PA - Flying Eagles Patro"},
      {"", "Patrol Advisor - "},
  };
  // A title has room for 24 characters. The longest form puts 17 before the name, so Eagles makes
  // 23 and fits, while Rattlers would make 25 and drops to the form that puts 13 there.
  for (const Case& c : cases) {
    std::strcpy(UnitInfo.PatrolName[3], c.patrol);
    char title[25];
    // Filled so that a title left without its terminating zero shows up as a mismatch.
    std::memset(title, 'x', sizeof title);
    PatrolAdvisorTitle(PATROL_ADVISOR_POSITION, title, 3);
    EXPECT_STREQ(title, c.title);
    EXPECT_LE(std::strlen(title), 24u);
  }
}

TEST(PatrolAdvisorTitleTest, OtherCodesTakeThePositionsName) {
  UserList.Reset();
  char title[25];
  PatrolAdvisorTitle(10, title, 3);
  EXPECT_STREQ(title, "Scoutmaster");
  PatrolAdvisorTitle(1, title, 3);
  EXPECT_STREQ(title, "Executive Officer");
  PatrolAdvisorTitle(100, title, 3);
  EXPECT_STREQ(title, "");
}

TEST(BuildBadgeOrderTest, OrdersEveryNamedBadgeByNameIgnoringCase) {
  CAdvancementDefinitions& defs = AdvancementDefinitions();
  defs.Reset();
  // In lower case the name would sort behind capitals by byte value; it comes first only when case
  // is ignored.
  std::strcpy(defs.BadgeName[198], "aaa first");
  BuildBadgeOrder();
  int named = 0;
  for (int b = 1; b < CAdvancementDefinitions::BADGES; ++b) named += defs.BadgeName[b][0] ? 1 : 0;
  ASSERT_GT(named, 100);
  EXPECT_EQ(defs.BadgeOrder[0], 198);
  bool seen[CAdvancementDefinitions::BADGES] = {};
  for (int i = 0; i < named; ++i) {
    const int badge = defs.BadgeOrder[i];
    ASSERT_TRUE(badge > 0 && badge < CAdvancementDefinitions::BADGES && !seen[badge]);
    seen[badge] = true;
    if (i > 0) {
      EXPECT_LE(CompareNoCase1252(defs.BadgeName[defs.BadgeOrder[i - 1]], defs.BadgeName[badge]), 0);
    }
  }
  // Badge numbers start at 1, so 0 marks the unused places behind the last named badge.
  for (int i = named; i < CAdvancementDefinitions::BADGES; ++i) EXPECT_EQ(defs.BadgeOrder[i], 0);
  defs.Reset();
}

// Names equal but for case keep the order of their numbers, as the bubble
// sort of the original order leaves them.
TEST(BuildBadgeOrderTest, EqualNamesKeepTheOrderOfTheirNumbers) {
  CAdvancementDefinitions& defs = AdvancementDefinitions();
  defs.Reset();
  for (int b = 1; b < CAdvancementDefinitions::BADGES; ++b) defs.BadgeName[b][0] = '\0';
  const struct {
    int badge;
    const char* name;
  } cases[] = {{7, "Zoology"}, {3, "ZOOLOGY"}, {150, "archery"}, {9, "zoology"}, {40, "Archery"}, {2, "Camping"}};
  for (const auto& c : cases) std::strcpy(defs.BadgeName[c.badge], c.name);
  BuildBadgeOrder();
  // Archery gives 40 before 150 although 150 was filled in first.
  const int expected[] = {40, 150, 2, 3, 7, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(defs.BadgeOrder[i], expected[i]) << i;
  EXPECT_EQ(defs.BadgeOrder[6], 0);
  defs.Reset();
}

}  // namespace
