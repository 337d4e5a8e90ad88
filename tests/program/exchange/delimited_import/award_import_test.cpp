// Awards, training and advancement of members already in the data set,
// found by the four name columns, from small files checked as bytes at the
// offsets of the record layouts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "tests/program/exchange/delimited_import/import_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kAwardName = 37496, kAwardDate = 40496, kRequirementDate = 7336, kBadgeNumber = 17828,
                 kBadgeDate = 18372;

class AwardImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    // Adams shows as "Al" (his nickname), Baker and Cole by their first names.
    ASSERT_EQ(Import(IMPORT_SCOUTS, {1, 2, 5}, "Adams,Albert,Al\r\nBaker,Bob\r\n"), 2);
    ASSERT_EQ(Import(IMPORT_ADULTS, {1, 2}, "Cole,Ann\r\n"), 1);
  }
  static constexpr int kAdams = 0, kBaker = 1, kCole = 0;

  RecordImage Advanced(int scout) { return Stored("Advancement", kAdvancementRecord, scout, false); }

  // The special award list of a scout: name -> date.
  std::map<std::string, std::string> Awards(int scout) {
    const RecordImage r = Advanced(scout);
    std::map<std::string, std::string> awards;
    for (size_t i = 0; i < 100; ++i)
      if (!TextAt(r, kAwardName + 30 * i).empty())
        awards[TextAt(r, kAwardName + 30 * i)] = TextAt(r, kAwardDate + 9 * i);
    return awards;
  }

  // The names, then one column per date.
  static std::string DateLine(const char* names, int columns, const std::map<int, const char*>& dates) {
    std::string line = names;
    for (int c = 0; c < columns; ++c) {
      line += ',';
      const auto at = dates.find(c);
      if (at != dates.end()) line += at->second;
    }
    return line + "\r\n";
  }
};

TEST_F(AwardImportTest, SpecialAwardsReplaceTheListAndDropPairsWithoutADate) {
  EXPECT_EQ(Import(IMPORT_SCOUT_AWARDS, {},
                   "Adams,Al,,,Bear Award,6/1/2010,Bad Date,2/30/99,Lion,1/1/11,,5/5/05,Late,6/6/06\r\n"
                   "Nobody,Here,,,Ghost,1/1/11\r\n"
                   "Baker,Bob,,,Star Award,1/1/12\r\n"),
            2);  // the unknown member is skipped, not counted, and the file goes on
  const RecordImage adams = Advanced(kAdams);
  EXPECT_EQ(TextAt(adams, kAwardName), "Bear Award");
  EXPECT_EQ(TextAt(adams, kAwardDate), "20100601");
  EXPECT_EQ(TextAt(adams, kAwardName + 30), "Lion");
  EXPECT_EQ(TextAt(adams, kAwardDate + 9), "20110101");
  EXPECT_EQ(TextAt(adams, kAwardName + 60), "");
  EXPECT_EQ(Awards(kBaker), (std::map<std::string, std::string>{{"Star Award", "20120101"}}));
  // A second file replaces the whole list.
  EXPECT_EQ(Import(IMPORT_SCOUT_AWARDS, {}, "adams,AL,,,Only One,2/2/12\r\n"), 1);
  EXPECT_EQ(Awards(kAdams), (std::map<std::string, std::string>{{"Only One", "20120202"}}));
}

// A file saved as UTF-8 or UTF-16, with any line ends, finds the member a
// Windows-1252 file added and stores the same award, one member a line;
// blank lines at its end are its end.
// Dates in another form than month/day/year are no dates: their awards and
// requirements are left out as before, and each is named for the closing
// box, after the export's own row of field names, which is passed over.
TEST_F(AwardImportTest, DatesInAnotherFormAreCountedAndNamed) {
  IMPORT_LINES_READ read;
  EXPECT_EQ(Import(IMPORT_SCOUT_AWARDS, {},
                   "Last Name,Nickname,Middle Initial,Suffix,Special Award,Award Date\r\n"
                   "Adams,Al,,,Mile Swim,2025-06-15,Kept,6/15/2025,Hike,15.06.2025,Camp,\"Jun 15, 2025\"\r\n",
                   ',', &read),
            1);
  EXPECT_EQ(Awards(kAdams), (std::map<std::string, std::string>{{"Kept", "20250615"}}));
  EXPECT_TRUE(read.headingPassed);
  EXPECT_EQ(read.datesNotTaken, 3);
  EXPECT_EQ(ReadNotesText(read),
            "2 fields of the file held quotation marks, which are read as part of the text. Save the file without "
            "quotation marks (with a delimiter that no field holds) and check the records imported.\n\n"
            "3 dates were not taken, as they are no date in the form month/day/year (such as 6/15/2025):\n"
            "line 2: \"Mile Swim\" 2025-06-15\nline 2: \"Hike\" 15.06.2025\nline 2: \"Camp\" \"Jun 15");
  // Requirement dates are named by their line alone.
  EXPECT_EQ(Import(IMPORT_DUTY_TO_GOD, {}, DateLine("Adams,Al,,", 31, {{0, "2014-01-01"}, {30, "5/5/15"}}), ',', &read),
            1);
  EXPECT_EQ(read.datesNamed, std::vector<CString>{"line 1: 2014-01-01"});
}

TEST_F(AwardImportTest, UnicodeFilesFindTheSameMemberAndStoreTheSameAward) {
  ASSERT_EQ(Import(IMPORT_SCOUTS, {1, 2}, "M\xFCller,J\xFCrgen\r\n"), 1);
  for (const TEXT_FILE_FORM& form : TextFileForms()) {
    SCOPED_TRACE(TextFileFormName(form));
    IMPORT_LINES_READ read;
    EXPECT_EQ(Import(IMPORT_SCOUT_AWARDS, {},
                     Latin1InForm("M\xFCller,J\xFCrgen,,,B\xE4r Award,6/1/2010\r\nBaker,Bob,,,Zw\xF6lf,7/1/2010\r\n\r\n",
                                  form.form, form.end),
                     ',', &read),
              2);
    EXPECT_EQ(read.stop.line, 0);
    EXPECT_FALSE(read.text.Any());
    EXPECT_EQ(Awards(2), (std::map<std::string, std::string>{{"B\xE4r Award", "20100601"}}));
    EXPECT_EQ(Awards(kBaker), (std::map<std::string, std::string>{{"Zw\xF6lf", "20100701"}}));
  }
}

TEST_F(AwardImportTest, AdultTrainingKeepsThreeCharactersOfTheCode) {
  EXPECT_EQ(Import(IMPORT_ADULT_TRAINING, {}, "Cole,Ann,,,ABCD,3/3/2003,XYZ,,Y01,4/4/04\r\n"), 1);
  const RecordImage a = Stored("AdultData", kAdultRecord, kCole, true);
  EXPECT_EQ(TextAt(a, 1974), "ABC");
  EXPECT_EQ(TextAt(a, 2974), "20030303");
  EXPECT_EQ(TextAt(a, 1984), "Y01");
  EXPECT_EQ(TextAt(a, 2983), "20040404");
  EXPECT_EQ(TextAt(a, 1994), "");
  EXPECT_EQ(Import(IMPORT_ADULT_AWARDS, {}, "Cole,Ann,,,Silver Beaver,5/5/2015\r\n"), 1);
  const RecordImage b = Stored("AdultData", kAdultRecord, kCole, true);
  EXPECT_EQ(TextAt(b, 4276), "Silver Beaver");
  EXPECT_EQ(TextAt(b, 7276), "20150505");
}

TEST_F(AwardImportTest, MeritBadgesAreReplacedAndPlacedAndTheirScoutsNoted) {
  EXPECT_EQ(Import(IMPORT_MERIT_BADGES, {}, "Adams,Al,,,5,3/1/2012,250,3/2/2012,7,3/3/2012,9,\r\n"), 1);
  std::map<int, std::string> badges;
  RecordImage r = Advanced(kAdams);
  for (size_t i = 0; i < 136; ++i)
    if (r.IntAt(kBadgeNumber + 4 * i) != 0) badges[r.IntAt(kBadgeNumber + 4 * i)] = TextAt(r, kBadgeDate + 9 * i);
  EXPECT_EQ(badges, (std::map<int, std::string>{{5, "20120301"}, {7, "20120303"}}));
  EXPECT_TRUE(advancement.written);
  EXPECT_EQ(advancement.previousHighest[kAdams], 0);
  EXPECT_EQ(advancement.previousHighest[kBaker], LAST_SLOT);
  // The names alone empty the list.
  EXPECT_EQ(Import(IMPORT_MERIT_BADGES, {}, "Adams,Al,,\r\n"), 1);
  r = Advanced(kAdams);
  for (size_t i = 0; i < 136; ++i) EXPECT_EQ(r.IntAt(kBadgeNumber + 4 * i), 0) << i;
}

TEST_F(AwardImportTest, RankAdvancementReadsOneColumnPerRequirementOfEveryRankAndPalm) {
  const CAdvancementDefinitions& defs = AdvancementDefinitions();
  const int first = defs.RankFirstReq[1], last = defs.RankLastReq[LAST_SLOT];
  ASSERT_EQ(last - first + 1, 209);
  const int scout = defs.RankLastReq[1] - first;
  EXPECT_EQ(Import(IMPORT_RANK_ADVANCEMENT, {},
                   DateLine("Adams,Al,,", 210, {{0, "2/1/2012"}, {scout, "5/1/2012"}, {208, "6/1/2019"},
                                               {209, "7/1/2019"}})),
            1);
  const RecordImage r = Advanced(kAdams);
  EXPECT_EQ(TextAt(r, kRequirementDate + 9 * first), "20120201");
  EXPECT_EQ(TextAt(r, kRequirementDate + 9 * defs.RankLastReq[1]), "20120501");
  EXPECT_EQ(TextAt(r, kRequirementDate + 9 * last), "20190601");
  EXPECT_TRUE(advancement.written);
  EXPECT_EQ(advancement.previousHighest[kAdams], 0);
}

TEST_F(AwardImportTest, VarsityVenturingAndSeaScoutAwardsReadTheirDateColumns) {
  const CAdvancementDefinitions& defs = AdvancementDefinitions();
  const struct {
    int area;
    const char* file;
    size_t bytes, dates;
    int first, last, columns;
  } cases[] = {
      {IMPORT_VARSITY, "Varsity", 4936, 4, defs.VarsityFirstReq[1], defs.VarsityLastReq[2], 15},
      {IMPORT_VENTURING, "Venture", 10224, 8, defs.VentureFirstReq[1], defs.VentureLastReq[9], 166},
      {IMPORT_SEA_SCOUT, "SeaScout", 5180, 4, defs.SeaScoutFirstReq[1], defs.SeaScoutLastReq[4], 64},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.last - c.first + 1, c.columns) << c.file;
    EXPECT_EQ(Import(c.area, {},
                     DateLine("Baker,Bob,,", c.columns + 1,
                              {{0, "2/2/12"}, {c.columns - 1, "3/3/13"}, {c.columns, "4/4/14"}})),
              1)
        << c.file;
    const RecordImage r = Stored(c.file, c.bytes, kBaker, false);
    EXPECT_EQ(TextAt(r, c.dates + 9 * c.first), "20120202") << c.file;
    EXPECT_EQ(TextAt(r, c.dates + 9 * (c.first + 1)), "") << c.file;
    EXPECT_EQ(TextAt(r, c.dates + 9 * c.last), "20130303") << c.file;
  }
  EXPECT_FALSE(advancement.written);
}

TEST_F(AwardImportTest, DutyToGodAddsTheAwardOnce) {
  EXPECT_EQ(Import(IMPORT_DUTY_TO_GOD, {}, DateLine("Adams,Al,,", 31, {{0, "1/1/14"}, {29, "2/2/15"}, {30, "5/5/15"}})),
            1);
  const RecordImage d = Stored("DutyToGod", 3400, kAdams, false);
  EXPECT_EQ(TextAt(d, 4), "20140101");
  EXPECT_EQ(TextAt(d, 184 + 9 * 9), "20150202");
  EXPECT_EQ(Awards(kAdams), (std::map<std::string, std::string>{{"Duty To God", "20150505"}}));
  // Imported again: the award keeps its first date.
  EXPECT_EQ(Import(IMPORT_DUTY_TO_GOD, {}, DateLine("Adams,Al,,", 31, {{0, "3/3/16"}, {30, "6/6/16"}})), 1);
  EXPECT_EQ(TextAt(Stored("DutyToGod", 3400, kAdams, false), 4), "20160303");
  EXPECT_EQ(Awards(kAdams), (std::map<std::string, std::string>{{"Duty To God", "20150505"}}));
  // Without its date no award is added.
  EXPECT_EQ(Import(IMPORT_DUTY_TO_GOD, {}, DateLine("Baker,Bob,,", 31, {{0, "3/3/16"}})), 1);
  EXPECT_TRUE(Awards(kBaker).empty());
}

}  // namespace
