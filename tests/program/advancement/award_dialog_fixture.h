// The scout of the rank dialogs, "Able, Andy", for the award dialogs of the
// Sea Scout ranks and the Varsity and Venturing awards: his SeaScout, Varsity
// and Venture records are built byte by byte from the layouts (hub_fixture.h),
// written, and read back as Individual Advancement leaves them before it opens
// an award dialog.
#pragma once
#include <string>

#include "program/advancement/award_dlg.h"
#include "program/records/record_text.h"
#include "tests/program/advancement/rank_dialog_fixture.h"

namespace award_ids {
constexpr int REPORTED = 2418, PRESENTED = 2341, RP_HEADING = 61205, PREVIOUS = 2344, NEXT = 2103;
constexpr int FIRST_EMPHASIS = 1634;
inline int Date(int row) { return CAwardDlg::kDateIds[row - 1]; }
inline int Label(int row) { return CAwardDlg::kLabelIds[row - 1]; }
}  // namespace award_ids

namespace award_layout {
// SeaScout record: the requirement dates from 4, per rank (1 up) the reported
// and presented flags, and 40 sub-requirement ticks per requirement.
constexpr size_t kSeaReported = 580, kSeaPresented = 600, kSeaTicks = 620;
constexpr size_t kSeaFirstDate[5] = {0, 4, 94, 265, 427};
// Varsity record.
constexpr size_t kLetterFirstDate = 4, kDenaliFirstDate = 49, kLetterReported = 144, kDenaliReported = 148,
                 kLetterPresented = 156, kDenaliPresented = 160, kEmphasis = 764;
constexpr size_t kLetterCompletion = kLetterFirstDate + 9 * 4, kBoardOfReview = kDenaliFirstDate + 9 * 9;
inline size_t SeaDate(int rank, int row) { return kSeaFirstDate[rank] + 9 * static_cast<size_t>(row - 1); }
// Venture record, awards 1 Arts and Hobbies .. 9 Silver: row 1 of each, the
// reported and presented flags (the Ranger award's last), the primary Bronze
// award and the first sub-requirement tick of Outdoor, Quest, Trust and Gold.
constexpr size_t kVentureFirstDate[10] = {0, 8, 224, 413, 665, 890, 1016, 1115, 1295, 1394};
constexpr size_t kVentureReported = 1508, kVenturePresented = 1548, kRangerReported = 1544, kRangerPresented = 1584,
                 kPrimaryBronze = 4, kOutdoorTicks = 3384, kQuestTicks = 6064, kTrustTicks = 6504, kGoldTicks = 7304;
inline size_t VentureDate(int award, int row) { return kVentureFirstDate[award] + 9 * static_cast<size_t>(row - 1); }
}  // namespace award_layout

// What every award dialog shows around its rows: the title, the first and
// last labels, no row beyond the last, and the neighbour buttons (previous
// nullptr: none).
struct AWARD_FRAME {
  const char* title;
  const char* firstLabel;
  const char* lastLabel;
  int rows;
  const char* previous;
  const char* next;
};

// The scout of the rank dialogs, with his older-youth records read too.
class AwardDialogTest : public RankDialogTest {
 protected:
  static void ExpectFrame(const CHeadlessUser& user, const AWARD_FRAME& frame) {
    using namespace award_ids;
    EXPECT_EQ(user.Caption(), frame.title);
    EXPECT_EQ(user.Text(Label(1)), frame.firstLabel);
    EXPECT_EQ(user.Text(Label(frame.rows)), frame.lastLabel);
    if (frame.rows < CAwardDlg::kMostRows) {
      EXPECT_EQ(::GetDlgItem(user.Window()->m_hWnd, Date(frame.rows + 1)), nullptr);
    }
    EXPECT_EQ(::GetDlgItem(user.Window()->m_hWnd, award_ids::PREVIOUS) != nullptr, frame.previous != nullptr);
    if (frame.previous) {
      EXPECT_EQ(user.Text(award_ids::PREVIOUS), frame.previous);
    }
    EXPECT_EQ(user.Text(award_ids::NEXT), frame.next);
  }

  void SetSeaDate(int rank, int row, const char* date) { Able().seaScout.Text(award_layout::SeaDate(rank, row), date); }
  void SetVentureDate(int award, int row, const char* date) {
    Able().venture.Text(award_layout::VentureDate(award, row), date);
  }

  // Writes the scout and reads him as Individual Advancement does.
  void Load() {
    RankDialogTest::Load();
    ASSERT_TRUE(SeaScout.Read(Slot()));
    ASSERT_TRUE(Varsity.Read(Slot()));
    ASSERT_TRUE(Venture.Read(Slot()));
    seaBefore_ = SeaRecord();
    varsityBefore_ = VarsityRecord();
    ventureBefore_ = VentureRecord();
  }
  std::string SeaRecord() { return RecordOnDisk("SeaScout.qv4", hub_layout::kSeaScoutBytes, Slot()); }
  std::string VarsityRecord() { return RecordOnDisk("Varsity.qv4", hub_layout::kVarsityBytes, Slot()); }
  std::string VentureRecord() { return RecordOnDisk("Venture.qv4", hub_layout::kVentureBytes, Slot()); }
  // A Venture row as the file holds it now.
  std::string VentureText(int award, int row) { return TextIn(VentureRecord(), award_layout::VentureDate(award, row)); }

  std::string seaBefore_, varsityBefore_, ventureBefore_;
};
