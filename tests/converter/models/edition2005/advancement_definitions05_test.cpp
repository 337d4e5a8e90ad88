// The 2005 advancement definitions as built at start from the embedded files:
// the merit badge table slot by slot, the rank, award and Duty to God ranges.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "converter/models/edition2005/advancement_definitions05.h"

namespace {

using D05 = CAdvancementDefinitions05;

const D05& Defs05() { return AdvancementDefinitions05; }

// Commas plus one gives the number of items: "1a,1b,2" has two commas and counts as 3. The empty
// list needs its own answer, since that rule would make it 1. The pointer is read at once and must
// not be null.
int Items05(const char* list) {
  if (!*list) return 0;
  int n = 1;
  for (; *list; ++list) n += *list == ',';
  return n;
}

// A second table is built and compared byte for byte with the global one. That covers what follows
// the end of each string too, so leftover bytes there would fail the test though the texts read
// alike.
TEST(AdvancementDefinitions05, BuildsWithoutFault) {
  auto defs = std::make_unique<D05>();
  CString error;
  EXPECT_TRUE(BuildAdvancementDefinitions05(*defs, error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(std::memcmp(defs.get(), &Defs05(), sizeof(D05)), 0);
}

// A null catalog or requirements entry leaves that text unchecked, while an empty string demands
// an empty text. The item count is checked either way, so a row without its list still fixes the
// list's length.
TEST(AdvancementDefinitions05, TellingBadgeRows) {
  struct Row { int slot; const char* name; const char* catalog; const char* requirements; int items; };
  // The Camping row shows the counting: 1 to 4 give four, 5a to 5e five, 6a to 6d four, 7a to 7c,
  // 8a to 8c and 9a to 9c three each, and 10 one, which makes 23. A lettered part is an item of
  // its own.
  const Row rows[] = {
      {1, "Camping*", "10302", "1,2,3,4,5a,5b,5c,5d,5e,6a,6b,6c,6d,7a,7b,7c,8a,8b,8c,9a,9b,9c,10", 23},
      {10, "Personal Fitness*", "10312",
       "1a,1b,2a,2b,2c,2d,2e,2f,3a,3b,3c,3d,3e,3f,3g,3h,3i,3j,3k,4a,4b,4c,4d,5a,5b,5c,5d,6.1a,6.1b,6.2,6.3a,6.3b,"
       "6.3c,6.4a,6.4b,6.4c,6.4d,6.4e,7,8,9",
       41},
      {11, "Personal Management*", "10311", nullptr, 40},
      {12, "Safety", "10313", "1a,1b,1c,1d,1e,2a,2b,3a,3b,4,5,6", 12},
      {28, "Beekeeping#", "", "", 0},
      {115, "Waterskiing", nullptr, nullptr, 12},
      {127, "Auto Mechanic", nullptr, nullptr, 43},
      {135, "Snow Sports", "10592A", nullptr, 43},
      {199, "Reptile Study#", "", "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    EXPECT_STREQ(Defs05().BadgeName[row.slot], row.name);
    if (row.catalog) EXPECT_STREQ(Defs05().BadgeCatalog[row.slot], row.catalog);
    EXPECT_STREQ(Defs05().BadgeYear[row.slot], "2005");
    if (row.requirements) EXPECT_STREQ(Defs05().BadgeRequirements[row.slot], row.requirements);
    EXPECT_EQ(Items05(Defs05().BadgeRequirements[row.slot]), row.items);
  }
}

// Every named slot in order with its number of requirement items.
TEST(AdvancementDefinitions05, EveryNamedSlotHasItsItems) {
  // An entry is the slot, the quoted name and the item count in brackets. Names ending in # have a
  // count of 0. A change to a requirement list in the definitions needs its count changed here.
  const char* listed =
      R"list(1 "Camping*" (23); 2 "Cit In Community*" (22); 3 "Cit In Nation*" (13); 4 "Cit In World*" (26);
      5 "Communications*" (15); 6 "Emergency Prep*" (20); 7 "Environmental Sci*" (14); 8 "First Aid*" (24);
      9 "Lifesaving*" (32); 10 "Personal Fitness*" (41); 11 "Personal Management*" (40); 12 "Safety" (12);
      13 "Sports" (9); 14 "Swimming*" (20); 15 "American Business" (17); 16 "American Heritage" (24);
      17 "American Cultures" (10); 18 "Animal Science" (34); 19 "Archery" (23); 20 "Architecture" (8);
      21 "Art" (7); 22 "Astronomy" (22); 23 "Athletics" (5); 24 "Nuclear Science" (15); 25 "Aviation" (22);
      26 "Backpacking" (26); 27 "Basketry" (4); 28 "Beekeeping#" (0); 29 "Bird Study" (22);
      30 "Bookbinding#" (0); 31 "Botany#" (0); 32 "Bugling" (7); 33 "Canoeing" (29); 34 "Chemistry" (23);
      35 "Coin Collecting" (24); 36 "Computers" (23); 37 "Consumer Buying#" (0); 38 "Cooking" (27);
      39 "Cycling*" (16); 40 "Dentistry" (19); 41 "Dog Care" (24); 42 "Drafting" (9); 43 "Electricity" (15);
      44 "Electronics" (13); 45 "Energy" (11); 46 "Engineering" (19); 47 "Farm/Ranch Mgt#" (0);
      48 "Farm Mechanics" (23); 49 "Fingerprinting" (8); 50 "Fire Safety" (24); 51 "Fish and Wildlife" (15);
      52 "Fishing" (9); 53 "Food Systems#" (0); 54 "Forestry" (20); 55 "Gardening" (12); 56 "Genealogy" (18);
      57 "General Science#" (0); 58 "Geology" (19); 59 "Golf" (22); 60 "Disability Aware" (10);
      61 "Hiking*" (7); 62 "Home Repairs" (32); 63 "Horsemanship" (20); 64 "Indian Lore" (17);
      65 "Insect Study" (12); 66 "Journalism" (8); 67 "Landscape Architect" (12); 68 "Law" (17);
      69 "Leatherwork" (18); 70 "Machinery#" (0); 71 "Mammal Study" (13); 72 "Masonry#" (0);
      73 "Metals Engineering#" (0); 74 "Metalwork" (22); 75 "Model Design" (13); 76 "Motorboating" (20);
      77 "Music" (10); 78 "Nature" (12); 79 "Oceanography" (16); 80 "Orienteering" (20); 81 "Painting" (11);
      82 "Pets" (6); 83 "Photography" (7); 84 "Pioneering" (9); 85 "Plant Science" (30); 86 "Plumbing" (10);
      87 "Pottery" (12); 88 "Print/Communicate#" (0); 89 "Public Health" (18); 90 "Public Speaking" (5);
      91 "Pulp and Paper" (13); 92 "Rabbit Raising#" (0); 93 "Radio" (16); 94 "Railroading" (25);
      95 "Reading" (10); 96 "Reptile/Amphibian" (16); 97 "Rifle/Shotgun#" (0); 98 "Rowing" (24);
      99 "Salesmanship" (14); 100 "Scholarship" (7); 101 "Sculpture" (5); 102 "Signaling#" (0);
      103 "Skating" (14); 104 "Skiing#" (0); 105 "Small Boat Sailing" (24); 106 "Soil and Water" (29);
      107 "Space Exploration" (26); 108 "Stamp Collecting" (35); 109 "Surveying" (7); 110 "Textile" (15);
      111 "Theater" (16); 112 "Traffic Safety" (18); 113 "Truck Transport" (14); 114 "Veterinary Medicine" (10);
      115 "Waterskiing" (12); 116 "Weather" (11); 117 "Wilderness Survival" (19); 118 "Wood Carving" (12);
      119 "Woodwork" (14); 120 "Agribusiness#" (0); 121 "American Labor" (15); 122 "Graphic Arts" (14);
      123 "Rifle Shooting" (46); 124 "Shotgun Shooting" (35); 125 "Whitewater" (20); 126 "Cinematography" (13);
      127 "Auto Mechanic" (43); 128 "Collections" (20); 129 "Family Life*" (9); 130 "Medicine" (32);
      131 "Crime Prevention" (22); 132 "Archaeology" (20); 133 "Climbing" (31); 134 "Entrepreneur" (16);
      135 "Snow Sports" (43); 136 "Fly Fishing" (14); 199 "Reptile Study#" (0);)list";
  // The groups catch slot, name and count: 1 "Camping*" (23) gives 1, Camping* and 23. The
  // iterator searches from match to match, so separators and line breaks need no handling. An
  // entry that does not fit the pattern is passed over silently, which is why the matches are
  // counted.
  const std::regex entry(R"re((\d+) "([^"]+)" \((\d+)\))re");
  std::vector<bool> named(D05::BADGES, false);
  int count = 0;
  for (std::cregex_iterator it(listed, listed + std::strlen(listed), entry), end; it != end; ++it, ++count) {
    const int slot = std::stoi((*it)[1]);
    const std::string name = (*it)[2];
    SCOPED_TRACE(slot);
    named[static_cast<size_t>(slot)] = true;
    EXPECT_EQ(Defs05().BadgeName[slot], name);
    EXPECT_EQ(Items05(Defs05().BadgeRequirements[slot]), std::stoi((*it)[3]));
    EXPECT_STREQ(Defs05().BadgeYear[slot], "2005");
    const std::string catalog = Defs05().BadgeCatalog[slot];
    // regex_match wants the whole string to fit: 10, a digit from 3 to 6 and two more digits, as
    // in 10302. Slot 135 has a letter at the end, which that pattern would refuse, so it gets a
    // pattern of its own.
    if (name.back() == '#')
      EXPECT_EQ(catalog, "");
    else
      EXPECT_TRUE(std::regex_match(catalog, std::regex(slot == 135 ? "10592A" : "10[3-6][0-9][0-9]"))) << catalog;
  }
  // Slots 1 to 136 and slot 199 make 137, so a mistyped entry that the pattern missed shows up
  // here.
  EXPECT_EQ(count, 137);
  // Slot 0 and 137-198 are empty to the last byte.
  for (int slot = 0; slot < D05::BADGES; ++slot) {
    if (named[static_cast<size_t>(slot)]) continue;
    // A string built with a fixed length goes on past the first zero byte, where a plain string
    // comparison would stop. The lengths 21, 20, 5 and 300 are written by hand and must not exceed
    // the fields; together they give 346 bytes.
    const std::string all = std::string(Defs05().BadgeName[slot], 21) + std::string(Defs05().BadgeCatalog[slot], 20) +
                            std::string(Defs05().BadgeYear[slot], 5) + std::string(Defs05().BadgeRequirements[slot], 300);
    EXPECT_EQ(all, std::string(all.size(), '\0')) << slot;
  }
}

TEST(AdvancementDefinitions05, RankTable) {
  // First and last are both inclusive, and an empty range has its last one below its first: Scout
  // has badge slots 0 to -1, which is none, while Star has 0 to 5, which is six.
  struct Rank { int slot; const char* name; const char* catalog; int firstReq, lastReq, firstSlot, lastSlot; };
  // The palms sampled from slot 8 on take five requirements and five badge slots a step. Slot 15
  // is seven steps on, so it starts at 92 + 35 = 127 and 21 + 35 = 56. Ranks not sampled are held
  // only by the check for gaps.
  std::vector<Rank> ranks = {
      {0, "", "", 0, -1, 0, -1},
      {1, "Scout", "00415", 0, 9, 0, -1},
      {2, "Tenderfoot", "00416", 10, 27, 0, -1},
      {3, "2nd Class", "00417", 28, 49, 0, -1},
      {4, "1st Class", "00418", 50, 73, 0, -1},
      {5, "Star", "00419", 74, 79, 0, 5},
      {6, "Life", "00420", 80, 85, 6, 10},
      {7, "Eagle", "", 86, 91, 11, 20},
      {8, "Bronze Palm", "00335", 92, 96, 21, 25},
      {9, "Gold Palm", "00336", 97, 101, 26, 30},
      {10, "Silver Palm", "00337", 102, 106, 31, 35},
      {11, "2nd Bronze", "00335", 107, 111, 36, 40},
      {15, "3rd Gold", "00336", 127, 131, 56, 60},
      {28, "7th Silver", "00337", 192, 196, 121, 125},
      {30, "8th Gold", "00336", 202, 206, 131, 135},
  };
  for (const auto& r : ranks) {
    SCOPED_TRACE(r.slot);
    EXPECT_STREQ(Defs05().RankName[r.slot], r.name);
    EXPECT_STREQ(Defs05().RankCatalog[r.slot], r.catalog);
    EXPECT_EQ(Defs05().RankFirstReq[r.slot], r.firstReq);
    EXPECT_EQ(Defs05().RankLastReq[r.slot], r.lastReq);
    EXPECT_EQ(Defs05().RankFirstSlot[r.slot], r.firstSlot);
    EXPECT_EQ(Defs05().RankLastSlot[r.slot], r.lastSlot);
  }
  // Ranges follow each other without a gap.
  for (int slot = 1; slot < D05::RANK_SLOTS; ++slot) {
    // Slot 0 with its 0 to -1 starts the chain, so slot 1 must begin at 0. An empty range passes
    // the chain on unchanged, which is why Star's badge slots still begin at 0.
    EXPECT_EQ(Defs05().RankFirstReq[slot], Defs05().RankLastReq[slot - 1] + 1) << slot;
    EXPECT_EQ(Defs05().RankFirstSlot[slot], Defs05().RankLastSlot[slot - 1] + 1) << slot;
  }

  // Labels for positions 0-96 only; texts 0-100.
  for (int i = 0; i < D05::RANK_LABELS; ++i) EXPECT_NE(Defs05().RankReqTitle[i][0], 0) << i;
  for (int i = 0; i < D05::RANK_TEXTS; ++i) EXPECT_NE(Defs05().RankReqText[i][0], 0) << i;
  struct Label { int at; const char* title; };
  // A title is one string, with a tab between the requirement's number and its name; the samples
  // from Star on have a name alone. Positions 49 and 73 end the ranges of 2nd and 1st Class, where
  // a shift by one would show.
  const Label labels[] = {
      {0, "1.\tAge Requirement"}, {10, "1.\tPrepare to Camp"}, {28, "1a.\tMap and Compass Use"},
      {46, "8.\tDrug/Alcohol Program"}, {49, "11.\tBoard of Review"}, {69, "9#.\tDemo Water Survival #"},
      {73, "12.\tBoard Of Review"}, {74, "Participation"}, {77, "Pos'n of Responsibility"},
      {89, "Eagle Project"}, {94, "Demo Leadership"}, {96, "Board of Review"},
  };
  for (const auto& l : labels) EXPECT_STREQ(Defs05().RankReqTitle[l.at], l.title) << l.at;
  EXPECT_STREQ(Defs05().RankReqText[69], "This requirement has been discontinued as of 12/31/01.");
}

TEST(AdvancementDefinitions05, AwardBlocks) {
  EXPECT_STREQ(Defs05().VarsityAwardName[1], "Varsity Letter");
  EXPECT_STREQ(Defs05().VarsityCatalog[1], "7820A");
  EXPECT_STREQ(Defs05().VarsityAwardName[2], "Denali Award");
  EXPECT_STREQ(Defs05().VarsityCatalog[2], "");
  // Awards are counted from 1, but their ranges point into one flat table of requirements counted
  // from 0. The Varsity Letter has 0 to 12 and the Denali Award 13 to 22, so positions 12 and 22
  // are their closing rows.
  EXPECT_EQ(Defs05().VarsityFirstReq[1], 0);
  EXPECT_EQ(Defs05().VarsityLastReq[1], 12);
  EXPECT_EQ(Defs05().VarsityFirstReq[2], 13);
  EXPECT_EQ(Defs05().VarsityLastReq[2], 22);
  EXPECT_STREQ(Defs05().VarsityReqTitle[12], "\tVarsity Letter Completed");
  EXPECT_STREQ(Defs05().VarsityReqTitle[22], "\tBoard of Review");
  EXPECT_STREQ(Defs05().VarsityReqText[0], "descriptions needed");
  for (int i = 1; i < D05::VARSITY_REQUIREMENTS; ++i) EXPECT_STREQ(Defs05().VarsityReqText[i], "") << i;

  // The length is the award's number of requirements. A null closing means that only the leading
  // tab of the award's last title is checked.
  struct Award { int n; const char* name; const char* catalog; int length; const char* closing; };
  const Award venture[] = {
      {1, "Brnz Awd-Arts/Hobby", "04223/04200B", 24, "\tBronze Earned"},
      {2, "Brnz Awd-Ministries", "04223/04200D", 19, "\tBronze Earned"},
      {3, "Brnz Awd-Outdoor", "04223/04200F", 28, "\tRanger Earned"},
      {4, "Brnz Awd-Sea Scout", "04223/04200E", 25, "\tBronze Earned"},
      {5, "Brnz Awd-Sports", "04223/04200C", 14, "\tBronze Earned"},
      {6, "Venture Quest Award", "04266", 11, nullptr},
      {7, "Venture Gold Award", "04187", 11, nullptr},
      {8, "Venture Silver Awd", "04186", 12, nullptr},
      {9, "Venture Ranger Awd", "04184", 0, nullptr},
  };
  int next = 0;
  for (const auto& a : venture) {
    SCOPED_TRACE(a.n);
    EXPECT_STREQ(Defs05().VentureAwardName[a.n], a.name);
    EXPECT_STREQ(Defs05().VentureCatalog[a.n], a.catalog);
    // An award past the table of ranges is checked for its name and catalog number alone and
    // leaves next where it is.
    if (a.n >= D05::VENTURE_RANGES) continue;
    EXPECT_EQ(Defs05().VentureFirstReq[a.n], next);
    EXPECT_EQ(Defs05().VentureLastReq[a.n], next + a.length - 1);
    // Moved on only after the range is checked, next holds the start of the following award: 24,
    // then 43, and at last 144, the sum of the lengths, which has to match the size of the table.
    next += a.length;
    const char* last = Defs05().VentureReqTitle[next - 1];
    EXPECT_EQ(last[0], '\t');
    if (a.closing) EXPECT_STREQ(last, a.closing);
  }
  EXPECT_EQ(next, D05::VENTURE_REQUIREMENTS);
  for (int i = 0; i < D05::VENTURE_REQUIREMENTS; ++i) EXPECT_STREQ(Defs05().VentureReqText[i], "") << i;
  EXPECT_STREQ(Defs05().VentureList[1], "a,b,c,d,e,f,g");
  for (int i = 0; i < D05::VENTURE_LISTS; ++i) {
    const char* list = Defs05().VentureList[i];
    // Only lists 1 to 25 are filled; 1 to 7 begin with a letter and 8 to 25 with a digit.
    EXPECT_EQ(list[0] != 0, i >= 1 && i <= 25) << i;
    if (list[0]) EXPECT_EQ(list[0], i <= 7 ? 'a' : '1') << i;
  }

  const Award sea[] = {{1, "Apprentice", "", 10, "\tApprentice Complete"},
                       {2, "Ordinary", "", 19, "\tOrdinary Complete"},
                       {3, "Able", "", 18, "\tAble Complete"},
                       {4, "Quartermaster", "04100", 17, "\tQuartermaster Complete"}};
  next = 0;
  for (const auto& a : sea) {
    SCOPED_TRACE(a.n);
    EXPECT_STREQ(Defs05().SeaScoutRankName[a.n], a.name);
    EXPECT_STREQ(Defs05().SeaScoutCatalog[a.n], a.catalog);
    EXPECT_EQ(Defs05().SeaScoutFirstReq[a.n], next);
    next += a.length;
    EXPECT_EQ(Defs05().SeaScoutLastReq[a.n], next - 1);
    EXPECT_STREQ(Defs05().SeaScoutReqTitle[next - 1], a.closing);
  }
  EXPECT_STREQ(Defs05().SeaScoutList[0], "a,b,c,d,e,f,g");
  EXPECT_STREQ(Defs05().SeaScoutList[1], "a,b,c,d,e,f,g,h,i");
  EXPECT_STREQ(Defs05().SeaScoutList[2], "a,b,c,d,e,f,g,h,i,j");
}

TEST(AdvancementDefinitions05, DutyToGodGroupsAndCategories) {
  const char groups[] = "DTP";
  const char categories[] = "DFQSPEC";
  const int counts[3][7] = {{10, 18, 11, 14, 13, 13, 16}, {11, 18, 9, 14, 13, 13, 13}, {11, 18, 14, 13, 13, 13, 16}};
  int item = 0;
  for (int g = 0; g < 3; ++g) {
    // Ranges start again at 0 in each group, while item runs on through the whole table. The
    // groups hold 95, 91 and 98 items, 284 together, so the third group's position 0 is item 95 +
    // 91 = 186.
    int first = 0;
    for (int c = 0; c < 7; ++c) {
      // The group letter is made a string first, because adding two chars would give a number.
      SCOPED_TRACE(std::string(1, groups[g]) + categories[c]);
      EXPECT_EQ(Defs05().DutyToGodFirst[g][c], first);
      EXPECT_EQ(Defs05().DutyToGodLast[g][c], first + counts[g][c] - 1);
      first += counts[g][c];
      // Every item is its code (group and category letter, then a number)
      // and " - " with a title.
      const std::regex code(std::string(1, groups[g]) + categories[c] + "[0-9]+[a-z]? - .+");
      for (int k = 0; k < counts[g][c]; ++k, ++item)
        EXPECT_TRUE(std::regex_match(Defs05().DutyToGodItem[item], code)) << Defs05().DutyToGodItem[item];
    }
  }
  EXPECT_EQ(item, D05::DUTY_TO_GOD_ITEMS);
  EXPECT_STREQ(Defs05().DutyToGodItem[0], "DD1 - Keep the Commandments");
  // The two escapes are the single-byte curly quotes of Windows-1252. Quotes typed as UTF-8 would
  // take three bytes each and not match.
  EXPECT_STREQ(Defs05().DutyToGodItem[1], "DD2 - \x91Strength of Youth\x92 Standards");
}

}  // namespace
