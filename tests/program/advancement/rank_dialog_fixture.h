// One scout, "Able, Andy", for the rank dialogs: his records are built byte
// by byte (hub_fixture.h), written, and read back as Individual Advancement
// leaves them before it opens a rank dialog. Today is 1 June 2026.
#pragma once
#include <string>
#include <utility>

#include "platform/headless.h"
#include "program/records/scout_data.h"
#include "tests/program/advancement/hub_fixture.h"

namespace rank_ids {
constexpr int DATE = 1001, LABEL = 1101, REPORTED = 1201, PRESENTED = 1202, RP_HEADING = 1203;
constexpr int PREVIOUS = 1204, NEXT = 1205;
constexpr int PROGRESS = 1301, EARNED_HEADING = 1401, EARNED = 1402, BADGE_RP_HEADING = 1403, ADD = 1404,
              REMOVE = 1405, BADGE_LIST = 1406, BADGE_MESSAGE = 1407, CATEGORIES = 1408;
constexpr int BADGE_REPORTED = 1411, BADGE_PRESENTED = 1421;
}  // namespace rank_ids

namespace rank_layout {
// Advancement record.
constexpr size_t kRankReported = 9220, kRankPresented = 9344, kBadgeNumber = 17828, kBadgeDate = 18372,
                 kBadgeStatus = 19596, kBadgeStatusBytes = 68;
// ActivityTotals: service toward the next rank (per scout), its date, the activity dates.
constexpr size_t kServiceTowardRank = 75000, kSecondClassDate = 84240, kFirstClassDate = 86490,
                 kServiceDate = 88740;
// Scout record: current positions and the leadership history.
constexpr size_t kPositionCode = 656, kPositionCredit = 664, kPositionDate = 712, kHistoryCredit = 732,
                 kHistoryTitle = 792, kHistoryFrom = 1092, kHistoryTo = 1227;
}  // namespace rank_layout

class RankDialogTest : public HubTest {
 public:
  template <class Dialog>
  static int Run(DialogScript script) {
    ExpectDialog(Dialog::IDD, std::move(script));
    Dialog dlg(nullptr);
    return static_cast<int>(dlg.DoModal());
  }

 protected:
  void SetUp() override {
    HubTest::SetUp();
    able_ = &Scout("Able", "Andy");
    slot_ = SlotOf("Able");
  }

  SCOUT& Able() { return *able_; }
  int Slot() const { return slot_; }
  // The requirement entry's place in the Advancement record.
  static size_t Entry(int entry) { return hub_layout::kRankDates + 9 * static_cast<size_t>(entry); }
  static size_t RankEntry(int slot, int k) { return Entry(AdvancementDefinitions().RankFirstReq[slot] + k); }
  void SetEntry(int slot, int k, const char* date) { Able().advancement.Text(RankEntry(slot, k), date); }
  void SetBirthDate(const char* date) { Able().scout.Text(hub_layout::kBirthDate, date); }

  // Writes the scout and reads him as Individual Advancement does; the
  // record on disk afterwards is what the dialog starts from.
  void Load() {
    WriteScouts();
    ASSERT_TRUE(ActivityTotals.Write());
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      if (ScoutIndex.SlotAt(p) == slot_) ScoutIndex.Current = p;
    ASSERT_TRUE(ScoutData.Read(slot_));
    ASSERT_TRUE(Advancement.Read(slot_));
    before_ = Record();
  }
  std::string Record() { return RecordOnDisk("Advancement.qv4", hub_layout::kAdvancementBytes, slot_); }
  // A 9-byte text of a record read from disk.
  static std::string TextIn(const std::string& record, size_t offset) {
    return std::string(record.c_str() + offset, strnlen(record.c_str() + offset, 9));
  }

  std::string before_;

 private:
  SCOUT* able_ = nullptr;
  int slot_ = -1;
};
