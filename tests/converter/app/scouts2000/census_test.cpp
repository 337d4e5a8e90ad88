// Census of the scout area's field moves: every field of one scout's 2000
// records is filled, and each rule below (written from the layouts of both
// editions) is looked up in the Kestrane records written.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/converter/app/scouts2000/scouts2000_fixture.h"

namespace {

// Fills every field of one scout's 2000 records, converts them once and compares source and result
// field by field. The tables state where each field goes, and both sides are found by path in the
// layouts of their edition, so the checks do not rest on the converter's own structures. Plain
// moves are in kMoves; the Outdoor dates and the phones, which follow no simple run of indexes,
// have tables of their own. The source is read from the fixture's memory and the result from the
// written files, so nothing may be converted again between the lookups.
constexpr int kScout = 9;

// A move of Count fields: 't' a text (cut to the target's width, or to
// Limit characters), 's' a short widened to an int.
struct MOVE {
  const char* From;
  const char* FromPath;
  int FromFirst;
  const char* To;
  const char* ToPath;
  int ToFirst;
  int Count;
  char Kind;
  // The default is meant to leave just the target's width in force. The third relative's first
  // name and nickname set 15, since the source text is cut there before it is stored.
  size_t Limit = 1000;
};

// clang-format off
const MOVE kMoves[] = {
  {"SPERW", "Last", 0, "ScoutData", "Name.Last", 0, 1, 't'},
  {"SPERW", "Nickname", 0, "ScoutData", "Name.Nickname", 0, 1, 't'},
  {"SDATAW", "First", 0, "ScoutData", "Name.First", 0, 1, 't'},
  {"SDATAW", "MiddleInitial", 0, "ScoutData", "Name.MiddleInitial", 0, 1, 't'},
  {"SDATAW", "Suffix", 0, "ScoutData", "Name.Suffix", 0, 1, 't'},
  {"SPERW", "Email", 0, "ScoutData", "Email", 0, 1, 't'},
  {"SDATAW", "BirthDate", 0, "ScoutData", "BirthDate", 0, 1, 't'},
  {"SDATAW", "SSN", 0, "ScoutData", "SSN", 0, 1, 't'},
  {"SDATAW", "Grade", 0, "ScoutData", "Grade", 0, 1, 't'},
  {"SDATAW", "CubFrom", 0, "ScoutData", "CubScoutFrom", 0, 1, 't'},
  {"SDATAW", "CubTo", 0, "ScoutData", "CubScoutTo", 0, 1, 't'},
  {"SDATAW", "Sex", 0, "ScoutData", "Sex", 0, 1, 's'},
  {"SDATAW", "Value4", 0, "ScoutData", "Carried364", 0, 1, 's'},
  {"SDATAW", "BoysLife", 0, "ScoutData", "BoysLife", 0, 1, 's'},
  {"SPERW", "JoinedUnit", 0, "ScoutData", "JoinedUnit", 0, 1, 't'},
  {"SDATAW", "PriorFrom", 0, "ScoutData", "PriorFrom", 0, 4, 't'},
  {"SDATAW", "PriorTo", 0, "ScoutData", "PriorTo", 0, 4, 't'},
  {"SDATAW", "PriorLevel", 0, "ScoutData", "PriorLevel", 0, 4, 't'},

  {"SDATAW", "Guardian1", 0, "ParentData", "Relative1.Guardian", 0, 1, 's'},
  {"SDATAW", "Sex1", 0, "ParentData", "Relative1.Sex", 0, 1, 's'},
  {"SDATAW", "Code20", 0, "ParentData", "Relative1.Carried312", 0, 1, 's'},
  {"SPERW", "Last1", 0, "ParentData", "Relative1.Name.Last", 0, 1, 't'},
  {"SPERW", "First1", 0, "ParentData", "Relative1.Name.First", 0, 1, 't'},
  {"SPERW", "First1", 0, "ParentData", "Relative1.Name.Nickname", 0, 1, 't'},
  {"SDATAW", "SSN1", 0, "ParentData", "Relative1.SSN", 0, 1, 't'},
  {"SDATAW", "DriversLicense1", 0, "ParentData", "Relative1.DriversLicense", 0, 1, 't'},
  {"SDATAW", "LicenseState1", 0, "ParentData", "Relative1.LicenseState", 0, 1, 't'},
  {"SDATAW", "Employer1", 0, "ParentData", "Relative1.Employer", 0, 1, 't'},
  {"SDATAW", "Occupation1", 0, "ParentData", "Relative1.Occupation", 0, 1, 't'},
  {"SDATAW", "Guardian2", 0, "ParentData", "Relative2.Guardian", 0, 1, 's'},
  {"SDATAW", "Sex2", 0, "ParentData", "Relative2.Sex", 0, 1, 's'},
  {"SDATAW", "Code34", 0, "ParentData", "Relative2.Carried312", 0, 1, 's'},
  {"SPERW", "Last2", 0, "ParentData", "Relative2.Name.Last", 0, 1, 't'},
  {"SPERW", "First2", 0, "ParentData", "Relative2.Name.First", 0, 1, 't'},
  {"SPERW", "First2", 0, "ParentData", "Relative2.Name.Nickname", 0, 1, 't'},
  {"SDATAW", "SSN2", 0, "ParentData", "Relative2.SSN", 0, 1, 't'},
  {"SDATAW", "DriversLicense2", 0, "ParentData", "Relative2.DriversLicense", 0, 1, 't'},
  {"SDATAW", "LicenseState2", 0, "ParentData", "Relative2.LicenseState", 0, 1, 't'},
  {"SDATAW", "Employer2", 0, "ParentData", "Relative2.Employer", 0, 1, 't'},
  {"SDATAW", "Occupation2", 0, "ParentData", "Relative2.Occupation", 0, 1, 't'},
  {"SPERW", "Line1", 0, "ParentData", "HomeAddress.Line1", 0, 1, 't'},
  {"SPERW", "Line2", 0, "ParentData", "HomeAddress.Line2", 0, 1, 't'},
  {"SPERW", "City", 0, "ParentData", "HomeAddress.City", 0, 1, 't'},
  {"SPERW", "State", 0, "ParentData", "HomeAddress.State", 0, 1, 't'},
  {"SPERW", "Zip", 0, "ParentData", "HomeAddress.Zip", 0, 1, 't'},
  {"SPERW", "Country", 0, "ParentData", "HomeAddress.Country", 0, 1, 't'},
  {"SDATAW", "MailAddress.Line1", 0, "ParentData", "MailingAddress.Line1", 0, 1, 't'},
  {"SDATAW", "MailAddress.Line2", 0, "ParentData", "MailingAddress.Line2", 0, 1, 't'},
  {"SDATAW", "MailAddress.City", 0, "ParentData", "MailingAddress.City", 0, 1, 't'},
  {"SDATAW", "MailAddress.State", 0, "ParentData", "MailingAddress.State", 0, 1, 't'},
  {"SDATAW", "MailAddress.Zip", 0, "ParentData", "MailingAddress.Zip", 0, 1, 't'},
  {"SDATAW", "MailAddress.Country", 0, "ParentData", "MailingAddress.Country", 0, 1, 't'},
  {"SDATAW", "Guardian3", 0, "ParentData", "Relative3.Guardian", 0, 1, 's'},
  {"SDATAW", "Sex3", 0, "ParentData", "Relative3.Sex", 0, 1, 's'},
  {"SDATAW", "Code48", 0, "ParentData", "Relative3.Carried312", 0, 1, 's'},
  {"SDATAW", "Last3", 0, "ParentData", "Relative3.Name.Last", 0, 1, 't'},
  {"SDATAW", "First3", 0, "ParentData", "Relative3.Name.First", 0, 1, 't', 15},
  {"SDATAW", "First3", 0, "ParentData", "Relative3.Name.Nickname", 0, 1, 't', 15},
  {"SDATAW", "Email3", 0, "ParentData", "Relative3.Email", 0, 1, 't'},
  {"SDATAW", "SSN3", 0, "ParentData", "Relative3.SSN", 0, 1, 't'},
  {"SDATAW", "DriversLicense3", 0, "ParentData", "Relative3.DriversLicense", 0, 1, 't'},
  {"SDATAW", "LicenseState3", 0, "ParentData", "Relative3.LicenseState", 0, 1, 't'},
  {"SDATAW", "Employer3", 0, "ParentData", "Relative3.Employer", 0, 1, 't'},
  {"SDATAW", "Occupation3", 0, "ParentData", "Relative3.Occupation", 0, 1, 't'},
  {"SDATAW", "Address3.Line1", 0, "ParentData", "Relative3Address.Line1", 0, 1, 't'},
  {"SDATAW", "Address3.Line2", 0, "ParentData", "Relative3Address.Line2", 0, 1, 't'},
  {"SDATAW", "Address3.City", 0, "ParentData", "Relative3Address.City", 0, 1, 't'},
  {"SDATAW", "Address3.State", 0, "ParentData", "Relative3Address.State", 0, 1, 't'},
  {"SDATAW", "Address3.Zip", 0, "ParentData", "Relative3Address.Zip", 0, 1, 't'},
  {"SDATAW", "Address3.Country", 0, "ParentData", "Relative3Address.Country", 0, 1, 't'},
  {"SDATAW", "Remarks3", 0, "ParentData", "Relative3Remarks", 0, 1, 't'},
  {"SDATAW", "SeatBelts", 0, "ParentData", "Vehicle1.SeatBelts", 0, 1, 't'},
  {"SDATAW", "Make", 0, "ParentData", "Vehicle1.Make", 0, 1, 't'},
  {"SDATAW", "Model", 0, "ParentData", "Vehicle1.Model", 0, 1, 't'},
  {"SDATAW", "PerPerson", 0, "ParentData", "Vehicle1.PerPerson", 0, 1, 't'},
  {"SDATAW", "PerAccident", 0, "ParentData", "Vehicle1.PerAccident", 0, 1, 't'},
  {"SDATAW", "Property", 0, "ParentData", "Vehicle1.Property", 0, 1, 't'},
  {"SDATAW", "SeatBelts", 1, "ParentData", "Vehicle2.SeatBelts", 0, 1, 't'},
  {"SDATAW", "Make", 1, "ParentData", "Vehicle2.Make", 0, 1, 't'},
  {"SDATAW", "Model", 1, "ParentData", "Vehicle2.Model", 0, 1, 't'},
  {"SDATAW", "PerPerson", 1, "ParentData", "Vehicle2.PerPerson", 0, 1, 't'},
  {"SDATAW", "PerAccident", 1, "ParentData", "Vehicle2.PerAccident", 0, 1, 't'},
  {"SDATAW", "Property", 1, "ParentData", "Vehicle2.Property", 0, 1, 't'},
  {"SDATAW", "SeatBelts", 2, "ParentData", "Vehicle3.SeatBelts", 0, 1, 't'},
  {"SDATAW", "Make", 2, "ParentData", "Vehicle3.Make", 0, 1, 't'},
  {"SDATAW", "Model", 2, "ParentData", "Vehicle3.Model", 0, 1, 't'},
  {"SDATAW", "PerPerson", 2, "ParentData", "Vehicle3.PerPerson", 0, 1, 't'},
  {"SDATAW", "PerAccident", 2, "ParentData", "Vehicle3.PerAccident", 0, 1, 't'},
  {"SDATAW", "Property", 2, "ParentData", "Vehicle3.Property", 0, 1, 't'},

  {"ADVW", "EagleRulesOff", 0, "Advancement", "EagleRulesOff", 0, 1, 's'},
  {"ADVW", "Code4632", 0, "Advancement", "Carried4632", 0, 1, 's'},
  {"ADVW", "RankRules", 0, "Advancement", "RankRules", 0, 3, 's'},
  {"ADVW", "EarnedBadge", 0, "Advancement", "EarnedBadge", 0, 36, 's'},
  {"ADVW", "EarnedDate", 0, "Advancement", "EarnedDate", 0, 36, 't'},
  {"ADVW", "Value4636", 0, "Advancement", "Carried4636", 0, 36, 's'},
  {"ADVW", "Value5180", 0, "Advancement", "Carried5180", 0, 36, 's'},
  {"ADVW", "Table5728", 0, "Advancement", "Carried5728", 0, 10, 's'},
  {"ADVW", "Table5852", 0, "Advancement", "Carried5852", 0, 10, 's'},
  {"PALM2000", "EarnedBadge", 0, "Advancement", "EarnedBadge", 36, 100, 's'},
  {"PALM2000", "EarnedDate", 0, "Advancement", "EarnedDate", 36, 100, 't'},
  {"PALM2000", "Value4636", 0, "Advancement", "Carried4636", 36, 100, 's'},
  {"PALM2000", "Value5180", 0, "Advancement", "Carried5180", 36, 100, 's'},
  {"PALM2000", "Table5728", 0, "Advancement", "Carried5728", 10, 20, 's'},
  {"PALM2000", "Table5852", 0, "Advancement", "Carried5852", 10, 20, 's'},
  {"PALM2000", "RankDate", 0, "Advancement", "RankReqDate", 107, 100, 't'},
  {"ADVW", "TrainingName", 0, "Advancement", "TrainingName", 0, 20, 't'},
  {"ADVW", "TrainingDate", 0, "Advancement", "TrainingDate", 0, 20, 't'},
  {"SPECAWW", "AwardFlag", 0, "Advancement", "AwardFlag", 0, 80, 's'},
  {"SPECAWW", "AwardName", 0, "Advancement", "AwardName", 0, 80, 't'},
  {"SPECAWW", "AwardDate", 0, "Advancement", "AwardDate", 0, 80, 't'},
  {"ADVW", "PartialBadge", 0, "Advancement", "PartialBadge", 0, 8, 's'},
  {"ADVW", "PartialCounselor", 0, "Advancement", "PartialCounselor", 0, 8, 't'},
  {"ADVW", "PartialDate", 0, "Advancement", "PartialStart", 0, 8, 't'},
  {"ADVW", "PartialDate", 0, "Advancement", "PartialEnd", 0, 8, 't'},
  // Rank items: 0-1, 3-24 one back, 26-106 two back (Scout 2 and
  // Tenderfoot 15 are not in the 2000 record).
  {"ADVW", "RankDate", 0, "Advancement", "RankReqDate", 0, 2, 't'},
  {"ADVW", "RankDate", 1, "Advancement", "RankReqDate", 2, 1, 't'},
  {"ADVW", "RankDate", 2, "Advancement", "RankReqDate", 3, 22, 't'},
  {"ADVW", "RankDate", 24, "Advancement", "RankReqDate", 25, 1, 't'},
  {"ADVW", "RankDate", 24, "Advancement", "RankReqDate", 26, 81, 't'},

  {"VENTURW", "Code", 0, "Venture", "Carried0", 0, 1, 's'},
  {"VENTURW", "Table8", 0, "Venture", "Carried8", 0, 8, 's'},
  {"VENTURW", "Table44", 0, "Venture", "Carried44", 0, 8, 's'},
  {"VENTURW", "Dates", 0, "Venture", "AwardReqDate", 0, 43, 't'},
  {"VENTURW", "LaterDates", 0, "Venture", "AwardReqDate", 71, 61, 't'},

  {"OASCTW", "OA.Dates", 0, "ScoutOA", "OADates", 1, 4, 't'},
  {"OASCTW", "OA.Position", 0, "ScoutOA", "OAPosition", 0, 1, 't'},
  {"OASCTW", "OA.PositionDate", 0, "ScoutOA", "OAPositionDate", 0, 1, 't'},
  {"OASCTW", "OA.VigilName", 0, "ScoutOA", "VigilName", 0, 1, 't'},
  {"OASCTW", "OA.Remarks", 0, "ScoutOA", "Remarks", 0, 1, 't'},
  {"OASCTW", "OA.HistoryPosition", 0, "ScoutOA", "OAHistoryPosition", 0, 6, 't'},
  {"OASCTW", "OA.HistoryFrom", 0, "ScoutOA", "OAHistoryFrom", 0, 6, 't'},
  {"OASCTW", "OA.HistoryTo", 0, "ScoutOA", "OAHistoryTo", 0, 6, 't'},
};

// The Outdoor group's dates: 2000 position j to Kestrane item.
const std::map<int, int> kOutdoor = {
  {0, 43}, {1, 49}, {2, 44}, {3, 48}, {4, 45}, {5, 47}, {6, 46}, {7, 50}, {8, 51}, {9, 52}, {10, 53}, {11, 54},
  {12, 55}, {13, 57}, {14, 59}, {15, 60}, {17, 61}, {18, 62}, {19, 64}, {20, 65}, {21, 66}, {22, 67}, {23, 63},
  {24, 68}, {25, 69}, {26, 70}};

// The Kestrane phone type of each 2000 phone kind; kind 2 makes no phone.
const std::map<int, int> kPhoneTypes = {{0, 0}, {1, 3}, {3, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 1}};

// Each phone: its kind (a number, or the short naming it) and its texts.
struct PHONE_MOVE {
  // Holds -1 where the record itself names the kind; KindPath then gives the field to read it
  // from. Otherwise KindPath is null and this number is used.
  int Kind;
  const char* KindPath;
  const char* Phone;
  const char* To;
};
// The first phone of each relative has the fixed kind 8 and the home phones have 7. The second and
// third phones carry their kind in the record.
const PHONE_MOVE kPhones[] = {
  {8, nullptr, "Phone1Of1", "Relative1.Phone1"},
  {-1, "Phone2Kind1", "Phone2Of1", "Relative1.Phone2"},
  {-1, "Phone3Kind1", "Phone3Of1", "Relative1.Phone3"},
  {8, nullptr, "Phone1Of2", "Relative2.Phone1"},
  {-1, "Phone2Kind2", "Phone2Of2", "Relative2.Phone2"},
  {-1, "Phone3Kind2", "Phone3Of2", "Relative2.Phone3"},
  {7, nullptr, "FamilyPhone", "HomePhone"},
  {7, nullptr, "HomePhone3", "Relative3HomePhone"},
  {8, nullptr, "Phone1Of3", "Relative3.Phone1"},
  {-1, "Phone2Kind3", "Phone2Of3", "Relative3.Phone2"},
  {-1, "Phone3Kind3", "Phone3Of3", "Relative3.Phone3"},
};
// clang-format on

class Scouts2000Census : public Scouts2000Test {
 protected:
  // Works on the fixture's copy of the record, which is the very data that the set was written
  // from.
  std::string SourceText(const std::string& file, const std::string& path, int index) {
    const CFixture05::SPOT spot = fixture_.Find(file, path);
    const char* at = fixture_.Record(file, kScout).data() + spot.Offset + index * spot.Element;
    // A 2000 text may fill its field to the last byte with no terminator, so the length is limited
    // to the width of the element.
    return std::string(at, strnlen(at, static_cast<size_t>(spot.Element)));
  }
  // The record number can be given because the index file keeps the values of all scouts in its
  // record 0, indexed by scout number, while the other files have a record for each scout.
  int SourceShort(const std::string& file, const std::string& path, int index, int n = kScout) {
    const CFixture05::SPOT spot = fixture_.Find(file, path);
    int16_t value;
    // Copied byte by byte because the field may lie at an odd offset. Element is the distance
    // between neighbours, and the value itself takes two bytes.
    std::memcpy(&value, fixture_.Record(file, n).data() + spot.Offset + index * spot.Element, 2);
    return value;
  }
  // The Kestrane field and its element width.
  std::string Target(const std::string& file, int n, const std::string& path, int index, int& width) {
    const CFixture05::SPOT spot = ke_.Find(file, path);
    std::string& record = written_[{file, n}];
    // The lookup creates an empty string for a new file and record number, which then triggers the
    // read. Later fields of the same record come from memory, which matters with hundreds of
    // checks on a few records.
    if (record.empty()) record = RecordKE(file, n, LayoutFile05(file, LayoutsKE()).RecordBytes);
    width = spot.Element;
    return record.substr(static_cast<size_t>(spot.Offset + index * spot.Element), static_cast<size_t>(width));
  }
  std::string TargetText(const std::string& file, int n, const std::string& path, int index = 0) {
    int width = 0;
    const std::string bytes = Target(file, n, path, index, width);
    // Going through c_str ends the text at its first zero byte, so whatever stands behind the
    // terminator is not compared.
    return std::string(bytes.c_str());
  }
  int TargetInt(const std::string& file, int n, const std::string& path, int index = 0) {
    int width = 0;
    const std::string bytes = Target(file, n, path, index, width);
    int32_t value = 0;
    // A two-byte field fills just the low half of the zeroed value, given the little-endian order
    // of the platform.
    std::memcpy(&value, bytes.data(), width == 2 ? 2 : 4);
    // The cast brings back the sign: the bytes FF FF are read as 65535 and become -1, while a
    // four-byte field is already complete.
    return width == 2 ? static_cast<int16_t>(value) : value;
  }

  // Holds no test data; it is used just to find the place and width of Kestrane fields.
  CFixture05 ke_{LayoutsKE(), std::string()};
  // The records read so far, by file name and record number.
  std::map<std::pair<std::string, int>, std::string> written_;
};

TEST_F(Scouts2000Census, EveryMoveOfOneScout) {
  for (const char* file : {"SDATAW", "SPERW", "ADVW", "SPECAWW", "LPHISTW", "OASCTW", "VENTURW", "PALM2000"})
    fixture_.FillAll(file, kScout, 5);
  // The index is a single record, number 0, with tables for all scouts; its values are compared at
  // the end.
  fixture_.FillAll("SCOUTW", 0, 5);
  // The scout is entered by number alone. AddScout would also take names, and here these have to
  // come from the filled records.
  members_.push_back(kScout);
  // Set after the fill, which gives the flag some value of its own: the palm file is read only
  // when the flag asks for it.
  fixture_.SetShort("ADVW", kScout, "PalmFlag", 1);
  // Has to follow the fill as well, so that the palm file holds the filled data.
  WritePalm(kScout);
  ASSERT_TRUE(Run());
  ASSERT_TRUE(ScoutDataKE.Read(kScout));
  const int family = ScoutDataKE.FamilyRecord;
  // The only scout gets the first family, so family data is at record 0 while the scout's own
  // records are at 9.
  ASSERT_EQ(family, 0);

  int moves = 0;
  for (const MOVE& m : kMoves) {
    // Chooses between these two record numbers: just the ParentData rows use the family's.
    const int n = std::string(m.To) == "ParentData" ? family : kScout;
    for (int i = 0; i < m.Count; ++i) {
      const std::string what = std::string(m.From) + "." + m.FromPath + " -> " + m.To + "." + m.ToPath + " " +
                               std::to_string(m.ToFirst + i);
      if (m.Kind == 's') {
        // The source is two bytes and the target is read at its own width, so a negative value
        // must keep its sign when widened.
        EXPECT_EQ(TargetInt(m.To, n, m.ToPath, m.ToFirst + i), SourceShort(m.From, m.FromPath, m.FromFirst + i))
            << what;
      } else {
        int width = 0;
        // Called for the width alone; the text itself is fetched below.
        Target(m.To, n, m.ToPath, m.ToFirst + i, width);
        // One byte of the target is kept for the terminator: a field of 16 bytes takes at most 15
        // characters. A smaller Limit cuts the text further.
        const std::string expected =
            SourceText(m.From, m.FromPath, m.FromFirst + i).substr(0, std::min<size_t>(width - 1, m.Limit));
        EXPECT_EQ(TargetText(m.To, n, m.ToPath, m.ToFirst + i), expected) << what;
      }
      ++moves;
    }
  }
  // The loop can only check rows that are there, so this number catches a table that has lost a
  // large block of them.
  EXPECT_GT(moves, 900);

  // The Outdoor dates are stored in another order in Kestrane: source 1 goes to item 49, and
  // source 2 to 44.
  for (const auto& [j, item] : kOutdoor)
    EXPECT_EQ(TargetText("Venture", kScout, "AwardReqDate", item), SourceText("VENTURW", "Outdoor", j)) << j;
  // No Outdoor position leads to these two items, which lie in the middle of the group's range of
  // 43 to 70, so they must stay empty.
  for (int item : {56, 58}) EXPECT_EQ(TargetText("Venture", kScout, "AwardReqDate", item), "") << item;
  // The four O/A dates move to 1 to 4, which leaves the first one without a source.
  EXPECT_EQ(TargetText("ScoutOA", kScout, "OADates", 0), "");

  for (const PHONE_MOVE& p : kPhones) {
    // For the second and third phones the kind is whatever the fill put into the record, so the
    // expected result is worked out from it and not fixed in the table.
    const int kind = p.KindPath ? SourceShort("SDATAW", p.KindPath, 0) : p.Kind;
    const auto type = kPhoneTypes.find(kind);
    const std::string to = p.To;
    // A kind missing from the map, 2 among them, makes no phone: type 0 and all texts empty,
    // although the source texts are filled.
    const bool made = type != kPhoneTypes.end();
    EXPECT_EQ(TargetInt("ParentData", family, to + ".Type"), made ? type->second : 0) << p.To;
    // The area code is limited to four characters; the number is expected in full.
    EXPECT_EQ(TargetText("ParentData", family, to + ".AreaCode"),
              made ? SourceText("SDATAW", std::string(p.Phone) + ".AreaCode", 0).substr(0, 4) : "")
        << p.To;
    EXPECT_EQ(TargetText("ParentData", family, to + ".Number"),
              made ? SourceText("SDATAW", std::string(p.Phone) + ".Number", 0) : "")
        << p.To;
    // Just the first phone of each relative keeps its extension. The test is on the table's kind,
    // so a second phone whose record happens to say 8 is still expected without one.
    const bool extension = made && p.Kind == 8;
    EXPECT_EQ(TargetText("ParentData", family, to + ".Extension"),
              extension ? SourceText("SDATAW", std::string(p.Phone) + ".Extension", 0) : "")
        << p.To;
  }

  // The index values of the scout's record number.
  EXPECT_EQ(TargetInt("ScoutIndex", 0, "Carried3012", kScout), SourceShort("SCOUTW", "Value1600", kScout, 0));
  EXPECT_EQ(TargetInt("ScoutIndex", 0, "Carried5012", kScout), SourceShort("SCOUTW", "Value800", kScout, 0));
  EXPECT_EQ(TargetInt("ScoutIndex", 0, "Carried4012", kScout), SourceShort("SCOUTW", "Value1200", kScout, 0));
  int width = 0;
  // The layout describes this table as one field, so the scout's part is cut out by hand: ten
  // bytes for each scout, which for scout 9 are bytes 90 to 99.
  const std::string flags = Target("ScoutIndex", 0, "Carried17262", 0, width).substr(10 * kScout, 10);
  // In the 2000 index the same flags take three single bytes for each scout. The table starts at
  // byte 13257, so those of scout 9 start at 13284.
  const std::string source(fixture_.Record("SCOUTW", 0).data() + 13257 + 3 * kScout, 3);
  // Each flag byte becomes a two-byte number, low byte first, and the last two of the five numbers
  // have no source and stay 0. The braced list keeps the zero bytes in the expected string.
  EXPECT_EQ(flags, std::string({source[0], 0, source[1], 0, source[2], 0, 0, 0, 0, 0}));
}

}  // namespace
