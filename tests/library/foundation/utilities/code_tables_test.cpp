/*
 * Checks the lookup tables that LoadSystemLists fills, the search for an occupation's text by its
 * code, and the layout of consecutive fields. The tables are global arrays shared by the tests of
 * one process, so the fixture loads them before each of its tests, whatever an earlier one left
 * there. The test outside the fixture zeroes two of them and has to load them again itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "library/zel.h"

namespace {

// The array is taken by reference so that N and W come from its type. strnlen stops after W bytes,
// so an entry that fills its whole width without a closing zero does not run into the next one.
template <size_t N, size_t W>
std::vector<std::string> Entries(const char (&table)[N][W]) {
  std::vector<std::string> out;
  for (const auto& e : table)
    out.emplace_back(e, strnlen(e, W));
  return out;
}

class CodeTables : public testing::Test {
protected:
  void SetUp() override { LoadSystemLists(); }
};

TEST_F(CodeTables, ShortTablesHoldTheirEntriesInOrder) {
  EXPECT_EQ(Entries(PhoneLabel), (std::vector<std::string>{"", "Work Phone", "Fax", "Cellular", "Pager",
                                                           "Voice Mail", "Other", "Home Phone"}));
  EXPECT_EQ(Entries(RelationLabel),
            (std::vector<std::string>{"", "Father", "Mother", "Step-father", "Step-mother", "Brother", "Sister",
                                      "Uncle", "Aunt", "Grandfather", "Grandmother", "Other"}));
  EXPECT_EQ(Entries(SpecialNeeds),
            (std::vector<std::string>{"", "Developmental", "Emotional", "Hearing Impaired", "Learning Disabled",
                                      "Mentally Handicapped", "Orthopaedic", "Multiple Disabilities", "Visual"}));
  EXPECT_EQ(Entries(CubBadges), (std::vector<std::string>{"", "Bobcat", "Wolf", "Bear", "Webelos", "A/Light"}));
}

TEST_F(CodeTables, CountryCodesStartWithUsThenAlphabeticalThenEmpty) {
  std::vector<std::string> codes = Entries(CountryCodes);
  ASSERT_EQ(codes.size(), 233u);
  EXPECT_EQ(codes.front(), "US");
  EXPECT_EQ(codes.back(), "");
  // Index 0 is "US", out of order, and index 232 is the empty last entry, so the two-letter rule
  // holds for 1 to 231.
  for (size_t i = 1; i < 232; ++i) {
    EXPECT_EQ(codes[i].size(), 2u) << i;
    EXPECT_NE(codes[i], "US");
    // The first comparison is codes[1] with codes[2], since "US" at index 0 sorts after "AD".
    if (i > 1) {
      EXPECT_LT(codes[i - 1], codes[i]) << i;
    }
  }
  // Spot checks, the two named-by-country entries and obsolete codes included.
  EXPECT_EQ(codes[1], "AD");
  EXPECT_EQ(codes[231], "ZW");
  for (const char* code : {"PM", "TM", "AN", "TP", "YU", "UE", "TI", "DE"})
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
  auto pl = std::find(codes.begin(), codes.end(), "PL");
  EXPECT_EQ(*(pl + 1), "PM");
  EXPECT_EQ(*(pl + 2), "PN");
  auto tk = std::find(codes.begin(), codes.end(), "TK");
  EXPECT_EQ(*(tk + 1), "TM");
  EXPECT_EQ(*(tk + 2), "TN");
}

TEST_F(CodeTables, OccupationsPairTextsWithCodes) {
  struct Row { int index; const char* text; int code; };
  const Row rows[] = {
      {0, "Management/Administrator", 113999}, {6, "Social Services", 231029},
      {13, "Protective (Fire/Police)", 354999}, {19, "Installation/Repair/Maintenance", 474999},
      {23, "Retired", 600005}, {24, "Self-Employed", 600007}, {27, "Other", 600010},
      {28, "", 0}, {29, "", 0},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(OccupationDescription[r.index], r.text) << r.index;
    EXPECT_EQ(OccupationCodes[r.index], r.code) << r.index;
  }
  // Stops before index 28, where the code falls back to 0 and the rising order ends.
  for (int i = 1; i < 28; ++i)
    EXPECT_LT(OccupationCodes[i - 1], OccupationCodes[i]);
}

TEST_F(CodeTables, OccupationCodeLooksTheTextUp) {
  struct Row { int code; const char* text; };
  const Row rows[] = {{600010, "Other"}, {113999, "Management/Administrator"}, {273099, "Teacher"},
                      {123, ""}, {0, ""}, {-1, ""}};
  for (const Row& r : rows)
    EXPECT_EQ(OccupationCode(r.code), r.text) << r.code;
}

TEST_F(CodeTables, ReloadingRewritesTheSameContents) {
  std::strcpy(PhoneLabel[1], "Changed");
  OccupationCodes[3] = 5;
  LoadSystemLists();
  EXPECT_STREQ(PhoneLabel[1], "Work Phone");
  EXPECT_EQ(OccupationCodes[3], 172099);
}

TEST(CodeTablesUnloaded, EveryEntryReadsEmpty) {
  // A process that never loads the lists (the converter) sees zero bytes.
  std::memset(OccupationDescription, 0, sizeof(OccupationDescription));
  std::memset(OccupationCodes, 0, sizeof(OccupationCodes));
  EXPECT_EQ(OccupationCode(600010), "");
  EXPECT_EQ(OccupationCode(0), "");
  // The tables were zeroed for the whole process, so they are filled again for whatever test runs
  // next.
  LoadSystemLists();
}

TEST(SetStartStop, LaysOutConsecutiveFields) {
  int lengths[] = {3, 5, 2};
  int starts[3] = {}, ends[3] = {};
  // Each start is the previous start plus its length, and each end is start + length - 1. From 1,
  // length 3 gives 1 to 3, length 5 gives 4 to 8 and length 2 gives 9 to 10.
  SetStartStop(3, lengths, starts, ends, 1);
  EXPECT_EQ(std::vector<int>(starts, starts + 3), (std::vector<int>{1, 4, 9}));
  EXPECT_EQ(std::vector<int>(ends, ends + 3), (std::vector<int>{3, 8, 10}));

  int untouched[1] = {77};
  // A count of zero or less must write nothing, so the one-element array can stand in for both
  // outputs.
  SetStartStop(0, lengths, untouched, untouched, 1);
  SetStartStop(-2, lengths, untouched, untouched, 1);
  EXPECT_EQ(untouched[0], 77);
}

}  // namespace
