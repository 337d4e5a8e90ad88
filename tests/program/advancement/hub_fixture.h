// Scouts for Individual Advancement and the dialogs it opens: the index in
// memory, and the scout, advancement and program records of each scout
// written into the data folder from images built byte by byte from the
// layouts. Today is 1 June 2026; the users are those of users_fixture.h.
#pragma once
#include <map>
#include <string>

#include "platform/headless.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "tests/program/scouts/unit_fixture.h"

namespace hub_layout {
constexpr size_t kAdvancementBytes = 43816, kVarsityBytes = 4936, kVentureBytes = 10224, kSeaScoutBytes = 5180,
                 kDutyToGodBytes = 3400;
// Scout record.
constexpr size_t kBirthDate = 288, kSex = 444, kPositionTitle = 672;
// Advancement record.
constexpr size_t kInactive = 4, kRulesDisabled = 8, kManualPlacement = 12, kRankDates = 7336, kRemarks = 41396;
// Venture record: the chosen Bronze award; Varsity and SeaScout: the requirement dates.
constexpr size_t kPrimaryBronze = 4, kAwardDates = 4;
}  // namespace hub_layout

enum Program { BOY_SCOUT = 0, VARSITY = 1, VENTURER = 2, SEA_SCOUT = 3 };

class HubTest : public UnitTest {
 public:
  struct SCOUT {
    RecordImage scout{unit_layout::kScoutBytes};
    RecordImage advancement{hub_layout::kAdvancementBytes};
    RecordImage varsity{hub_layout::kVarsityBytes};
    RecordImage venture{hub_layout::kVentureBytes};
    RecordImage seaScout{hub_layout::kSeaScoutBytes};
    RecordImage dutyToGod{hub_layout::kDutyToGodBytes};
  };

 protected:
  void SetUp() override {
    UnitTest::SetUp();
    ResetRulesEngine();
    Advancement.Reset();
    AdvancementScout = -1;
    ScoutData.Reset();
    ASSERT_TRUE(ActivityTotals.Create());
  }

  // A scout in the index in the one program; his records are written by WriteScouts.
  SCOUT& Scout(const char* last, const char* first, Program program = BOY_SCOUT) {
    const int slot = AddScout(last, first);
    int32_t* flags[] = {ScoutIndex.BoyScout, ScoutIndex.Varsity, ScoutIndex.Venturer, ScoutIndex.SeaScout};
    flags[program][slot] = 1;
    SCOUT& s = scouts_[slot];
    s.scout = ScoutImage(last, first);
    s.scout.Int(4668 + 4 * static_cast<size_t>(program), 1);
    return s;
  }
  static int SlotOf(const char* last) {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      if (CString(ScoutIndex.LastName[ScoutIndex.SlotAt(p)]) == last) return ScoutIndex.SlotAt(p);
    return -1;
  }
  static void SetRank(SCOUT& s, int slot, const char* date) {
    s.advancement.Text(hub_layout::kRankDates + 9 * static_cast<size_t>(AdvancementDefinitions().RankLastReq[slot]),
                       date);
  }

  void WriteScouts() {
    std::map<int, RecordImage> scouts, advancement, varsity, venture, seaScout, dutyToGod;
    for (const auto& [slot, s] : scouts_) {
      scouts.emplace(slot, s.scout);
      advancement.emplace(slot, s.advancement);
      varsity.emplace(slot, s.varsity);
      venture.emplace(slot, s.venture);
      seaScout.emplace(slot, s.seaScout);
      dutyToGod.emplace(slot, s.dutyToGod);
    }
    WriteMembers("ScoutData.qv4", unit_layout::kScoutBytes, scouts);
    WritePlainRecords("Advancement.qv4", hub_layout::kAdvancementBytes, advancement);
    WritePlainRecords("Varsity.qv4", hub_layout::kVarsityBytes, varsity);
    WritePlainRecords("Venture.qv4", hub_layout::kVentureBytes, venture);
    WritePlainRecords("SeaScout.qv4", hub_layout::kSeaScoutBytes, seaScout);
    WritePlainRecords("DutyToGod.qv4", hub_layout::kDutyToGodBytes, dutyToGod);
    ASSERT_TRUE(ScoutIndex.Write());
    WriteUnit(0, {{0, "Eagles"}, {1, "Hawks"}}, patrols_);
  }

  // One record of a plain file as it is on disk now.
  std::string RecordOnDisk(const char* file, size_t bytes, int n) {
    return FileBytes(file).substr(bytes * static_cast<size_t>(n), bytes);
  }
  static int32_t IntIn(const std::string& record, size_t offset) {
    RecordImage image(record.size());
    image.bytes() = record;
    return image.IntAt(offset);
  }

  std::map<int, SCOUT> scouts_;
  std::map<int, int> patrols_;  // scout slot -> patrol (0 Eagles, 1 Hawks)

 private:
  void WritePlainRecords(const char* file, size_t bytes, const std::map<int, RecordImage>& records) {
    std::string content;
    const int last = records.empty() ? -1 : records.rbegin()->first;
    for (int n = 0; n <= last; ++n) {
      const auto found = records.find(n);
      content += found == records.end() ? std::string(bytes, '\0') : found->second.bytes();
    }
    ASSERT_TRUE(WriteBytes(Path(active, file), content));
  }
};
