// The rules on a chartered scout: the ages each unit level takes, with and
// without "LDS Unit", the Arrow of Light or the sixth grade for a troop's
// ten-year-olds, special needs, girls and the home phone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program/exchange/scoutnet_charter_rules.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"
#include "tests/program/exchange/scoutnet_charter/charter_fixture.h"

namespace {

// Runs the checks for one scout against a fresh problem list and compares the lines they write.
// SetUp builds a scout and a family that pass the phone and sex rules, and stores an advancement
// record without awards, so a test changes just the field it is about. Lines() opens the list,
// runs the check for a given age, closes the list and returns its text. Unit level and LDS setting
// reach the rules through the globals RecharterInfo and UnitInfo, not as arguments.
constexpr int kScoutRecord = 3;

struct SCOUT_CASE {
  int level;
  bool lds;
  int age;
  const char* grade;
  std::string expected;  // the one line, "" for none
};

class ScoutRulesTest : public ScoutNetCharterTest {
 protected:
  void SetUp() override {
    ScoutNetCharterTest::SetUp();
    scout = std::make_unique<CScoutData>();
    family = std::make_unique<CParentData>();
    CopyText(scout->Name.First, "Sam");
    CopyText(scout->Name.Last, "Baker");
    // A phone number is set here because a missing one adds a line of its own; tests of that rule
    // blank its first character.
    CopyText(family->HomePhone.Number, "555-1234");
    // The scout's advancement record, without awards.
    auto advancement = std::make_unique<CAdvancement>();
    ASSERT_TRUE(advancement->Create());
    ASSERT_TRUE(advancement->Write(kScoutRecord, CString(), true));
  }
  // The lines the scout, of this age, gets.
  std::vector<std::string> Lines(int age) {
    CScoutNetErrorList list;
    // The list must be open during the check and closed before ErrorLines reads it back. Each call
    // starts a new list, so lines of an earlier call do not add up.
    EXPECT_TRUE(list.Open());
    CheckScoutNetScout(*scout, *family, kScoutRecord, age);
    EXPECT_TRUE(list.Close());
    return ErrorLines();
  }
  void HoldArrowOfLight() {
    auto advancement = std::make_unique<CAdvancement>();
    ASSERT_TRUE(advancement->AddAward("Arrow of Light", "20250301", 0));
    // Replaces the award-less record that SetUp stored under the same number.
    ASSERT_TRUE(advancement->Write(kScoutRecord, CString(), true));
  }

  std::unique_ptr<CScoutData> scout;
  std::unique_ptr<CParentData> family;
};

// The verb is a parameter because the expected text varies: "well" for the 16 to 20 range, "will"
// for the others.
std::string AgeLine(const char* verb, int age, const char* range) {
  return "Sam Baker " + std::string(verb) + " be age " + std::to_string(age) + " on effective date (must be " + range +
         ")";
}

TEST_F(ScoutRulesTest, EachUnitLevelTakesItsAges) {
  // Expected for a ten-year-old in grade 5 at level 0 without LDS; grade 6 clears it. With LDS the
  // range starts at 11, so the same scout gets the age line instead.
  const std::string arrow = "Sam Baker is less than 11 but has not completed Arrow of Light or the 5th grade";
  const SCOUT_CASE cases[] = {
      {0, false, 9, "4", AgeLine("will", 9, "10 to 17")},
      {0, false, 10, "5", arrow},
      {0, false, 10, "6", ""},
      {0, false, 17, "12", ""},
      {0, false, 18, "12", AgeLine("will", 18, "10 to 17")},
      {0, true, 10, "5", AgeLine("will", 10, "11 to 13")},
      {0, true, 11, "5", ""},
      {0, true, 13, "8", ""},
      {0, true, 14, "9", AgeLine("will", 14, "11 to 13")},
      {1, false, 12, "7", AgeLine("will", 12, "13 to 17")},
      {1, false, 13, "8", ""},
      {1, false, 17, "12", ""},
      {1, false, 18, "12", AgeLine("will", 18, "13 to 17")},
      {1, true, 13, "8", AgeLine("will", 13, "14 to 15")},
      {1, true, 15, "10", ""},
      {1, true, 16, "11", AgeLine("will", 16, "14 to 15")},
      {2, false, 13, "8", AgeLine("will", 13, "14 to 20")},
      {2, false, 20, "", ""},
      {2, false, 21, "", AgeLine("will", 21, "14 to 20")},
      {2, true, 15, "10", AgeLine("well", 15, "16 to 20")},
      {3, false, 14, "9", ""},
      {3, true, 16, "11", ""},
      {3, true, 21, "", AgeLine("well", 21, "16 to 20")},
      {4, false, 10, "5", AgeLine("will", 10, "14 to 20")},
      {4, true, 20, "", ""},
  };
  for (const SCOUT_CASE& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.lds ? " LDS" : "") + " age " + std::to_string(c.age) +
                 " grade " + c.grade);
    RecharterInfo.UnitLevel = c.level;
    UnitInfo.LDSUnit = c.lds ? 1 : 0;
    CopyText(scout->Grade, c.grade);
    // The whole list is compared, so a nine-year-old in grade 4 must get the age line alone,
    // without the Arrow of Light line on top.
    EXPECT_EQ(Lines(c.age), c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected});
  }
}

TEST_F(ScoutRulesTest, ATenYearOldWithTheArrowOfLightPasses) {
  CopyText(scout->Grade, "5");
  // Shows that the line is there without the award, so the empty list below can be put down to the
  // award alone.
  ASSERT_EQ(Lines(10).size(), 1u);
  HoldArrowOfLight();
  EXPECT_EQ(Lines(10), std::vector<std::string>{});
  // The award does not make a nine-year-old old enough.
  EXPECT_EQ(Lines(9), std::vector<std::string>{AgeLine("will", 9, "10 to 17")});
}

TEST_F(ScoutRulesTest, SpecialNeedsTakeNoAgeButTheOtherRulesStay) {
  scout->SpecialNeeds = 2;
  EXPECT_EQ(Lines(6), std::vector<std::string>{});
  scout->Sex = 1;
  family->HomePhone.Number[0] = 0;
  // Age 25 is far outside 10 to 17 yet adds no line, while the phone and sex rules still report,
  // in this order.
  EXPECT_EQ(Lines(25), (std::vector<std::string>{"Sam Baker is missing a home phone number.",
                                                 "Sam Baker is female - can only be chartered with Venturing Crew "
                                                 "or Ship."}));
}

TEST_F(ScoutRulesTest, GirlsAreCharteredOnlyByCrewsAndShips) {
  scout->Sex = 1;
  const std::string girl = "Sam Baker is female - can only be chartered with Venturing Crew or Ship.";
  // Age 15 lies within the range of all five levels without LDS, so the sex rule is the one that
  // can speak: levels 0 to 2 report it, 3 and 4 do not.
  for (int level = 0; level < 5; ++level) {
    RecharterInfo.UnitLevel = level;
    EXPECT_EQ(Lines(15), level <= 2 ? std::vector<std::string>{girl} : std::vector<std::string>{}) << level;
  }
}

TEST_F(ScoutRulesTest, NamesAreWrittenAsTheFileHasThem) {
  CopyText(scout->Name.First, "MR SAM");
  CopyText(scout->Name.Last, "MCDONALD");
  family->HomePhone.Number[0] = 0;
  // The title "MR" is dropped and the capitals become "Sam McDonald". Age 12 keeps both the age
  // rule and the under-11 rule quiet.
  EXPECT_EQ(Lines(12), std::vector<std::string>{"Sam McDonald is missing a home phone number."});
}

TEST_F(ScoutRulesTest, NothingIsCheckedWhileNoFileIsWritten) {
  family->HomePhone.Number[0] = 0;
  ScoutNetProblems = false;
  // Age 5 and the blank phone would both be problems with an open list. Without one, the flag must
  // stay false.
  CheckScoutNetScout(*scout, *family, kScoutRecord, 5);
  CheckScoutNetCharteredScouts(0, true);
  EXPECT_FALSE(ScoutNetProblems);
}

}  // namespace
