// The activity summary against a buffer laid out byte by byte, counted by the
// unit's kind and by the LDS member groups, and its pre-fill of the tour
// permit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "program/activities/activity_summary.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Fills the member indexes, personal records and attendance with a few people, builds an activity
// summary from them and compares it byte for byte with an expected image. AddScouts and AddAdults
// store the members and put each mark into attendance_, which the tests hand to
// BuildActivitySummary with a form. Unit and group settings are globals, so they are set before
// the build. The last test stands apart: it gives PrefillTourPermit summaries made by hand and
// checks what remains of an earlier permit.
constexpr int kCrew = 3;
// Marks are negative characters, so X is -88, * is -42 and 0 is -48. The mark kZero thus differs
// from a plain 0, which means no mark: the first is counted as present, the second is left out.
constexpr int X = -'X', kNotExpected = -'*', kZero = -'0';

struct MEMBER {
  const char* last;
  int female;
  int value;          // attendance
  const char* group;  // LDS member group file, or null
};

class ActivitySummaryTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UnitInfo.Reset();
    Preferences.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    ScoutFilter.Reset(true);
    std::memset(&attendance_, 0, sizeof attendance_);
    for (const char* file : {"ScoutData.qv4", "AdultData.qv4"}) ASSERT_TRUE(WriteBytes(Path(active, file), ""));
  }
  void TearDown() override {
    ScoutIndex.Reset();
    AdultIndex.Reset();
    UnitInfo.Reset();
    Preferences.Reset();
    RecordFileTest::TearDown();
  }
  // Adds the members with their personal records and group memberships;
  // returns their slots.
  std::vector<int> AddScouts(const std::vector<MEMBER>& members) {
    std::vector<int> slots;
    // All names are added before the second loop looks up their slots. That search matches the
    // start of a name, so no last name in the list may be the beginning of another.
    for (const MEMBER& m : members) ScoutIndex.Add(m.last, "Pat", "", "", false, -1);
    for (const MEMBER& m : members) {
      int slot = -1;
      for (int p = 1; p <= ScoutIndex.Listed(); ++p)
        if (ScoutIndex.GetName(ScoutIndex.SlotAt(p), false).Find(m.last) == 0) slot = ScoutIndex.SlotAt(p);
      slots.push_back(slot);
      ScoutData.Reset();
      ScoutData.Sex = m.female;
      EXPECT_TRUE(ScoutData.Write(slot));
      attendance_.Value[slot] = m.value;
      if (m.group) {
        // A group file has one byte per scout slot. An existing file of the right length is read
        // back first, or adding Bell would wipe out the mark Ames got in the same group.
        std::string bytes(3800, '\0');
        const std::string path = JoinPath(CustomFolder(), m.group).GetString();
        const std::string old = ReadBytes(path.c_str());
        if (old.size() == bytes.size()) bytes = old;
        bytes[static_cast<size_t>(slot)] = 1;
        EXPECT_TRUE(WriteBytes(path.c_str(), bytes));
      }
    }
    return slots;
  }
  std::vector<int> AddAdults(const std::vector<MEMBER>& members) {
    std::vector<int> slots;
    for (const MEMBER& m : members) {
      AdultIndex.Add(m.last, "Lee", "", "", false, -1);
      int slot = -1;
      for (int p = 1; p <= AdultIndex.Listed(); ++p)
        if (AdultIndex.GetName(AdultIndex.SlotAt(p), false).Find(m.last) == 0) slot = AdultIndex.SlotAt(p);
      slots.push_back(slot);
      AdultData.Reset();
      AdultData.Sex = m.female;
      EXPECT_TRUE(AdultData.Write(slot));
      // Adults come after the scouts in the same array, so adult slot 2 is at ATTEND_SCOUTS + 2.
      attendance_.Value[ATTEND_SCOUTS + slot] = m.value;
    }
    return slots;
  }
  // The first offset where the summary and the expected bytes differ; -1 for none.
  static int FirstDifference(const ACTIVITY_SUMMARY& summary, const RecordImage& expected) {
    const std::string bytes(reinterpret_cast<const char*>(&summary), sizeof summary);
    // A wrong size is reported as a difference at offset 0, so it cannot pass as -1.
    if (bytes.size() != expected.bytes().size()) return 0;
    for (size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] != expected.bytes()[i]) return static_cast<int>(i);
    return -1;
  }
  ATTEND_RECORD attendance_;
};

TEST_F(ActivitySummaryTest, CrewWithTwoGirlsAndABoyOverANightsActivity) {
  UnitInfo.UnitLevel = kCrew;
  const std::vector<int> scouts = AddScouts({{"Ames", 1, X, nullptr},
                                             {"Bell", 1, 25, nullptr},
                                             {"Cobb", 0, kZero, nullptr},
                                             {"Dunn", 0, kNotExpected, nullptr},
                                             {"Egan", 1, 0, nullptr}});
  const std::vector<int> adults = AddAdults({{"Fox", 1, X, nullptr}, {"Gray", 0, 30, nullptr},
                                             {"Hale", 1, kNotExpected, nullptr}});
  const ACTIVITY_FORM form{"Camping", "Crew", "20260429", "7:00 PM", "9:00 PM", "Beaver Lake", 30, "Nights"};
  ACTIVITY_SUMMARY summary;
  // Filled with a pattern first, so a byte the build does not set shows up as a difference.
  std::memset(&summary, 0x5A, sizeof summary);
  BuildActivitySummary(form, attendance_, summary);

  RecordImage expected(3220);
  // Offset 0 is the length in days: 30 tenths are 3 nights, so April 29 to May 2 makes 4 days.
  // Offset 16 counts Cobb and 20 counts Ames and Bell. Dunn's * puts him in the list of slots
  // below but in no count, and Egan's 0 in neither.
  expected.Int(0, 4).Int(16, 1).Int(20, 2).Int(24, 1).Int(28, 1);
  for (size_t i = 0; i < 4; ++i) expected.Int(32 + 4 * static_cast<size_t>(scouts[i]), 1);  // '*' too
  for (size_t i = 0; i < 3; ++i) expected.Int(1032 + 4 * static_cast<size_t>(adults[i]), 1);
  expected.Text(3032, "Camping").Text(3042, "Crew").Text(3052, "20260429").Text(3061, "20260502");
  expected.Text(3070, "7:00 PM").Text(3080, "9:00 PM").Text(3090, "Beaver Lake");
  EXPECT_EQ(FirstDifference(summary, expected), -1);
}

TEST_F(ActivitySummaryTest, UnitOfSeveralKindsCountsByMemberGroupAndKeepsTheFilter) {
  UnitInfo.UnitLevel = kCrew;
  UnitInfo.LDSUnit = 1;
  Preferences.MonitorLDSGroups = 1;
  const std::vector<int> scouts = AddScouts({{"Ames", 1, X, "LDS_Crew.mbr"},
                                             {"Bell", 1, 25, "LDS_Crew.mbr"},
                                             {"Cobb", 0, X, "LDS_Troop.mbr"},
                                             {"Dunn", 0, kNotExpected, "LDS_Crew.mbr"},
                                             {"Egan", 0, kZero, "LDS_Team.mbr"},
                                             {"Finn", 0, 0, "LDS_Troop.mbr"}});
  ScoutFilter.Select(3);  // the attendance list shows a patrol
  const CScoutFilter before = ScoutFilter;
  // Miles do not lengthen an activity: with 55 it still lasts 1 day and ends on the date it
  // starts.
  const ACTIVITY_FORM form{"Hiking", "Troop", "20261231", "", "", "", 55, "Miles"};
  ACTIVITY_SUMMARY summary;
  BuildActivitySummary(form, attendance_, summary);

  RecordImage expected(3220);
  // The member groups decide here, not the unit's kind: Cobb counts at offset 8, Egan at 12, Ames
  // and Bell at 20. Dunn has * and Finn no mark, so neither is counted.
  expected.Int(0, 1).Int(8, 1).Int(12, 1).Int(20, 2);
  for (size_t i = 0; i < 5; ++i) expected.Int(32 + 4 * static_cast<size_t>(scouts[i]), 1);
  expected.Text(3032, "Hiking").Text(3042, "Troop").Text(3052, "20261231").Text(3061, "20261231");
  EXPECT_EQ(FirstDifference(summary, expected), -1);
  // The build has to count members outside the chosen patrol and still leave the filter as it
  // found it.
  EXPECT_EQ(std::memcmp(&ScoutFilter, &before, sizeof before), 0);
}

TEST_F(ActivitySummaryTest, TourPermitPrefill) {
  struct CASE {
    const char* type;
    const char* date;
    int days;
    int youth, adults;  // boy scouts, male adults in the summary
    // Camping is matched without regard to case, and its limit lies between 4 and 5 days: 4 gives
    // a short term camp, 5 a long term one.
    const char* trip;
    // True where the summary's date equals the permit's departure; with another date the old
    // remarks and counts are cleared.
    bool kept;  // the earlier permit's entries stay
    // The last entry is the total, as in 5 + 2 = 7. Youth and adults are replaced separately, and
    // only by a group that has counts: in the second case one male adult clears the 2 female
    // adults, while zero youth leaves the 3 Boy Scouts, so the total is 3 + 1 = 4.
    std::vector<int> party;
  };
  // The stored permit departs on 20260501 with 3 Boy Scouts and 2 female adults.
  const CASE cases[] = {
      {"Camping", "20260501", 4, 5, 0, "Short Term Camp", true, {0, 5, 0, 0, 0, 0, 2, 7}},
      {"camping", "20260501", 5, 0, 1, "Long Term Camp", true, {0, 3, 0, 0, 0, 1, 0, 4}},
      {"Camping", "20260601", 4, 0, 0, "Short Term Camp", false, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"Hiking", "20260601", 1, 2, 1, "One Day", false, {0, 2, 0, 0, 0, 1, 0, 3}},
      {"Meeting", "20260501", 2, 0, 0, "Touring Camp", true, {0, 3, 0, 0, 0, 0, 2, 5}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.date + " " + std::to_string(c.days));
    CTourPermit permit;
    CopyText(permit.DepartureDate, "20260501");
    CopyText(permit.Remarks, "Bring water");
    permit.Party[BOY_SCOUTS] = 3;
    permit.Party[ADULTS_FEMALE] = 2;
    ACTIVITY_SUMMARY summary = {};
    summary.Days = c.days;
    summary.BoyScouts = c.youth;
    summary.MaleAdults = c.adults;
    CopyText(summary.Type, c.type);
    CopyText(summary.Level, "Troop");
    CopyText(summary.Date, c.date);
    CopyText(summary.EndDate, "20260610");
    PrefillTourPermit(summary, permit);
    EXPECT_STREQ(permit.TripType, c.trip);
    EXPECT_STREQ(permit.Level, "Troop");
    EXPECT_STREQ(permit.DepartureDate, c.date);
    EXPECT_STREQ(permit.ReturnDate, "20260610");
    EXPECT_EQ(permit.TotalDays, c.days);  // "Total Days:" of the page and the printed permit
    EXPECT_STREQ(permit.Remarks, c.kept ? "Bring water" : "");
    EXPECT_EQ(std::vector<int>(permit.Party, permit.Party + TOUR_PARTY_COUNTS), c.party);
  }
}

}  // namespace
