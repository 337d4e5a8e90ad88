// The Unit Roster over the report unit: the contact rows and the closing
// note as tables, the four sorts and line layouts as page dumps, and the
// dialog's enabling rules.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/contact_block.h"
#include "program/reports/members/rep_unit_roster_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Prepares a unit in which each sort and layout has something to show (a family with an alternate
// relative, positions, ranks, an inactive scout and O/A members), then runs the roster dialog and
// checks its output. Two helpers, ContactRows and RosterNote, are tested directly with tables. The
// other tests go through Report, compare the dump with a golden file and often add order checks
// with At, which say what matters in a long page. The last test leaves the page alone and follows
// how the dialog's controls enable, clear and remember each other.
constexpr UINT IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510;
constexpr UINT IDC_ALPHABETICAL = 1700, IDC_BIRTHDAY = 1701, IDC_BY_PATROL = 1702, IDC_BY_RANK = 1703;
constexpr UINT IDC_PATROLS = 1704, IDC_RANKS = 1705, IDC_ADDRESS_AND_PARENTS = 1720, IDC_ALTERNATE = 1721;
constexpr UINT IDC_HOME = 1722, IDC_MAILING = 1723, IDC_BIRTH_DATE = 1724, IDC_SCHOOL_GRADE = 1725;
constexpr UINT IDC_ALL_PHONES = 1726, IDC_LEADERSHIP_FIRST = 1727, IDC_ADVISORS = 1728, IDC_WEBSITE = 1729;
constexpr UINT IDC_SEPARATE_PAGES = 1730, IDC_DOUBLE_SPACE = 1533;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/unit_roster/goldens/") + name + ".txt";
}

// Each column is given as its number of lines, the first row it may use and the last one, counted
// from 0; the leading 2 is the least number of rows.
TEST(ContactRows, ARowPrintsWhenSomeColumnReachesIt) {
  // The patrol layout with address: phones from the third row to the
  // fifth, address lines in the first three, parents' lines in four.
  struct Case {
    int phones, address, parents, rows;
  };
  // One phone starts in row 2 and so needs 3 rows; 6 phones would reach further but stop at row 4,
  // which gives 5. Five address lines are cut at 3 and six parents' lines at 4. The tallest column
  // decides: 2 phones, 3 address lines and 4 parents' lines give 4.
  const Case cases[] = {
      {0, 0, 0, 2}, {0, 2, 2, 2}, {1, 0, 0, 3}, {0, 3, 0, 3}, {0, 5, 0, 3}, {0, 0, 3, 3},
      {2, 0, 0, 4}, {0, 0, 4, 4}, {0, 0, 6, 4}, {3, 2, 1, 5}, {6, 0, 0, 5}, {2, 3, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContactRows(2, {{c.phones, 2, 4}, {c.address, 0, 2}, {c.parents, 0, 3}}), c.rows)
        << c.phones << " phones " << c.address << " address " << c.parents << " parents";
}

TEST(RosterNote, CountsTakeTheirPluralAndTheMarksStand) {
  struct Case {
    int scouts, adults;
    bool inactive, oa;
    const char* note;
  };
  // The scouts are named even when there are 0, the adults just when there are some. The inactive
  // mark comes before the O/A mark, and two spaces part the entries.
  const Case cases[] = {
      {2, 0, false, false, "( 2 Scouts )"},
      {1, 0, false, false, "( 1 Scout )"},
      {0, 1, false, false, "( 0 Scouts  1 Adult )"},
      {1, 2, true, false, "( 1 Scout  2 Adults  #Inactive )"},
      {2, 1, false, true, "( 2 Scouts  1 Adult  *O/A Member )"},
      {5, 0, true, true, "( 5 Scouts  #Inactive  *O/A Member )"},
  };
  for (const Case& c : cases) EXPECT_STREQ(RosterNote(c.scouts, c.adults, c.inactive, c.oa), c.note) << c.note;
}

class UnitRosterTest : public ReportUnitTest {
 protected:
  // The records are edited through shared global objects, so each is read or reset, filled and
  // written before the next one is touched. The index fields are set separately, because the index
  // keeps its own copy of facts such as the rank and the O/A mark.
  void SetUp() override {
    ReportUnitTest::SetUp();
    // The Clark household: two parents, a two-line address, an uncle with
    // two phones and a two-line address of his own.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "Ann", "Clark");
    SetPerson(ParentData.Parent[1], "Bob", "Clark");
    SetPhone(ParentData.HomePhone, 7, "555-0101");
    SetAddress(ParentData.HomeAddress, "2 Oak St", "Apt 4", "Newtown");
    SetPerson(ParentData.Alternate, "Rose", "Grant");
    SetPhone(ParentData.AlternateHomePhone, 7, "555-0201");
    SetPhone(ParentData.Alternate.Phone[0], 2, "555-0202");
    SetPhone(ParentData.Alternate.Phone[1], 3, "555-0203");
    SetAddress(ParentData.AlternateAddress, "3 Pine St", "Unit B", "Midtown");
    ASSERT_TRUE(ParentData.Write(0));
    EditScout(kStar, [] {
      ScoutData.FamilyRecord = 0;
      ScoutData.Relation[2] = 7;
      CopyText(ScoutData.Email1, "dan@example.org");
      SetPhone(ScoutData.Phone[0], 3, "555-0303");
    });
    // Eagles: Ford is Scribe and Patrol Leader, Baker Assistant Patrol
    // Leader, Adams holds nothing.
    EditScout(kVenturer, [] {
      // The lesser position takes the first place on purpose: a report that looked at place 0
      // alone would miss that Ford is Patrol Leader.
      SetPosition(0, 8, "Scribe");
      SetPosition(1, 10, "Patrol Leader");
    });
    EditScout(kScout, [] { SetPosition(0, 16, "Asst Patrol Ldr"); });
    EditScout(kNew, [] { CopyText(ScoutData.Grade, "6"); });
    // Reads the record before changing it, so that the write keeps the rest of Davis's
    // advancement.
    ASSERT_TRUE(Advancement.Read(kPalm));
    Advancement.Inactive = 1;
    ASSERT_TRUE(Advancement.Write(kPalm, CString(), true));
    ScoutIndex.OAFlag[kAllPalms] = 1;
    // Two scouts share rank 7 with dates about a year apart, so the rank report has a group with
    // more than one scout. Adams is not in the table and serves as the scout without a rank.
    const struct {
      int slot, rank;
      const char* date;
    } ranks[] = {{kScout, 1, "20231001"}, {kStar, 3, "20231115"}, {kPalm, 7, "20230110"}, {kAllPalms, 7, "20240102"}};
    for (const auto& r : ranks) {
      ScoutIndex.Rank[r.slot] = r.rank;
      CopyText(ScoutIndex.RankDate[r.slot], r.date);
    }
    // Pat Adams advises the Eagles; Kim Baker is the Scoutmaster.
    EditAdult(0, [] {
      AdultData.PositionCode[0] = 20;
      // Ties the advisor to one patrol; the patrol report is expected to print him below the
      // Eagles and before the Hawks.
      AdultData.PositionPatrol[0] = kEagles;
      CopyText(AdultData.PositionTitle[0], "Patrol Advisor");
      CopyText(AdultData.PositionTitle[2], "Treasurer");
    });
    EditAdult(1, [] {
      AdultData.PositionCode[0] = 10;
      CopyText(AdultData.PositionTitle[0], "Scoutmaster");
      CopyText(AdultData.Email1, "kim@example.org");
    });
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
    // An adult's O/A membership is set in two places here, the flag in the index and the record
    // with the Ordeal date.
    AdultIndex.OAFlag[1] = 1;
    AdultOA.Reset(true);
    CopyText(AdultOA.OrdealDate, "20100505");
    ASSERT_TRUE(AdultOA.Write(1));
  }

  // Fills the ScoutData currently loaded, so it belongs inside an EditScout callback, which
  // decides whose record is changed.
  static void SetPosition(int k, int code, const char* title) {
    ScoutData.PositionCode[k] = code;
    CopyText(ScoutData.PositionTitle[k], title);
    CopyText(ScoutData.PositionDate[k], "20240115");
  }
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepUnitRoster>(choose);
  }

  // Gives the place of the first match for the order checks. EXPECT_NE is needed here because a
  // missing text yields npos, which would pass as the right side of EXPECT_LT without a word.
  static size_t At(const std::string& dump, const char* text) {
    const size_t at = dump.find(text);
    EXPECT_NE(at, std::string::npos) << text << "\n" << dump;
    return at;
  }
};

TEST_F(UnitRosterTest, AlphabeticallyWithoutAddress) {
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    // The birth date is ticked by default, so the birthday test's click on this box turns it off.
    EXPECT_EQ(user.Checked(IDC_BIRTH_DATE), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
  });
  report_test::ExpectGoldenAt(Golden("alphabetical"), dump);
  EXPECT_STREQ(::Report.Legend, "( 6 Scouts  #Inactive  *O/A Member )");
  EXPECT_EQ(::Report.Orientation, 1);
}

TEST_F(UnitRosterTest, AlphabeticallyWithAddressParentsAndTheAlternateRelative) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_ADDRESS_AND_PARENTS);
    // Ticking the address box selects the home address by itself; it is stored as AddressChoice 0.
    EXPECT_EQ(user.Checked(IDC_HOME), BST_CHECKED);
    user.Click(IDC_ALTERNATE);
    user.Click(IDC_ALL_PHONES);
  });
  report_test::ExpectGoldenAt(Golden("alphabetical_address"), dump);
  // This layout with addresses is expected in orientation 2, against 1 for the alphabetical list
  // without them.
  EXPECT_EQ(::Report.Orientation, 2);
  EXPECT_EQ(Preferences.UnitRoster.AddressChoice, 0);
  EXPECT_EQ(Preferences.UnitRoster.AlternateRelative, 1);
}

TEST_F(UnitRosterTest, BirthdayOldestFirstWithTheGrade) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BIRTHDAY);
    user.Click(IDC_SCHOOL_GRADE);
    user.Click(IDC_BIRTH_DATE);
  });
  report_test::ExpectGoldenAt(Golden("birthday"), dump);
  // The order runs by date of birth, so these three names come in the reverse of their
  // alphabetical order.
  EXPECT_LT(At(dump, "Ford, Gus"), At(dump, "Evans, Fred"));
  EXPECT_LT(At(dump, "Evans, Fred"), At(dump, "Adams, Ben"));
}

TEST_F(UnitRosterTest, ByPatrolLeadershipFirstWithAdvisors) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_PATROL);
    user.Click(IDC_LEADERSHIP_FIRST);
    user.Click(IDC_ADVISORS);
    user.Click(IDC_ADDRESS_AND_PARENTS);
  });
  report_test::ExpectGoldenAt(Golden("patrol_leadership"), dump);
  // Ford (Scribe and Patrol Leader) once, in the Patrol Leader pass; Adams,
  // without a position, in the last.
  const size_t ford = At(dump, "Ford, Gus");
  // Searches behind the first match: a scout with two positions must not be listed again for the
  // second one.
  EXPECT_EQ(dump.find("Ford, Gus", ford + 1), std::string::npos);
  EXPECT_LT(ford, At(dump, "Baker, Carl"));
  EXPECT_LT(At(dump, "Baker, Carl"), At(dump, "Adams, Ben"));
  // The advisor closes his patrol's group, after its last scout and before the heading of the next
  // patrol.
  EXPECT_LT(At(dump, "Adams, Ben"), At(dump, "Patrol Advisor:"));
  EXPECT_LT(At(dump, "Patrol Advisor:"), At(dump, "Hawks Patrol"));
  // The scouts without a patrol are headed by the entry's name alone.
  EXPECT_EQ(dump.find("Patrol\" Patrol"), std::string::npos);
}

TEST_F(UnitRosterTest, ByPatrolWithoutAddress) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_PATROL);
    // Choosing one patrol also limits the count in the note, here to 2 of the 6 scouts.
    user.Choose(IDC_PATROLS, "Hawks");
  });
  report_test::ExpectGoldenAt(Golden("patrol_hawks"), dump);
  // Evans, the O/A member, is not a Hawk: the note names the mark anyway.
  EXPECT_STREQ(::Report.Legend, "( 2 Scouts  #Inactive  *O/A Member )");
}

TEST_F(UnitRosterTest, SingleSpacedGroupsAreSetApartByAnEmptyLine) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_PATROL);
    // Double spacing is ticked by default, so this click turns it off.
    user.Click(IDC_DOUBLE_SPACE);
  });
  // The first pattern wants an empty line directly above the Hawks heading. The second makes sure
  // that no such line stands above Baker, an ordinary scout within a group; otherwise plain double
  // spacing would pass as well.
  EXPECT_TRUE(std::regex_search(dump, std::regex("1col \"\"\n +[0-9]+: left f3 [0-9]+u \"Hawks Patrol\""))) << dump;
  EXPECT_FALSE(std::regex_search(dump, std::regex("1col \"\"\n +[0-9]+: left f1 30col \"Baker"))) << dump;
}

TEST_F(UnitRosterTest, ByRankEndsWithTheScoutsWithoutARank) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_RANK);
    user.Click(IDC_ADDRESS_AND_PARENTS);
  });
  report_test::ExpectGoldenAt(Golden("rank_address"), dump);
  // Adams has no rank, so his line has to come behind the Eagle group.
  EXPECT_LT(At(dump, "\"Eagle\""), At(dump, "Adams, Ben"));
}

TEST_F(UnitRosterTest, AdultsOnSeparatePages) {
  const std::string dump = Report([](CHeadlessUser& user) {
    // The adults have to be included first: in the alphabetical sort the separate pages box is
    // disabled until then.
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    user.Click(IDC_SEPARATE_PAGES);
    user.Choose(IDC_SCOUTS, "Hawks");
  });
  report_test::ExpectGoldenAt(Golden("adults_separate_pages"), dump);
  // With scouts and adults on separate pages the closing note is left empty.
  EXPECT_STREQ(::Report.Legend, "");
}

TEST_F(UnitRosterTest, TheDialogKeepsTheGroupingOptionsToTheirSort) {
  ExpectDialog(CRepUnitRoster::IDD, [](CHeadlessUser& user) {
    // The dialog opens sorted alphabetically, without addresses or adults, so the options that
    // belong to those choices start disabled.
    for (UINT id : {IDC_PATROLS, IDC_LEADERSHIP_FIRST, IDC_ADVISORS, IDC_RANKS, IDC_ALTERNATE, IDC_HOME, IDC_MAILING,
                    IDC_ADULTS})
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_EQ(user.Checked(IDC_WEBSITE), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), BST_CHECKED);
    user.Click(IDC_BY_PATROL);
    user.Choose(IDC_PATROLS, "Eagles");
    user.Click(IDC_LEADERSHIP_FIRST);
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDC_SEPARATE_PAGES);
    // Changing the sort has to reset what belonged to the old one, not just disable it; otherwise
    // a hidden patrol choice would still be in force.
    user.Click(IDC_BY_RANK);
    EXPECT_EQ(user.Selection(IDC_PATROLS), " All Patrols");
    EXPECT_EQ(user.Checked(IDC_LEADERSHIP_FIRST), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_LEADERSHIP_FIRST));
    EXPECT_TRUE(user.IsEnabled(IDC_RANKS));
    user.Choose(IDC_RANKS, "Eagle");
    user.Click(IDC_ALPHABETICAL);
    EXPECT_EQ(user.Selection(IDC_RANKS), " All Ranks");
    // The alphabetical sort has no groups, so the separate pages box is cleared and disabled until
    // adults are included.
    EXPECT_EQ(user.Checked(IDC_SEPARATE_PAGES), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDC_ADDRESS_AND_PARENTS);
    user.Click(IDC_MAILING);
    user.Click(IDC_ALTERNATE);
    // The second click takes the address off again, which has to clear the three options under it
    // as well.
    user.Click(IDC_ADDRESS_AND_PARENTS);
    for (UINT id : {IDC_ALTERNATE, IDC_HOME, IDC_MAILING}) {
      EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    }
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Leaving the adults out sets their list back to its first entry.
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_EQ(user.Selection(IDC_ADULTS), user.Items(IDC_ADULTS).front());
    user.Click(IDC_WEBSITE);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // The viewer callback has nothing to check, but OK leads to a report, so the viewer must be
  // expected before DoModal runs.
  ExpectReportViewer([] {});
  CRepUnitRoster dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(Preferences.UnitRoster.Setting, 0);
  // The address box was ticked and cleared again, and -1 records that neither address is chosen.
  EXPECT_EQ(Preferences.UnitRoster.AddressChoice, -1);
}

}  // namespace
