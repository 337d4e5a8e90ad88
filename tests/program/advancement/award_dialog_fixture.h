// The scout of the rank dialogs, "Able, Andy", for the award dialogs of the
// Sea Scout ranks and the Varsity awards: his SeaScout and Varsity records are
// built byte by byte from the layouts (hub_fixture.h), written, and read back
// as Individual Advancement leaves them before it opens an award dialog.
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
}  // namespace award_layout

// The scout of the rank dialogs, with his older-youth records read too.
class AwardDialogTest : public RankDialogTest {
 protected:
  void SetSeaDate(int rank, int row, const char* date) { Able().seaScout.Text(award_layout::SeaDate(rank, row), date); }

  // Writes the scout and reads him as Individual Advancement does.
  void Load() {
    RankDialogTest::Load();
    ASSERT_TRUE(SeaScout.Read(Slot()));
    ASSERT_TRUE(Varsity.Read(Slot()));
    seaBefore_ = SeaRecord();
    varsityBefore_ = VarsityRecord();
  }
  std::string SeaRecord() { return RecordOnDisk("SeaScout.qv4", hub_layout::kSeaScoutBytes, Slot()); }
  std::string VarsityRecord() { return RecordOnDisk("Varsity.qv4", hub_layout::kVarsityBytes, Slot()); }

  std::string seaBefore_, varsityBefore_;
};
