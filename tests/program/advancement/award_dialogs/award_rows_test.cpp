// The six award dialogs of the Sea Scout ranks and the Varsity awards over
// records built byte by byte: each row shows the date at its offset, takes its
// letters and is written back there; titles and neighbour buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "program/advancement/award_dialogs.h"
#include "program/advancement/denali_award_dlg.h"
#include "program/advancement/sea_scout_able_dlg.h"
#include "program/advancement/sea_scout_apprentice_dlg.h"
#include "program/advancement/sea_scout_ordinary_dlg.h"
#include "program/advancement/sea_scout_quartermaster_dlg.h"
#include "program/advancement/varsity_letter_dlg.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

struct AWARD_ROWS {
  int (*run)(DialogScript);
  bool seaScout;
  size_t firstDate;  // row 1 in its record
  size_t reported, presented;
  int rows;
  int year;  // of every date of the award, so each award completes after the one before
  const char* title;
  const char* firstLabel;
  const char* lastLabel;
  const char* previous;  // nullptr: no such button
  const char* next;
};

const AWARD_ROWS kAwardRows[] = {
    {AwardDialogTest::Run<CSeaScoutApprenticeDlg>, true, 4, kSeaReported + 4, kSeaPresented + 4, 10, 2021,
     "Sea Scout Apprentice - Able,   Andy", "1.\tShip Admission Ceremony", "\tApprentice Completed", nullptr,
     "Ordinary"},
    {AwardDialogTest::Run<CSeaScoutOrdinaryDlg>, true, 94, kSeaReported + 8, kSeaPresented + 8, 19, 2022,
     "Sea Scout Ordinary - Able,   Andy", "1.\tSea Scout Emblem/Customs", "\tOrdinary Completed", "Apprentice",
     "Able"},
    {AwardDialogTest::Run<CSeaScoutAbleDlg>, true, 265, kSeaReported + 12, kSeaPresented + 12, 18, 2023,
     "Sea Scout Able - Able,   Andy", "1.\tOpening/Closing Ceremonies", "\tAble Completed", "Ordinary",
     "Quartermaster"},
    {AwardDialogTest::Run<CSeaScoutQuartermasterDlg>, true, 427, kSeaReported + 16, kSeaPresented + 16, 17, 2024,
     "Sea Scout Quartermaster - Able,   Andy", "1.\tLead Citizenship Discussion", "\tQuartermaster Completed",
     "Able", "Completed MBs"},
    {AwardDialogTest::Run<CVarsityLetterDlg>, false, 4, kLetterReported, kLetterPresented, 5, 2024,
     "Varsity Letter - Able,   Andy", "1.\tVarsity Scout Registration", "5.\tVarsity Letter Completed", nullptr,
     "V. Denali"},
    {AwardDialogTest::Run<CDenaliAwardDlg>, false, 49, kDenaliReported, kDenaliPresented, 10, 2025,
     "Varsity Denali - Able,   Andy", "1.\tVarsity Scout Registration", "6.\tBoard of Review", "V. Letter",
     "Varsity Pins"},
};

std::string Stored(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
  return text;
}
std::string Shown(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year % 100);
  return text;
}

class AwardRowsTest : public AwardDialogTest {
 protected:
  RecordImage& ImageOf(const AWARD_ROWS& award) { return award.seaScout ? Able().seaScout : Able().varsity; }
  std::string RecordOf(const AWARD_ROWS& award) { return award.seaScout ? SeaRecord() : VarsityRecord(); }
};

// Requirement dates in January, the completion in December; the user moves
// every requirement to February and OK writes each row back at its offset.
TEST_F(AwardRowsTest, EveryRowShowsAndWritesTheDateAtItsOffset) {
  for (const AWARD_ROWS& award : kAwardRows) {
    for (int row = 1; row < award.rows; ++row)
      ImageOf(award).Text(award.firstDate + 9 * static_cast<size_t>(row - 1), Stored(award.year, 1, row).c_str());
    ImageOf(award).Text(award.firstDate + 9 * static_cast<size_t>(award.rows - 1), Stored(award.year, 12, 28).c_str());
    ImageOf(award).Int(award.reported, 1);
  }
  Load();
  for (const AWARD_ROWS& award : kAwardRows) {
    SCOPED_TRACE(award.title);
    const int result = award.run([&](CHeadlessUser& user) {
      ExpectFrame(user, {award.title, award.firstLabel, award.lastLabel, award.rows, award.previous, award.next});
      EXPECT_EQ(user.Checked(REPORTED), 1);
      EXPECT_EQ(user.Checked(PRESENTED), 0);
      EXPECT_EQ(user.ToolTip(REPORTED), "R - Reported to Council\r\nP - Presented to Scout");
      for (int row = 1; row < award.rows; ++row) {
        SCOPED_TRACE(row);
        // The letter saved just before gave the Denali Award its registration date.
        const bool shared = award.run == Run<CDenaliAwardDlg> && row == 1;
        EXPECT_EQ(user.Text(Date(row)), shared ? Shown(2024, 2, 1).c_str() : Shown(award.year, 1, row).c_str());
        user.Type(Date(row), Shown(award.year, 2, row).c_str());
      }
      EXPECT_EQ(user.Text(Date(award.rows)), Shown(award.year, 12, 28).c_str());
      user.Click(IDOK);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    const std::string after = RecordOf(award);
    for (int row = 1; row < award.rows; ++row)
      EXPECT_EQ(TextIn(after, award.firstDate + 9 * static_cast<size_t>(row - 1)), Stored(award.year, 2, row));
    EXPECT_EQ(TextIn(after, award.firstDate + 9 * static_cast<size_t>(award.rows - 1)), Stored(award.year, 12, 28));
    EXPECT_EQ(IntIn(after, award.reported), 1);
  }
  // Each Varsity award saved last gave its registration date to the other.
  EXPECT_EQ(TextIn(VarsityRecord(), kLetterFirstDate), Stored(2025, 2, 1));
  EXPECT_EQ(TextIn(VarsityRecord(), kDenaliFirstDate), Stored(2025, 2, 1));
}

// Requirement rows take "C" and "X" but never "N"; completion rows no letter.
TEST_F(AwardRowsTest, RequirementRowsTakeCompleteAndTransferAndCompletionRowsADateOnly) {
  Load();
  for (const AWARD_ROWS& award : kAwardRows) {
    SCOPED_TRACE(award.title);
    QueueMessageBoxAnswer(IDNO);
    award.run([&](CHeadlessUser& user) {
      for (int row = 1; row <= award.rows; ++row) {
        SCOPED_TRACE(row);
        const bool completion = row == award.rows;
        user.Type(Date(row), "C");
        EXPECT_EQ(user.Text(Date(row)) == "Complete", !completion);
        user.Type(Date(row), "X");
        EXPECT_EQ(user.Text(Date(row)) == "Transfer", !completion);
        user.Type(Date(row), "N");
        EXPECT_NE(user.Text(Date(row)), "N/A");
      }
      user.Click(IDCANCEL);
    });
    RecordedMessageBoxes().clear();
    EXPECT_EQ(RecordOf(award), award.seaScout ? seaBefore_ : varsityBefore_);
  }
}

// Ticking P ticks R, clearing R clears P; without a completion date neither is stored.
TEST_F(AwardRowsTest, PresentedNeedsReportedAndBothNeedACompletionDate) {
  struct CASE {
    const char* completion;
    int reported, presented;
  };
  const CASE cases[] = {{"20240301", 1, 1}, {"", 0, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.completion);
    Able().varsity = RecordImage(hub_layout::kVarsityBytes);
    Able().varsity.Text(kLetterCompletion, c.completion);
    Load();
    QueueMessageBoxAnswer(IDNO);  // the letter's requirements are missing: no credit
    if (*c.completion) QueueMessageBoxAnswer(IDYES);
    Run<CVarsityLetterDlg>([&](CHeadlessUser& user) {
      user.Click(PRESENTED);
      EXPECT_EQ(user.Checked(REPORTED), 1);
      user.Click(REPORTED);
      EXPECT_EQ(user.Checked(PRESENTED), 0);
      user.Click(PRESENTED);
      user.Click(IDOK);
      if (*c.completion) {
        // Refused: the completion field was emptied; typed again and credited.
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.Text(Date(5)), "");
        user.Type(Date(5), "3/1/24");
        user.Click(IDOK);
      }
    });
    RecordedMessageBoxes().clear();
    EXPECT_EQ(IntIn(VarsityRecord(), kLetterReported), c.reported);
    EXPECT_EQ(IntIn(VarsityRecord(), kLetterPresented), c.presented);
  }
}

TEST_F(AwardRowsTest, WithoutTheAdvancementRightOkIsLockedAndChangesAreDiscarded) {
  Load();
  LogIn(USER_SCOUTS);
  QueueMessageBoxAnswer(IDOK);
  Run<CSeaScoutOrdinaryDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Type(Date(1), "5/2/26");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs().at(0).second, "System Locked");
  EXPECT_EQ(SeaRecord(), seaBefore_);
  EXPECT_EQ(FieldText(SeaScout.RequirementDate[10]), "");
}

// Individual Advancement's rows open the real dialogs and pass their results on.
TEST_F(AwardRowsTest, IndividualAdvancementRowsOpenTheAwardDialogs) {
  struct ROW {
    int display, key;
    UINT templateId;
  };
  const ROW rows[] = {
      {DISPLAY_SEA_SCOUT, 0, CSeaScoutApprenticeDlg::IDD}, {DISPLAY_SEA_SCOUT, 1, CSeaScoutOrdinaryDlg::IDD},
      {DISPLAY_SEA_SCOUT, 2, CSeaScoutAbleDlg::IDD},        {DISPLAY_SEA_SCOUT, 3, CSeaScoutQuartermasterDlg::IDD},
      {DISPLAY_VARSITY, 0, CVarsityLetterDlg::IDD},         {DISPLAY_VARSITY, 1, CDenaliAwardDlg::IDD},
  };
  Load();
  for (const ROW& row : rows) {
    SCOPED_TRACE(row.templateId);
    ExpectDialog(row.templateId, [](CHeadlessUser& user) { user.Click(NEXT); });
    EXPECT_EQ(RunAwardDialog(row.display, row.key, -1), AWARD_NEXT);
  }
}

}  // namespace
