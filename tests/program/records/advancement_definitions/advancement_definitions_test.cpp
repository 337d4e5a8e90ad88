// The built-in advancement definitions against the figures they must meet:
// every range, count and width recomputed from the loaded data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "program/records/advancement_definitions.h"
#include "tests/program/records/advancement_definitions/definitions_fixture.h"

namespace {

// Checks the built-in tables of ranks, merit badges, Varsity awards and Venturing awards against
// expected values written out here, with each test working on the object it gets from Fresh.
// Requirements lie in flat tables that inclusive first and last indexes cut into one run per rank
// or award, so a shifted range would pair an award with another's rows. The helpers break stored
// text into comparable pieces and find where a table's used part ends. Splitting empty text yields
// no items at all, while a stray comma yields an empty item, which the badge test relies on to
// reject malformed label lists.
std::vector<std::string> Split(const char* list) {
  std::vector<std::string> out;
  std::string s = list;
  if (s.empty()) return out;
  size_t from = 0;
  for (size_t comma; (comma = s.find(',', from)) != std::string::npos; from = comma + 1)
    out.push_back(s.substr(from, comma - from));
  out.push_back(s.substr(from));
  return out;
}

// The label of a title: the part before its tab.
std::string Label(const char* title) {
  // A title without a tab gives an empty label, so a missing separator shows up as a mismatch in
  // the label lists below. With a tab, "4a.\tDemo Whip/Fuse Rope" gives "4a.", the tab itself left
  // out.
  const char* tab = std::strchr(title, '\t');
  return tab ? std::string(title, tab) : std::string();
}

// Every entry of a table from index count on is empty, and those before are not.
template <size_t N, size_t W>
void ExpectFilled(const char (&table)[N][W], size_t count, const char* what) {
  // Comparing the two conditions for equality catches both errors at once: a gap before count and
  // a leftover entry from count on. Only the first byte is read, because an entry counts as empty
  // when it starts with the terminator. N comes from the array type, so the loop covers the
  // table's full capacity.
  for (size_t i = 0; i < N; ++i)
    EXPECT_EQ(table[i][0] != 0, i < count) << what << " entry " << i;
}

template <size_t N, size_t W>
size_t Longest(const char (&table)[N][W]) {
  // Measures the longest stored text in bytes, not the width W of the entries. Each entry must
  // hold its terminator within W, since strlen would otherwise run on into the next one. A table
  // of empty entries gives 0.
  size_t most = 0;
  for (size_t i = 0; i < N; ++i) most = std::max(most, std::strlen(table[i]));
  return most;
}

TEST(AdvancementDefinitions, StaticObjectIsBuiltFromTheEmbeddedData) {
  auto d = Fresh();
  // This compares every byte of the two objects, including unused entries and whatever follows a
  // terminator inside an entry. Text that merely reads the same is not enough for equality.
  EXPECT_EQ(std::memcmp(d.get(), &AdvancementDefinitions(), sizeof *d), 0);
  // Two objects that were both left blank would pass the comparison above, so one known value
  // shows that the data was really loaded.
  EXPECT_STREQ(AdvancementDefinitions().RankName[7], "Eagle");
}

TEST(AdvancementDefinitions, WordTables) {
  auto d = Fresh();
  const char* validity[] = {"N/A", "1 Yr", "2 Yrs", "3 Yrs", "4 Yrs", "5 Yrs"};
  const char* units[] = {"Troop", "Team", "Post", "Crew", "Ship"};
  const char* swimming[] = {"Non-Swimmer", "Beginner", "Swimmer"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(d->ValidityWord[i], validity[i]);
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(d->UnitWord[i], units[i]);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(d->SwimmingLevel[i], swimming[i]);
}

TEST(AdvancementDefinitions, RankSlotsRangesNamesAndNumbers) {
  auto d = Fresh();
  // Ranges are inclusive at both ends, and {0, -1} stands for an empty one: a loop from first to
  // last then runs zero times. Slot 0 is no rank, which is why it has an empty range and an empty
  // name. Each later range starts one past the end of the one before it.
  std::vector<Range> reqs = {{0, -1}, {0, 9}, {10, 27}, {28, 50}, {51, 75}, {76, 81}, {82, 87}, {88, 93}};
  // Only slots from 5 on have badge placements: six for Star, five for Life, ten for Eagle and
  // five for each palm. The ranks below have empty ranges.
  std::vector<Range> slots = {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, 5}, {6, 10}, {11, 20}};
  // The 23 palms fill slots 8 to 30 with five requirements and five placements each. Slot 8 gets
  // requirements 94 to 98 and placements 21 to 25; slot 30, at 5 * 22 = 110 further on, gets 204
  // to 208 and 131 to 135.
  for (int p = 8; p <= 30; ++p) {
    reqs.push_back({94 + 5 * (p - 8), 98 + 5 * (p - 8)});
    slots.push_back({21 + 5 * (p - 8), 25 + 5 * (p - 8)});
  }
  EXPECT_EQ(Ranges(d->RankFirstReq, d->RankLastReq), reqs);
  EXPECT_EQ(Ranges(d->RankFirstSlot, d->RankLastSlot), slots);
  // The last index plus one must equal the declared size, so 209 requirements and 136 placements.
  // A constant that drifted from the ranges would leave either unused elements or indexes beyond
  // the end.
  EXPECT_EQ(d->RankLastReq[30] + 1, Defs::RANK_REQUIREMENTS);
  EXPECT_EQ(d->RankLastSlot[30] + 1, Defs::BADGE_PLACEMENTS);

  std::vector<std::string> names = {"", "Scout", "Tenderfoot", "2nd Class", "1st Class", "Star", "Life",
                                    "Eagle", "Bronze Palm", "Gold Palm", "Silver Palm"};
  const char* order[] = {"2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  // The eleven names above end with the first three palms; seven ordinals times three metals add
  // 21, making 32. Dropping the last one leaves 31, with "8th Gold" in slot 30.
  for (const char* n : order)
    for (const char* metal : {"Bronze", "Gold", "Silver"}) names.push_back(std::string(n) + " " + metal);
  names.pop_back();  // no 8th Silver
  // This has to stop the test on failure, because the loop below indexes names up to 30 without a
  // check of its own.
  ASSERT_EQ(names.size(), 31u);
  const char* catalog[] = {"", "#00415", "#00416", "#00417", "#00418", "#00419", "#00420", ""};
  for (int s = 0; s < 31; ++s) {
    EXPECT_EQ(d->RankName[s], names[static_cast<size_t>(s)]) << "slot " << s;
    // Palms repeat in the order bronze, gold, silver from slot 8, so the remainder of (s - 8) / 3
    // picks the catalog number. Slot 30 gives 22 % 3 = 1, the gold number, in step with its name.
    const char* expected = s < 8 ? catalog[s] : (s - 8) % 3 == 0 ? "#00335" : (s - 8) % 3 == 1 ? "#00336" : "#00337";
    EXPECT_STREQ(d->RankCatalog[s], expected) << "slot " << s;
  }
}

TEST(AdvancementDefinitions, RankRequirementTitlesFollowTheSlots) {
  auto d = Fresh();
  // Titles are stored only up to index 98, the end of the first palm, although requirement indexes
  // run to 208. Code that wants a title for a later palm cannot use the requirement index
  // directly.
  ExpectFilled(d->RankReqTitle, 99, "rank title");
  // One label list per slot from 1 to 4, with 10, 18, 23 and 25 labels to match the range lengths.
  // A title inserted or dropped within a rank shifts every label after it and fails the
  // comparison.
  std::vector<std::vector<std::string>> labels = {
      {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."},
      {"1.", "2.", "3.", "4a.", "4b.", "5.", "6.", "7.", "8.", "9.", "10a.", "10b.", "11.", "12a.", "12b.", "13.",
       "14.", "15."},
      {"1a.", "1b.", "2a.", "2b.", "2c.", "2d.", "2e.", "2f.", "2g.", "3.", "4.", "5.", "6a.", "6b.", "6c.", "7a.",
       "7b.", "7c.", "8a.", "8b.", "9.", "10.", "11."},
      {"1.", "2.", "3.", "4a.", "4b.", "4c.", "4d.", "4e.", "5.", "6.", "7a.", "7b.", "7c.", "8a.", "8b.", "8c.",
       "8d.", "9a.", "9b.", "9c.", "10.", "11.", "12.", "13.", "14."}};
  for (int slot = 1; slot <= 4; ++slot) {
    std::vector<std::string> got;
    for (int i = d->RankFirstReq[slot]; i <= d->RankLastReq[slot]; ++i) got.push_back(Label(d->RankReqTitle[i]));
    EXPECT_EQ(got, labels[static_cast<size_t>(slot - 1)]) << "slot " << slot;
  }
  // These samples tie a whole title to its absolute index, since the label lists ignore the
  // wording after the tab. Index 13 is the fourth row of slot 2, which starts at 10, hence "4a.".
  EXPECT_STREQ(d->RankReqTitle[0], "1.\tAge Requirement");
  EXPECT_STREQ(d->RankReqTitle[13], "4a.\tDemo Whip/Fuse Rope");
  EXPECT_STREQ(d->RankReqTitle[21], "10b.\tShow Improvement");
  EXPECT_STREQ(d->RankReqTitle[9], "10.\tScoutmaster Conference");

  // From Star on, titles carry no number and no tab, so Label would return nothing for them and
  // whole titles are compared instead.
  std::vector<std::vector<std::string>> plain = {
      {"Participation", "Scout Spirit", "Service Project", "Pos'n of Responsibility", "Scoutmaster Conference",
       "Board of Review"},
      {"Participation", "Scout Spirit", "Service Project", "Pos'n of Responsibility", "Scoutmaster Conference",
       "Board of Review"},
      {"Participation", "Scout Spirit", "Pos'n of Responsibility", "Eagle Project", "Scoutmaster Conference",
       "Board of Review"},
      {"Participation", "Scout Spirit", "Demo Leadership", "Scoutmaster Conference", "Board of Review"}};
  for (int slot = 5; slot <= 8; ++slot) {
    // The range's last index is inclusive while the vector constructor wants an end one past it,
    // hence the + 1. Without it the closing title would be left out.
    std::vector<std::string> got(d->RankReqTitle + d->RankFirstReq[slot], d->RankReqTitle + d->RankLastReq[slot] + 1);
    EXPECT_EQ(got, plain[static_cast<size_t>(slot - 5)]) << "slot " << slot;
  }
  // Every palm shares the titles of the first palm.
  EXPECT_EQ(d->RankFirstReq[30] - d->RankFirstReq[8], 110);

  // The last requirement of each rank completes it.
  for (int slot = 2; slot <= 8; ++slot) {
    std::string last = d->RankReqTitle[d->RankLastReq[slot]];
    // "Board of Review" is 15 characters long, so this compares just the tail and accepts titles
    // with or without a number in front. A title must have at least 15 characters: for a shorter
    // one the subtraction wraps and substr throws.
    EXPECT_EQ(CompareNoCase1252(last.substr(last.size() - 15).c_str(), "Board of Review"), 0) << last;
  }
}

TEST(AdvancementDefinitions, RankRequirementTextsAddTheMeritBadgeTexts) {
  auto d = Fresh();
  // The 99 titles plus four merit badge texts give 103. Text and title indexes therefore part
  // after Star, and the offset grows by one with each of these ranks: Life's titles 82 to 87 have
  // texts 83 to 88, Eagle's 88 to 93 have 90 to 95, and the first palm's 94 to 98 have 97 to 101.
  ExpectFilled(d->RankReqText, 103, "rank text");
  EXPECT_LE(Longest(d->RankReqText), 515u);
  // Scout to 1st Class: text index = title index.
  EXPECT_EQ(std::string(d->RankReqText[20]).rfind("Record your best in the following tests: \n    Pushups", 0), 0u);
  // Star, Life, Eagle and the palm each add one text after their last requirement.
  EXPECT_STREQ(d->RankReqText[82], "Earn six merit badges, including any four from the required list for Eagle.");
  EXPECT_STREQ(d->RankReqText[102], "Earn five additional merit badges beyond those required for Eagle or last Palm.");
  // The added texts sit at 82, 89, 96 and 102, each directly after the text of that rank's last
  // title. The checks that follow cover the ordinary text just before three of them.
  for (int at : {82, 89, 96, 102}) EXPECT_NE(std::strstr(d->RankReqText[at], "merit badges"), nullptr) << at;
  EXPECT_NE(std::strstr(d->RankReqText[88], "board of review"), nullptr);      // Life: title 87 + 1
  EXPECT_NE(std::strstr(d->RankReqText[95], "Eagle Scout board"), nullptr);   // Eagle: title 93 + 2
  EXPECT_NE(std::strstr(d->RankReqText[101], "board of review"), nullptr);    // palm: title 98 + 3
}

// Expected data for one merit badge. The number is the index into the Badge tables, not a position
// in this list, and labels is how many comma-separated items its requirement list must split into.
struct BadgeRow {
  int number;
  const char* name;
  const char* catalog;
  const char* year;
  size_t labels;
};

// A trailing * or # in a name is part of the stored text and is counted by the test below. Rows
// ending in # have no year and no labels. Numbers run without a gap from 1 to 137, then jump to
// 199, so the list cannot be indexed by badge number.
const BadgeRow kBadges[] = {
    {1, "Camping*", "#10302", "2006", 25},
    {2, "Cit In Community*", "#10303", "2005", 14},
    {3, "Cit In Nation*", "#10304", "2005", 15},
    {4, "Cit In World*", "#10305", "2006", 18},
    {5, "Communications*", "#10306", "2005", 15},
    {6, "Emergency Prep*", "#10307", "2005", 20},
    {7, "Environmental Sci*", "#10308", "2006", 12},
    {8, "First Aid*", "#10309", "2008", 27},
    {9, "Lifesaving*", "#10310", "2005", 32},
    {10, "Personal Fitness*", "#10312", "2007", 41},
    {11, "Personal Management*", "#10311", "2005", 40},
    {12, "Safety", "#10313", "2007", 15},
    {13, "Sports", "#10314", "2007", 14},
    {14, "Swimming*", "#10315", "2005", 20},
    {15, "American Business", "#10502", "2005", 17},
    {16, "American Heritage", "#10504", "2006", 17},
    {17, "American Cultures", "#10503", "2006", 9},
    {18, "Animal Science", "#10505", "2007", 35},
    {19, "Archery", "#10506", "2005", 23},
    {20, "Architecture", "#10507", "2005", 8},
    {21, "Art", "#10508", "2007", 14},
    {22, "Astronomy", "#10509", "2005", 24},
    {23, "Athletics", "#10510", "2007", 32},
    {24, "Nuclear Science", "#10621", "2005", 20},
    {25, "Aviation", "#10615", "2007", 18},
    {26, "Backpacking", "#10513", "2008", 28},
    {27, "Basketry", "#10514", "2005", 6},
    {28, "Beekeeping#", "", "", 0},
    {29, "Bird Study", "#10516", "2005", 22},
    {30, "Bookbinding#", "", "", 0},
    {31, "Botany#", "", "", 0},
    {32, "Bugling", "#10518", "2005", 7},
    {33, "Canoeing", "#10519", "2005", 47},
    {34, "Chemistry", "#10520", "2006", 20},
    {35, "Coin Collecting", "#10523", "2005", 24},
    {36, "Computers", "#10526", "2006", 28},
    {37, "Consumer Buying#", "", "", 0},
    {38, "Cooking", "#10525", "2007", 28},
    {39, "Cycling*", "#10527", "2005", 16},
    {40, "Dentistry", "#10528", "2005", 19},
    {41, "Dog Care", "#10529", "2005", 24},
    {42, "Drafting", "#10530", "2005", 9},
    {43, "Electricity", "#10531", "2005", 20},
    {44, "Electronics", "#10532", "2005", 12},
    {45, "Energy", "#10533", "2006", 19},
    {46, "Engineering", "#10534", "2005", 19},
    {47, "Farm/Ranch Mgt#", "", "", 0},
    {48, "Farm Mechanics", "#10535", "2005", 23},
    {49, "Fingerprinting", "#10536", "2005", 8},
    {50, "Fire Safety", "#10537", "2005", 28},
    {51, "Fish and Wildlife", "#10539", "2005", 16},
    {52, "Fishing", "#10538", "2005", 9},
    {53, "Food Systems#", "", "", 0},
    {54, "Forestry", "#10540", "2006", 20},
    {55, "Gardening", "#10541", "2005", 12},
    {56, "Genealogy", "#10542", "2006", 17},
    {57, "General Science#", "", "", 0},
    {58, "Geology", "#10543", "2006", 25},
    {59, "Golf", "#10545", "2005", 22},
    {60, "Disability Aware", "#10547", "2006", 15},
    {61, "Hiking*", "#10548", "2005", 7},
    {62, "Home Repairs", "#10549", "2005", 32},
    {63, "Horsemanship", "#10550", "2005", 20},
    {64, "Indian Lore", "#10551", "2005", 17},
    {65, "Insect Study", "#10552", "2005", 12},
    {66, "Journalism", "#10553", "2007", 13},
    {67, "Landscape Architect", "#10555", "2005", 12},
    {68, "Law", "#10556", "2005", 17},
    {69, "Leatherwork", "#10557", "2005", 18},
    {70, "Machinery#", "", "", 0},
    {71, "Mammal Study", "#10559", "2005", 13},
    {72, "Masonry#", "", "", 0},
    {73, "Metals Engineering#", "", "", 0},
    {74, "Metalwork", "#10562", "2008", 22},
    {75, "Model Design", "#10563", "2005", 13},
    {76, "Motorboating", "#10564", "2005", 20},
    {77, "Music", "#10565", "2005", 10},
    {78, "Nature", "#10566", "2005", 12},
    {79, "Oceanography", "#10567", "2005", 16},
    {80, "Orienteering", "#10568", "2005", 20},
    {81, "Painting", "#10569", "2005", 11},
    {82, "Pets", "#10570", "2005", 6},
    {83, "Photography", "#10571", "2006", 10},
    {84, "Pioneering", "#10572", "2006", 12},
    {85, "Plant Science", "#10573", "2006", 12},
    {86, "Plumbing", "#10574", "2005", 12},
    {87, "Pottery", "#10575", "2005", 12},
    {88, "Print/Communicate#", "", "", 0},
    {89, "Public Health", "#10576", "2006", 14},
    {90, "Public Speaking", "#10578", "2005", 5},
    {91, "Pulp and Paper", "#10577", "2006", 12},
    {92, "Rabbit Raising#", "", "", 0},
    {93, "Radio", "#10580", "2005", 16},
    {94, "Railroading", "#10616", "2005", 25},
    {95, "Reading", "#10582", "2005", 10},
    {96, "Reptile/Amphibian", "#10500", "2006", 17},
    {97, "Rifle/Shotgun#", "", "", 0},
    {98, "Rowing", "#10622", "2007", 22},
    {99, "Salesmanship", "#10586", "2005", 14},
    {100, "Scholarship", "#10587", "2006", 11},
    {101, "Sculpture", "#10588", "2008", 5},
    {102, "Signaling#", "", "", 0},
    {103, "Skating", "#10591", "2005", 14},
    {104, "Skiing#", "", "", 0},
    {105, "Small Boat Sailing", "#10593", "2005", 25},
    {106, "Soil and Water", "#10594", "2005", 29},
    {107, "Space Exploration", "#10595", "2005", 27},
    {108, "Stamp Collecting", "#10596", "2005", 35},
    {109, "Surveying", "#10597", "2005", 8},
    {110, "Textile", "#10598", "2005", 15},
    {111, "Theater", "#10599", "2005", 16},
    {112, "Traffic Safety", "#10600", "2007", 18},
    {113, "Truck Transport", "#10601", "2006", 20},
    {114, "Veterinary Medicine", "#10602", "2006", 16},
    {115, "Water Sports", "#10617", "2007", 12},
    {116, "Weather", "#10604", "2005", 12},
    {117, "Wilderness Survival", "#10606", "2008", 18},
    {118, "Wood Carving", "#10607", "2005", 12},
    {119, "Woodwork", "#10608", "2005", 14},
    {120, "Agribusiness#", "", "", 0},
    {121, "American Labor", "#10554", "2006", 14},
    {122, "Graphic Arts", "#10546", "2005", 14},
    {123, "Rifle Shooting", "#10584", "2005", 46},
    {124, "Shotgun Shooting", "#10589", "2007", 34},
    {125, "Whitewater", "#10618", "2006", 33},
    {126, "Cinematography", "#10521", "2005", 13},
    {127, "Auto Mechanics", "#10609", "2005", 43},
    {128, "Collections", "#10610", "2005", 20},
    {129, "Family Life*", "#10316", "2005", 11},
    {130, "Medicine", "#10612", "2005", 32},
    {131, "Crime Prevention", "#10613", "2006", 23},
    {132, "Archaeology", "#10614", "2007", 20},
    {133, "Climbing", "#10522", "2007", 33},
    {134, "Entrepreneur", "#10620", "2005", 16},
    {135, "Snow Sports", "#10592A", "2007", 46},
    {136, "Fly Fishing", "#10579", "2005", 14},
    {137, "Composite Materials", "#10623", "2006", 13},
    {199, "Reptile Study#", "#", "", 0},
};

TEST(AdvancementDefinitions, MeritBadgesMatchTheirNumbersYearsAndLabelCounts) {
  auto d = Fresh();
  std::set<int> named;
  for (const auto& b : kBadges) {
    SCOPED_TRACE(b.name);
    named.insert(b.number);
    EXPECT_STREQ(d->BadgeName[b.number], b.name);
    EXPECT_STREQ(d->BadgeCatalog[b.number], b.catalog);
    EXPECT_STREQ(d->BadgeYear[b.number], b.year);
    std::vector<std::string> labels = Split(d->BadgeRequirements[b.number]);
    EXPECT_EQ(labels.size(), b.labels);
    // A set drops duplicates, so the sizes agree only when each label occurs once within its
    // badge.
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size()) << "repeated label";
    for (const auto& label : labels)
      EXPECT_TRUE(!label.empty() && label.size() <= 5 && label.find(' ') == std::string::npos) << label;
  }
  // 137 consecutive numbers and 199 make 138. A number entered twice in the list would shrink the
  // set, and the loop below would then test the wrong entries for emptiness.
  ASSERT_EQ(named.size(), 138u);
  for (int n = 0; n < Defs::BADGES; ++n) {
    if (named.count(n)) continue;
    // Combining the first bytes with OR gives 0 only if all four texts are empty. This covers
    // index 0 and the gap from 138 to 198 as well as anything above 199.
    EXPECT_EQ(d->BadgeName[n][0] | d->BadgeCatalog[n][0] | d->BadgeYear[n][0] | d->BadgeRequirements[n][0], 0)
        << "badge " << n;
  }
  // These totals are counted from the loaded names instead of the expected rows, so they check the
  // markers independently of the list above.
  int eagle = 0, discontinued = 0;
  size_t mostLabels = 0;
  for (int n = 1; n < Defs::BADGES; ++n) {
    std::string name = d->BadgeName[n];
    EXPECT_LE(name.size(), 20u);
    EXPECT_LE(std::strlen(d->BadgeRequirements[n]), 212u);
    mostLabels = std::max(mostLabels, Split(d->BadgeRequirements[n]).size());
    if (name.empty()) continue;
    eagle += name.back() == '*';
    if (name.back() == '#') {
      ++discontinued;
      EXPECT_EQ(d->BadgeYear[n][0] | d->BadgeRequirements[n][0], 0) << name;
    }
  }
  EXPECT_EQ(eagle, 15);
  EXPECT_EQ(discontinued, 17);
  // The maximum comes from Canoeing with 47 labels. BADGE_LABELS has to be at least that large,
  // and a badge given more requirements must stay within it.
  EXPECT_EQ(mostLabels, 47u);
  EXPECT_LE(mostLabels, static_cast<size_t>(Defs::BADGE_LABELS));

  EXPECT_STREQ(d->BadgeRequirements[1], "1,2,3,4a,4b,5a,5b,5c,5d,5e,6a,6b,6c,6d,6e,7a,7b,8a,8b,8c,8d,9a,9b,9c,10");
  EXPECT_STREQ(d->BadgeRequirements[90], "1,2,3,4,5");
  std::vector<std::string> fitness = Split(d->BadgeRequirements[10]);
  for (const char* label : {"6.1a", "6.1b", "6.2", "6.3a"})
    EXPECT_NE(std::find(fitness.begin(), fitness.end(), label), fitness.end()) << label;
  std::vector<std::string> snow = Split(d->BadgeRequirements[135]);
  // Finds the first label with a dot as its second character, such as "5.1a". One-character labels
  // are fine here, since reading a string at its own length yields the terminator, but the list
  // must not contain an empty label.
  auto firstLevel = std::find_if(snow.begin(), snow.end(), [](const std::string& l) { return l[1] == '.'; });
  // Stops the test before the iterator is dereferenced if no such label exists.
  ASSERT_NE(firstLevel, snow.end());
  EXPECT_EQ(*firstLevel, "5.1a");
  EXPECT_EQ(snow.back(), "5.3m");
  EXPECT_STREQ(d->BadgeName[0], "");
}

TEST(AdvancementDefinitions, LoadMeritBadgesRestoresTheBuiltInEntriesOnly) {
  auto d = Fresh();
  // The copy is taken before any change and becomes the expected result. The two edits that must
  // survive the reload are applied to it afterwards.
  auto original = std::make_unique<Defs>(*d);
  std::strcpy(d->BadgeRequirements[1], "1,2,3");
  std::strcpy(d->BadgeYear[1], "2003");
  // Badges 28 and 199 have no requirements, so the reload must empty them again. Because the final
  // comparison covers all bytes, writing just a terminator would not do: the rest of "1a,1b"
  // behind it would still differ.
  std::strcpy(d->BadgeRequirements[28], "1a,1b");
  std::strcpy(d->BadgeRequirements[199], "9");
  std::strcpy(d->BadgeName[0], "x");
  // Number 150 is not a built-in badge, so its name must outlive the reload, as must the value in
  // BadgeOrder. Index 0 is different: it counts as built in and has to become empty again.
  std::strcpy(d->BadgeName[150], "Kept");
  d->BadgeOrder[0] = 42;
  d->LoadMeritBadges();
  std::strcpy(original->BadgeName[150], "Kept");
  original->BadgeOrder[0] = 42;
  EXPECT_EQ(std::memcmp(d.get(), original.get(), sizeof *d), 0);
}

TEST(AdvancementDefinitions, VarsityAwards) {
  auto d = Fresh();
  // The Varsity Letter owns rows 0 to 4 and the Denali Award rows 5 to 14. Both share one title
  // table, which is why the numbering in the list below starts again at "1." in its sixth entry.
  EXPECT_EQ(Ranges(d->VarsityFirstReq, d->VarsityLastReq), (std::vector<Range>{{0, -1}, {0, 4}, {5, 14}}));
  EXPECT_STREQ(d->VarsityAwardName[0], "");
  EXPECT_STREQ(d->VarsityAwardName[1], "Varsity Letter");
  EXPECT_STREQ(d->VarsityAwardName[2], "Denali Award");
  EXPECT_STREQ(d->VarsityCatalog[1], "#7820A");
  EXPECT_STREQ(d->VarsityCatalog[2], "");
  const char* titles[] = {
      "1.\tVarsity Scout Registration", "2.\tHigh Adventure/Sports", "3.\tAttendance (75%)", "4.\tScout Oath/Law",
      "5.\tVarsity Letter Completed", "1.\tVarsity Scout Registration", "2.\tAdvance One Rank or Palm",
      "3.\tLeadership Position", "4a-1\tActivity Leader", "4a-2\tActivity Leader", "4b-1\tActivity Participation",
      "4b-2\tActivity Participation", "4b-3\tActivity Participation", "5.\tVarsity Scout Pledge",
      "6.\tBoard of Review"};
  for (int i = 0; i < 15; ++i) EXPECT_STREQ(d->VarsityReqTitle[i], titles[i]);
  ExpectFilled(d->VarsityReqText, 15, "Varsity text");
  const char* pins[] = {"Backpacking", "Basketball", "Bowling", "Canoe Camping", "Caving", "Cross-Country Skiing",
                        "Cycling", "Discovering Adventure", "Fishing", "Freestyle Biking", "Frontiersman",
                        "Mechanics", "Operation On-target", "Orienteering", "Rock Climbing & Rapelling",
                        "Roller Hockey", "Shooting Sports", "Snow Camping", "Soccer", "Softball", "Survival",
                        "Swimming", "Tennis", "Triathalon", "Volleyball", "Waterskiing", "Whitewater Canoeing"};
  for (int i = 0; i < 27; ++i) EXPECT_STREQ(d->VarsityPin[i], pins[i]);
  ExpectFilled(d->VarsityPin, 27, "Varsity pin");
}

TEST(AdvancementDefinitions, VenturingAwards) {
  auto d = Fresh();
  // There are ten ranges but eleven award names. The last award, Ranger at index 10, has no range
  // of its own, so a loop over ranges must stop at 9.
  EXPECT_EQ(Ranges(d->VentureFirstReq, d->VentureLastReq),
            (std::vector<Range>{{0, -1}, {0, 23}, {24, 44}, {45, 72}, {73, 97}, {98, 111}, {112, 122}, {123, 142},
                                {143, 153}, {154, 165}}));
  const char* names[] = {"", "Brnz Awd-Arts/Hobby", "Brnz Awd-Relig Life", "Brnz Awd-Outdoor",
                         "Brnz Awd-Sea Scout", "Brnz Awd-Sports", "Venture Quest Award", "Venture Trust Award",
                         "Venture Gold Award", "Venture Silver Awd", "Venture Ranger Awd"};
  const char* numbers[] = {"", "#04223/04200B", "#04223/04200D", "#04223/04200F", "#04223/04200E",
                           "#04223/04200C", "#04266", "#14268", "#04187", "#04186", "#04184"};
  for (int a = 0; a < 11; ++a) {
    EXPECT_STREQ(d->VentureAwardName[a], names[a]);
    EXPECT_STREQ(d->VentureCatalog[a], numbers[a]);
  }
  ExpectFilled(d->VentureReqTitle, 166, "Venturing title");
  ExpectFilled(d->VentureReqText, 166, "Venturing text");
  EXPECT_LE(Longest(d->VentureReqTitle), 36u);
  EXPECT_LE(Longest(d->VentureReqText), 253u);
  // Each range ends with a completion row without a label.
  for (int a = 1; a < 10; ++a) EXPECT_EQ(d->VentureReqTitle[d->VentureLastReq[a]][0], '\t') << a;
  EXPECT_STREQ(d->VentureReqTitle[23], "\tBronze Arts Completed");
  EXPECT_STREQ(d->VentureReqTitle[122], "\tQuest Completed");
  EXPECT_STREQ(d->VentureReqTitle[165], "\tSilver Completed");
  // Outdoor holds the Ranger award: 8 core requirements, 18 electives, two completions.
  EXPECT_STREQ(d->VentureReqTitle[45], "1.\tStandard First Aid");
  EXPECT_STREQ(d->VentureReqTitle[52], "8.\tConservation");
  EXPECT_STREQ(d->VentureReqTitle[53], "1.\tBackpacking");
  EXPECT_STREQ(d->VentureReqTitle[70], "18.\tWinter Sports");
  EXPECT_STREQ(d->VentureReqTitle[71], "\tBronze Outdoor Completed");
  EXPECT_STREQ(d->VentureReqTitle[72], "\tRanger Completed");
  EXPECT_STREQ(d->VentureReqTitle[123], "TB-1.\tReligious Bronze Award");
  EXPECT_STREQ(d->VentureReqTitle[129], "RB-3.\tComplete Selected Req't");
  // Rows 123 to 140 are the Trust requirements proper, each with one of five letter prefixes. The
  // two rows after them, 141 and 142, have no label and are checked separately.
  for (int i = 123; i < 141; ++i) {
    std::string prefix = std::string(d->VentureReqTitle[i]).substr(0, 3);
    EXPECT_TRUE(prefix == "TB-" || prefix == "RB-" || prefix == "UC-" || prefix == "SC-" || prefix == "TS-") << i;
  }
  EXPECT_STREQ(d->VentureReqTitle[141], "\tCrew Review");
  EXPECT_STREQ(d->VentureReqTitle[142], "\tTrust Completed");
  bool typographicQuote = false;
  // Byte 0x92 is the right single quotation mark in Windows-1252. Finding it shows that the texts
  // keep their single-byte encoding; in UTF-8 the same mark is the three bytes E2 80 99, and this
  // search would miss it.
  for (const auto& text : d->VentureReqText) typographicQuote |= std::strchr(text, '\x92') != nullptr;
  EXPECT_TRUE(typographicQuote);
}

TEST(AdvancementDefinitions, VenturingSubItemListsFollowTheirAwards) {
  auto d = Fresh();
  EXPECT_LE(Longest(d->VentureSubItems), 81u);
  // Outdoor 0-27, Quest 28-38, Trust 39-58, Gold 59-69, row by row.
  struct Block {
    int award, base;
  };
  int next = 0;
  for (Block b : {Block{3, 0}, Block{6, 28}, Block{7, 39}, Block{8, 59}}) {
    EXPECT_EQ(b.base, next);
    // Each block has as many rows as its award's requirement range: 28, 11, 20 and 11, so the
    // bases are 0, 28, 39 and 59 and the total is 70. The row for a requirement is therefore base
    // + requirement index - VentureFirstReq; Backpacking, at 53 in the Outdoor range that starts
    // at 45, gets row 8.
    next += d->VentureLastReq[b.award] - d->VentureFirstReq[b.award] + 1;
    EXPECT_STREQ(d->VentureSubItems[next - 1], "") << "completion row of award " << b.award;
  }
  EXPECT_EQ(next, Defs::VENTURE_SUB_ITEMS);
  EXPECT_STREQ(d->VentureSubItems[0], "");
  EXPECT_STREQ(d->VentureSubItems[1], "a,b,c,d,e,f,g");
  EXPECT_STREQ(d->VentureSubItems[6], "a,b,c1,c2,c3,d1,d2,d3,d4,d5,d6,e1,e2,f1,f2,g,h1,h2,i1,i2,j1,j2,k1,k2,k3,k4");
  EXPECT_STREQ(d->VentureSubItems[8], "1,2a,2b,2c,2d,2e,3a,3b,3c,4a,4b,4c,4d,5a,5b,6a,6b,6c,6d,6e,6f,7a,7b,7c,8a,8b,8c,9");
  EXPECT_STREQ(d->VentureSubItems[25], "1,2,3,4a,4b,4c,4d");
  // Outdoor ends with two completion rows, 26 and 27. The loop above looks only at the last row of
  // each block, so the first of the two is checked here.
  EXPECT_STREQ(d->VentureSubItems[26], "");
  EXPECT_STREQ(d->VentureSubItems[30], "a,b1,b2,b3,b4,b5,b6,b7,b8");
  // Row 45 is the seventh of the Trust block, 45 - 39 = 6, which leads to title 123 + 6 = 129,
  // "RB-3.".
  EXPECT_STREQ(d->VentureSubItems[45], "A,B,C,D,E");
  EXPECT_STREQ(d->VentureSubItems[56], "A,B,C,D");
  // Sub-items can be whole words as well as short labels, so code that reads these lists cannot
  // assume the five-character limit that holds for badge labels.
  EXPECT_STREQ(d->VentureSubItems[63], "Citizen,Com/Fam,Leader,Outdoor,Service,Fitness");
  EXPECT_STREQ(d->VentureSubItems[66], "School,Employer,Neighbor");
}

}  // namespace
