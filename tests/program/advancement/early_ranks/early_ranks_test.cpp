// The rank dialogs Scout to First Class, driven headlessly over a scout whose
// records are built byte by byte: their rows, the save question, the rank
// checks and what OK stores.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "program/advancement/first_class_dlg.h"
#include "program/advancement/scout_rank_dlg.h"
#include "program/advancement/second_class_dlg.h"
#include "program/advancement/tenderfoot_dlg.h"
#include "tests/program/advancement/rank_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace rank_ids;

// The expected rows of one rank dialog. Position k in labels stands for the controls LABEL + k and
// DATE + k and for the record entry k of the rank in slot, so the order of the labels is part of
// what is tested.
struct FAMILY_ROWS {
  UINT templateId;
  int slot;
  std::vector<const char*> labels;
  // Counts rows, not the printed numbers, which fall behind wherever a requirement is split into
  // a, b and c. In Tenderfoot, row 16 is "13. Scout Spirit", because 4, 10 and 12 take two rows
  // each.
  std::set<int> notApplicable;  // requirement numbers from 1
};

// The last label of each family is the row that completes the rank: the Scoutmaster Conference for
// Scout, the Board of Review for the other three. The tests below reach rows by position, for
// example DATE + 17 for Tenderfoot's Board of Review and DATE + 22 for Second Class's.
const FAMILY_ROWS kFamily[] = {
    {CScoutRankDlg::IDD, 1,
     {"1.\tAge Requirement", "2.\tApplication Forms", "3.\tFind a Troop", "4.\tPledge of Allegiance",
      "5.\tDemo Scout Sign, etc", "6.\tDemo Square Knot", "7.\tScout Oath, Law, etc", "8.\tDescribe Scout Badge",
      "9.\tPamphlet Exercises", "10.\tScoutmaster Conference"},
     {}},
    {CTenderfootDlg::IDD, 2,
     {"1.\tPrepare to Camp", "2.\tCamp and Pitch Tent", "3.\tPrepare/Cook Meal", "4a.\tDemo Whip/Fuse Rope",
      "4b.\tDemo Hitch Knots", "5.\tExplain Hiking Rules", "6.\tDemo Flag Care", "7.\tScouting Principles",
      "8.\tPatrol Knowledge", "9.\tExplain Buddy System", "10a.\tPhysical Fitness Test", "10b.\tShow Improvement",
      "11.\tIdentify Poison Plants", "12a.\tHeimlich Maneuver", "12b.\tShow First Aid", "13.\tScout Spirit",
      "14.\tScoutmaster Conference", "15.\tBoard of Review"},
     {3, 16}},
    {CSecondClassDlg::IDD, 3,
     {"1a.\tMap and Compass Use", "1b.\tMap and Compass Hike", "2a.\tActivity Requirement", "2b.\tSelect Camp Site",
      "2c.\tUse of Knife/Saw/Axe", "2d.\tPrepare Cook Fire", "2e.\tFire and Stove Safety", "2f.\tLight Fire and Stove",
      "2g.\tCook Over Open Fire", "3.\tFlag Ceremony", "4.\tService Project", "5.\tIdentify Wild Animals",
      "6a.\tHandle 'Hurry' Cases", "6b.\tMake First Aid Kit", "6c.\tShow First Aid", "7a.\tSwimming Precautions",
      "7b.\tDemo Swim Ability", "7c.\tDemo Water Rescue", "8a.\tDrug/Alcohol Program",
      "8b.\tPersonal Safety/Protection", "9.\tScout Spirit", "10.\tScoutmaster Conference", "11.\tBoard of Review"},
     {7, 8, 9, 10, 17, 18, 20}},
    {CFirstClassDlg::IDD, 4,
     {"1.\tFind Way w/o Compass", "2.\tOrienteering Course", "3.\tActivity Requirement", "4a.\tPlan Patrol Menu",
      "4b.\tMake Food List", "4c.\tCooking Utensils/Gear", "4d.\tSafe Food Handling", "4e.\tServe As Patrol Cook",
      "5.\tVisit Civic Leader", "6.\tIdentify Native Plants", "7a.\tDiscuss Lashings", "7b.\tDemonstrate Lashings",
      "7c.\tMake Camp Gadget", "8a.\tDemo Rescue Knot", "8b.\tDemo Bandages", "8c.\tMoving The Injured",
      "8d.\tHeart Attacks/CPR", "9a.\tSafe Trip Afloat", "9b.\tBSA Swimmer Test", "9c.\tShow Line Rescue",
      "10.\tScout Spirit", "11.\tInvite Friend to Join", "12.\tUse of Internet/Cyberbully",
      "13.\tScoutmaster Conference", "14.\tBoard Of Review"},
     {4, 5, 6, 7, 11, 18, 19, 20, 21, 22, 23}},
};

// The dialog class has to be known at compile time, while the table gives only a template id, so
// the switch joins the two. An id without its own case runs the First Class dialog, so a family
// added to the table needs a case here as well.
int RunRank(UINT templateId, DialogScript script) {
  switch (templateId) {
    case CScoutRankDlg::IDD: return RankDialogTest::Run<CScoutRankDlg>(std::move(script));
    case CTenderfootDlg::IDD: return RankDialogTest::Run<CTenderfootDlg>(std::move(script));
    case CSecondClassDlg::IDD: return RankDialogTest::Run<CSecondClassDlg>(std::move(script));
    default: return RankDialogTest::Run<CFirstClassDlg>(std::move(script));
  }
}

class EarlyRankTest : public RankDialogTest {
 protected:
  // Dates only the tenth and last entry, which is the one that counts as completion of the rank.
  // The nine entries before it stay undated, so saving the rank can still raise a question.
  void CompleteScoutRank() { SetEntry(1, 9, "20260101"); }
};

// Each row shows its label and its record entry; "N" only where the
// requirement may be N/A, "W" only while the Eagle MB rules are off, and the
// completion date takes no letter at all.
TEST_F(EarlyRankTest, EveryRowShowsItsLabelAndEntryAndTakesItsLetters) {
  for (const FAMILY_ROWS& family : kFamily) {
    for (size_t k = 0; k < family.labels.size(); ++k) {
      char date[16];
      // Gives each row of a family its own date, so a field tied to the wrong entry shows up. Days
      // run from 1 to 28 and so exist in every month: k = 0 gives 20250101 and k = 24, the last
      // First Class row, gives 20250125; k = 28 would go on with 20250201.
      std::snprintf(date, sizeof date, "2025%02d%02d", static_cast<int>(k / 28 + 1), static_cast<int>(k % 28 + 1));
      SetEntry(family.slot, static_cast<int>(k), date);
    }
  }
  // With the rules on, "W" is refused and the Waived check below would fail on every row but the
  // last. The flag has to be in the image before Load.
  Able().advancement.Int(hub_layout::kRulesDisabled, 1);
  Load();
  for (const FAMILY_ROWS& family : kFamily) {
    SCOPED_TRACE(family.templateId);
    const int count = static_cast<int>(family.labels.size());
    // An assertion that ends the test, because the row loop below relies on count: with a
    // different number of requirements it would read the wrong fields as well.
    ASSERT_EQ(AdvancementDefinitions().RankLastReq[family.slot] - AdvancementDefinitions().RankFirstReq[family.slot] + 1,
              count);
    // Queued before the dialog runs, since the letters typed below change its fields and Cancel
    // then asks whether to save.
    QueueMessageBoxAnswer(IDNO);
    const int result = RunRank(family.templateId, [&](CHeadlessUser& user) {
      for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(k + 1);
        const size_t row = static_cast<size_t>(k);
        EXPECT_EQ(user.Text(LABEL + k), family.labels[row]);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%02d/%02d/25", static_cast<int>(row / 28 + 1), static_cast<int>(row % 28 + 1));
        EXPECT_EQ(user.Text(DATE + k), shown);
        // The completion row is the exception in all three letter checks.
        const bool last = k == count - 1;
        user.Type(DATE + k, "N");
        // Compares two truth values, so one line covers both outcomes: the letter must turn into
        // "N/A" where the table allows it and must not do so anywhere else. The checks for "W" and
        // "O" work the same way.
        EXPECT_EQ(user.Text(DATE + k) == "N/A", !last && family.notApplicable.count(k + 1) > 0);
        user.Type(DATE + k, "W");
        EXPECT_EQ(user.Text(DATE + k) == "Waived", !last);
        user.Type(DATE + k, "O");
        EXPECT_EQ(user.Text(DATE + k) == "OldRules", !last);
      }
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Record(), before_);
  }
}

// The rules are on here because the image does not set kRulesDisabled. "C" and "X" are typed in
// the same run to show that only the waiver depends on the rules, not letters in general.
TEST_F(EarlyRankTest, WaivedIsRefusedWhileTheEagleRulesAreOn) {
  Load();
  QueueMessageBoxAnswer(IDNO);
  Run<CFirstClassDlg>([](CHeadlessUser& user) {
    user.Type(DATE, "W");
    EXPECT_NE(user.Text(DATE), "Waived");
    user.Type(DATE, "C");
    EXPECT_EQ(user.Text(DATE), "Complete");
    user.Type(DATE + 1, "X");
    EXPECT_EQ(user.Text(DATE + 1), "Transfer");
    user.Click(IDCANCEL);
  });
}

// Leaving by Cancel or a neighbour button: changed × right × answer.
TEST_F(EarlyRankTest, TheSaveQuestionDecidesWhatIsWrittenAndTheResultFollowsTheButton) {
  struct CASE {
    bool change;
    bool right;
    int answer;  // 0: no question expected
    int button;
    int result;
    bool written;
  };
  // The result depends on the button alone: 11 for Next, 10 for Previous and 0 for Cancel, whether
  // the answer was Yes or No. Without the right to change advancement a box still appears after a
  // change, but nothing is written.
  const CASE cases[] = {
      {false, true, 0, IDCANCEL, 0, false},   {false, true, 0, NEXT, 11, false},
      {true, true, IDYES, NEXT, 11, true},    {true, true, IDNO, NEXT, 11, false},
      {true, true, IDYES, PREVIOUS, 10, true}, {true, true, IDNO, IDCANCEL, 0, false},
      {true, false, IDOK, NEXT, 11, false},   {true, false, IDOK, IDCANCEL, 0, false},
  };
  Load();
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << c.right << c.answer << c.button);
    // The login comes before the dialog opens, as the script checks the OK button's text and state
    // first. The date field still takes typing while OK is locked, which is how the last two cases
    // make their change.
    LogIn(c.right ? USER_ADV : USER_SCOUTS);
    if (c.answer) QueueMessageBoxAnswer(c.answer);
    const int result = Run<CTenderfootDlg>([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDOK), c.right ? "OK" : "Locked");
      EXPECT_EQ(user.IsEnabled(IDOK), c.right);
      if (c.change) user.Type(DATE + 4, "5/2/26");
      user.Click(c.button);
    });
    EXPECT_EQ(result, c.result);
    // Also proves that the cases without a change or an answer stay silent.
    EXPECT_EQ(RecordedMessageBoxes().size(), c.answer ? 1u : 0u);
    RecordedMessageBoxes().clear();
    const std::string after = Record();
    EXPECT_EQ(TextIn(after, RankEntry(2, 4)), c.written ? "20260502" : "");
    if (!c.written) {
      EXPECT_EQ(after, before_);
    }
    // Whatever was not saved is gone from memory too.
    EXPECT_EQ(FieldText(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[2] + 4]),
              c.written ? "20260502" : "");
    // The saved record becomes the one that later cases are compared with.
    before_ = after;
    if (c.written) {
      // A saved case leaves its date behind, while the next case expects the entry to be empty, so
      // the date is taken out of the image and the records are loaded again.
      Able().advancement.Text(RankEntry(2, 4), "\0\0\0\0\0\0\0\0");
      Load();
    }
  }
}

// The age question: only a changed date, and only with a birth date.
TEST_F(EarlyRankTest, TheAgeRequirementAsksBelowElevenYears) {
  struct CASE {
    const char* birth;
    const char* typed;
    bool asks;
  };
  // Born on 15 March 2010, the scout turns eleven on 15 March 2021. The day before asks and the
  // birthday itself does not. "C" carries no date to compare, and without a birth date there is
  // nothing to compare with.
  const CASE cases[] = {
      {"20100315", "3/14/21", true},  {"20100315", "3/15/21", false}, {"20100315", "C", false},
      {"", "3/14/21", false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new scout image for each case, so that no birth date is carried over from the case before.
    Able().scout = ScoutImage("Able", "Andy");
    SetBirthDate(c.birth);
    Load();
    if (c.asks) QueueMessageBoxAnswer(IDNO);
    const int result = Run<CScoutRankDlg>([&](CHeadlessUser& user) {
      user.Type(DATE, c.typed);
      user.Click(IDOK);
      EXPECT_EQ(user.Ended(), !c.asks);
      // Without a question the first OK has already closed the dialog, so the script must stop
      // here.
      if (!c.asks) return;
      EXPECT_EQ(user.FocusId(), static_cast<UINT>(DATE));
      // The same entry again, credited anyway.
      QueueMessageBoxAnswer(IDYES);
      user.Click(IDOK);
    });
    EXPECT_EQ(result, 0);
    // The vector holds the same box twice: once for the OK answered No and once for the OK
    // answered Yes. Answering No does not silence the question for the same entry.
    if (c.asks)
      EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>(
                                       2, {"Age requirement date is less than 11 years from date of birth.\n\nCredit "
                                           "anyway?",
                                           "Scout Age Requirement"})));
    else
      EXPECT_TRUE(RecordedMessageBoxes().empty());
    RecordedMessageBoxes().clear();
    // The entry is stored in every case, including the one credited in spite of the question.
    EXPECT_NE(TextIn(Record(), RankEntry(1, 0)), "");
    Able().advancement = RecordImage(hub_layout::kAdvancementBytes);
  }
}

TEST_F(EarlyRankTest, AnUnchangedAgeRequirementNeverAsks) {
  SetBirthDate("20100315");
  // This date lies before the eleventh birthday and would ask if it were typed now. Only the
  // second row is changed, and its stored date at the end shows that OK really saved.
  SetEntry(1, 0, "20210101");
  Load();
  Run<CScoutRankDlg>([](CHeadlessUser& user) {
    user.Type(DATE + 1, "1/2/21");
    user.Click(IDOK);
  });
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(TextIn(Record(), RankEntry(1, 1)), "20210102");
}

// "Show Improvement" 30 days after the fitness test; without a dated test
// there is nothing to count from.
TEST_F(EarlyRankTest, ShowImprovementAsksWithinThirtyDaysOfTheFitnessTest) {
  struct CASE {
    const char* fitness;
    const char* typed;
    bool asks;
    const char* stored;  // when it does not ask
  };
  // The empty test first: the record image keeps what a case wrote.
  const CASE cases[] = {{"", "1/30/26", false, "20260130"},
                        {"Complete", "1/30/26", false, "20260130"},
                        {"20260101", "1/30/26", true, ""},
                        {"20260101", "1/31/26", false, "20260131"},
                        {"20260101", "C", false, "Complete"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.fitness) + " " + c.typed);
    // Entry 10 is row "10a", the fitness test; the script types into entry 11, "10b. Show
    // Improvement".
    SetEntry(2, 10, c.fitness);
    Load();
    if (c.asks) QueueMessageBoxAnswer(IDNO);
    Run<CTenderfootDlg>([&](CHeadlessUser& user) {
      user.Type(DATE + 11, c.typed);
      user.Click(IDOK);
      EXPECT_EQ(user.Ended(), !c.asks);
      if (!c.asks) return;
      // Unlike the age question, a No here empties the field instead of leaving the entry for
      // another try.
      EXPECT_EQ(user.Text(DATE + 11), "");
      QueueMessageBoxAnswer(IDNO);
      user.Click(IDCANCEL);
    });
    if (c.asks) {
      // Only the first box is compared, because Cancel can add the save question after it.
      EXPECT_EQ(MessageBoxPairs().front(),
                (std::pair<std::string, std::string>{
                    "'Show Improvement' date is less than 30 days from Fitness Test. Credit Anyway?", "Fitness Test"}));
      EXPECT_EQ(Record(), before_);
    } else {
      EXPECT_TRUE(RecordedMessageBoxes().empty());
      EXPECT_EQ(TextIn(Record(), RankEntry(2, 11)), c.stored);
    }
    RecordedMessageBoxes().clear();
  }
}

// P ticks R, clearing R clears P; without a completion date both are stored 0.
TEST_F(EarlyRankTest, ReportedAndPresentedGoTogetherAndNeedTheCompletionDate) {
  CompleteScoutRank();
  Load();
  Run<CScoutRankDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.ToolTip(REPORTED), "R - Reported to Council\r\nP - Presented to Scout");
    EXPECT_EQ(user.ToolTip(PRESENTED), user.ToolTip(REPORTED));
    EXPECT_EQ(user.ToolTip(RP_HEADING), user.ToolTip(REPORTED));
    user.Click(PRESENTED);
    EXPECT_EQ(user.Checked(REPORTED), 1);
    user.Click(REPORTED);
    EXPECT_EQ(user.Checked(PRESENTED), 0);
    // Ticks both marks again before the completion date is emptied, so the zeros in the record
    // come from the missing date and not from cleared boxes.
    user.Click(PRESENTED);
    user.Type(DATE + 9, "");
    user.Click(IDOK);
  });
  std::string after = Record();
  // The marks are four-byte numbers indexed by rank slot, so Scout, slot 1, lies 4 bytes in.
  EXPECT_EQ(IntIn(after, rank_layout::kRankReported + 4), 0);
  EXPECT_EQ(IntIn(after, rank_layout::kRankPresented + 4), 0);

  // The run above stored an empty completion date, so the date is put back and loaded before the
  // second half.
  CompleteScoutRank();
  Load();
  QueueMessageBoxAnswer(IDYES);  // the other requirements are not dated
  Run<CScoutRankDlg>([](CHeadlessUser& user) {
    user.Click(PRESENTED);
    user.Click(IDOK);
  });
  after = Record();
  EXPECT_EQ(IntIn(after, rank_layout::kRankReported + 4), 1);
  EXPECT_EQ(IntIn(after, rank_layout::kRankPresented + 4), 1);
  // Saving a completed rank also carries the rank and its date into the scout index.
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 1);
  EXPECT_STREQ(ScoutIndex.RankDate[Slot()], "20260101");
}

// A Board of Review the rules refuse empties the date of a rank that was
// not complete before; Cancel then reads the record back.
TEST_F(EarlyRankTest, ARefusedBoardOfReviewIsEmptiedAndCancelDiscardsIt) {
  // Nothing is dated in this record, so the Scout rank that Tenderfoot builds on is missing and
  // the Board of Review must be refused.
  Load();
  QueueMessageBoxAnswer(IDOK);
  Run<CTenderfootDlg>([](CHeadlessUser& user) {
    user.Type(DATE + 17, "5/1/26");
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(DATE + 17), "");
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().front(), "Info: Board of Review invalid. Scout has not completed Scout rank.");
  EXPECT_EQ(Record(), before_);
  // Checks the record in memory as well as the file, since later dialogs work on the one in
  // memory.
  EXPECT_EQ(FieldText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[2]]), "");
}

// Reaching Second Class starts the service toward Star over; an emptied
// activity requirement empties the activity date.
TEST_F(EarlyRankTest, SecondClassRestartsTheServiceHours) {
  // Scout and Tenderfoot are completed first, so that the Second Class Board of Review is not
  // refused for a missing earlier rank.
  for (int slot = 1; slot <= 2; ++slot) SetRank(Able(), slot, "20250101");
  // The totals start with values other than zero and empty, so the checks at the end can only pass
  // if the save cleared them.
  ActivityTotals.ServiceTowardRank[Slot()] = 35;
  CopyText(ActivityTotals.ServiceDate[Slot()], "20260301");
  CopyText(ActivityTotals.SecondClassDate[Slot()], "20260201");
  Load();
  QueueMessageBoxAnswer(IDYES);
  Run<CSecondClassDlg>([](CHeadlessUser& user) {
    // Reading the record dated the activity requirement from the totals.
    EXPECT_EQ(user.Text(DATE + 2), "02/01/26");
    user.Type(DATE + 2, "");
    user.Type(DATE + 10, "3/1/26");
    user.Type(DATE + 22, "5/1/26");
    user.Click(IDOK);
  });
  // Clears the totals in memory and reads them back, so the checks below see what was stored in
  // the file.
  ActivityTotals.Reset();
  ASSERT_TRUE(ActivityTotals.Read());
  EXPECT_EQ(ActivityTotals.ServiceTowardRank[Slot()], 0);
  EXPECT_STREQ(ActivityTotals.ServiceDate[Slot()], "");
  EXPECT_STREQ(ActivityTotals.SecondClassDate[Slot()], "");
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 3);
  EXPECT_EQ(ScoutIndex.Changed[0][Slot()], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][Slot()], 1);
}

TEST_F(EarlyRankTest, FirstClassEmptiesTheActivityDateWithItsRequirement) {
  // The same date is put into the totals and into the requirement, and both must be empty after
  // OK. No Board of Review is entered, so this happens without the rank being completed.
  CopyText(ActivityTotals.FirstClassDate[Slot()], "20260201");
  SetEntry(4, 2, "20260201");
  Load();
  Run<CFirstClassDlg>([](CHeadlessUser& user) {
    user.Type(DATE + 2, "");
    user.Click(IDOK);
  });
  ActivityTotals.Reset();
  ASSERT_TRUE(ActivityTotals.Read());
  EXPECT_STREQ(ActivityTotals.FirstClassDate[Slot()], "");
  EXPECT_EQ(TextIn(Record(), RankEntry(4, 2)), "");
}

}  // namespace
