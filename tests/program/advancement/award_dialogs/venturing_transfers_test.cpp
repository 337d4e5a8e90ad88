// What one Venturing award gives the others once it is saved: the either-or
// rows filled with "N/A", the primary Bronze award's completion for Gold and
// Silver, Religious Life and Trust exchanging their religious rows, Sports
// completing the Quest's first row, and Gold and Silver sharing theirs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/advancement/venturing_bronze_arts_dlg.h"
#include "program/advancement/venturing_bronze_outdoor_dlg.h"
#include "program/advancement/venturing_bronze_religious_dlg.h"
#include "program/advancement/venturing_bronze_sea_scout_dlg.h"
#include "program/advancement/venturing_bronze_sports_dlg.h"
#include "program/advancement/venturing_gold_dlg.h"
#include "program/advancement/venturing_silver_dlg.h"
#include "program/advancement/venturing_trust_dlg.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

// Control ID of the box clicked to mark a Bronze award as primary; the same ID serves the Sea
// Scout, Outdoor and Sports dialogs.
constexpr int kPrimaryBox = 2370;
using ROW_TEXTS = std::vector<std::pair<int, const char*>>;

// Turns each dialog class into a plain int (*)(DialogScript), so one column of a case table can
// hold different dialogs. This relies on Run being a static member that code outside the fixture
// can call.
template <class Dialog>
int OpenAward(DialogScript script) {
  return AwardDialogTest::Run<Dialog>(std::move(script));
}

class VenturingTransfersTest : public AwardDialogTest {
 protected:
  // Dates rows 1 to rows inclusive, so that the completion date in the row after them is accepted
  // without a question. Tests call it before Load.
  void DateRequirements(int award, int rows) {
    for (int row = 1; row <= rows; ++row) SetVentureDate(award, row, "20260201");
  }
};

// "N/A" goes only into an empty partner of a row that is dated or complete. With both Sports rows
// dated, both dates stay, and typing "N" in Arts row 11 leaves row 12 empty, because not
// applicable does not count as done.
TEST_F(VenturingTransfersTest, AnEitherOrMemberDoneMakesTheOtherNotApplicable) {
  struct CASE {
    const char* name;
    int (*run)(DialogScript);
    // Selects the award whose stored rows are compared; it has to match the dialog in run, since
    // nothing ties the two together.
    int award;
    ROW_TEXTS typed;
    ROW_TEXTS stored;  // the pair's rows afterwards
  };
  const CASE cases[] = {
      {"Arts 5a dated", OpenAward<CVenturingBronzeArtsDlg>, 1, {{11, "2/1/26"}}, {{11, "20260201"}, {12, "N/A"}}},
      {"Arts 5b complete", OpenAward<CVenturingBronzeArtsDlg>, 1, {{12, "C"}}, {{11, "N/A"}, {12, "Complete"}}},
      {"Arts 5a not applicable", OpenAward<CVenturingBronzeArtsDlg>, 1, {{11, "N"}}, {{11, "N/A"}, {12, ""}}},
      {"Religious 4c dated", OpenAward<CVenturingBronzeReligiousDlg>, 2, {{10, "2/1/26"}},
       {{9, "N/A"}, {10, "20260201"}}},
      {"Sports 2b dated", OpenAward<CVenturingBronzeSportsDlg>, 5, {{3, "2/1/26"}}, {{2, "N/A"}, {3, "20260201"}}},
      {"Sports both dated", OpenAward<CVenturingBronzeSportsDlg>, 5, {{2, "2/1/26"}, {3, "2/2/26"}},
       {{2, "20260201"}, {3, "20260202"}}},
      {"Sports neither", OpenAward<CVenturingBronzeSportsDlg>, 5, {{1, "2/1/26"}}, {{2, ""}, {3, ""}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from a blank record; the three Arts cases share rows 11 and 12 and would
    // otherwise see each other's values.
    Able().venture = RecordImage(hub_layout::kVentureBytes);
    Load();
    c.run([&](CHeadlessUser& user) {
      for (const auto& [row, text] : c.typed) user.Type(Date(row), text);
      user.Click(IDOK);
    });
    // Compares the stored form, not the typed one: "2/1/26" becomes "20260201", "C" becomes
    // "Complete" and "N" becomes "N/A".
    for (const auto& [row, text] : c.stored) EXPECT_EQ(VentureText(c.award, row), text) << row;
  }
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(VenturingTransfersTest, AnAcceptedAwardFillsTheRowsItFeeds) {
  struct CASE {
    const char* name;
    int (*run)(DialogScript);
    // The completion row is requirementRows + 1: Sports has 13 requirements and its completion
    // date is typed in row 14.
    int award, requirementRows;
    ROW_TEXTS typed;
    bool primary;  // the user ticks the primary box
    int targetAward, targetRow;
    // Stored form, with "" for an empty row. Where before and after are equal dates, the case
    // proves that the transfer leaves a dated row alone.
    const char* before;
    const char* after;
  };
  // Most transfers fill only an empty row, but the religious emblem overwrites in both directions
  // between awards 2 and 7. The Outdoor case types different dates in rows 27 and 28, so expecting
  // "20260301" shows that row 27 is the source.
  const CASE cases[] = {
      {"primary Sea Scout into an empty Gold row 2", OpenAward<CVenturingBronzeSeaScoutDlg>, 4, 24, {{25, "3/1/26"}},
       true, 8, 2, "", "20260301"},
      {"primary Sea Scout beside a dated Silver row 1", OpenAward<CVenturingBronzeSeaScoutDlg>, 4, 24,
       {{25, "3/1/26"}}, true, 9, 1, "20250101", "20250101"},
      {"primary Sea Scout into an empty Silver row 1", OpenAward<CVenturingBronzeSeaScoutDlg>, 4, 24,
       {{25, "3/1/26"}}, true, 9, 1, "", "20260301"},
      {"Sea Scout not primary", OpenAward<CVenturingBronzeSeaScoutDlg>, 4, 24, {{25, "3/1/26"}}, false, 8, 2, "", ""},
      {"primary Outdoor gives the Bronze Outdoor date", OpenAward<CVenturingBronzeOutdoorDlg>, 3, 26,
       {{27, "3/1/26"}, {28, "3/9/26"}}, true, 8, 2, "", "20260301"},
      {"Religious completion into an empty Trust row 1", OpenAward<CVenturingBronzeReligiousDlg>, 2, 20,
       {{21, "3/1/26"}}, false, 7, 1, "", "20260301"},
      {"Religious completion beside a dated Trust row 1", OpenAward<CVenturingBronzeReligiousDlg>, 2, 20,
       {{21, "3/1/26"}}, false, 7, 1, "20250101", "20250101"},
      {"Religious emblem over Trust row 2", OpenAward<CVenturingBronzeReligiousDlg>, 2, 20, {{1, "2/15/26"}}, false, 7,
       2, "20250101", "20260215"},
      {"Sports into an empty Quest row 1", OpenAward<CVenturingBronzeSportsDlg>, 5, 13, {{14, "3/1/26"}}, false, 6, 1,
       "", "20260301"},
      {"Sports beside a dated Quest row 1", OpenAward<CVenturingBronzeSportsDlg>, 5, 13, {{14, "3/1/26"}}, false, 6,
       1, "20250101", "20250101"},
      {"Gold Bronze row into an empty Silver row 1", OpenAward<CVenturingGoldDlg>, 8, 10, {{2, "2/15/26"}}, false, 9,
       1, "", "20260215"},
      {"Gold completion into an empty Silver row 2", OpenAward<CVenturingGoldDlg>, 8, 10, {{11, "3/1/26"}}, false, 9,
       2, "", "20260301"},
      {"Gold completion beside a dated Silver row 2", OpenAward<CVenturingGoldDlg>, 8, 10, {{11, "3/1/26"}}, false,
       9, 2, "20250101", "20250101"},
      {"Silver Bronze row into an empty Gold row 2", OpenAward<CVenturingSilverDlg>, 9, 11, {{1, "2/15/26"}}, false,
       8, 2, "", "20260215"},
      {"Silver Bronze row beside a dated Gold row 2", OpenAward<CVenturingSilverDlg>, 9, 11, {{1, "2/15/26"}}, false,
       8, 2, "20250101", "20250101"},
      {"Trust emblem over Religious row 1", OpenAward<CVenturingTrustDlg>, 7, 19, {{2, "2/15/26"}}, false, 2, 1,
       "20250101", "20260215"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    Able().venture = RecordImage(hub_layout::kVentureBytes);
    // Some cases retype a row dated here: Gold row 2 goes from "20260201" to "20260215", so the
    // expected value shows that the newly typed date is what travels.
    DateRequirements(c.award, c.requirementRows);
    SetVentureDate(c.targetAward, c.targetRow, c.before);
    Load();
    c.run([&](CHeadlessUser& user) {
      for (const auto& [row, text] : c.typed) user.Type(Date(row), text);
      if (c.primary) user.Click(kPrimaryBox);
      user.Click(IDOK);
    });
    EXPECT_EQ(VentureText(c.targetAward, c.targetRow), c.after);
  }
  // Also shows that the dated requirements were enough for each completion to be saved without a
  // question.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A refused completion keeps the other awards as they were.
TEST_F(VenturingTransfersTest, ARefusedCompletionGivesNothing) {
  // The requirements are left undated on purpose, so the completion date typed in row 14 raises
  // the question answered No below.
  Load();
  QueueMessageBoxAnswer(IDNO);
  Run<CVenturingBronzeSportsDlg>([](CHeadlessUser& user) {
    user.Type(Date(14), "3/1/26");
    user.Click(kPrimaryBox);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // Quest row 1 and Gold row 2 are what a primary Sports completion would fill. They are read
    // while the dialog is still open, so cancelling cannot hide an early transfer.
    EXPECT_EQ(FieldText(CVenturingAwardDlg::AwardDate(6, 1)), "");
    EXPECT_EQ(FieldText(CVenturingAwardDlg::AwardDate(8, 2)), "");
    // Cancel asks its own question about the typed changes, so it needs a second answer.
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  // Comparing the whole record also catches a stray write to a row not checked above.
  EXPECT_TRUE(VentureRecord() == ventureBefore_);
}

// The next dialog of the chain shows what the one saved before gave it.
TEST_F(VenturingTransfersTest, TheFedDialogShowsTheTransferredDate) {
  DateRequirements(8, 10);
  // An older date in Religious row 1, which the Trust emblem has to replace later in the chain.
  SetVentureDate(2, 1, "20250101");
  // Loaded only once, so each later dialog works on what the earlier ones saved.
  Load();
  Run<CVenturingGoldDlg>([](CHeadlessUser& user) {
    user.Type(Date(11), "3/1/26");
    user.Click(IDOK);
  });
  Run<CVenturingSilverDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Date(2)), "03/01/26");
    user.Click(IDCANCEL);
  });
  Run<CVenturingTrustDlg>([](CHeadlessUser& user) {
    user.Type(Date(2), "2/15/26");
    user.Click(IDOK);
  });
  Run<CVenturingBronzeReligiousDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Date(1)), "02/15/26");
    user.Click(IDCANCEL);
  });
  // Covers the two cancelled dialogs too: showing a transferred date does not count as an unsaved
  // change.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

}  // namespace
