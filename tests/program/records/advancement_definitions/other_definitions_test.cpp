// Sea Scout ranks, Duty to God certificates and the definition file format.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/records/advancement_definitions.h"
#include "tests/program/records/advancement_definitions/definitions_fixture.h"

namespace {

// Checks the built definition tables and the parser of their text form. The first two tests build
// a new set with Fresh and follow its first/last tables into the title and text arrays, so a wrong
// range and a misplaced row both show. The last needs no set: it gives short texts straight to
// ParseDefinitionText.
TEST(SeaScoutDefinitions, RanksRequirementsAndSubItems) {
  auto d = Fresh();
  EXPECT_EQ(Ranges(d->SeaScoutFirstReq, d->SeaScoutLastReq),
            (std::vector<Range>{{0, -1}, {0, 9}, {10, 28}, {29, 46}, {47, 63}}));
  const char* names[] = {"", "Apprentice", "Ordinary", "Able", "Quartermaster"};
  for (int r = 0; r < 5; ++r) {
    EXPECT_STREQ(d->SeaScoutRankName[r], names[r]);
    EXPECT_STREQ(d->SeaScoutCatalog[r], r == 4 ? "#04100" : "");
  }
  // Starts at 1 because rank 0 has the empty range 0 to -1, and -1 would index before the array. A
  // rank's last row is its unnumbered completion row.
  for (int r = 1; r < 5; ++r)
    EXPECT_EQ(d->SeaScoutReqTitle[d->SeaScoutLastReq[r]], "\t" + std::string(names[r]) + " Completed");
  for (int i = 0; i < Defs::SEA_SCOUT_REQUIREMENTS; ++i) {
    EXPECT_NE(d->SeaScoutReqTitle[i][0], 0) << i;
    EXPECT_NE(d->SeaScoutReqText[i][0], 0) << i;
    EXPECT_LE(std::strlen(d->SeaScoutSubItems[i]), 81u) << i;
  }
  // Requirement n of a rank lies at its first row + n - 1: Ordinary starts at row 10, so its
  // number 12 is row 21.
  EXPECT_STREQ(d->SeaScoutReqTitle[21], "12.\tSwimming Merit Badge");
  EXPECT_STREQ(d->SeaScoutReqTitle[38], "10.\tLifesaving Merit Badge");
  EXPECT_STREQ(d->SeaScoutReqTitle[27], "18.\tComplete Any Three Electives");
  EXPECT_STREQ(d->SeaScoutSubItems[27], "a,b,c,d,e,f,g");
  EXPECT_STREQ(d->SeaScoutReqTitle[45], "17.\tComplete Any Three Electives");
  EXPECT_STREQ(d->SeaScoutSubItems[45], "a,b,c,d,e,f,g,h,i");
  EXPECT_STREQ(d->SeaScoutReqTitle[62], "16.\tComplete Any Four Electives");
  EXPECT_STREQ(d->SeaScoutSubItems[62], "a,b,c,d,e,f,g,h,i,j");
  int logs = 0;
  for (int i = 0; i < Defs::SEA_SCOUT_REQUIREMENTS; ++i) {
    bool log = std::strstr(d->SeaScoutReqTitle[i], "Log 16 Hours Work") != nullptr;
    logs += log;
    if (log) {
      EXPECT_STREQ(d->SeaScoutSubItems[i], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    }
  }
  // Without this count the loop would also pass if no title matched.
  EXPECT_EQ(logs, 2);
  EXPECT_STREQ(d->SeaScoutReqText[0], "Qualify as a member by taking part in the ship's admission ceremony.");
  EXPECT_STREQ(d->SeaScoutReqText[9], "Apprentice Completed.");
  EXPECT_EQ(std::string(d->SeaScoutReqText[27]).rfind("Complete any three of the following electives:", 0), 0u);
}

TEST(DutyToGodDefinitions, CategoryRangesAndCodes) {
  auto d = Fresh();
  struct Certificate {
    char letter;
    int firstTitle;
    const int32_t* first;
    const int32_t* last;
    std::vector<int> counts;
  };
  const Certificate certificates[] = {
      {'D', Defs::DEACON_FIRST_TITLE, d->DeaconFirst, d->DeaconLast, {10, 18, 11, 14, 13, 13, 16}},
      {'T', Defs::TEACHER_FIRST_TITLE, d->TeacherFirst, d->TeacherLast, {11, 16, 9, 14, 13, 13, 13}},
      {'P', Defs::PRIEST_FIRST_TITLE, d->PriestFirst, d->PriestLast, {11, 17, 14, 13, 13, 13, 16}}};
  const char categoryLetters[] = "DFQSPEC";
  // Runs on through all three certificates, while first and last start again at 0 in each: 95
  // deacon titles put the teachers' start at 95, and 89 more put the priests' at 184.
  int title = 0;
  for (const auto& c : certificates) {
    EXPECT_EQ(title, c.firstTitle);
    int at = 0;
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(c.first[k], at) << c.letter << k;
      at += c.counts[static_cast<size_t>(k)];
      EXPECT_EQ(c.last[k], at - 1) << c.letter << k;
      for (int i = c.first[k]; i <= c.last[k]; ++i, ++title) {
        std::string text = d->DutyToGodTitle[c.firstTitle + i];
        // Lettered parts such as TF4a take rows of their own, so row and number drift apart: PC13
        // is the sixteenth row of its category.
        std::string code = text.substr(0, text.find(' '));
        EXPECT_EQ(code[0], c.letter) << text;
        EXPECT_EQ(code[1], categoryLetters[k]) << text;
        EXPECT_LE(code.size(), 5u) << text;
        EXPECT_EQ(text.substr(code.size(), 3), " - ") << text;
        EXPECT_LE(text.size(), 40u) << text;
      }
    }
  }
  EXPECT_EQ(title, Defs::DUTY_TO_GOD_TITLES);
  EXPECT_STREQ(d->DutyToGodTitle[0], "DD1 - Keep the Commandments");
  EXPECT_STREQ(d->DutyToGodTitle[1], "DD2 - \x91Strength of Youth\x92 Standards");
  EXPECT_STREQ(d->DutyToGodTitle[95 + 14], "TF4a - Family Home Lesson 1 - Year 1");
  EXPECT_STREQ(d->DutyToGodTitle[280], "PC13 - Other Goal");
}

TEST(DefinitionFiles, FieldsEscapesAndComments) {
  std::vector<DEFINITION_LINE> lines;
  CString error;
  ASSERT_TRUE(ParseDefinitionText("# comment\r\n\n   \nreq|1.\\tTitle|a\\nb \\x91q\\x92|x\\|y\\\\z||\r\nlast", lines,
                                  error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].line, 4);
  std::vector<std::string> fields;
  for (const auto& f : lines[0].fields) fields.push_back(f.str());
  EXPECT_EQ(fields, (std::vector<std::string>{"req", "1.\tTitle", "a\nb \x91q\x92", "x|y\\z", "", ""}));
  EXPECT_EQ(lines[1].line, 5);
  EXPECT_EQ(lines[1].fields[0], "last");

  // The second line fails each time: an unknown letter, one hex digit, a second digit that is not
  // hex, a backslash at the end.
  for (const char* bad : {"ok\nreq|a\\q", "ok\nreq|a\\x9", "ok\nreq|a\\x9g", "ok\nreq|a\\"}) {
    lines.clear();
    error.Empty();
    EXPECT_FALSE(ParseDefinitionText(bad, lines, error)) << bad;
    EXPECT_STREQ(error, "line 2: malformed escape") << bad;
  }
}

}  // namespace
