// Members with special awards, training and Varsity pins for the awards and
// training dialog and group credit: the scouts of hub_fixture.h, adults
// written beside them, their lists put into the record images byte by byte
// at the layouts' offsets, and the unit's definitions in the user lists.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/get_date_dlg.h"
#include "library/foundation/get_text.h"
#include "program/records/user_list.h"
#include "tests/program/advancement/hub_fixture.h"

namespace awards_layout {
// Advancement record: scout training, then the special awards.
constexpr size_t kScoutTrainingName = 33196, kScoutTrainingDate = 36196, kScoutAwardPresented = 37096,
                 kScoutAwardName = 37496, kScoutAwardDate = 40496;
// Adult record: training codes, then the special awards.
constexpr size_t kAdultTrainingCode = 1974, kAdultTrainingDate = 2974, kAdultAwardPresented = 3876,
                 kAdultAwardName = 4276, kAdultAwardDate = 7276;
// Varsity record: the pins.
constexpr size_t kPinName = 784, kPinDate = 2284, kPinPresented = 2736;
}  // namespace awards_layout

// Where one list lies in a record: names (or codes) of nameSize bytes, dates
// of 9, presented flags of 4 (offset 0 when the list has none).
struct LIST_LAYOUT {
  size_t names;
  size_t nameSize;
  size_t dates;
  size_t presented;
};

namespace awards_layout {
constexpr LIST_LAYOUT kScoutTraining{kScoutTrainingName, 30, kScoutTrainingDate, 0};
constexpr LIST_LAYOUT kScoutAwards{kScoutAwardName, 30, kScoutAwardDate, kScoutAwardPresented};
constexpr LIST_LAYOUT kAdultTraining{kAdultTrainingCode, 10, kAdultTrainingDate, 0};
constexpr LIST_LAYOUT kAdultAwards{kAdultAwardName, 30, kAdultAwardDate, kAdultAwardPresented};
constexpr LIST_LAYOUT kPins{kPinName, 30, kPinDate, kPinPresented};
}  // namespace awards_layout

// One entry as stored: name, date, presented flag.
struct ENTRY {
  std::string name;
  std::string date;
  int presented = 0;
  bool operator==(const ENTRY&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ENTRY& e) {
  return out << "{" << e.name << ", " << e.date << ", " << e.presented << "}";
}

class AwardsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    AdultData.Reset();
    Varsity.Reset();
    // Each test defines what it offers.
    std::memset(UserList.AdultAward, 0, sizeof UserList.AdultAward);
    std::memset(UserList.ScoutAward, 0, sizeof UserList.ScoutAward);
    std::memset(UserList.ScoutTraining, 0, sizeof UserList.ScoutTraining);
    std::memset(UserList.TrainingName, 0, sizeof UserList.TrainingName);
    std::memset(UserList.TrainingCode, 0, sizeof UserList.TrainingCode);
    std::memset(UserList.TrainingYears, 0, sizeof UserList.TrainingYears);
  }

  // An adult in the index; his record is written by WriteMembers.
  RecordImage& AdultRecord(const char* last, const char* first) {
    const int slot = AddAdult(last, first);
    return adults_.emplace(slot, AdultImage(last, first)).first->second;
  }
  // Scouts, adults, the indexes and the user lists into the data folder.
  void WriteAll() {
    WriteScouts();
    HubTest::WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, adults_);
    ASSERT_TRUE(AdultIndex.Write());
    ASSERT_TRUE(UserList.Write());
  }

  // Entry i of the list in the image.
  static void Put(RecordImage& record, const LIST_LAYOUT& list, int i, const char* name, const char* date,
                  int presented = 0) {
    const size_t n = static_cast<size_t>(i);
    record.Text(list.names + n * list.nameSize, name).Text(list.dates + 9 * n, date);
    if (list.presented) record.Int(list.presented + 4 * n, presented);
  }
  // The used entries of the list in stored order.
  static std::vector<ENTRY> Entries(const std::string& record, const LIST_LAYOUT& list, int capacity) {
    std::vector<ENTRY> entries;
    for (size_t i = 0; i < static_cast<size_t>(capacity); ++i) {
      const std::string name(record.c_str() + list.names + i * list.nameSize);
      if (name.empty()) continue;
      ENTRY e{name, std::string(record.c_str() + list.dates + 9 * i), 0};
      if (list.presented) e.presented = IntIn(record, list.presented + 4 * i);
      entries.push_back(e);
    }
    return entries;
  }
  std::string AdvancementOnDisk(int slot) { return RecordOnDisk("Advancement.qv4", hub_layout::kAdvancementBytes, slot); }
  std::string VarsityOnDisk(int slot) { return RecordOnDisk("Varsity.qv4", hub_layout::kVarsityBytes, slot); }
  std::string AdultOnDisk(int slot) {
    std::string record = RecordOnDisk("AdultData.qv4", unit_layout::kAdultBytes, slot);
    DecryptRecord(record.data(), static_cast<int>(record.size()), slot);
    return record;
  }

  // The date prompt answered with the typed date (Cancel for nullptr).
  static void AnswerDate(const char* typed, const char* expectedTitle = nullptr) {
    ExpectDialog(CGetDate::IDD, [typed, expectedTitle](CHeadlessUser& user) {
      if (expectedTitle) {
        EXPECT_EQ(user.Text(CGetDate::IDC_PROMPT), expectedTitle);
      }
      if (!typed) {
        user.Click(IDCANCEL);
        return;
      }
      user.Type(CGetDate::IDC_DATE, typed);
      user.Click(IDOK);
    });
  }
  static void AnswerText(const char* text) {
    ExpectDialog(CGetText::IDD, [text](CHeadlessUser& user) {
      user.Type(CGetText::IDC_TEXT, text);
      user.Click(IDOK);
    });
  }

  std::map<int, RecordImage> adults_;
};
