// The check after an import: ranks above each scout's previous highest
// re-checked, bad dates erased and listed in "Import Errors.txt", valid ranks
// filled with "Complete"; scouts on disk, the clock fixed on 06/01/2024.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "program/advancement/rules/import_check.h"
#include "program/records/activity.h"
#include "tests/program/advancement/scout_on_disk.h"
#include "tests/support/test_support.h"

namespace {

const char* const kIntroduction =
    "Quorvane incorporates most of the BSA advancement rules and will monitor your scouts' advancement to help "
    "ensure compliance with published guidelines.\n\nThe following dates appear to be invalid and should be "
    "corrected. Please review and enter the following advancement dates into Quorvane to get specific error "
    "details.\n\nNOTE: Once an invalid Board of Review (BOR) date has been located, that rank is considered "
    "incomplete and all successive BOR dates will be invalidated. Therefore, some of the later rank dates "
    "reported as errors below may be OK once the first invalid date is corrected.\n\n\n";
const char* const kInvalidMessage =
    "Info: One or more of your scouts has invalid information in their advancement records.\n\nPrint the "
    "following list for use as a reference for correcting the problems.";

const char* RankDate(int slot) { return Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]]; }
char (&Requirement(int slot, int r))[9] { return Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[slot] + r]; }

class ImportCheck : public ScoutOnDiskTest {
 protected:
  void SetUp() override {
    ScoutOnDiskTest::SetUp();
    ActivityTotals.Reset();
    ASSERT_TRUE(Advancement.Create());
    ASSERT_TRUE(EagleHonorRoll.Create());
    EagleHonorRoll.Reset();
    std::filesystem::remove_all(std::string(ImportErrorsPath()));
    ClearMessageBoxes();
    RecordedShellOpens().clear();
    for (int& p : previous_) p = 0;
  }
  void TearDown() override {
    std::filesystem::remove_all(std::string(ImportErrorsPath()));
    ScoutOnDiskTest::TearDown();
  }
  // A scout in the index with his personal record; his advancement is what
  // the test leaves in Advancement.
  void AddScout(const char* last, const char* first, int slot) {
    ASSERT_EQ(ScoutIndex.Add(last, first, "", "", false, slot) > 0, true);
    ScoutIndex.BoyScout[slot] = 1;
    ASSERT_TRUE(ScoutIndex.Write());
    ScoutData.Reset();
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.First, first);
    CopyText(ScoutData.BirthDate, "20050101");
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  void WriteAdvancement(int slot) {
    AdvancementScout = slot;
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
    Advancement.Reset();
  }
  // Ranks to First Class in 2019, Star on the date with its badges, every
  // requirement dated a month before its rank.
  static void StarScout(const char* star) {
    Advancement.Reset();
    CompleteRanksThrough(4, "20190101");
    PutBadges(STAR_SLOT, {{1, "20191101"}, {2, "20191101"}, {3, "20191101"}, {4, "20191101"}, {5, "20191101"},
                          {7, "20191101"}});
    for (int r = 0; r < AdvancementDefinitions().RankLastReq[STAR_SLOT] - AdvancementDefinitions().RankFirstReq[STAR_SLOT];
         ++r)
      CopyText(Requirement(STAR_SLOT, r), "20191201");
    SetRankDate(STAR_SLOT, star);
  }
  static std::string Line(const char* kind, int slot, const char* shown) {
    char line[120];
    std::snprintf(line, sizeof line, "\t%-50s%s\n",
                  (std::string("Invalid ") + kind + " Date for " + AdvancementDefinitions().RankName[slot] + ":").c_str(),
                  shown);
    return line;
  }
  // The record as written, without the dates a read derives.
  static bool Stored(int slot) { return Advancement.Read(slot, CString(), false, true); }
  int previous_[SCOUT_SLOTS];
};

// Life a month after Star: Life, Eagle and the palm are listed under one
// header with the be-active time of Life, and all of them are erased.
TEST_F(ImportCheck, AnEarlyLifeInvalidatesEveryLaterRank) {
  AddScout("Baker", "Adam", kScout);
  StarScout("20200101");
  CopyText(Requirement(LIFE_SLOT, 0), "20200115");
  SetRankDate(LIFE_SLOT, "20200201");
  SetRankDate(EAGLE_SLOT, "20210101");
  SetRankDate(8, "20210601");
  WriteAdvancement(kScout);
  previous_[kScout] = 4;

  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckImportedAdvancement(previous_));

  const std::string expected = std::string(kIntroduction) + "Baker,   Adam\n" +
                               Line("Participation", LIFE_SLOT, "01/15/20") + Line("Board of Review", LIFE_SLOT, "02/01/20") +
                               Line("Board of Review", EAGLE_SLOT, "01/01/21") + Line("Board of Review", 8, "06/01/21");
  EXPECT_EQ(ReadBytes(ImportErrorsPath()), expected);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kInvalidMessage});
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{ImportErrorsPath()});
  ASSERT_TRUE(Stored(kScout));
  EXPECT_STREQ(RankDate(STAR_SLOT), "20200101");
  for (int slot : {LIFE_SLOT, EAGLE_SLOT, 8}) EXPECT_STREQ(RankDate(slot), "") << slot;
  EXPECT_STREQ(Requirement(LIFE_SLOT, 0), "");
}

// Two scouts with errors: a blank line between their blocks; a scout whose
// previous rank was Eagle has only his palms examined.
TEST_F(ImportCheck, ScoutsGetTheirOwnBlocksAndOnlyNewRanksAreExamined) {
  AddScout("Carter", "Ben", 3);
  StarScout("20200101");
  SetRankDate(LIFE_SLOT, "20200201");  // bad, but held before the import
  SetRankDate(EAGLE_SLOT, "20210101");
  SetRankDate(8, "20210201");  // a palm a month after Eagle
  WriteAdvancement(3);
  previous_[3] = EAGLE_SLOT;
  AddScout("Dunn", "Cal", 4);
  StarScout("20190301");  // two months after First Class
  WriteAdvancement(4);
  previous_[4] = 4;

  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckImportedAdvancement(previous_));

  const std::string expected = std::string(kIntroduction) + "Carter,   Ben\n" + Line("Board of Review", 8, "02/01/21") +
                               "\nDunn,   Cal\n" + Line("Board of Review", STAR_SLOT, "03/01/19");
  EXPECT_EQ(ReadBytes(ImportErrorsPath()), expected);
  ASSERT_TRUE(Stored(3));
  EXPECT_STREQ(RankDate(LIFE_SLOT), "20200201");
  EXPECT_STREQ(RankDate(EAGLE_SLOT), "20210101");
}

// A clean run: true, nothing shown, an older list left as it was, and the
// open requirements of the valid new rank credited.
TEST_F(ImportCheck, ACleanRunLeavesTheOldListAndCompletesValidRanks) {
  ASSERT_TRUE(WriteBytes(ImportErrorsPath(), "an older list\n"));
  AddScout("Evans", "Dan", kScout);
  StarScout("20200101");
  CopyText(Requirement(STAR_SLOT, 2), "");
  WriteAdvancement(kScout);
  previous_[kScout] = 4;

  EXPECT_TRUE(CheckImportedAdvancement(previous_));

  EXPECT_EQ(ReadBytes(ImportErrorsPath()), "an older list\n");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_TRUE(RecordedShellOpens().empty());
  ASSERT_TRUE(Stored(kScout));
  EXPECT_STREQ(RankDate(STAR_SLOT), "20200101");
  EXPECT_STREQ(Requirement(STAR_SLOT, 2), "Complete");
  EXPECT_STREQ(Requirement(STAR_SLOT, 0), "20191201");
}

// A list that cannot be written: the dates are erased all the same and the
// user is told where the list should have been instead of getting it opened.
TEST_F(ImportCheck, AListThatCannotBeWrittenIsReported) {
  std::filesystem::create_directories(std::string(ImportErrorsPath()));
  AddScout("Ford", "Eli", kScout);
  StarScout("20190301");
  WriteAdvancement(kScout);
  previous_[kScout] = 4;

  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckImportedAdvancement(previous_));

  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_NE(std::string(RecordedMessageBoxes()[0].text).find("could not be written"), std::string::npos);
  EXPECT_TRUE(RecordedShellOpens().empty());
  ASSERT_TRUE(Stored(kScout));
  EXPECT_STREQ(RankDate(STAR_SLOT), "");
}

// A new Eagle goes on the honor roll once: a roll that lists him with his
// date already keeps one line; another name or date is added.
TEST_F(ImportCheck, ANewEagleIsAddedToTheHonorRollOnlyWhenNotListed) {
  const struct {
    const char* what;
    const char* last;
    const char* first;
    const char* date;
    int lines;
  } cases[] = {
      {"listed", "Hale", "Gus", "20210101", 1},
      {"listed in other case", "HALE", "gus", "20210101", 1},
      {"another date", "Hale", "Gus", "20201201", 2},
      {"another scout", "Hall", "Gus", "20210101", 2},
  };
  AddScout("Hale", "Gus", kScout);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(EagleHonorRoll.Create());
    EagleHonorRoll.Reset();
    ASSERT_TRUE(EagleHonorRoll.Add(c.last, c.first, c.date));
    ASSERT_TRUE(EagleHonorRoll.Write());
    Advancement.Reset();
    CompleteRanksThrough(EAGLE_SLOT, "20190101");
    for (int slot = STAR_SLOT; slot <= EAGLE_SLOT; ++slot)
      for (int b = AdvancementDefinitions().RankFirstSlot[slot]; b <= AdvancementDefinitions().RankLastSlot[slot]; ++b)
        CopyText(Advancement.BadgeDate[b], "20180101");
    SetRankDate(STAR_SLOT, "20190101");
    SetRankDate(LIFE_SLOT, "20200101");
    SetRankDate(EAGLE_SLOT, "20210101");
    WriteAdvancement(kScout);
    previous_[kScout] = LIFE_SLOT;

    EXPECT_TRUE(CheckImportedAdvancement(previous_));

    EXPECT_EQ(EagleHonorRoll.Count, c.lines);
    ASSERT_TRUE(EagleHonorRoll.Read());
    EXPECT_EQ(EagleHonorRoll.Count, c.lines);
    ClearMessageBoxes();
  }
}

}  // namespace
