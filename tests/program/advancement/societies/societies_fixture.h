// Two scouts and two adults with their Order of the Arrow and Mic-O-Say
// records written byte by byte from the layouts: Robert Baden (grade 7) and
// Pat Green (born 1 March 1990) are current; Ann White is a woman.
#pragma once
#include <initializer_list>
#include <map>
#include <string>

#include "platform/headless.h"
#include "program/advancement/society_member_dlg.h"
#include "program/records/activity.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/unit_info.h"
#include "tests/program/scouts/unit_fixture.h"

namespace society_layout {
constexpr size_t kOABytes = 1500, kMOSBytes = 1640;
// Order of the Arrow record.
constexpr size_t kCallOut = 0, kElection = 9, kOrdeal = 18, kBrotherhood = 27, kVigil = 36, kVigilName = 45;
constexpr size_t kPosition = 85, kPositionDate = 115, kRemarks = 124, kHistoryPosition = 204;
constexpr size_t kHistoryFrom = 384, kHistoryTo = 438, kActive = 492, kOAKind = 1496;
// Mic-O-Say record.
constexpr size_t kFoxman = 0, kBrave = 9, kWarrior = 18, kHonoredWoman = 27, kPaint = 36, kPaintDate = 66;
constexpr size_t kTribalName = 75, kMOSRemarks = 155, kTribalCouncil = 236, kSheSheBe = 240;
constexpr size_t kPaintHistory = 244, kPaintHistoryDate = 544, kMOSKind = 1636;
// Member records.
constexpr size_t kScoutSex = 444, kAdultBirthDate = 556, kAdultSex = 876;
}  // namespace society_layout

namespace society_ids {
// Order of the Arrow.
constexpr int IDC_ELECTION_LABEL = 1100, IDC_ELECTION = 1101, IDC_CALL_OUT = 1102, IDC_ORDEAL = 1103;
constexpr int IDC_BROTHERHOOD = 1104, IDC_VIGIL = 1105, IDC_VIGIL_NAME = 1106, IDC_ACTIVE = 1107;
constexpr int IDC_POSITION = 1108, IDC_POSITION_DATE = 1109, IDC_REMARKS = 1110, IDC_ENTRY_POSITION = 1111;
constexpr int IDC_FROM = 1112, IDC_TO = 1113;
// Mic-O-Say.
constexpr int IDC_FOXMAN = 1201, IDC_BRAVE = 1202, IDC_WARRIOR = 1203, IDC_HONORED_WOMAN = 1204;
constexpr int IDC_TRIBAL_COUNCIL = 1205, IDC_SHE_SHE_BE = 1206, IDC_TRIBAL_NAME = 1207, IDC_MOS_REMARKS = 1208;
constexpr int IDC_PAINT = 1209, IDC_PAINT_DATE = 1210, IDC_SUMMER_CAMPS = 1212, IDC_GRADE_LABEL = 1213;
constexpr int IDC_GRADE = 1214, IDC_ENTRY_PAINT = 1215, IDC_ENTRY_DATE = 1216;
// Both.
constexpr int IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_HISTORY = 1752, IDC_PREVIOUS = 1017, IDC_NEXT = 1018;
}  // namespace society_ids

class SocietiesTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    using namespace society_layout;
    adams = AddScout("Adams", "Sam");
    baden = AddScout("Baden", "Robert");
    green = AddAdult("Green", "Pat");
    white = AddAdult("White", "Ann");
    RecordImage robert = ScoutImage("Baden", "Robert");
    robert.Text(unit_layout::kGrade, "7");
    WriteMembers("ScoutData.qv4", unit_layout::kScoutBytes, {{adams, ScoutImage("Adams", "Sam")}, {baden, robert}});
    PutAdults("19900301");
    for (bool scout : {true, false}) {
      PutOA(scout, {});
      PutMOS(scout, {});
    }
    ASSERT_TRUE(ScoutIndex.Write());
    ASSERT_TRUE(AdultIndex.Write());
    ScoutIndex.Current = ScoutIndex.GetIndex(baden);
    AdultIndex.Current = AdultIndex.GetIndex(green);
    ActivityTotals.Reset();
    ActivityTotals.SummerCamps[baden] = 3;
    ActivityTotals.AdultSummerCamps[green] = 5;
  }
  void TearDown() override {
    ActivityTotals.Reset();
    UnitInfo.ProtectBirthDate = 0;
    UnitTest::TearDown();
  }

  // Pat Green with the birth date, Ann White a woman without one.
  void PutAdults(const char* birthDate) {
    using namespace society_layout;
    RecordImage pat = AdultImage("Green", "Pat");
    pat.Text(kAdultBirthDate, birthDate);
    RecordImage ann = AdultImage("White", "Ann");
    ann.Int(kAdultSex, 1);
    WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, {{green, pat}, {white, ann}});
  }
  // Order of the Arrow or Mic-O-Say records of the kind (plain, each at its
  // member's number); members not given get an empty record.
  void PutOA(bool scout, const std::map<int, RecordImage>& records) {
    PutSociety(scout ? "ScoutOA.qv4" : "AdultOA.qv4", society_layout::kOABytes, society_layout::kOAKind, scout,
               records);
  }
  void PutMOS(bool scout, const std::map<int, RecordImage>& records) {
    PutSociety(scout ? "ScoutMOS.qv4" : "AdultMOS.qv4", society_layout::kMOSBytes, society_layout::kMOSKind, scout,
               records);
  }
  // `count` history entries "<word> 0", "<word> 1", ... (30 bytes each),
  // dated monthDay ("0101") of 2010, 2011, ... at each of the date offsets
  // (9 bytes each).
  static void FillHistory(RecordImage& image, size_t nameOffset, const char* word, int count, const char* monthDay,
                          std::initializer_list<size_t> dateOffsets) {
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
      const std::string date = "20" + std::to_string(10 + i) + monthDay;
      image.Text(nameOffset + 30 * i, (word + (" " + std::to_string(i))).c_str());
      for (size_t offset : dateOffsets) image.Text(offset + 9 * i, date.c_str());
    }
  }
  template <class Dialog>
  static INT_PTR RunDialog(int kind, DialogScript script) {
    ExpectDialog(Dialog::IDD, std::move(script));
    Dialog dialog(kind, SELECT_ALL, nullptr);
    return dialog.DoModal();
  }
  // The stored record of the member as bytes.
  std::string StoredRecord(const char* file, size_t bytes, int slot) {
    return FileBytes(file).substr(bytes * static_cast<size_t>(slot), bytes);
  }
  static std::string TextAt(const std::string& record, size_t offset, size_t width) {
    const std::string field = record.substr(offset, width);
    return field.substr(0, field.find('\0'));
  }
  static int IntAt(const std::string& record, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(record[offset + static_cast<size_t>(i)]);
    return static_cast<int>(v);
  }

  int adams = 0, baden = 0, green = 0, white = 0;

 private:
  void PutSociety(const char* file, size_t bytes, size_t kindOffset, bool scout,
                  const std::map<int, RecordImage>& records) {
    const int last = scout ? baden : white;
    std::string content;
    for (int n = 0; n <= last; ++n) {
      const auto found = records.find(n);
      RecordImage image = found == records.end() ? RecordImage(bytes) : found->second;
      image.Int(kindOffset, scout ? 0 : 1);
      content += image.bytes();
    }
    ASSERT_TRUE(WriteBytes(Path(active, file), content));
  }
};
