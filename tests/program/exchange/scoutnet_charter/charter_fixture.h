// A unit's adults on file with their chartered positions, and the rules of a
// charter run as the member walks apply them: the error list open, the
// positions of a renewal, every adult in index order, the count of scouts.
#pragma once
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program/exchange/scoutnet_charter_rules.h"
#include "program/records/recharter_info.h"
#include "tests/program/scouts/unit_fixture.h"

namespace charter_layout {
// Adult record.
constexpr size_t kPhoneNumber = 314 + 7, kBirthDate = 556;
// Slots of the built-in adult positions list.
constexpr int kExecutive = 1, kRepresentative = 2, kChairman = 3, kCommittee = 4, kAssistantCoach = 7,
              kAdvisor = 8, kScoutmaster = 10, kAssistant = 11;
}  // namespace charter_layout

// One position slot of an adult: the position and its charter code.
struct CHARTERED_SLOT {
  int position;
  int code;
};

class ScoutNetCharterTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    NewUnit(0);
  }
  void TearDown() override {
    ScoutNetErrorFile = nullptr;
    UnitTest::TearDown();
  }

 public:
  // A unit of the level without adults: its old charter runs out at the end
  // of 2026, the enrollment takes effect on 1 September.
  void NewUnit(int level) {
    AdultIndex.Reset();
    adults_.clear();
    WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, adults_);
    RecharterInfo.Reset();
    RecharterInfo.UnitLevel = level;
    CopyText(RecharterInfo.OldExpireDate, "20261231");
    CopyText(RecharterInfo.EffectiveDate, "20260901");
    UnitInfo.Reset();
  }

  // An adult born on the date, with a home phone unless phone is false.
  void AddChartered(const char* last, const char* first, const char* born, std::vector<CHARTERED_SLOT> slots,
                    bool phone = true) {
    using namespace charter_layout;
    const int slot = AddAdult(last, first);
    RecordImage image = AdultImage(last, first);
    image.Text(kBirthDate, born);
    if (phone) image.Text(kPhoneNumber, "555-1212");
    for (size_t i = 0; i < slots.size(); ++i) {
      image.Int(unit_layout::kAdultPositionCode + 4 * i, slots[i].position);
      RecharterInfo.AdultStatus[slot][i] = slots[i].code;
    }
    adults_.insert_or_assign(slot, image);
    WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, adults_);
  }
  // The officers, committee and leader every troop needs, chartered in the
  // three counted ways and aged 40, but for the position left out; their
  // last names end in the suffix.
  void AddTroopLeaders(const char* suffix = "", int without = 0) {
    using namespace charter_layout;
    const CHARTERED_SLOT leaders[] = {{kExecutive, CHARTER_PAID},   {kRepresentative, CHARTER_TRANSFER},
                                      {kChairman, CHARTER_MULTIPLE}, {kCommittee, CHARTER_PAID},
                                      {kCommittee, CHARTER_PAID},    {kScoutmaster, CHARTER_PAID}};
    const char* const names[] = {"Irwin", "Reed", "Chase", "Moore", "Mills", "Stone"};
    for (size_t i = 0; i < std::size(leaders); ++i)
      if (leaders[i].position != without)
        AddChartered((std::string(names[i]) + suffix).c_str(), "Lee", "19860301", {leaders[i]});
  }

  // The lines of "ERRORS.TXT" after a run with this many chartered scouts.
  static std::vector<std::string> RunCharterRules(bool renewal, int scouts) {
    CScoutNetErrorList list;
    EXPECT_TRUE(list.Open());
    if (renewal) CheckScoutNetPositions();
    auto adult = std::make_unique<CAdultData>();
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.SlotAt(p);
      if (!adult->Read(slot)) break;
      CheckScoutNetAdult(*adult, slot, ScoutNetAge(adult->BirthDate, ScoutNetReferenceDate(renewal)));
    }
    CheckScoutNetCharteredScouts(scouts, renewal);
    EXPECT_TRUE(list.Close());
    return ErrorLines();
  }
  static std::vector<std::string> ErrorLines() {
    std::istringstream text(ReadBytes(CScoutNetErrorList::Path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::map<int, RecordImage> adults_;
};
