// The rules of a charter run written to "ERRORS.TXT": the unit's positions
// counted over the adults' charter codes, each adult's phone and age, the
// number of scouts of a renewal, and the list itself, which takes lines only
// while it is open and goes with its run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "tests/program/exchange/scoutnet_charter/charter_fixture.h"

namespace {

using namespace charter_layout;
using Lines = std::vector<std::string>;

using CharterRulesTest = ScoutNetCharterTest;

// The function fills a fresh unit through the fixture's public helpers. The expected lines are
// compared whole and in order, so an extra line fails a case just as a lacking one does.
struct POSITIONS_CASE {
  const char* name;
  int level;
  std::function<void(ScoutNetCharterTest&)> unit;
  Lines expected;
};

TEST_F(CharterRulesTest, ARenewalsPositionsAndAdultsGiveTheirLinesInOrder) {
  // The lines on positions come before those on single adults, because the fixture runs the
  // position check first and then walks the index. Level 0 is a troop and 2 a post.
  const POSITIONS_CASE cases[] = {
      {"a troop with every position", 0, [](ScoutNetCharterTest& u) { u.AddTroopLeaders(); }, {}},
      {"no adults", 0, [](ScoutNetCharterTest&) {},
       {"Unit must register an Executive Officer", "Unit must register a Chartered Organization Representative",
        "Unit must register a Committee Chairman", "Unit must register at least 2 Committee Members",
        "Troop must register a Scoutmaster"}},
      {"only non-registering chairmen", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders("", kChairman);
         u.AddChartered("Chase", "Carl", "19860301", {{kChairman, CHARTER_NON_REGISTERING}});
         // Cole is Paid as a committee member but Non-Registering as chairman. Each position is
         // judged by the code in its own slot, so the Paid one does not supply a chairman.
         u.AddChartered("Cole", "Cy", "19860301", {{kCommittee, CHARTER_PAID}, {kChairman, CHARTER_NON_REGISTERING}});
       }, {"Unit must register a Committee Chairman"}},
      {"a post with a representative", 2, [](ScoutNetCharterTest& u) {
         u.AddChartered("Irwin", "Ed", "19860301", {{kExecutive, CHARTER_PAID}});
         // Reed and Chase hold their committee memberships in the second slot. Both are counted,
         // or the line asking for 2 Committee Members would appear as well.
         u.AddChartered("Reed", "Rita", "19860301", {{kRepresentative, CHARTER_PAID}, {kCommittee, CHARTER_PAID}});
         u.AddChartered("Chase", "Carl", "19860301", {{kChairman, CHARTER_PAID}, {kCommittee, CHARTER_PAID}});
         u.AddChartered("Adams", "Amy", "19860301", {{kAdvisor, CHARTER_PAID}});
       }, {"Post should not have a Chartered Organization Representative"}},
      {"two of each officer", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         // The suffix gives the second set other last names. It also doubles the committee to four
         // members, which brings no line: two is a minimum, not a limit.
         u.AddTroopLeaders("s");
       }, {"Unit has more than one Executive Officer", "Unit has more than one Chartered Organization Representative",
           "Unit has more than one Committee Chairman", "Troop has more than one Scoutmaster"}},
      {"two scoutmasters, one of them not counted", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         // A Transfer counts like a Paid, so Sharp and Stone make two scoutmasters.
         u.AddChartered("Sharp", "Sue", "19860301", {{kScoutmaster, CHARTER_TRANSFER}});
         u.AddChartered("Shaw", "Sam", "19860301", {{kScoutmaster, NOT_CHARTERED}});
       }, {"Troop has more than one Scoutmaster"}},
      {"an adult of 19 as assistant and committee member", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         // Yves is 19 on 1 January 2027. The assistant's position allows that age, but the
         // committee's does not, and one such position is enough for the line.
         u.AddChartered("Young", "Yves", "20070301", {{kAssistant, CHARTER_PAID}, {kCommittee, CHARTER_PAID}});
       }, {"Yves Young is currently age 19. Only Asst Scoutmaster and Asst Varsity Coach can be less than 21."}},
      {"an adult of 17 in two positions", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         // Both positions may be held under 21, yet 17 is too young even for them. The line comes
         // once for the adult, not once for each position.
         u.AddChartered("Young", "Yves", "20090301", {{kAssistant, CHARTER_PAID}, {kAssistantCoach, CHARTER_PAID}});
       }, {"Yves Young is currently age 17, which is too young for the chartered position."}},
      {"an adult turning 21 the day after the old expiry", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         u.AddChartered("Young", "Yves", "20060101", {{kCommittee, CHARTER_PAID}});
       }, {}},
      {"an adult without a phone, named in capitals", 0, [](ScoutNetCharterTest& u) {
         u.AddTroopLeaders();
         // The line gives the name in mixed case and without the "DR". The empty first slot does
         // not end the search for chartered positions, and two coded slots still give one line.
         u.AddChartered("O'NEIL", "DR JOHN", "19860301",
                        {{0, NOT_CHARTERED}, {kCommittee, CHARTER_NON_REGISTERING}, {kAssistant, CHARTER_PAID}},
                        false);
       }, {"John O'Neil is missing a home phone number."}},
  };
  for (const POSITIONS_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Adults, index and codes are emptied before each case, so none of them carries over into the
    // next one's counts.
    NewUnit(c.level);
    c.unit(*this);
    // Five scouts are just enough for a renewal, which keeps the line about scouts out of all
    // these cases.
    EXPECT_EQ(RunCharterRules(true, 5), c.expected);
    EXPECT_EQ(ScoutNetProblems, !c.expected.empty());
  }
}

TEST_F(CharterRulesTest, OnlyARenewalNeedsFiveScoutsAndItsPositions) {
  // The unit has no adults yet, so the lines on its positions come first and the one on scouts is
  // the last.
  EXPECT_EQ(RunCharterRules(true, 4).back(), "Unit must charter at least 5 scouts");
  EXPECT_EQ(RunCharterRules(false, 3), Lines{});
  EXPECT_FALSE(ScoutNetProblems);
  AddTroopLeaders();
  EXPECT_EQ(RunCharterRules(true, 4), Lines{"Unit must charter at least 5 scouts"});
}

// An additional enrollment takes the ages on the day after its effective date.
TEST_F(CharterRulesTest, AnEnrollmentTakesTheAgesOnItsEffectiveDate) {
  // The effective date is 1 September 2026 and ages are taken on the 2nd. Yves turns 21 on the
  // 3rd, so he is still 20 here.
  AddChartered("Young", "Yves", "20050903", {{kCommittee, CHARTER_PAID}});
  EXPECT_EQ(RunCharterRules(false, 1),
            Lines{"Yves Young is currently age 20. Only Asst Scoutmaster and Asst Varsity Coach can be less than 21."});
  // 21 by the day after the old expiry: only the positions are missing.
  EXPECT_EQ(RunCharterRules(true, 5).size(), 5u);
}

TEST_F(CharterRulesTest, TheListTakesLinesOnlyWhileOpenAndGoesWithItsRun) {
  const CString path = CScoutNetErrorList::Path();
  // The flag is global and may be left over from an earlier run, so it is cleared by hand before
  // the first write.
  ScoutNetProblems = false;
  WriteScoutNetError("before");
  EXPECT_FALSE(ScoutNetProblems);
  {
    CScoutNetErrorList list;
    ASSERT_TRUE(list.Open());
    EXPECT_FALSE(ScoutNetProblems);
    WriteScoutNetError("Unit must charter at least 5 scouts");
    EXPECT_TRUE(ScoutNetProblems);
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(ScoutNetErrorFile, nullptr);
    WriteScoutNetError("after");
    // Neither "before" nor "after" is in the file: a line written while no list is open is dropped
    // without raising an error.
    EXPECT_EQ(ReadBytes(path), "Unit must charter at least 5 scouts\n");
    // A new run starts an empty list.
    ASSERT_TRUE(list.Open());
    EXPECT_FALSE(ScoutNetProblems);
    EXPECT_EQ(ReadBytes(path), "");
  }
  // The list was open when its scope ended, so leaving the scope must both delete the file and
  // reset the global pointer to it.
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(ScoutNetErrorFile, nullptr);
}

TEST_F(CharterRulesTest, AgesAreWholeYearsOnTheDayAfterTheReferenceDate) {
  // Born on 1 January 2016 with the reference 31 December 2025, the age is taken on 1 January 2026
  // and is 10; born a day later it is 9. A birthday on 29 February counts from the 28th in a
  // common year: the reference 27 February 2026 gives 14, the 26th gives 13. An empty date on
  // either side gives 0.
  const struct {
    const char* born;
    const char* reference;
    int age;
  } cases[] = {
      {"20160101", "20251231", 10}, {"20160102", "20251231", 9}, {"20160101", "20260101", 10},
      {"20120229", "20260227", 14}, {"20120229", "20260226", 13}, {"", "20251231", 0},
      {"20160101", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoutNetAge(c.born, c.reference), c.age) << c.born << " " << c.reference;
  // A renewal goes by the old charter's expiry and an enrollment by its effective date, both as
  // NewUnit sets them.
  EXPECT_EQ(ScoutNetReferenceDate(true), "20261231");
  EXPECT_EQ(ScoutNetReferenceDate(false), "20260901");
}

}  // namespace
