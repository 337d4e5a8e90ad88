// Scouts Having/Needing over the report unit: what each kind computes (the
// camping nights, the service hours, the position days, the latest award,
// retraining) on the test clock, one page dump for every kind, and the
// dialog's lists, "Other:" and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/records/activity.h"
#include "program/records/user_list.h"
#include "program/reports/advancement/rep_scout_awards_training_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Checks who is listed, and with which figure or date, when scouts are sought who have or still
// need a badge, rank, award, training, position time or service hours. The fixture stores a small
// set of records. Build then turns one set of choices into a page dump, and LineOf picks a single
// scout's line out of it. Records are edited through shared global buffers, so each change is a
// read, an edit and a write of one slot. The last test reaches the same reports through the
// dialog.
constexpr UINT IDC_HAVING_BADGE = 1790, IDC_HAVING_RANK = 1791, IDC_NEEDING_SERVICE = 1796,
               IDC_NEEDING_AWARD = 1797, IDC_NEEDING_TRAINING = 1798, IDC_ITEMS = 1799, IDC_OTHER = 1800,
               IDC_RETRAIN = 1801, IDC_RETRAIN_BEFORE = 1802;

std::string Golden(const std::string& name) {
  return "tests/program/reports/advancement/having_needing/goldens/" + name + ".txt";
}

class HavingNeedingTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    SetRank(kScout, 1, "20231001");
    SetRank(kStar, STAR_SLOT, "20231115");
    SetRank(kPalm, EAGLE_SLOT, "20230110");
    SetRank(kAllPalms, EAGLE_SLOT, "20240102");
    CopyText(UserList.ScoutAward[0], "World Conservation");
    CopyText(UserList.ScoutTraining[0], "Den Chief");
    // Davis earned Camping; Baker has World Conservation twice.
    Change(kPalm, [] {
      Advancement.ManualPlacement = 1;
      // Badge number 1 is the number the tests pass together with "Camping", so this entry is what
      // makes Davis a holder of the badge.
      Advancement.BadgeNumber[0] = 1;
      CopyText(Advancement.BadgeDate[0], "20220505");
    });
    Change(kScout, [] {
      Award(0, "World Conservation", "20230301");
      // The second entry differs in case as well as date, so finding the later date also shows
      // that award names match regardless of case.
      Award(1, "world conservation", "20240201");
      Course(0, "Den Chief", "20230101");
    });
    Change(kStar, [] { Course(0, "Den Chief", "20240301"); });
    // Hours are kept in tenths: 25 is 2.5 hours, which leaves 3.5 of the 6 needed for Life.
    ActivityTotals.ServiceTowardRank[kStar] = 25;
    GiveHomePhone(kStar, 0, 7, "555-4000");  // "Home Phone"
    GiveHomePhone(kScout, 1, 0, "555-1000");
  }

  static void SetRank(int slot, int rank, const char* date) {
    ScoutIndex.Rank[slot] = rank;
    CopyText(ScoutIndex.RankDate[slot], date);
  }
  template <typename Edit>
  static void Change(int slot, Edit edit) {
    // The edit works on the global Advancement buffer, so the scout must be read first. If the
    // read fails, the assertion returns from this helper before anything is edited or written.
    ASSERT_TRUE(Advancement.Read(slot, CString(), false, true));
    edit();
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
  }
  static void Award(int i, const char* name, const char* date) {
    CopyText(Advancement.AwardName[i], name);
    CopyText(Advancement.AwardDate[i], date);
  }
  static void Course(int i, const char* name, const char* date) {
    CopyText(Advancement.TrainingName[i], name);
    CopyText(Advancement.TrainingDate[i], date);
  }
  // Gives the scout a credited position since the given date. SetUp does not call it, so a test
  // can compare the report before and after.
  static void HoldPosition(int slot, const char* since) {
    ASSERT_TRUE(ScoutData.Read(slot));
    CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
    CopyText(ScoutData.PositionDate[0], since);
    ScoutData.PositionCredit[0] = 1;
    ASSERT_TRUE(ScoutData.Write(slot));
  }

  static std::string Build(int kind, const char* item, int number = 0, const char* retrainBefore = "") {
    AWARDS_TRAINING_CHOICES choices;
    choices.kind = kind;
    choices.item = item;
    choices.number = number;
    choices.retrainBefore = retrainBefore;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(BuildScoutAwardsTrainingReport(choices)) << kind;
    return report_test::Dump();
  }

  // The fields of the line that names the scout.
  static std::string LineOf(const std::string& dump, const char* name) {
    const size_t at = dump.find(name);
    // An empty result means the scout is not listed, and tests compare with "" to check that.
    // Searching for "*Clark" instead of "Clark" also requires the mark.
    if (at == std::string::npos) return std::string();
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the dump.
    const size_t start = dump.rfind('\n', at) + 1;
    return dump.substr(start, dump.find('\n', at) - start);
  }
};

TEST(CampingNightsNeeded, CabinNightsDoNotCountSummerCampOnlySevenNights) {
  // All figures are tenths of a night, so the 20 nights needed are 200. In the second case 150 -
  // 20 = 130 nights count, prior nights give 30 - 10 = 20, and 30 of the 100 summer nights exceed
  // the 70 that may count: 200 - 130 - 20 + 30 = 80.
  const struct {
    int attended, cabin, summer, prior, priorCabin, needed;
  } cases[] = {
      {0, 0, 0, 0, 0, 200},        // nothing yet: 20 nights
      {150, 20, 100, 30, 10, 80},  // 200 - 130 - 20 + 30
      {250, 0, 0, 0, 0, 0},        // never below none
      {0, 0, 0, 10, 40, 200},      // more prior cabin nights than prior nights
  };
  for (const auto& c : cases) {
    // The totals are global, so each case starts from a reset. The category has to be set again
    // afterwards, since the prior nights are found through it.
    ActivityTotals.Reset();
    ActivityTotals.SetCategory(0, "Camping");
    ActivityTotals.CampingTotal[3] = c.attended;
    ActivityTotals.CabinNights[3] = c.cabin;
    ActivityTotals.SummerCampNights[3] = c.summer;
    ActivityTotals.ScoutPrior[3][0] = c.prior;
    ActivityTotals.PriorCabinNights[3] = c.priorCabin;
    EXPECT_EQ(CampingNightsNeeded(3), c.needed) << c.attended;
  }
  ActivityTotals.Reset();
  ActivityTotals.CampingTotal[3] = 50;
  EXPECT_EQ(CampingNightsNeeded(3), 150);  // without the activity type no prior total
}

TEST_F(HavingNeedingTest, WhatEachKindComputesForAScout) {
  // No camping: 20 nights; Clark (rules off, Eagle badges missing) is marked.
  std::string dump = Build(NEEDING_BADGE, "Camping", 1);
  EXPECT_NE(LineOf(dump, "Baker").find("\"20\""), std::string::npos) << dump;
  EXPECT_NE(LineOf(dump, "*Clark").find("\"20\""), std::string::npos) << dump;
  // Davis has earned Camping, so he has no line at all.
  EXPECT_EQ(LineOf(dump, "Davis"), "");
  // Working on Life with 2.5 hours: 3.5 more, marked.
  dump = Build(NEEDING_SERVICE, "");
  EXPECT_NE(LineOf(dump, "*Clark").find("\"3.5\""), std::string::npos) << dump;
  // The later of the two awards.
  dump = Build(HAVING_AWARD, "World Conservation");
  EXPECT_NE(LineOf(dump, "Baker").find("\"02/01/24\""), std::string::npos) << dump;
}

TEST_F(HavingNeedingTest, PositionDaysMarkedOnlyWhileServingInAValidPosition) {
  std::string dump = Build(NEEDING_POSITION, "");
  const std::string without = LineOf(dump, "Clark");
  EXPECT_EQ(without.find("*Clark"), std::string::npos) << dump;
  // The legend explains the asterisk only once a scout is marked, as the second report below
  // shows.
  EXPECT_STREQ(::Report.Legend, "( 1 Scout )");
  HoldPosition(kStar, "20240101");
  dump = Build(NEEDING_POSITION, "");
  // Six months from 01/01/24 are served on 07/01/24: 30 days from today.
  EXPECT_NE(LineOf(dump, "*Clark").find("\"30\""), std::string::npos) << dump;
  EXPECT_STREQ(::Report.Legend, "( 1 Scout  *Currently serving in valid pos'n for next rank )");
}

TEST_F(HavingNeedingTest, RetrainingListsTheUntrainedAndTheOldCourses) {
  // With a retraining date, a course taken before it counts as missing. Baker's of 01/01/23 is too
  // old for 01/01/24, while Clark's of 03/01/24 is recent enough. The lower-case name must still
  // match.
  const std::string dump = Build(NEEDING_TRAINING, "den chief", 0, "20240101");
  EXPECT_NE(LineOf(dump, "Baker").find("\"01/01/23\""), std::string::npos) << dump;
  EXPECT_NE(LineOf(dump, "Adams"), "");  // never took it
  EXPECT_EQ(LineOf(dump, "Clark"), "");  // took it in March
  // Without a retraining date any earlier course is enough, so Baker drops out.
  const std::string plain = Build(NEEDING_TRAINING, "Den Chief");
  EXPECT_EQ(LineOf(plain, "Baker"), "");
}

TEST_F(HavingNeedingTest, OneReportOfEveryKind) {
  // Clark serves in a position here, so the position report has a marked scout to print.
  HoldPosition(kStar, "20240101");
  const struct {
    int kind;
    const char* item;
    int number;
    const char* retrain;
    const char* golden;
  } cases[] = {
      {HAVING_BADGE, "Camping", 1, "", "having_badge"},
      {HAVING_RANK, "Star", STAR_SLOT, "", "having_rank"},
      {HAVING_AWARD, "World Conservation", 0, "", "having_award"},
      {HAVING_TRAINING, "Den Chief", 0, "", "having_training"},
      {NEEDING_BADGE, "Camping", 1, "", "needing_camping"},
      {NEEDING_POSITION, "", 0, "", "needing_position"},
      {NEEDING_SERVICE, "", 0, "", "needing_service"},
      {NEEDING_AWARD, "World Conservation", 0, "", "needing_world_conservation"},
      {NEEDING_TRAINING, "Den Chief", 0, "20240101", "needing_retraining"},
  };
  for (const auto& c : cases) report_test::ExpectGoldenAt(Golden(c.golden), Build(c.kind, c.item, c.number, c.retrain));
}

TEST_F(HavingNeedingTest, TheDialogFillsItsListByKindAndTakesTheItemWithoutItsMark) {
  std::string dump;
  ExpectDialog(CRepScoutAwardsTraining::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_OTHER));
    EXPECT_FALSE(user.IsEnabled(IDC_RETRAIN));
    EXPECT_EQ(user.Selection(IDC_ITEMS), user.Items(IDC_ITEMS).front());
    // The list shows some badges with an asterisk. It must be removed before the report looks up
    // and prints the name.
    user.Choose(IDC_ITEMS, "Camping*");
    // The viewer opens during the click on OK, so its handler is set up first and takes the dump
    // while the report is current. The dialog stays open afterwards for the remaining steps.
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);

    user.Click(IDC_HAVING_RANK);
    EXPECT_EQ(user.Items(IDC_ITEMS).size(), 30u);
    EXPECT_EQ(user.Selection(IDC_ITEMS), "Scout");
    user.Click(IDC_NEEDING_SERVICE);
    EXPECT_TRUE(user.Items(IDC_ITEMS).empty());
    user.Click(IDC_NEEDING_AWARD);
    EXPECT_TRUE(user.IsEnabled(IDC_OTHER));
    user.Type(IDC_OTHER, "Paul Bunyan");
    // Typing a name under "Other:" clears the list selection, so only one source names the item.
    EXPECT_EQ(user.Selection(IDC_ITEMS), "");
    user.Click(IDC_NEEDING_TRAINING);
    EXPECT_TRUE(user.IsEnabled(IDC_RETRAIN));
    EXPECT_FALSE(user.IsEnabled(IDC_RETRAIN_BEFORE));
    // The date field becomes available only after the retraining box is checked. No date is typed,
    // so OK is refused.
    user.Click(IDC_RETRAIN);
    EXPECT_TRUE(user.IsEnabled(IDC_RETRAIN_BEFORE));
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "Invalid date.");
    // Typing clears the list selection and erasing the text does not bring it back, which leaves
    // no item. The date is still missing too, so the message shows that the item is checked first.
    user.Type(IDC_OTHER, "Nothing");
    user.Type(IDC_OTHER, "");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "No item selected.");
    user.Click(IDCANCEL);
  });
  CRepScoutAwardsTraining dialog(nullptr);
  dialog.DoModal();
  EXPECT_NE(dump.find("\"Scouts Having Merit Badge\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Camping\""), std::string::npos);
  EXPECT_NE(LineOf(dump, "Davis").find("\"05/05/22\""), std::string::npos) << dump;
}

}  // namespace
