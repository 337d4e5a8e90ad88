// The Individual History report over the report unit: the rank history in
// its compact and full forms, the palms by their two options, the empty
// badge slots, the scouts' own page sets, the changed flags after printing
// and the choices the dialog remembers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/individual_reports/individual_fixture.h"

namespace {

// Drives the history dialog with various choices over scouts whose records are first changed on
// file, and checks the pages it builds. A test alters the record, makes that scout the current one
// so that the dialog opens with him selected, and clicks its choices; Report() then presses OK and
// returns the page dump. Most layouts are compared whole with a golden file, while the separate
// searches name the detail a test is about. Choices are also written to
// Preferences.IndividualHistory, which tests read back or set beforehand.
constexpr UINT IDC_ALL_PALMS = 1738, IDC_PALM_IN_PROGRESS = 1737, IDC_OMIT_DETAILS = 1739,
               IDC_LOWER_RANKS = 1750, IDC_UPPER_RANKS = 1751, IDC_SCOUT = 1730, IDC_FIRST_CLASS = 1733,
               IDC_STAR = 1734, IDC_EARNED_BADGES = 1741, IDC_SIGNATURE = 1749, IDC_TOTALS = 1742;

// Turns a bare name into a path: "rest_of_record" gives the file rest_of_record.txt in the goldens
// folder.
std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/individual_reports/goldens/") + name + ".txt";
}

class IndividualHistoryTest : public IndividualReportTest<CRepIndividualHistory> {};

TEST_F(IndividualHistoryTest, ALifeScoutWithoutDetailsOfHisCompletedRanks) {
  // The Life date lifts this Star scout by one rank, so Scout to Life are complete and Eagle is
  // the rank he is working on.
  ChangeAdvancement(kStar, [] { SetRankDate(LIFE_SLOT, "20240401"); });
  Pick(kStar);
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_OMIT_DETAILS); });
  report_test::ExpectGoldenAt(Golden("life_omit_details"), dump);
  // Scout to Life in one line each, then the Eagle block in full.
  const size_t completed = dump.find("Completed Ranks");
  ASSERT_NE(completed, std::string::npos);
  EXPECT_LT(dump.find("\"Life\""), dump.find("\"Eagle  "));
  // The heading belongs to a rank printed in full. First and last position agree when it occurs no
  // more than once, so a completed rank still printed with its details would make them differ.
  EXPECT_EQ(dump.find("Scoutmaster Conference"), dump.rfind("Scoutmaster Conference")) << "only Eagle in full";
  EXPECT_EQ(Preferences.IndividualHistory.OmitCompletedDetails, 1);
}

TEST_F(IndividualHistoryTest, AnEagleWithOnePalmGetsTheNextPalmInFullWithBothPalmOptions) {
  Pick(kPalm);
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_ALL_PALMS), BST_CHECKED);
    // All palms is already on, so this one click leaves both palm options on. He holds Bronze and
    // works on Gold; Silver lies beyond the palm in progress and must stay off the page.
    user.Click(IDC_PALM_IN_PROGRESS);
    user.Click(IDC_SIGNATURE);
  });
  report_test::ExpectGoldenAt(Golden("eagle_one_palm"), dump);
  EXPECT_NE(dump.find("\"Bronze Palm\""), std::string::npos);
  EXPECT_NE(dump.find("\"Gold Palm\""), std::string::npos);
  EXPECT_EQ(dump.find("\"Silver Palm\""), std::string::npos);
}

TEST_F(IndividualHistoryTest, PalmInProgressAloneShowsABelowEagleScoutsFirstPalmOnlyOnceStarted) {
  Pick(kStar);
  const auto palmInProgressOnly = [](CHeadlessUser& user) {
    user.Click(IDC_ALL_PALMS);
    user.Click(IDC_PALM_IN_PROGRESS);
  };
  EXPECT_EQ(Report(palmInProgressOnly).find("Bronze Palm"), std::string::npos);
  // Dates just entry 0 of the slot after Eagle, the first palm. This is the one change to his
  // record between the two reports, and a single dated item is enough for the palm to count as
  // started.
  ChangeAdvancement(kStar, [] { DateEntries(EAGLE_SLOT + 1, 0, 0, "20240415"); });
  const std::string dump = Report(palmInProgressOnly);
  report_test::ExpectGoldenAt(Golden("star_palm_in_progress"), dump);
  EXPECT_NE(dump.find("\"Bronze Palm\""), std::string::npos);
}

TEST_F(IndividualHistoryTest, EmptyBadgeSlotsOfTheUpperRanksAreLinesToFillIn) {
  Pick(kStar);
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_LOWER_RANKS);  // off: the four were all on
    EXPECT_EQ(user.Checked(IDC_SCOUT), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_FIRST_CLASS), BST_UNCHECKED);
    // The list of earned badges is asked for although he has none, which is what makes the missing
    // caption below meaningful.
    user.Click(IDC_EARNED_BADGES);
  });
  report_test::ExpectGoldenAt(Golden("upper_ranks_empty_slots"), dump);
  EXPECT_NE(dump.find("\"____________ MB\""), std::string::npos);
  EXPECT_EQ(dump.find("Tenderfoot\""), std::string::npos);
  EXPECT_EQ(dump.find("Earned Merit Badges"), std::string::npos) << "no badges, no list";
}

TEST_F(IndividualHistoryTest, TheEarnedBadgeCaptionCountsTheBadgesListed) {
  // The badges are put in with the numbers 1, 40 and 2, so the expected 3 is their count and not a
  // badge number.
  ChangeAdvancement(kStar, [] { PutBadges(STAR_SLOT, {{1, "20230901"}, {40, "20230902"}, {2, "20230903"}}); });
  Pick(kStar);
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_EARNED_BADGES); });
  EXPECT_NE(dump.find("Earned Merit Badges:  3"), std::string::npos) << dump;
}

// Everything past the rank history: totals with cabin nights beside the Order
// of the Arrow, special awards, training, leadership, prior service, remarks.
TEST_F(IndividualHistoryTest, TheRestOfHisRecordUnderTheRankHistory) {
  // The totals are global, so they are emptied before the known figures go in.
  ActivityTotals.Reset();
  ActivityTotals.ScoutPrior[kScout][ActivityTotals.FindCategory("Camping")] = 120;
  // Totals are kept in tenths. Camping is 120 from before plus 35, or 155, which prints as 15.5;
  // the 20 cabin nights print as 2. Hiking at 150 gives 15 and service at 45 gives 4.5.
  ActivityTotals.CampingTotal[kScout] = 35;
  ActivityTotals.PriorCabinNights[kScout] = 20;
  ActivityTotals.HikingTotal[kScout] = 150;
  ActivityTotals.ServiceTotal[kScout] = 45;
  // The record is read before it is changed, so that writing it back keeps the fields not set
  // here.
  ASSERT_TRUE(ScoutOA.Read(kScout));
  CopyText(ScoutOA.ElectionDate, "20240105");
  CopyText(ScoutOA.CallOutDate, "20240210");
  CopyText(ScoutOA.VigilName, "Wise Owl");
  ASSERT_TRUE(ScoutOA.Write(kScout));
  ASSERT_TRUE(ScoutData.Read(kScout));
  CopyText(ScoutData.HistoryTitle[0], "Patrol Leader");
  CopyText(ScoutData.HistoryFrom[0], "20231001");
  CopyText(ScoutData.HistoryTo[0], "20240301");
  CopyText(ScoutData.HistoryTitle[1], "Scribe");
  // This second position gets no end date, unlike the first, whose two dates print as a range.
  CopyText(ScoutData.HistoryFrom[1], "20230101");
  CopyText(ScoutData.PriorFrom[0], "20200901");
  CopyText(ScoutData.PriorTo[0], "20220601");
  CopyText(ScoutData.PriorLevel[0], "Pack");
  CopyText(ScoutData.PriorUnit[0], "456");
  CopyText(ScoutData.PriorCouncil[0], "123");
  ASSERT_TRUE(ScoutData.Write(kScout));
  ChangeAdvancement(kScout, [] {
    CopyText(Advancement.AwardName[0], "50-Miler");
    CopyText(Advancement.AwardDate[0], "20230815");
    // Entry 1 is left empty and this award has no date. It is still expected on the page, so an
    // empty entry must not end the list, nor a missing date drop the award.
    CopyText(Advancement.AwardName[2], "Historic Trails");
    CopyText(Advancement.TrainingName[0], "Totin' Chip");
    CopyText(Advancement.TrainingDate[0], "20231120");
    CopyText(Advancement.Remarks, "Transferred from Pack 456; his camp card is kept by the quartermaster.");
  });
  Pick(kScout);
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_LOWER_RANKS); });
  report_test::ExpectGoldenAt(Golden("rest_of_record"), dump);
  for (const char* expected : {"\"15.5 (2 cabin)\"", "\"15\"", "\"4.5\"", "\"Wise Owl\"", "\"Special Awards\"",
                               "\"Historic Trails\"", "\"Training\"", "\"10/01/23 - 03/01/24\"",
                               "\"Prior Service\"", "\"Pack\"", "\"Remarks:\""})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected;
  // Without the totals the Order of the Arrow lines stand alone.
  const std::string oaOnly = Report([](CHeadlessUser& user) {
    user.Click(IDC_LOWER_RANKS);
    user.Click(IDC_TOTALS);
  });
  // The four cells must follow each other in one row, label and date twice over; the stored
  // 20240105 appears as 01/05/24.
  EXPECT_NE(oaOnly.find("left f1 13col \"O/A Election:\" | left f0 9col \"01/05/24\" | left f1 13col \"Call Out:\" | left f0 40col \"02/10/24\""),
            std::string::npos)
      << oaOnly;
  EXPECT_EQ(oaOnly.find("Total Nights"), std::string::npos);
}

TEST_F(IndividualHistoryTest, TheRankTogglesTurnTheirRanksOffAndOnAgain) {
  // Rank counts from 0 for Scout, so index 4 is Star, just as its control is 1730 + 4 = 1734.
  Preferences.IndividualHistory.Rank[4] = 0;  // Star off: the upper toggle turns the four on first
  ExpectDialog(CRepIndividualHistory::IDD, [](CHeadlessUser& user) {
    // With one of its boxes off, the toggle first turns the whole group on; a second click, with
    // all of them on, turns it off. The palm in progress goes along with the upper ranks.
    user.Click(IDC_UPPER_RANKS);
    EXPECT_EQ(user.Checked(IDC_STAR), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_PALM_IN_PROGRESS), BST_CHECKED);
    user.Click(IDC_UPPER_RANKS);
    EXPECT_EQ(user.Checked(IDC_STAR), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_PALM_IN_PROGRESS), BST_UNCHECKED);
    // The lower ranks start all on, so here the first click already turns them off.
    user.Click(IDC_LOWER_RANKS);
    EXPECT_EQ(user.Checked(IDC_SCOUT), BST_UNCHECKED);
    user.Click(IDC_LOWER_RANKS);
    EXPECT_EQ(user.Checked(IDC_SCOUT), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  CRepIndividualHistory dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
