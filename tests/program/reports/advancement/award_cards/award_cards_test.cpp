// Award cards and the labels for the official cards, from the lines a Court
// of Honor build keeps: the text and kind of each card, the rows of four on
// the page in both densities, the picture check, and the labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "program/records/recharter_info.h"
#include "program/reports/advancement/award_cards.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"

namespace {

// Checks award cards and labels at two levels: the text made from a single parsed line, and whole
// pages built from a list of lines and compared with golden files. Lines are made by the same
// formatting functions the Court of Honor report uses, then parsed back, so the tests depend on
// both halves agreeing. Page builds also read the chosen kinds, the layout and the picture files,
// which must be set up before the build is called.
std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/award_cards/goldens/") + name + ".txt";
}

COH_RECIPIENT Recipient(const char* last, const char* first) {
  COH_RECIPIENT who;
  who.last = last;
  who.first = first;
  return who;
}

// A line that does not parse is reported here, but the test goes on with whatever fields were
// filled, so later mismatches may follow from this one.
COH_LINE_FIELDS Fields(const CString& line) {
  COH_LINE_FIELDS fields;
  EXPECT_TRUE(ParseCourtOfHonorLine(line, fields)) << line;
  return fields;
}

CString Coded(int awardClass, int slot, const char* name) { return CohCodedAward(awardClass, slot, name); }

// A rank as the report records it, by the definitions' name of its slot.
CString Rank(int slot) { return CohCodedAward(COH_RANK, slot, FieldText(AdvancementDefinitions().RankName[slot])); }

// The program folder's path in a dump, as the cards' pictures name it.
std::string WithoutFolder(std::string dump) {
  // Golden files must not depend on where the test folder lies. The search restarts at the front
  // after each replacement and ends because the replacement text does not contain the folder's
  // path.
  const std::string folder = std::string(FileDir[0]) + "/";
  for (size_t at; (at = dump.find(folder)) != std::string::npos;) dump.replace(at, folder.size(), "<program>/");
  return dump;
}

class AwardCardsTest : public CourtOfHonorUnitTest {
 protected:
  void SetUp() override {
    CourtOfHonorUnitTest::SetUp();
    CopyText(UnitInfo.CouncilName, "Great Lakes");
    // Fills the rank names that MakeAwardCard is handed in the text tests; it needs the records
    // set up by the base class.
    LoadRankList(names_);
  }
  // Chooses the kinds and writes a picture file for each.
  static void ChooseKinds(std::initializer_list<int> kinds) {
    for (int kind : kinds) {
      Preferences.AwardCardTypes.Type[kind] = 1;
      // Two bytes are enough, as these builds put the picture's path into the dump and do not
      // depend on its contents.
      ASSERT_TRUE(WriteBytes(CardImagePath(kind), "BM"));
    }
  }
  // Six lines for five cards: the Ordeal line belongs to the Order of the Arrow and gets none. At
  // four cards to a row the rest fill one row and start a second. The two scouts' lines are
  // interleaved, not grouped.
  static std::vector<CString> FiveCards() {
    const COH_RECIPIENT clark = Recipient("Clark Jr.", "Dan"), davis = Recipient("Davis", "Eli M");
    return {FormatCardLine(davis, COH_RANK, Rank(7), "01/10/23"),
            FormatCardLine(clark, COH_MERIT_BADGE, "Camping*", "02/15/24"),
            FormatCardLine(clark, COH_RANK, Rank(5), "11/15/23"),
            FormatCardLine(davis, COH_RANK, Rank(4), "01/10/23"),
            FormatCardLine(clark, COH_SCOUT_SPECIAL, "Mile Swim", "04/10/24"),
            FormatCardLine(davis, COH_SCOUT_OA, Coded(COH_SCOUT_OA, 1, "Ordeal"), "02/01/24")};
  }
  // A slot holds 20 bytes, so a name has at most 19 characters and its terminator.
  char names_[CARD_KINDS][20] = {};
};

TEST_F(AwardCardsTest, CardTextByKind) {
  const COH_RECIPIENT dan = Recipient("Clark", "Dan");
  const CString palm2 = FieldText(AdvancementDefinitions().RankName[11]);
  // Merit badges are kind 0 and lose their asterisk, so "Camping*" becomes "Camping MB". Rank
  // slots 1 to 7 are their own kind, while palm slots 8 and 11 share kind 8. In these rows the
  // patrol leader signs for slots 4 to 6 and the committee chair for 5 and 6. An empty award text
  // skips that comparison; slot 11 is checked after the loop, as its name comes from the
  // definitions.
  const struct {
    CString line;
    int kind;
    const char* award;
    const char* patrolLeader;
    const char* leader;
    const char* committee;
  } cases[] = {
      {FormatCardLine(dan, COH_MERIT_BADGE, "Camping*", "02/15/24"), 0, "Camping MB", "", "(unit leader)", ""},
      {FormatCardLine(dan, COH_MERIT_BADGE, "First Aid*", "02/15/24"), 0, "First Aid MB", "", "(unit leader)", ""},
      {FormatCardLine(dan, COH_RANK, Rank(1), "02/15/24"), 1, "Boy Scout", "", "(scoutmaster)",
       ""},
      {FormatCardLine(dan, COH_RANK, Rank(4), "02/15/24"), 4, "1st Class Scout",
       "(senior patrol leader)", "(scoutmaster)", ""},
      {FormatCardLine(dan, COH_RANK, Rank(5), "02/15/24"), 5, "Star Scout",
       "(senior patrol leader)", "(scoutmaster)", "(committee chair)"},
      {FormatCardLine(dan, COH_RANK, Rank(6), "02/15/24"), 6, "Life Scout",
       "(senior patrol leader)", "(scoutmaster)", "(committee chair)"},
      {FormatCardLine(dan, COH_RANK, Rank(7), "02/15/24"), 7, "Eagle Scout", "", "(scoutmaster)",
       ""},
      {FormatCardLine(dan, COH_RANK, Rank(8), "02/15/24"), 8, "Bronze Palm ", "",
       "(scoutmaster)", ""},
      {FormatCardLine(dan, COH_RANK, Rank(11), "02/15/24"), 8, "", "", "(scoutmaster)", ""},
      {FormatCardLine(dan, COH_SCOUT_SPECIAL, "Mile Swim", "02/15/24"), 27, "Mile Swim ", "", "(unit leader)", ""},
      {FormatCardLine(dan, COH_ADULT_TRAINING, "Fast Start   (A01)", "02/15/24"), 28, "Fast Start   (A01) ", "",
       "(unit leader)", ""},
      {FormatCardLine(dan, COH_SCOUT_SERVICE_STAR, "02 Year", "02/15/24"), 29, "02 Year ", "", "(unit leader)", ""},
  };
  for (const auto& c : cases) {
    // The true asks for double spaced signatures, which makes 14 lines with the signers' captions
    // at 7, 10 and 13. The size is asserted before those indexes are used.
    const AWARD_CARD card = MakeAwardCard(Fields(c.line), names_, true, "123", "Great Lakes");
    ASSERT_EQ(card.kind, c.kind) << c.line;
    ASSERT_EQ(card.lines.size(), 14u) << c.line;  // under the picture
    EXPECT_EQ(card.lines[0], "Dan Clark ");
    // Kinds 1 to 7 are certified as a rank; badges, palms and the other awards have met
    // requirements instead.
    EXPECT_EQ(card.lines[1], c.kind >= 1 && c.kind <= 7 ? "Is Hereby Certified As A" : "Has met the reqt's for the");
    if (*c.award) {
      EXPECT_EQ(card.lines[2], c.award) << c.line;
    }
    EXPECT_EQ(card.lines[3], "Date: 02/15/24   Unit: 123");
    EXPECT_EQ(card.lines[4], "Council: Great Lakes");
    EXPECT_EQ(card.lines[7], c.patrolLeader) << c.line;
    EXPECT_EQ(card.lines[10], c.leader) << c.line;
    EXPECT_EQ(card.lines[13], c.committee) << c.line;
  }
  // A later palm takes the Bronze picture by its name.
  EXPECT_EQ(MakeAwardCard(Fields(cases[8].line), names_, true, "", "").lines[2], palm2 + " ");
  // The Order of the Arrow honors get no card.
  const CString ordeal = FormatCardLine(dan, COH_SCOUT_OA, Coded(COH_SCOUT_OA, 1, "Ordeal"), "02/15/24");
  EXPECT_EQ(MakeAwardCard(Fields(ordeal), names_, true, "", "").kind, -1);
  // Single spacing takes two lines off the same card, 12 instead of 14.
  EXPECT_EQ(MakeAwardCard(Fields(cases[0].line), names_, false, "", "").lines.size(), 12u);
}

TEST_F(AwardCardsTest, FiveCardsInTwoRowsDoubleSpaced) {
  // These are exactly the kinds that occur in FiveCards, so no card is dropped for want of a
  // choice.
  ChooseKinds({0, 4, 5, 7, 27});
  ASSERT_TRUE(BuildAwardCards(FiveCards()));
  report_test::ExpectGoldenAt(Golden("cards_double"), WithoutFolder(report_test::Dump()));
}

TEST_F(AwardCardsTest, FiveCardsInTwoRowsSingleSpaced) {
  ChooseKinds({0, 4, 5, 7, 27});
  // Both layout values are read from the preferences during the build, so they are changed before
  // it.
  Preferences.AwardCards.DoubleSpaceSignature = 0;
  Preferences.AwardCards.VerticalSpacing = 1;
  ASSERT_TRUE(BuildAwardCards(FiveCards()));
  report_test::ExpectGoldenAt(Golden("cards_single"), WithoutFolder(report_test::Dump()));
}

TEST_F(AwardCardsTest, KindsNotChosenGetNoCard) {
  // Star alone is chosen, so the Eagle and Camping lines in the same list must leave no trace in
  // the dump.
  ChooseKinds({5});
  ASSERT_TRUE(BuildAwardCards(FiveCards()));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("Star Scout"), std::string::npos);
  EXPECT_EQ(dump.find("Eagle Scout"), std::string::npos);
  EXPECT_EQ(dump.find("Camping"), std::string::npos);
}

TEST_F(AwardCardsTest, AMissingPictureSwitchesItsKindOffAndPrintsNothing) {
  ChooseKinds({5, 7});
  // Star still has its picture, yet the build as a whole returns false. The kind without a picture
  // is switched off and Star stays chosen.
  ASSERT_TRUE(CFile::Remove(CardImagePath(7)));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildAwardCards(FiveCards()));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
  EXPECT_NE(RecordedMessageBoxes()[0].text.Find("images needed for the award cards could not be located"), -1);
  EXPECT_EQ(Preferences.AwardCardTypes.Type[7], 0);
  EXPECT_EQ(Preferences.AwardCardTypes.Type[5], 1);
}

TEST_F(AwardCardsTest, LabelTextByAward) {
  const COH_RECIPIENT dan = Recipient("Clark", "Dan");
  const CString palm2 = FieldText(AdvancementDefinitions().RankName[11]);
  // Ranks are certified and put the date line before the council; badges and palms have met
  // requirements and put the council first, with unit and date swapped. For slot 11 the label adds
  // the word "Palm" to the name, which the card text does not.
  const struct {
    CString line;
    std::vector<CString> label;
  } cases[] = {
      {Format4403Line(dan, COH_MERIT_BADGE, "First Aid*", "02/15/24"),
       {"Dan Clark", "Has met the reqt's for the", "First Aid MB", "Council: Great Lakes",
        "Unit: 123  Date: 02/15/24"}},
      {Format4403Line(dan, COH_RANK, Rank(1), "02/15/24"),
       {"Dan Clark", "Is hereby certified as a", "Boy Scout", "Date: 02/15/24  Unit: 123", "Council: Great Lakes"}},
      {Format4403Line(dan, COH_RANK, Rank(2), "02/15/24"),
       {"Dan Clark", "Is hereby certified as a", "Tenderfoot Scout", "Date: 02/15/24  Unit: 123",
        "Council: Great Lakes"}},
      {Format4403Line(dan, COH_RANK, Rank(8), "02/15/24"),
       {"Dan Clark", "Has met the reqt's for the", "Bronze Palm", "Council: Great Lakes",
        "Unit: 123  Date: 02/15/24"}},
      {Format4403Line(dan, COH_RANK, Rank(11), "02/15/24"),
       {"Dan Clark", "Has met the reqt's for the", palm2 + " Palm", "Council: Great Lakes",
        "Unit: 123  Date: 02/15/24"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AwardCardLabel(Fields(c.line), "123", "Great Lakes"), c.label) << c.line;
}

TEST_F(AwardCardsTest, LabelsForARankASecondPalmAndABadge) {
  const COH_RECIPIENT dan = Recipient("Clark Jr.", "Dan"), eli = Recipient("Davis", "Eli M");
  const std::vector<CString> lines = {
      Format4403Line(dan, COH_MERIT_BADGE, "Camping", "02/15/24"),
      Format4403Line(eli, COH_RANK, Rank(2), "01/10/23"),
      Format4403Line(eli, COH_RANK, Rank(11), "06/20/23")};
  Preferences.PageSettings.AwardLabels.Across = 3;
  Preferences.PageSettings.AwardLabels.Down = 10;
  // The question about the starting label comes up during the build, so its answer is prepared
  // first.
  report_test::AcceptLabelStart();
  ASSERT_TRUE(BuildAwardCardLabels(lines));
  report_test::ExpectGoldenAt(Golden("labels"), report_test::Dump());
}

}  // namespace
