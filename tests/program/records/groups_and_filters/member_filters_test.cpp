// Member selection filters: small member fixtures (index entries plus records
// on disk) against tables of filter settings, each giving the slots selected.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// One row of a table. `set` changes a filter that Check has just reset, and `selected` is the
// exact text Walk must return: slot numbers in index order with a space after each, so an empty
// string means that nobody passes.
template <class Filter>
struct Case {
  const char* what;
  std::function<void(Filter&)> set;
  const char* selected;
};

// The slots of the index that pass, in index order.
template <class Index, class Filter>
std::string Walk(const Index& index, const Filter& filter) {
  std::string out;
  // Places run from 1 to Listed(), and SlotAt turns a place into the slot that the filter expects.
  // The false tells Passes that the slot's record is not the one in memory.
  for (int p = 1; p <= index.Listed(); ++p)
    if (filter.Passes(index.SlotAt(p), false)) out += std::to_string(index.SlotAt(p)) + " ";
  return out;
}

// Runs the rows on one shared filter object and compares the slots that pass. The settings of the
// last row stay in the filter afterwards, so a test that goes on using it starts from those, not
// from a reset filter.
template <class Filter, class Index>
void Check(const Index& index, Filter& filter, const std::vector<Case<Filter>>& cases) {
  for (const auto& c : cases) {
    // Without this, a row would inherit the criteria of the row before it and select too few
    // members.
    filter.Reset(true);
    c.set(filter);
    EXPECT_EQ(Walk(index, filter), c.selected) << c.what;
  }
}

// Common ground for the four filter fixtures. UnitInfo and UserList are globals that outlive a
// test, so patrols and category names left by an earlier test have to be cleared before members
// are added.
class MemberFilterTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UnitInfo.Reset();
    UserList.Reset();
    custom = CustomFolder();
  }
  // Takes byte positions within the whole MEMBER_GROUP, not slots. For scouts the two agree, but a
  // contact's slot needs 1250 added, as the contact fixture does.
  void WriteGroup(const char* name, std::initializer_list<int> set) {
    MEMBER_GROUP group{};
    for (int at : set) reinterpret_cast<unsigned char*>(&group)[at] = 1;
    // A fatal assertion in a helper leaves the helper, not the calling SetUp, which would carry on
    // without the group.
    ASSERT_TRUE(WriteMemberGroup(name, group));
  }

  CString custom;
};

// Four scouts in slots 0 to 3, chosen so that the criteria pick different sets. What a filter
// looks at is spread over three places: patrols in UnitInfo, rank and arrow flag in the index,
// remarks in the record on disk.
class ScoutFilterTest : public MemberFilterTest {
 protected:
  void SetUp() override {
    MemberFilterTest::SetUp();
    ScoutIndex.Reset();
    ScoutData.Create();
    struct Scout {
      const char* last;
      int patrol, rank, oa;
      const char* remarks;
    } scouts[] = {
        {"Adams", 0, 1, 0, "Loves CAMP"},
        {"Baker", 3, 5, 1, ""},
        {"Clark", 3, 0, 0, "summer camp staff"},
        {"Dunn", UNIT_NO_PATROL, 7, 1, "hiking"},
    };
    for (const Scout& s : scouts) {
      // Add returns a place in Order, and Order gives the slot. The arrays filled below go by
      // slot, so using the place itself would mark the wrong scout.
      const int slot = ScoutIndex.Order[ScoutIndex.Add(s.last, "Sam", "", "", false, -1)];
      UnitInfo.Patrol[slot] = s.patrol;
      ScoutIndex.Rank[slot] = s.rank;
      ScoutIndex.OAFlag[slot] = s.oa;
      // The global record still holds the previous scout, and fields not set below would be
      // written into this one's record too.
      ScoutData.Reset();
      CopyText(ScoutData.Name.Last, s.last);
      CopyText(ScoutData.Remarks, s.remarks);
      ASSERT_TRUE(ScoutData.Write(slot));
    }
    // The title test expects this name for selection code 3.
    std::strcpy(UnitInfo.PatrolName[3], "Eagles");
    // Camp and Hike share slot 2 alone, so joining them by "any" gives 0, 2 and 3 while "all"
    // gives 2. An LDS_Crew group is left out on purpose of the set-up: the crew selection then has
    // no file to read.
    WriteGroup("Camp", {0, 2});
    WriteGroup("Hike", {2, 3});
    WriteGroup("LDS_Troop", {1});
  }
};

// Values within one criterion widen the choice, as patrols 0 and 3 do, while different criteria
// must all hold. Rank flags sit one below the rank: Dunn's rank 7 is chosen by Rank[6], and
// Clark's rank 0 by none of the flags 0 to 6. With Active at 0 everybody passes in spite of a
// chosen patrol.
TEST_F(ScoutFilterTest, SelectsByPatrolRankArrowRemarksAndGroups) {
  using F = CScoutFilter;
  // Patrol[24] picks the scout whose patrol is UNIT_NO_PATROL. Group rows fill GroupNames, with
  // tabs between the names, and then call LoadGroup to work out the flags. A group that cannot be
  // found selects nobody rather than dropping the criterion.
  Check<CScoutFilter>(ScoutIndex, ScoutFilter, {
      {"no criterion", [](F&) {}, "0 1 2 3 "},
      {"inactive", [](F& f) { f.Patrol[0] = 1; f.Active = 0; }, "0 1 2 3 "},
      {"patrol 3", [](F& f) { f.Patrol[3] = 1; }, "1 2 "},
      {"patrols 0 and 3", [](F& f) { f.Patrol[0] = f.Patrol[3] = 1; }, "0 1 2 "},
      {"no patrol", [](F& f) { f.Patrol[24] = 1; }, "3 "},
      {"arrow members", [](F& f) { f.OAOnly = 1; }, "1 3 "},
      {"lower ranks", [](F& f) { for (int r = 0; r < 4; ++r) f.Rank[r] = 1; }, "0 "},
      {"upper ranks", [](F& f) { for (int r = 4; r < 7; ++r) f.Rank[r] = 1; }, "1 3 "},
      {"remarks in any case", [](F& f) { std::strcpy(f.Remarks, "Camp"); }, "0 2 "},
      {"patrol and remarks", [](F& f) { f.Patrol[3] = 1; std::strcpy(f.Remarks, "camp"); }, "2 "},
      {"arrow and upper rank", [](F& f) { f.OAOnly = 1; f.Rank[6] = 1; }, "3 "},
      {"any group", [](F& f) { std::strcpy(f.GroupNames, "Camp\tHike"); f.LoadGroup(f.GroupNames, GROUPS_ANY); },
       "0 2 3 "},
      {"all groups", [](F& f) { std::strcpy(f.GroupNames, "Camp\tHike"); f.LoadGroup(f.GroupNames, GROUPS_ALL); },
       "2 "},
      {"missing group", [](F& f) { std::strcpy(f.GroupNames, "None"); f.LoadGroup(f.GroupNames, GROUPS_ANY); }, ""},
  });
}

// Select is called repeatedly on the same filter to show what each code clears, keeps or fills in.
// It returns 0 for SELECT_ALL and 1 for the codes that narrow the choice.
TEST_F(ScoutFilterTest, SelectionCodesSetTheFilterAfresh) {
  ScoutFilter.Reset(true);
  // Left over on purpose: if Select(3) kept it, Clark, who has no arrow flag, would drop out and
  // the walk would give "1 ".
  ScoutFilter.OAOnly = 1;
  EXPECT_EQ(ScoutFilter.Select(3), 1);
  EXPECT_EQ(Walk(ScoutIndex, ScoutFilter), "1 2 ");
  // -1 keeps the settings but lets everybody pass.
  EXPECT_EQ(ScoutFilter.Select(SELECT_ALL), 0);
  // The patrol is still chosen although it no longer filters anybody.
  EXPECT_EQ(ScoutFilter.Patrol[3], 1);
  EXPECT_EQ(Walk(ScoutIndex, ScoutFilter), "0 1 2 3 ");
  EXPECT_EQ(ScoutFilter.Select(SELECT_TROOP), 1);
  EXPECT_STREQ(ScoutFilter.GroupNames, "LDS_Troop");
  EXPECT_EQ(Walk(ScoutIndex, ScoutFilter), "1 ");
  EXPECT_EQ(ScoutFilter.Select(SELECT_CREW), 1);
  // The name is set even though no such group was written, and the walk below then finds nobody.
  EXPECT_STREQ(ScoutFilter.GroupNames, "LDS_Crew");
  EXPECT_EQ(Walk(ScoutIndex, ScoutFilter), "");
}

// The global ScoutData is given remarks that match but is not written to any slot. With false the
// filter must go by the stored records, so Adams fails and Dunn passes. With true it goes by the
// global one, and slot 0 passes although the stored remarks of Adams do not match.
TEST_F(ScoutFilterTest, ReadsAPrivateCopyUnlessTheRecordIsInMemory) {
  ScoutFilter.Reset(true);
  std::strcpy(ScoutFilter.Remarks, "hiking");
  ScoutData.Reset();
  CopyText(ScoutData.Remarks, "hiking");
  CopyText(ScoutData.Name.Last, "Someone");
  EXPECT_FALSE(ScoutFilter.Passes(0, false));
  EXPECT_TRUE(ScoutFilter.Passes(3, false));
  // Had the filter read the stored records into ScoutData, this name would now be that of Adams or
  // Dunn.
  EXPECT_STREQ(ScoutData.Name.Last, "Someone");
  EXPECT_TRUE(ScoutFilter.Passes(0, true));
}

TEST_F(ScoutFilterTest, TitlesNameTheMemberAndTheSelection) {
  // Order counts from 1, so place 2 is Baker in slot 1.
  const int slot = ScoutIndex.Order[2];
  struct {
    int code;
    const char* title;
  } cases[] = {
      {SELECT_ALL, "Roster - Baker,   Sam"},
      {SELECT_FILTERED, "Roster - Baker,   Sam  (Filtered Selection)"},
      {3, "Roster - Baker,   Sam  (Eagles Patrol)"},
      {SELECT_TROOP, "Roster - Baker,   Sam  (Troop)"},
      {SELECT_TEAM, "Roster - Baker,   Sam  (Team)"},
      {SELECT_CREW, "Roster - Baker,   Sam  (Crew)"},
  };
  // The ending depends on the code: none for SELECT_ALL, the patrol's name from UnitInfo for a
  // patrol number, and fixed words for the others.
  for (const auto& c : cases) EXPECT_EQ(FormatScoutSelectionTitle("Roster", slot, c.code), c.title);
}

// Three adults in slots 0 to 2. Leadership and the arrow flag are kept in the index, while
// positions, employer and remarks are found in the record on disk.
class AdultFilterTest : public MemberFilterTest {
 protected:
  void SetUp() override {
    MemberFilterTest::SetUp();
    AdultIndex.Reset();
    AdultData.Create();
    struct Adult {
      const char* last;
      int leader, oa, position1, position2;
      const char* employer;
      const char* remarks;
    } adults[] = {
        {"Adams", 1, 1, 10, 0, "Acme Corp", "CPR certified"},
        {"Baker", 0, 0, 0, 0, "Acme", ""},
        {"Clark", 1, 0, 20, 11, "acme", "camp cook"},
    };
    for (const Adult& a : adults) {
      const int slot = AdultIndex.Order[AdultIndex.Add(a.last, "Pat", "", "", false, -1)];
      AdultIndex.LeaderReports[slot] = a.leader;
      AdultIndex.OAFlag[slot] = a.oa;
      AdultData.Reset();
      CopyText(AdultData.Name.Last, a.last);
      AdultData.PositionCode[0] = a.position1;
      // The second position goes into the fourth place, so that a search that stops at the first
      // place would miss Clark's code 11.
      AdultData.PositionCode[3] = a.position2;
      CopyText(AdultData.Employer, a.employer);
      CopyText(AdultData.Remarks, a.remarks);
      ASSERT_TRUE(AdultData.Write(slot));
    }
  }
};

// The employer must match as a whole, whatever the case: "ACME" finds "Acme" and "acme" but not
// "Acme Corp". Remarks match on a part. Asking for leaders and non-leaders together selects
// nobody, because both conditions have to hold.
TEST_F(AdultFilterTest, SelectsByLeadershipPositionEmployerRemarksAndArrow) {
  using F = CAdultFilter;
  Check<CAdultFilter>(AdultIndex, AdultFilter, {
      {"no criterion", [](F&) {}, "0 1 2 "},
      {"leaders", [](F& f) { f.LeadersOnly = 1; }, "0 2 "},
      {"non-leaders", [](F& f) { f.NonLeadersOnly = 1; }, "1 "},
      {"both", [](F& f) { f.LeadersOnly = f.NonLeadersOnly = 1; }, ""},
      {"position in the fourth place", [](F& f) { f.Position[11] = 1; }, "2 "},
      {"two positions", [](F& f) { f.Position[10] = f.Position[20] = 1; }, "0 2 "},
      {"employer exactly, any case", [](F& f) { std::strcpy(f.Employer, "ACME"); }, "1 2 "},
      {"remarks", [](F& f) { std::strcpy(f.Remarks, "cpr"); }, "0 "},
      {"arrow", [](F& f) { f.OAOnly = 1; }, "0 "},
      {"leader employed at acme", [](F& f) { f.LeadersOnly = 1; std::strcpy(f.Employer, "acme"); }, "2 "},
  });
  // The table's last row left an employer of "acme" in the filter. If Select(0) kept it, Adams of
  // "Acme Corp" would be missing here.
  AdultFilter.Select(0);
  EXPECT_EQ(Walk(AdultIndex, AdultFilter), "0 2 ");
  AdultFilter.Select(1);
  EXPECT_EQ(Walk(AdultIndex, AdultFilter), "1 ");
  EXPECT_EQ(FormatAdultSelectionTitle("Roster", 1, 1), "Roster - Baker,   Pat  (Non-Leaders)");
  // Baker is no leader, yet the title says so: its ending follows the code, not the member.
  EXPECT_EQ(FormatAdultSelectionTitle("Roster", 1, 0), "Roster - Baker,   Pat  (Unit Leaders)");
}

// Three contacts in slots 0 to 2. The category is held in the index, and skills and remarks in the
// record on disk.
class POCFilterTest : public MemberFilterTest {
 protected:
  void SetUp() override {
    MemberFilterTest::SetUp();
    POCIndex.Reset();
    POCData.Create();
    struct Contact {
      const char* last;
      int category;
      const char* skill1;
      const char* skill2;
      const char* remarks;
    } contacts[] = {
        {"Adams", 2, "First Aid", "Canoeing", "Red Cross"},
        {"Baker", 5, "Cooking", "", ""},
        {"Clark", -1, "", "First Aid Instructor", ""},
    };
    for (const Contact& c : contacts) {
      const int slot = POCIndex.Order[POCIndex.Add(c.last, "Lee", "", "", 0, false, -1)];
      POCIndex.Category[slot] = c.category;
      POCData.Reset();
      CopyText(POCData.Skill[0], c.skill1);
      // A skill in place 19 shows that the filter searches well beyond the first places: Clark can
      // be found by this one alone.
      CopyText(POCData.Skill[19], c.skill2);
      CopyText(POCData.Remarks, c.remarks);
      ASSERT_TRUE(POCData.Write(slot));
    }
    // Contacts start at byte 1250 of a group, so these two bytes stand for slots 1 and 2.
    WriteGroup("Helpers", {1250 + 1, 1250 + 2});
  }
};

// A skill matches by its beginning in any case, so "Canoe" finds "Canoeing". Normally all skills
// filled in must be found: "First" and "Canoe" leave Adams, as Clark has no canoeing. MatchAny
// lets one suffice. Empty skill places between the filled ones do not count.
TEST_F(POCFilterTest, SelectsByCategorySkillsRemarksAndGroups) {
  using F = CPOCFilter;
  Check<CPOCFilter>(POCIndex, POCFilter, {
      {"no criterion", [](F&) {}, "0 1 2 "},
      {"category", [](F& f) { f.Category[2] = 1; }, "0 "},
      {"two categories", [](F& f) { f.Category[2] = f.Category[5] = 1; }, "0 1 "},
      {"skill beginning", [](F& f) { std::strcpy(f.Skill[0], "first"); }, "0 2 "},
      {"all skills", [](F& f) { std::strcpy(f.Skill[0], "First"); std::strcpy(f.Skill[3], "Canoe"); }, "0 "},
      {"any skill",
       [](F& f) { std::strcpy(f.Skill[0], "Canoe"); std::strcpy(f.Skill[4], "Cook"); f.MatchAny = 1; }, "0 1 "},
      {"remarks", [](F& f) { std::strcpy(f.Remarks, "cross"); }, "0 "},
      {"group", [](F& f) { std::strcpy(f.GroupNames, "Helpers"); f.LoadGroup(f.GroupNames, GROUPS_ANY); }, "1 2 "},
  });
  POCFilter.Select(5);
  EXPECT_EQ(Walk(POCIndex, POCFilter), "1 ");
  // The title takes the category's name from UserList, so the name must be there before the title
  // is formed. Selecting by category did not need it.
  std::strcpy(UserList.POCCategory[5], "Merit Badge");
  EXPECT_EQ(FormatPocSelectionTitle("Contacts", 1, 5), "Contacts - Baker,   Lee  (Merit Badge)");
}

// Three counselors in slots 0 to 2. Activity is held in the index; badges, zip, recertification
// date and remarks are in the record on disk.
class MBCFilterTest : public MemberFilterTest {
 protected:
  void SetUp() override {
    MemberFilterTest::SetUp();
    MBCIndex.Reset();
    MBCData.Create();
    struct Counselor {
      const char* last;
      int active;
      // A 0 marks an empty place, so Baker with two zeros teaches nothing.
      int badges[2];
      const char* zip;
      const char* recertified;
      const char* remarks;
    } counselors[] = {
        {"Adams", 1, {1, 14}, "62701-1234", "20240101", "Evenings only"},
        {"Baker", 0, {0, 0}, "62702", "20220101", ""},
        {"Clark", 1, {14, 0}, "61000", "", ""},
    };
    for (const Counselor& c : counselors) {
      const int slot = MBCIndex.Order[MBCIndex.Add(c.last, "Kim", false, -1)];
      MBCIndex.Active[slot] = c.active;
      MBCData.Reset();
      MBCData.BadgeTaught[0] = c.badges[0];
      MBCData.BadgeTaught[1] = c.badges[1];
      CopyText(MBCData.Address.Zip, c.zip);
      CopyText(MBCData.RecertificationDate, c.recertified);
      CopyText(MBCData.Remarks, c.remarks);
      ASSERT_TRUE(MBCData.Write(slot));
    }
  }
};

TEST_F(MBCFilterTest, SelectsByActivityBadgeZipCertificationAndRemarks) {
  using F = CMBCFilter;
  // A reset filter leaves out inactive counselors. Rows on other criteria add them first, since
  // otherwise Baker would be missing for a reason that has nothing to do with the row.
  auto both = [](F& f) { f.IncludeInactive = 1; };
  // Dates are compared as year, month, day. An empty date counts as earlier than the rest: Clark
  // fails "recertified after" and passes "recertified before". Badge -1 asks for those who teach
  // none, and a zip matches by its beginning, so "627" finds "62701-1234".
  Check<CMBCFilter>(MBCIndex, MBCFilter, {
      {"reset: active only", [](F&) {}, "0 2 "},
      {"inactive only", [](F& f) { f.IncludeActive = 0; f.IncludeInactive = 1; }, "1 "},
      {"neither", [](F& f) { f.IncludeActive = 0; }, ""},
      {"both", both, "0 1 2 "},
      {"badge 14", [&](F& f) { both(f); f.Badge = 14; }, "0 2 "},
      {"badge 1", [&](F& f) { both(f); f.Badge = 1; }, "0 "},
      {"teaches none", [&](F& f) { both(f); f.Badge = -1; }, "1 "},
      {"zip beginning", [&](F& f) { both(f); std::strcpy(f.Zip, "627"); }, "0 1 "},
      {"recertified after", [&](F& f) { both(f); std::strcpy(f.CertifiedFrom, "20230101"); }, "0 "},
      {"recertified before", [&](F& f) { both(f); std::strcpy(f.CertifiedTo, "20230101"); }, "1 2 "},
      {"remarks", [&](F& f) { both(f); std::strcpy(f.Remarks, "EVENING"); }, "0 "},
  });
  // Code 1 selects the inactive counselors and code 0 the active ones.
  MBCFilter.Select(1);
  EXPECT_EQ(Walk(MBCIndex, MBCFilter), "1 ");
  MBCFilter.Select(0);
  EXPECT_EQ(Walk(MBCIndex, MBCFilter), "0 2 ");
  EXPECT_EQ(FormatMbcSelectionTitle("Counselors", 2, 1), "Counselors - Clark,   Kim  (Inactive Counselors)");
}

}  // namespace
