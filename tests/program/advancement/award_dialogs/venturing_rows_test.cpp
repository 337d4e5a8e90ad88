// The nine Venturing award dialogs over Venture records built byte by byte:
// each row shows the date at its offset and is written back there with R and
// P; titles, letters, neighbour buttons, the primary box, saving only after a
// change, the scout index written with the record, and Cancel answered No.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "library/foundation/reqt_details.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/venturing_bronze_arts_dlg.h"
#include "program/advancement/venturing_bronze_outdoor_dlg.h"
#include "program/advancement/venturing_bronze_religious_dlg.h"
#include "program/advancement/venturing_bronze_sea_scout_dlg.h"
#include "program/advancement/venturing_bronze_sports_dlg.h"
#include "program/advancement/venturing_gold_dlg.h"
#include "program/advancement/venturing_quest_dlg.h"
#include "program/advancement/venturing_silver_dlg.h"
#include "program/advancement/venturing_trust_dlg.h"
#include "program/records/member_indexes.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

constexpr int PRIMARY = 2370;
// The scout index file: a value per scout slot from this offset on.
constexpr size_t kIndexOAValue = 3012;

struct VENTURING_ROWS {
  int (*run)(DialogScript);
  UINT templateId;
  int award;  // 1 Arts and Hobbies .. 9 Silver
  int rows;
  const char* title;
  const char* firstLabel;
  const char* lastLabel;
  const char* previous;  // nullptr: no such button
  const char* next;
  bool bronze;           // has the primary box
  int eitherOr[5];       // rows that also take "N/A"
};

template <class Dialog>
constexpr VENTURING_ROWS Rows(int award, int rows, const char* title, const char* first, const char* last,
                              const char* previous, const char* next, bool bronze,
                              std::initializer_list<int> eitherOr = {}) {
  VENTURING_ROWS r{AwardDialogTest::Run<Dialog>, Dialog::IDD, award, rows, title, first, last, previous, next,
                   bronze, {}};
  int k = 0;
  for (int row : eitherOr) r.eitherOr[k++] = row;
  return r;
}

const VENTURING_ROWS kVenturing[] = {
    Rows<CVenturingBronzeArtsDlg>(1, 24, "Arts and Hobbies - Able,   Andy", "1.\tVisit a Drafting Company",
                                  "\tBronze Arts Completed", nullptr, "V. Ministry", true, {11, 12}),
    Rows<CVenturingBronzeReligiousDlg>(2, 21, "Religious Life - Able,   Andy", "1.\tEarn Religious Emblem",
                                       "\tBronze Ministry Completed", "V. Arts", "V. Outdoor", true, {9, 10}),
    Rows<CVenturingBronzeOutdoorDlg>(3, 28, "Outdoor/Ranger - Able,   Andy", "1.\tStandard First Aid",
                                     "\tRanger Completed", "V. Ministry", "V. Sea Scout", true),
    Rows<CVenturingBronzeSeaScoutDlg>(4, 25, "Sea Scout - Able,   Andy", "1.\tGive Explanation of Ideals",
                                      "\tBronze Sea Scout Completed", "V. Outdoor", "V. Sports", true),
    Rows<CVenturingBronzeSportsDlg>(5, 14, "Sports - Able,   Andy", "1.\tDemonstrate First Aid",
                                    "\tBronze Sports Completed", "V. Sea Scout", "V. Quest", true, {2, 3}),
    Rows<CVenturingQuestDlg>(6, 11, "Quest - Able,   Andy", "1.\tBronze Sports Award", "\tQuest Completed",
                             "V. Sports", "V. Trust", false, {6, 7, 8, 9, 10}),
    Rows<CVenturingTrustDlg>(7, 20, "Trust - Able,   Andy", "TB-1.\tReligious Bronze Award", "\tTrust Completed",
                             "V. Quest", "V. Gold", false),
    Rows<CVenturingGoldDlg>(8, 11, "Gold - Able,   Andy", "1.\t12 Months Tenure", "\tGold Completed", "V. Trust",
                            "V. Silver", false),
    Rows<CVenturingSilverDlg>(9, 12, "Silver - Able,   Andy", "1.\tEarn Venture Bronze Awd", "\tSilver Completed",
                              "V. Gold", "Completed MBs", false),
};

std::string Stored(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "2026%02d%02d", month, day);
  return text;
}
std::string Shown(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/26", month, day);
  return text;
}

class VenturingRowsTest : public AwardDialogTest {
 protected:
  static bool TakesNA(const VENTURING_ROWS& award, int row) {
    for (int k : award.eitherOr)
      if (k == row) return true;
    return false;
  }
  // Completion rows: the last one, and in the Outdoor dialog the one before.
  static bool IsCompletion(const VENTURING_ROWS& award, int row) {
    return row == award.rows || (award.award == 3 && row == 27);
  }
  std::string IndexFile() { return FileBytes("ScoutIndex.qv4"); }
  int32_t IndexOAValue() { return IntIn(IndexFile(), kIndexOAValue + 4 * static_cast<size_t>(Slot())); }
};

// Requirement dates in January and completions in May; the user moves every
// requirement to February and OK writes each row back at its offset.
TEST_F(VenturingRowsTest, EveryRowShowsAndWritesTheDateAtItsOffset) {
  for (const VENTURING_ROWS& award : kVenturing) {
    SCOPED_TRACE(award.title);
    Able().venture = RecordImage(hub_layout::kVentureBytes);
    for (int row = 1; row <= award.rows; ++row)
      SetVentureDate(award.award, row,
                     IsCompletion(award, row) ? Stored(5, row).c_str() : Stored(1, row).c_str());
    Able().venture.Int(kVentureReported + 4 * static_cast<size_t>(award.award - 1), 1);
    Able().venture.Int(kRangerPresented, 1).Int(kRangerReported, 1);
    Load();
    const int result = award.run([&](CHeadlessUser& user) {
      ExpectFrame(user, {award.title, award.firstLabel, award.lastLabel, award.rows, award.previous, award.next});
      EXPECT_EQ(::GetDlgItem(user.Window()->m_hWnd, PRIMARY) != nullptr, award.bronze);
      const UINT reported = award.award == 3 ? 2419 : REPORTED, presented = award.award == 3 ? 2342 : PRESENTED;
      EXPECT_EQ(user.Checked(reported), 1);
      EXPECT_EQ(user.Checked(presented), 0);
      EXPECT_EQ(user.ToolTip(RP_HEADING), "R - Reported to Council\r\nP - Presented to Scout");
      EXPECT_EQ(user.ToolTip(reported), "R - Reported to Council\r\nP - Presented to Scout");
      for (int row = 1; row <= award.rows; ++row) {
        SCOPED_TRACE(row);
        if (IsCompletion(award, row)) {
          EXPECT_EQ(user.Text(Date(row)), Shown(5, row).c_str());
          continue;
        }
        EXPECT_EQ(user.Text(Date(row)), Shown(1, row).c_str());
        user.Type(Date(row), Shown(2, row).c_str());
      }
      user.Click(presented);
      user.Click(IDOK);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    const std::string after = VentureRecord();
    for (int row = 1; row <= award.rows; ++row)
      EXPECT_EQ(TextIn(after, VentureDate(award.award, row)), IsCompletion(award, row) ? Stored(5, row)
                                                                                         : Stored(2, row));
    EXPECT_EQ(IntIn(after, kVentureReported + 4 * static_cast<size_t>(award.award - 1)), 1);
    EXPECT_EQ(IntIn(after, kVenturePresented + 4 * static_cast<size_t>(award.award - 1)), 1);
  }
}

// The Ranger award keeps its own pair beside its own completion row, and only
// the Bronze Outdoor pair carries the tool tip.
TEST_F(VenturingRowsTest, TheRangerPairIsStoredApartFromBronzeOutdoor) {
  for (int row : {1, 2, 3, 4, 9, 10}) SetVentureDate(3, row, "20260201");
  SetVentureDate(3, 27, "20260301");
  Load();
  Run<CVenturingBronzeOutdoorDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.ToolTip(2420), "");
    EXPECT_EQ(user.ToolTip(2342), "R - Reported to Council\r\nP - Presented to Scout");
    user.Click(2419);
    user.Click(2343);  // P ticks R of its own pair only
    EXPECT_EQ(user.Checked(2420), 1);
    EXPECT_EQ(user.Checked(2342), 0);
    user.Click(IDOK);
  });
  const std::string after = VentureRecord();
  // Bronze Outdoor is completed and reported; Ranger has no completion date.
  EXPECT_EQ(IntIn(after, kVentureReported + 8), 1);
  EXPECT_EQ(IntIn(after, kVenturePresented + 8), 0);
  EXPECT_EQ(IntIn(after, kRangerReported), 0);
  EXPECT_EQ(IntIn(after, kRangerPresented), 0);
}

// Requirement rows take "C" and "X", either-or rows and the Quest electives
// also "N", completion rows no letter.
TEST_F(VenturingRowsTest, RowsTakeTheirLetters) {
  Load();
  for (const VENTURING_ROWS& award : kVenturing) {
    SCOPED_TRACE(award.title);
    award.run([&](CHeadlessUser& user) {
      for (int row = 1; row <= award.rows; ++row) {
        SCOPED_TRACE(row);
        const bool completion = IsCompletion(award, row);
        user.Type(Date(row), "C");
        EXPECT_EQ(user.Text(Date(row)) == "Complete", !completion);
        user.Type(Date(row), "X");
        EXPECT_EQ(user.Text(Date(row)) == "Transfer", !completion);
        user.Type(Date(row), "N");
        EXPECT_EQ(user.Text(Date(row)) == "N/A", TakesNA(award, row));
      }
      QueueMessageBoxAnswer(IDNO);
      user.Click(IDCANCEL);
    });
    RecordedMessageBoxes().clear();
    EXPECT_TRUE(VentureRecord() == ventureBefore_);
  }
}

// OK without a change ends without writing the record or the index; a
// change writes both.
TEST_F(VenturingRowsTest, OkWritesTheRecordAndTheIndexOnlyAfterAChange) {
  Load();
  for (const VENTURING_ROWS& award : kVenturing) {
    SCOPED_TRACE(award.title);
    // Held in memory only: a write would carry them to the files.
    Venture.Version = 77;
    ScoutIndex.OAValue[Slot()] = 5;
    EXPECT_EQ(award.run([](CHeadlessUser& user) { user.Click(IDOK); }), 0);
    EXPECT_TRUE(VentureRecord() == ventureBefore_);
    EXPECT_EQ(IndexOAValue(), 0);
  }
  Run<CVenturingGoldDlg>([](CHeadlessUser& user) {
    user.Type(Date(1), "4/1/26");
    user.Click(IDOK);
  });
  EXPECT_EQ(VentureText(8, 1), "20260401");
  EXPECT_EQ(IntIn(VentureRecord(), 0), 77);
  EXPECT_EQ(IndexOAValue(), 5);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// Ticking or clearing the primary box alone is a change, and the record
// keeps what the box showed: ticked stores the dialog's number over another
// award's, cleared on the primary award stores none, and a box left clear
// on another award keeps the number stored.
TEST_F(VenturingRowsTest, ThePrimaryBoxStoresWhatItShows) {
  struct CASE {
    const char* name;
    int (*run)(DialogScript);
    int before;
    bool click;           // the user clicks the box, else types a date in row 1
    int shown, after;     // the box as opened, the stored number afterwards
  };
  const CASE cases[] = {
      {"cleared on the primary award", Run<CVenturingBronzeReligiousDlg>, 2, true, 1, 0},
      {"ticked over another award", Run<CVenturingBronzeSeaScoutDlg>, 2, true, 0, 4},
      {"ticked with none stored", Run<CVenturingBronzeSportsDlg>, 0, true, 0, 5},
      {"left clear on another award", Run<CVenturingBronzeArtsDlg>, 3, false, 0, 3},
      {"left ticked on the primary award", Run<CVenturingBronzeOutdoorDlg>, 3, false, 1, 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    Able().venture.Int(kPrimaryBronze, c.before);
    Load();
    c.run([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(PRIMARY), c.shown);
      if (c.click)
        user.Click(PRIMARY);
      else
        user.Type(Date(1), "2/1/26");
      user.Click(IDOK);
    });
    EXPECT_EQ(IntIn(VentureRecord(), kPrimaryBronze), c.after);
    c.run([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(PRIMARY), c.click ? 1 - c.shown : c.shown);
      user.Click(IDCANCEL);
    });
  }
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A refused OK has copied the rows into the record in memory and a details
// window ticked into it; Cancel answered No reads both away.
TEST_F(VenturingRowsTest, CancelAnsweredNoReadsTheRecordBack) {
  Load();
  Run<CVenturingQuestDlg>([](CHeadlessUser& user) {
    ExpectDialog(CReqtDetails::IDD, [](CHeadlessUser& details) {
      details.Click(CReqtDetails::kFirstBox + 1);
      details.Close();
    });
    user.Click(Label(3));
    user.Type(Date(2), "3/1/26");
    user.Type(Date(11), "3/5/26");
    QueueMessageBoxAnswer(IDNO);  // "Some reqt(s) are incomplete.  Credit anyway?"
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(Date(11)), "");
    EXPECT_EQ(FieldText(Venture.RequirementDate[AdvancementDefinitions().VentureFirstReq[6] + 1]), "20260301");
    QueueMessageBoxAnswer(IDNO);  // "Save changes?"
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_TRUE(VentureRecord() == ventureBefore_);
  EXPECT_EQ(FieldText(Venture.RequirementDate[AdvancementDefinitions().VentureFirstReq[6] + 1]), "");
  EXPECT_EQ(Venture.SubItems[(kQuestTicks - kOutdoorTicks) / 40 + 2][1], 0);
}

// The Quest, Trust and Gold strips tick into their records; Outdoor's too.
TEST_F(VenturingRowsTest, SubRequirementTicksLandAtTheirAwardsOffsets) {
  struct CASE {
    int (*run)(DialogScript);
    int row;
    size_t ticks;
  };
  const CASE cases[] = {{Run<CVenturingBronzeOutdoorDlg>, 2, kOutdoorTicks},
                        {Run<CVenturingQuestDlg>, 3, kQuestTicks},
                        {Run<CVenturingTrustDlg>, 7, kTrustTicks},
                        {Run<CVenturingGoldDlg>, 5, kGoldTicks}};
  Load();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.ticks);
    c.run([&](CHeadlessUser& user) {
      ExpectDialog(CReqtDetails::IDD, [](CHeadlessUser& details) {
        details.Click(CReqtDetails::kFirstBox + 1);
        details.Close();
      });
      user.Click(Label(c.row));
      user.Click(IDOK);
    });
    EXPECT_EQ(VentureRecord()[c.ticks + 40 * static_cast<size_t>(c.row - 1) + 1], 1);
  }
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(VenturingRowsTest, NeighbourButtonsLeaveWithTheirCodes) {
  Load();
  for (const VENTURING_ROWS& award : kVenturing) {
    SCOPED_TRACE(award.title);
    EXPECT_EQ(award.run([](CHeadlessUser& user) { user.Click(NEXT); }), AWARD_NEXT);
    if (award.previous) {
      EXPECT_EQ(award.run([](CHeadlessUser& user) { user.Click(PREVIOUS); }), AWARD_PREVIOUS);
    }
  }
}

// Individual Advancement's Venturing rows open the nine dialogs in order.
TEST_F(VenturingRowsTest, IndividualAdvancementOpensTheVenturingDialogs) {
  Load();
  for (int key = 0; key < 9; ++key) {
    SCOPED_TRACE(key);
    ExpectDialog(kVenturing[key].templateId, [](CHeadlessUser& user) { user.Click(NEXT); });
    EXPECT_EQ(RunAwardDialog(DISPLAY_VENTURING, key, -1), AWARD_NEXT);
  }
}

}  // namespace
