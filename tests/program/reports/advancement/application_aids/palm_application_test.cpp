// The Palm Application Assistance report: the scouts each choice offers,
// the Bronze Palm form for an Eagle working on it and the form of a second
// palm completed, and the choice remembered after a report.
#include <gtest/gtest.h>

#include <string>

#include "platform/msgbox.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/rep_palm_application_dlg.h"
#include "tests/program/reports/advancement/application_aids/application_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Drives the palm application dialog for two scouts at different stages: one who has just become
// an Eagle and one who already holds a palm. The tests set up the records and the unit, pick a
// scout, run the dialog with a script, and then compare the offered names, the printed form, the
// message boxes and the remembered choice. Records and queued answers must be in place before the
// dialog runs.
constexpr UINT IDC_COMPLETED = 1700, IDC_NEXT = 1701;

class PalmApplicationTest : public ApplicationAidTest {
 protected:
  void SetUp() override {
    ApplicationAidTest::SetUp();
    // Clark becomes an Eagle without a palm.
    ChangeAdvancement(kStar, [] { CompleteRanksThrough(EAGLE_SLOT, "20231115"); });
    CopyText(UnitInfo.City, "Springfield");
    CopyText(UnitInfo.State, "IL");
    CopyText(UnitInfo.District, "Lincoln Trails");
    CopyText(UnitInfo.County, "Sangamon");
    CopyText(UnitInfo.ExpirationDate, "20241231");
  }
};

TEST_F(PalmApplicationTest, EachChoiceOffersItsScoutsAndRefillsTheListAtOnce) {
  const std::vector<CString> completed = {"Davis, Eli", "Evans, Fred"};
  // Past the last palm there is no next one to apply for.
  const std::vector<CString> next = {"Clark, Dan", "Davis, Eli"};
  // Without a click the list already shows the completed choice, so this also pins the default.
  EXPECT_EQ(Listed<CRepPalmApplication>(), completed);
  EXPECT_EQ(Listed<CRepPalmApplication>([](CHeadlessUser& user) { user.Click(IDC_NEXT); }), next);
  EXPECT_EQ(Listed<CRepPalmApplication>([](CHeadlessUser& user) {
              user.Click(IDC_NEXT);
              user.Click(IDC_COMPLETED);
            }),
            completed);
  EXPECT_EQ(Preferences.PalmApplication.Setting, 0) << "remembered only after a report";
}

TEST_F(PalmApplicationTest, TheBronzePalmFormOfAnEagleWorkingOnIt) {
  // Two badges and no rank date for the first palm slot leave the palm unfinished, which is what
  // raises the readiness question below.
  ChangeAdvancement(kStar, [] { PutBadges(EAGLE_SLOT + 1, {{40, "20240110"}, {41, "20240120"}}); });
  GiveFamily(kStar, 0, "Apt 4");
  Pick(kStar);
  // Queued ahead because the question comes up while the report is being made; Yes lets it print.
  QueueMessageBoxAnswer(IDYES);
  const std::string dump = Report<CRepPalmApplication>([](CHeadlessUser& user) { user.Click(IDC_NEXT); });
  report_test::ExpectGoldenAt(Golden("palm_next_bronze"), dump);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{
                "Palm Application: Clark, Dan is not ready to apply for Palm.\n\nPrint report anyway?"});
  EXPECT_EQ(Preferences.PalmApplication.Setting, 1);
}

TEST_F(PalmApplicationTest, TheFormOfASecondPalmCompleted) {
  ChangeAdvancement(kPalm, [] {
    // The rank date on the second slot after Eagle makes this palm completed, so the form prints
    // without a question.
    SetRankDate(EAGLE_SLOT + 2, "20240115");
    PutBadges(EAGLE_SLOT + 2, {{40, "20231001"}, {41, "20231101"}, {42, "20231201"}, {43, "20240101"}, {44, "20240102"}});
  });
  ChangeScout(kPalm, [] {
    // The earlier membership ends on 11/04/23, the day before this joining date, so the two
    // periods meet without a gap or overlap.
    CopyText(ScoutData.JoinedDate, "20231105");
    CopyText(ScoutData.PriorFrom[0], "20200101");
    CopyText(ScoutData.PriorTo[0], "20231104");
    CopyText(ScoutData.PriorUnit[0], "77");
    CopyText(ScoutData.PriorLevel[0], "Team");
  });
  Pick(kPalm);
  const std::string dump = Report<CRepPalmApplication>([](CHeadlessUser&) {});
  report_test::ExpectGoldenAt(Golden("palm_completed_second"), dump);
  EXPECT_TRUE(MessageBoxLines().empty());
}

}  // namespace
