// The Sea Scout rank dialogs: the automatic completion date, the completion
// check against the neighbouring ranks, the sub-requirement ticks kept in the
// record and the Swimming row that follows the merit badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/reqt_details.h"
#include "program/advancement/sea_scout_apprentice_dlg.h"
#include "program/advancement/sea_scout_ordinary_dlg.h"
#include "program/advancement/sea_scout_quartermaster_dlg.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

// Advancement record: the first earned badge's number and date.
constexpr size_t kFirstBadgeNumber = 17828, kFirstBadgeDate = 18372;
constexpr int kSwimmingBadge = 14;

using SeaScoutRankTest = AwardDialogTest;

// Leaving the last requirement row fills the completion field only when all
// nine hold dates and it is still empty.
TEST_F(SeaScoutRankTest, TheLastRequirementDateFillsAnEmptyCompletionField) {
  struct CASE {
    const char* ninth;       // typed into row 9
    const char* completion;  // stored before
    const char* shown;       // the completion field afterwards
  };
  const CASE cases[] = {
      {"3/9/26", "", "03/09/26"},          // all dated: the latest
      {"1/2/26", "", "03/08/26"},          // an earlier last entry: still the latest
      {"C", "", ""},                        // "Complete" sorts above every date
      {"", "", ""},                         // one row empty
      {"3/9/26", "20260401", "04/01/26"},  // a completion date stays
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.ninth);
    for (int row = 1; row <= 8; ++row) SetSeaDate(1, row, row == 8 ? "20260308" : "20260101");
    SetSeaDate(1, 10, c.completion);
    Load();
    QueueMessageBoxAnswer(IDNO);
    Run<CSeaScoutApprenticeDlg>([&](CHeadlessUser& user) {
      user.Type(Date(9), c.ninth);
      user.Focus(Date(1));
      user.Wait(0);
      EXPECT_EQ(user.Text(Date(10)), c.shown);
      int start = -1, end = -1;
      static_cast<CEdit*>(user.Item(Date(1)))->GetSel(start, end);
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, user.Text(Date(1)).GetLength());
      user.Click(IDCANCEL);
    });
    RecordedMessageBoxes().clear();
    Able().seaScout = RecordImage(hub_layout::kSeaScoutBytes);
  }
}

TEST_F(SeaScoutRankTest, ACompletionEarlierThanThePreviousRankIsRefusedAndKept) {
  SetSeaDate(1, 10, "20260301");
  for (int row = 1; row <= 18; ++row) SetSeaDate(2, row, "20260201");
  Load();
  QueueMessageBoxAnswer(IDOK);
  Run<CSeaScoutOrdinaryDlg>([](CHeadlessUser& user) {
    user.Type(Date(19), "2/28/26");
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(Date(19)), "02/28/26");
    user.Type(Date(19), "3/1/26");
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Completion date cannot be earlier than Apprentice date.", "Info"}}));
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(2, 19)), "20260301");
}

// OK always checks: an unchanged rank whose requirement is empty asks again,
// and crediting it stores "Complete" there.
TEST_F(SeaScoutRankTest, OkOnAnUnchangedRankWithAnEmptyRequirementAsksAgain) {
  for (int row = 1; row <= 8; ++row) SetSeaDate(1, row, "20260101");
  SetSeaDate(1, 10, "20260301");
  Load();
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDYES);
  Run<CSeaScoutApprenticeDlg>([](CHeadlessUser& user) {
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(1, 9)), "Complete");
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(1, 10)), "20260301");
}

// A refused OK on an unchanged rank has put "Complete" into the record in
// memory; Cancel, which asks nothing, reads it away, so the next rank's save
// does not write it.
TEST_F(SeaScoutRankTest, CancelAfterARefusedOkWithoutAChangeLeavesNothingToWrite) {
  for (int row = 1; row <= 8; ++row) SetSeaDate(1, row, "20260101");
  SetSeaDate(1, 3, "20260401");
  SetSeaDate(1, 10, "20260301");
  Load();
  QueueMessageBoxAnswer(IDYES);  // incomplete: credit anyway
  QueueMessageBoxAnswer(IDNO);   // a requirement after the completion
  Run<CSeaScoutApprenticeDlg>([](CHeadlessUser& user) {
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
  Run<CSeaScoutOrdinaryDlg>([](CHeadlessUser& user) {
    user.Type(Date(1), "3/2/26");
    user.Click(IDOK);
  });
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(1, 9)), "");
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(2, 1)), "20260302");
}

// The details window writes its ticks into the record in memory at once: OK
// keeps them without any date changed, Cancel answered No reads them away.
TEST_F(SeaScoutRankTest, SubRequirementTicksAreSavedByOkAndDiscardedByCancelWithNo) {
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer);
    Able().seaScout = RecordImage(hub_layout::kSeaScoutBytes);
    Load();
    if (answer == IDNO) QueueMessageBoxAnswer(IDNO);
    Run<CSeaScoutApprenticeDlg>([&](CHeadlessUser& user) {
      ExpectDialog(CReqtDetails::IDD, [](CHeadlessUser& details) {
        details.Click(CReqtDetails::kFirstBox);
        details.Click(CReqtDetails::kFirstBox + 15);
        details.Close();
      });
      user.Click(Label(9));
      user.Click(answer == IDYES ? IDOK : IDCANCEL);
    });
    EXPECT_EQ(MessageBoxLines().size(), answer == IDNO ? 1u : 0u);
    RecordedMessageBoxes().clear();
    const std::string after = SeaRecord();
    const size_t ticks = kSeaTicks + 40 * 8;  // requirement 8 of the definitions, Apprentice row 9
    if (answer == IDYES) {
      EXPECT_EQ(after[ticks], 1);
      EXPECT_EQ(after[ticks + 15], 1);
      EXPECT_EQ(after[ticks + 1], 0);
    } else {
      EXPECT_EQ(after, seaBefore_);
      EXPECT_EQ(SeaScout.SubItems[8][0], 0);
    }
  }
}

// Ordinary row 12 shows the Swimming merit badge's date on every read, even
// after another date was saved there.
TEST_F(SeaScoutRankTest, TheSwimmingRowFollowsTheMeritBadge) {
  SetSeaDate(1, 1, "20250101");
  SetSeaDate(2, 12, "20250505");
  Able().advancement.Int(kFirstBadgeNumber, kSwimmingBadge).Text(kFirstBadgeDate, "20250606");
  Load();
  Run<CSeaScoutOrdinaryDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Date(12)), "06/06/25");
    user.Type(Date(12), "7/7/25");
    user.Click(IDOK);
  });
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(2, 12)), "20250707");
  ASSERT_TRUE(SeaScout.Read(Slot()));
  EXPECT_EQ(FieldText(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING]), "20250606");
}

TEST_F(SeaScoutRankTest, CompletedMeritBadgesEndsQuartermasterWithNext) {
  Load();
  EXPECT_EQ(Run<CSeaScoutQuartermasterDlg>([](CHeadlessUser& user) { user.Click(NEXT); }), 11);
  QueueMessageBoxAnswer(IDYES);
  EXPECT_EQ(Run<CSeaScoutQuartermasterDlg>([](CHeadlessUser& user) {
              user.Type(Date(1), "4/4/26");
              user.Click(PREVIOUS);
            }),
            10);
  EXPECT_EQ(TextIn(SeaRecord(), SeaDate(4, 1)), "20260404");
}

// Saving before moving on: an invalid date keeps the dialog open, no move.
TEST_F(SeaScoutRankTest, AnInvalidDateStopsTheMoveToTheNextRank) {
  Load();
  QueueMessageBoxAnswer(IDYES);
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  const int result = Run<CSeaScoutOrdinaryDlg>([](CHeadlessUser& user) {
    user.Type(Date(3), "13/45/26");
    user.Click(NEXT);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(MessageBoxLines().at(1), "Info: Invalid date.");
  EXPECT_EQ(SeaRecord(), seaBefore_);
}

}  // namespace
