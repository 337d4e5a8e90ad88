// The Eagle Application Assistance report: the form of a Life scout with
// badges from an earlier unit, an either/or pair and positions around his
// Life date; the readiness question; the name-hiding settings afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/msgbox.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/rep_eagle_application_dlg.h"
#include "tests/program/reports/advancement/application_aids/application_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Runs the Eagle application dialog for one scout whose record is shaped to reach the form's
// special cases. SetUp turns the report unit's Star scout into a Life scout, gives him badges,
// positions and a family, picks him and switches name hiding on. The tests then answer the
// readiness question, compare the page dump and check that name hiding is still on. The question
// quotes the scout as C, D because both of his names are cut to initials.
constexpr const char* kNotReady = "Eagle Application: C, D is not ready to apply for Eagle.\n\nPrint report anyway?";

class EagleApplicationTest : public ApplicationAidTest {
 protected:
  void SetUp() override {
    // The base must run first: it prepares the unit and index that the changes below read and
    // rewrite.
    ApplicationAidTest::SetUp();
    ChangeAdvancement(kStar, [] {
      // This date makes him a Life scout. ChangeAdvancement saves the record, reads it back and
      // copies the resulting HighestRank into the index.
      SetRankDate(LIFE_SLOT, "20240301");
      Advancement.RulesDisabled = 0;
      PutBadges(STAR_SLOT, {{1, "20210301"},   // in the earlier unit
                            {6, "20220101"},   // Emergency Preparedness
                            {9, "20220201"},   // Lifesaving: to the entries from 13
                            {8, "20220301"},
                            {14, "20220401"},
                            {40, "20220501"},
                            {2, "20180101"}});  // before any unit he was in
      DateEntries(EAGLE_SLOT, 3, 3, "20240415");
    });
    ChangeScout(kStar, [] {
      CopyText(ScoutData.Name.First, "Dan");
      CopyText(ScoutData.Name.Middle, "Lee");
      CopyText(ScoutData.Name.Last, "Clark");
      CopyText(ScoutData.BSAID, "123456789");
      CopyText(ScoutData.JoinedDate, "20210901");
      CopyText(ScoutData.PriorFrom[0], "20190901");
      CopyText(ScoutData.PriorTo[0], "20210831");
      CopyText(ScoutData.PriorUnit[0], "77");
      CopyText(ScoutData.PriorLevel[0], "Troop");
      CopyText(ScoutData.CubFrom, "20160901");
      ScoutData.CubBadge = 4;
      CopyText(ScoutData.PositionTitle[0], "Senior Patrol Ldr");
      ScoutData.PositionCredit[0] = 1;
      CopyText(ScoutData.PositionDate[0], "20240101");  // begun before Life
      // Positions are measured against the Life date, 1 March 2024. A past one needs credit and an
      // end after that date: Quartermaster has both, Scribe lacks the credit, and Patrol Leader
      // ends on the day itself, which is not enough.
      const struct {
        const char* title;
        int credit;
        const char* from;
        const char* to;
      } history[] = {{"Quartermaster", 1, "20240310", "20240501"},  // after Life
                     {"Scribe", 0, "20240302", "20240520"},         // no credit
                     {"Patrol Leader", 1, "20230101", "20240301"}};  // ended on the Life date
      for (int i = 0; i < 3; ++i) {
        CopyText(ScoutData.HistoryTitle[i], history[i].title);
        ScoutData.HistoryCredit[i] = history[i].credit;
        CopyText(ScoutData.HistoryFrom[i], history[i].from);
        CopyText(ScoutData.HistoryTo[i], history[i].to);
      }
    });
    // This comes after the scout's own changes and rereads his record, adding only the link to
    // family record 0.
    GiveFamily(kStar, 0, "Apt 4");
    Pick(kStar);
    Preferences.HiddenFields.LastNameInitial = 1;
    Preferences.HiddenFields.FirstNameInitial = 1;
  }
  // Called after printed and declined reports alike, since the form shows full names and must not
  // leave hiding switched off.
  void ExpectNameHidingKept() {
    EXPECT_EQ(Preferences.HiddenFields.LastNameInitial, 1);
    EXPECT_EQ(Preferences.HiddenFields.FirstNameInitial, 1);
  }
};

TEST_F(EagleApplicationTest, OnlyLifeScoutsOfTheBoyScoutProgramAreOffered) {
  // One entry proves the filter, as the unit's other scouts hold other ranks.
  EXPECT_EQ(Listed<CRepEagleApplication>(), std::vector<CString>{"C, D"});
}

TEST_F(EagleApplicationTest, TheFormOfALifeScoutNotYetReady) {
  // The answer must be waiting beforehand, because the question comes up inside the click on OK.
  QueueMessageBoxAnswer(IDYES);
  const std::string dump = Report<CRepEagleApplication>([](CHeadlessUser&) {});
  report_test::ExpectGoldenAt(Golden("eagle_life_scout"), dump);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNotReady});
  // The parents print in full although the reports hide names.
  EXPECT_NE(dump.find("\"John Clark\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Mary Brown\""), std::string::npos) << dump;
  // Lifesaving after Emergency Preparedness goes among the entries from 13.
  EXPECT_LT(dump.find("Emergency Prep*"), dump.find("Lifesaving*"));
  // The current position is spelt Senior Patrol Ldr, so this search can only hit the history
  // entry.
  EXPECT_EQ(dump.find("Patrol Leader"), std::string::npos);
  EXPECT_EQ(dump.find("Scribe"), std::string::npos);
  ExpectNameHidingKept();
}

TEST_F(EagleApplicationTest, DecliningAScoutNotReadyShowsNothing) {
  QueueMessageBoxAnswer(IDNO);
  // Passing false registers no viewer, and the dump stays empty.
  EXPECT_TRUE(Report<CRepEagleApplication>([](CHeadlessUser&) {}, false).empty());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNotReady});
  ExpectNameHidingKept();
}

TEST_F(EagleApplicationTest, AThirdAddressLineStandsOnItsOwnLine) {
  // Rewrites family record 0 without a second street line, so the city moves up.
  GiveFamily(kStar, 0, "");
  QueueMessageBoxAnswer(IDYES);
  const std::string twoLines = Report<CRepEagleApplication>([](CHeadlessUser&) {});
  // Equal first and last positions mean that the city line is not printed twice.
  EXPECT_EQ(twoLines.find("Springfield IL 62701\"\n"), twoLines.rfind("Springfield IL 62701\"\n")) << twoLines;
  ExpectNameHidingKept();
}

TEST_F(EagleApplicationTest, WithoutAHomePhoneTheStarDateKeepsItsColumn) {
  ASSERT_TRUE(ParentData.Read(0));
  // Clears the phone alone; names and address stay as SetUp wrote them.
  ParentData.HomePhone = PHONE_NUMBER{};
  ASSERT_TRUE(ParentData.Write(0));
  QueueMessageBoxAnswer(IDYES);
  const std::string dump = Report<CRepEagleApplication>([](CHeadlessUser&) {});
  // The missing phone still prints as an empty cell of 40 columns. Without it the Star label and
  // date would slide left.
  EXPECT_NE(dump.find("left f0 40col \"\" | left f1 30col \"Star BOR:\" | left f0 9col \"11/15/23\""),
            std::string::npos)
      << dump;
}

}  // namespace
