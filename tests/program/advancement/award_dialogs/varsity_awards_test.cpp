// The Varsity Letter and Denali Award dialogs: the Denali Award after the
// letter, its fields of emphasis, and the letter's automatic completion date.
#include <gtest/gtest.h>

#include <string>

#include "program/advancement/denali_award_dlg.h"
#include "program/advancement/varsity_letter_dlg.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

class VarsityAwardTest : public AwardDialogTest {
 protected:
  // Every Denali requirement dated 1 March 2026.
  void DateDenaliRequirements() {
    // Slots are nine bytes apart, eight digits and one byte more, and row counts from 0 here while
    // Date() counts from 1. Row 8 therefore writes dialog row 9 at kDenaliFirstDate + 72; row 10,
    // the completion, stays empty.
    for (size_t row = 0; row < 9; ++row) Able().varsity.Text(kDenaliFirstDate + 9 * row, "20260301");
  }
};

TEST_F(VarsityAwardTest, DenaliIsCompletedOnlyOnOrAfterTheLetterInDistinctFields) {
  struct CASE {
    const char* name;
    const char* letter;    // the letter's completion date
    int emphasis[5];       // list positions chosen
    const char* message;   // nullptr: accepted
    bool emptied;          // the Board of Review field was emptied
  };
  // The user always types 15 March 2026, so a letter of 20260315 is the latest that passes and
  // 20260316 the first that is refused. Position 4 is "Service", so {4, 2, 3, 4, 5} repeats it in
  // the first and fourth lists. Position 0 is the blank entry, and two blanks do not count as a
  // repeat.
  const CASE cases[] = {
      {"no letter", "", {1, 2, 3, 4, 5}, "Varsity Letter must be completed prior to earning the Denali Award.", true},
      {"equal date", "20260315", {1, 2, 3, 4, 5}, nullptr, false},
      {"one day earlier", "20260316", {1, 2, 3, 4, 5}, "Denali award cannot be completed prior to Varsity Letter",
       true},
      {"two Service", "20260301", {4, 2, 3, 4, 5}, "The same Field of Emphasis cannot be used more than once.", false},
      {"two empty", "20260301", {0, 0, 3, 4, 5}, nullptr, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted case saves its date and fields, so each case starts from a new image; the dates
    // have to go in after this line and before Load.
    Able().varsity = RecordImage(hub_layout::kVarsityBytes);
    DateDenaliRequirements();
    Able().varsity.Text(kLetterCompletion, c.letter);
    Load();
    if (c.message) QueueMessageBoxAnswer(IDOK);
    Run<CDenaliAwardDlg>([&](CHeadlessUser& user) {
      for (int a = 0; a < 5; ++a) user.ChooseIndex(FIRST_EMPHASIS + a, c.emphasis[a]);
      user.Type(Date(10), "3/15/26");
      user.Click(IDOK);
      EXPECT_EQ(user.Ended(), c.message == nullptr);
      if (!c.message) return;
      EXPECT_EQ(user.Text(Date(10)), c.emptied ? "" : "03/15/26");
      // The refused edits are still pending, so Cancel asks whether to save. Answering No is what
      // lets the record be compared with its old bytes below.
      QueueMessageBoxAnswer(IDNO);
      user.Click(IDCANCEL);
    });
    if (c.message) {
      // Only the first box is the refusal; the question asked by Cancel follows it.
      EXPECT_EQ(MessageBoxPairs().at(0), (std::pair<std::string, std::string>{c.message, "Info"}));
      EXPECT_EQ(VarsityRecord(), varsityBefore_);
    } else {
      EXPECT_TRUE(RecordedMessageBoxes().empty());
      const std::string after = VarsityRecord();
      EXPECT_EQ(TextIn(after, kBoardOfReview), "20260315");
      // Each list stores its chosen position as a four-byte integer, with a blank stored as 0.
      for (size_t a = 0; a < 5; ++a) EXPECT_EQ(IntIn(after, kEmphasis + 4 * a), c.emphasis[a]);
    }
    RecordedMessageBoxes().clear();
  }
}

TEST_F(VarsityAwardTest, TheFieldsOfEmphasisShowTheStoredPositionsAndAloneChangeNothing) {
  // A stored 5 selects the sixth entry, "Events", because the blank entry is position 0. A stored
  // -1 shows as blank too.
  Able().varsity.Int(kEmphasis, 5).Int(kEmphasis + 4, -1);
  Load();
  Run<CDenaliAwardDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(FIRST_EMPHASIS),
              (std::vector<CString>{"", "Advance", "High Adv", "Pers Dev", "Service", "Events"}));
    EXPECT_EQ(user.Selection(FIRST_EMPHASIS), "Events");
    EXPECT_EQ(user.Selection(FIRST_EMPHASIS + 1), "");
    // No answer is queued for the Cancel that follows: a choice in these lists does not by itself
    // raise the save question.
    user.Choose(FIRST_EMPHASIS + 2, "Service");
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(VarsityRecord(), varsityBefore_);
}

TEST_F(VarsityAwardTest, TheLettersFourthRequirementFillsItsCompletionAndDenaliNeverDoes) {
  for (size_t row = 0; row < 3; ++row) Able().varsity.Text(kLetterFirstDate + 9 * row, "20260201");
  Load();
  Run<CVarsityLetterDlg>([](CHeadlessUser& user) {
    user.Type(Date(4), "2/20/26");
    // The fill happens on leaving the last requirement row, so the focus has to move before row 5
    // is read. The latest of the four dates is taken: 20 February over the stored 1 February.
    user.Focus(Date(1));
    EXPECT_EQ(user.Text(Date(5)), "02/20/26");
    user.Click(IDOK);
  });
  EXPECT_EQ(TextIn(VarsityRecord(), kLetterCompletion), "20260220");
  Run<CDenaliAwardDlg>([](CHeadlessUser& user) {
    // All nine requirements are dated, the state in which the letter's dialog would fill its
    // completion.
    for (int row = 1; row <= 9; ++row) user.Type(Date(row), "2/21/26");
    user.Focus(Date(1));
    EXPECT_EQ(user.Text(Date(10)), "");
    // Row 1 came from the letter's registration date.
    user.Click(IDOK);
  });
  EXPECT_EQ(TextIn(VarsityRecord(), kBoardOfReview), "");
}

// "Varsity Pins" leaves with 11 for Individual Advancement to open the pins.
TEST_F(VarsityAwardTest, VarsityPinsLeavesWithNext) {
  Load();
  EXPECT_EQ(Run<CDenaliAwardDlg>([](CHeadlessUser& user) { user.Click(NEXT); }), 11);
  EXPECT_EQ(Run<CVarsityLetterDlg>([](CHeadlessUser& user) { user.Click(NEXT); }), 11);
}

}  // namespace
