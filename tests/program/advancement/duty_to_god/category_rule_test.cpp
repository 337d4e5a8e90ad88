// The category rule of the Duty to God certificates over the built-in
// requirement texts: every requirement of the first three categories, any 8
// units of the others, a lettered group counting once and only whole.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "program/advancement/duty_to_god_rules.h"
#include "program/records/advancement_records.h"

namespace {

// Checks how ticked requirements turn into units and a completed category. The category tests take
// a view of a fresh CDutyToGod, set ticks through its flags and hand the same titles, flags and
// number range to the rule functions. Numbers run through a whole certificate and both ends of a
// range are included. The table picks requirements by code, while the later tests set flags by
// number and probe single missing ticks, the edge of a group and the latest date.
struct CATEGORY_CASE {
  const char* name;
  int certificate;
  int category;
  std::vector<const char*> ticked;  // codes; "*" ticks the whole category
  int units;
  bool complete;
};

// Ticks the requirements of the category whose codes are listed.
void TickCodes(DUTY_TO_GOD_CERTIFICATE_VIEW c, int category, const std::vector<const char*>& codes) {
  // Flags are set and never cleared here, and a code that matches no title is passed over
  // silently, so a misspelt code shows up as a lower unit count.
  for (int n = c.first[category]; n <= c.last[category]; ++n) {
    const std::string title = c.titles[n];
    // The code is the title up to its first space: "DF7a - Family Service Project 1-Year 1" gives
    // DF7a.
    const std::string code = title.substr(0, title.find(' '));
    for (const char* wanted : codes)
      if (code == wanted || std::strcmp(wanted, "*") == 0) c.flags[n] = 1;
  }
}

TEST(DutyToGodCategoryRule, UnitsAndCompletionByCertificateAndCategory) {
  const std::vector<const char*> dcPlain7 = {"DC1", "DC2", "DC3", "DC4", "DC5", "DC6", "DC7"};
  const std::vector<const char*> dcGroup = {"DC11a", "DC11b", "DC11c", "DC11d"};
  auto with = [](std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<const char*> dsPlain7 = {"DS1", "DS2", "DS3", "DS4", "DS6", "DS7", "DS8"};
  // Partial groups add nothing but do no harm either: PC1 to PC7 with PC12a, b and d make 7 units,
  // and PC13 brings them to 8. Ticking all of Deacon social gives 13, because its 16 lines include
  // the four of DC11, which count as one.
  const CATEGORY_CASE cases[] = {
      {"Deacon social: group without d", DEACON_CERTIFICATE, 6, with(dcPlain7, {"DC11a", "DC11b", "DC11c"}), 7,
       false},
      {"Deacon social: group without a", DEACON_CERTIFICATE, 6, with(dcPlain7, {"DC11b", "DC11c", "DC11d"}), 7,
       false},
      {"Deacon social: seven plain and the group", DEACON_CERTIFICATE, 6, with(dcPlain7, dcGroup), 8, true},
      {"Deacon social: everything", DEACON_CERTIFICATE, 6, {"*"}, 13, true},
      {"Deacon social: eight plain", DEACON_CERTIFICATE, 6, with(dcPlain7, {"DC13"}), 8, true},
      {"Deacon spiritual: DS5a alone", DEACON_CERTIFICATE, 3, with(dsPlain7, {"DS5a"}), 7, false},
      {"Deacon spiritual: DS5a and DS5b", DEACON_CERTIFICATE, 3, with(dsPlain7, {"DS5a", "DS5b"}), 8, true},
      {"Deacon family: all 18", DEACON_CERTIFICATE, 1, {"*"}, 7, true},
      {"Teacher quorum: all 9", TEACHER_CERTIFICATE, 2, {"*"}, 7, true},
      {"Teacher spiritual: TS3 whole and seven plain", TEACHER_CERTIFICATE, 3,
       {"TS1", "TS2", "TS3a", "TS3b", "TS4", "TS5", "TS6", "TS7"}, 7, false},
      {"Priest social: PC12 whole", PRIEST_CERTIFICATE, 6,
       {"PC1", "PC2", "PC3", "PC4", "PC5", "PC6", "PC7", "PC12a", "PC12b", "PC12c", "PC12d"}, 8, true},
      {"Priest social: PC12 missing c", PRIEST_CERTIFICATE, 6,
       {"PC1", "PC2", "PC3", "PC4", "PC5", "PC6", "PC7", "PC12a", "PC12b", "PC12d", "PC13"}, 8, true},
      {"Priest social: PC12 missing c, no PC13", PRIEST_CERTIFICATE, 6,
       {"PC1", "PC2", "PC3", "PC4", "PC5", "PC6", "PC7", "PC12a", "PC12b", "PC12d"}, 7, false},
      {"Priest priesthood: all 11", PRIEST_CERTIFICATE, 0, {"*"}, 11, true},
  };
  for (const CATEGORY_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CDutyToGod record;
    const DUTY_TO_GOD_CERTIFICATE_VIEW v = DutyToGodCertificateOf(record, c.certificate);
    TickCodes(v, c.category, c.ticked);
    const int first = v.first[c.category], last = v.last[c.category];
    EXPECT_EQ(DutyToGodCategoryUnits(v.titles, first, last, v.flags), c.units);
    // Units alone do not decide completion: Deacon family with all 18 ticks has 7 units and is
    // complete, while 7 units in a social category are not enough.
    EXPECT_EQ(DutyToGodCategoryComplete(v.titles, first, last, v.flags, DutyToGodNeeded(c.category)), c.complete);
  }
}

TEST(DutyToGodCategoryRule, TheFirstThreeCategoriesNeedEveryRequirement) {
  for (int certificate = 0; certificate < DUTY_TO_GOD_CERTIFICATES; ++certificate) {
    for (int category = 0; category < 3; ++category) {
      CDutyToGod record;
      const DUTY_TO_GOD_CERTIFICATE_VIEW v = DutyToGodCertificateOf(record, certificate);
      const int first = v.first[category], last = v.last[category];
      // Starting from a full category and lifting one tick at a time makes that requirement the
      // sole cause of a failure, which is why the loop below puts the tick back before moving on.
      for (int n = first; n <= last; ++n) v.flags[n] = 1;
      EXPECT_TRUE(DutyToGodCategoryComplete(v.titles, first, last, v.flags, 0));
      for (int n = first; n <= last; ++n) {
        SCOPED_TRACE(v.titles[n]);
        v.flags[n] = 0;
        EXPECT_FALSE(DutyToGodCategoryComplete(v.titles, first, last, v.flags, 0));
        v.flags[n] = 1;
      }
    }
  }
}

TEST(DutyToGodCategoryRule, AGroupEndsAtTheCategorysLastRequirement) {
  CDutyToGod record;
  const DUTY_TO_GOD_CERTIFICATE_VIEW v = DutyToGodCertificateOf(record, DEACON_CERTIFICATE);
  // DF7a-DF7d close Family Activities; the next category starts with DQ1.
  ASSERT_STREQ(v.titles[24], "DF7a - Family Service Project 1-Year 1");
  // Number 28 is the first requirement of the next category and is ticked as well, so a walk that
  // ran past last[1], which is 27, would have nothing to stop it.
  for (int n = 24; n <= 28; ++n) v.flags[n] = 1;
  int number = 24;
  EXPECT_TRUE(DutyToGodGroupComplete(v.titles, number, v.last[1], v.flags));
  EXPECT_EQ(number, 27);
  v.flags[27] = 0;
  // The number is passed by reference and moved to the group's last member, even when the group is
  // incomplete, so it has to be set back to 24 before the next call.
  number = 24;
  EXPECT_FALSE(DutyToGodGroupComplete(v.titles, number, v.last[1], v.flags));
  EXPECT_EQ(number, 27);
  number = 24;
  EXPECT_TRUE(DutyToGodGroupComplete(v.titles, number, 26, v.flags)) << "DF7d lies past the last one asked";
  EXPECT_EQ(number, 26);
}

// Unticking a requirement can only lose units, in every category.
TEST(DutyToGodCategoryRule, UntickingNeverRaisesTheUnits) {
  std::mt19937 random(53);
  for (int round = 0; round < 300; ++round) {
    CDutyToGod record;
    // Dividing by 3 before taking the category pairs every certificate with every category: round
    // 5 is certificate 2, category 1, and the 21 pairs repeat from round 21 on.
    const int certificate = round % DUTY_TO_GOD_CERTIFICATES, category = (round / 3) % DUTY_TO_GOD_CATEGORY_COUNT;
    const DUTY_TO_GOD_CERTIFICATE_VIEW v = DutyToGodCertificateOf(record, certificate);
    const int first = v.first[category], last = v.last[category];
    // About three in four requirements are ticked, so whole groups turn up often enough to be
    // broken. The fixed seed repeats the same ticks in every run.
    for (int n = first; n <= last; ++n) v.flags[n] = static_cast<int32_t>(random() % 4 != 0);
    const int before = DutyToGodCategoryUnits(v.titles, first, last, v.flags);
    for (int n = first; n <= last; ++n) {
      if (!v.flags[n]) continue;
      v.flags[n] = 0;
      EXPECT_LE(DutyToGodCategoryUnits(v.titles, first, last, v.flags), before) << v.titles[n];
      v.flags[n] = 1;
    }
  }
}

TEST(DutyToGodCategoryRule, LatestRequirementDateNeedsAllNine) {
  // Eight digits and the terminator fill the nine bytes, and year-month-day text sorts in date
  // order. "Complete" also fits exactly, but as plain text it would sort after any digits.
  char dates[9][9] = {"20250101", "20250301", "20250201", "20250101", "20250101",
                      "20250101", "20250101", "20250401", "20250101"};
  EXPECT_EQ(LatestRequirementDate(dates), "20250401");
  // A word counts as set but never as the latest: the certificate field
  // refuses words.
  std::strcpy(dates[7], "Complete");
  EXPECT_EQ(LatestRequirementDate(dates), "20250301");
  // One empty entry is enough to give an empty result, whatever the other eight hold.
  dates[4][0] = '\0';
  EXPECT_EQ(LatestRequirementDate(dates), "");
}

}  // namespace
