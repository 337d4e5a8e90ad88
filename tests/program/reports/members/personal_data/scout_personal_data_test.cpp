// Scout Personal Data over the report unit: a scout with every block filled,
// a sparse one, every hidden-field preference on, the alternate relative on
// a fresh page, and the dialog's list and messages.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/reports/members/rep_scout_personal_data_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_SCOUTS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451;
// Ties the scout to his family. FillScout stores this slot number in FamilyRecord and SetUp writes
// ParentData to the same slot, so the two uses have to stay equal.
constexpr int kFamily = 3;

// Golden("full") gives the relative path
// tests/program/reports/members/personal_data/goldens/full.txt.
std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/personal_data/goldens/") + name + ".txt";
}

// The lines the pages print; the member line names the saved files only.
std::string Printed(const std::string& dump) {
  std::string printed;
  std::istringstream lines(dump);
  // A line is dropped only when the marker stands at its very start; the same text further along a
  // line is kept. getline takes the line ends off, so each kept line gets its "\n" back.
  for (std::string line; std::getline(lines, line);)
    if (line.find("  member:") != 0) printed += line + "\n";
  return printed;
}

// Prepares two scouts at opposite ends for the tests: kScout with nearly every field filled and a
// family record, kStar with little to print. FillScout and FillFamily write to the global record
// buffers ScoutData and ParentData, so nothing reaches the files until the buffer is written to
// its slot. Tests that need another variation edit the scout again after SetUp and then build the
// report, whose output they read with report_test::Dump.
class ScoutPersonalDataTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(ParentData.Create());
    CopyText(UnitInfo.ScoutFieldLabels.Text[0], "Shirt Size");
    EditScout(kScout, [] { FillScout(); });
    FillFamily();
    // FillFamily has only filled the buffer; this write puts the family in the slot that the
    // scout's FamilyRecord names.
    ASSERT_TRUE(ParentData.Write(kFamily));
    EditScout(kStar, [] {
      // A girl with an empty nickname, no prior service and no family.
      ScoutData.Sex = 1;
      CopyText(ScoutData.Name.First, "Dana");
      CopyText(ScoutData.Name.Last, "Clark");
      // Ending the string at its first character makes the nickname empty, which the sparse test
      // expects to see as "()".
      ScoutData.Name.Nickname[0] = 0;
      // -1 means no family record.
      ScoutData.FamilyRecord = -1;
    });
  }

  static void FillScout() {
    // The reference is only a short name for the global buffer, so every assignment below changes
    // ScoutData itself.
    SCOUT_DATA& s = ScoutData;
    CopyText(s.Name.First, "Carl");
    CopyText(s.Name.Nickname, "Chip");
    CopyText(s.Name.Last, "Baker");
    CopyText(s.Name.Initial, "J");
    CopyText(s.BSAID, "12345678");
    // Each phone in the scout's and the family's data has a number of its own. The hiding test can
    // therefore tell the masked ones, such as 555-2001, from the medical 555-9001 and 555-9002
    // that must stay readable.
    SetPhone(s.Phone[0], 2, "555-2001");
    CopyText(s.Email1, "carl@example.org");
    CopyText(s.Email2, "chip@example.org");
    CopyText(s.SSN, "111-22-3333");
    CopyText(s.Grade, "6");
    CopyText(s.School, "Walker Middle");
    CopyText(s.Church, "St. Paul");
    CopyText(s.CubFrom, "20180901");
    CopyText(s.CubTo, "20230301");
    s.CubBadge = 5;
    CopyText(s.LicenseNumber, "T998877");
    CopyText(s.LicenseState, "VA");
    s.FamilyRecord = kFamily;
    s.Relation[0] = 1;
    s.Relation[1] = 2;
    s.Relation[2] = 5;
    s.BoysLife = 1;
    s.SwimmingLevel = 2;
    CopyText(s.SwimmingDate, "20230715");
    CopyText(s.JoinedDate, "20230301");
    CopyText(s.PriorFrom[0], "20220101");
    CopyText(s.PriorTo[0], "20221231");
    CopyText(s.PriorLevel[0], "Troop");
    CopyText(s.PriorUnit[0], "77");
    CopyText(s.PriorCouncil[0], "440");
    CopyText(s.PriorLevel[1], "Skipped");  // no From date: left out
    CopyText(s.PositionTitle[0], "Patrol Leader");
    CopyText(s.PositionDate[0], "20240101");
    CopyText(s.PositionTitle[1], "Bugler");
    CopyText(s.PositionDate[1], "20240201");
    CopyText(s.EmergencyContact[0], "Aunt May");
    SetPhone(s.EmergencyPhone[0], 1, "555-9001");
    CopyText(s.Doctor, "Dr. Hill");
    SetPhone(s.DoctorPhone, 3, "555-9002");
    CopyText(s.InsuranceCompany, "Blue Shield");
    CopyText(s.PolicyNumber, "P-100");
    CopyText(s.PolicyGroup, "G-7");
    CopyText(s.Medications, "Inhaler");
    CopyText(s.Allergies, "Peanuts");
    CopyText(s.OtherMedical, "Wears glasses");
    CopyText(s.Physical[0], "20240110");
    CopyText(s.TetanusDate, "20200505");
    s.HealthForm = 1;
    s.SpecialNeeds = 2;
    CopyText(s.SpecialNeedsDescription, "Needs a quiet tent");
    CopyText(s.Other.Text[0], "Youth M");
    CopyText(s.Remarks, "Plays the trumpet");
  }

  static void FillFamily() {
    // Starts from a cleared record, so that fields not set below do not keep values from a family
    // handled earlier.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "John", "Baker");
    CopyText(ParentData.Parent[0].Name.Nickname, "Jack");
    SetPerson(ParentData.Parent[1], "Mary", "Baker");
    SetPhone(ParentData.HomePhone, 1, "555-1000");
    SetAddress(ParentData.HomeAddress, "12 Oak St", "", "Charlottesville");
    SetAddress(ParentData.MailAddress, "PO Box 9", "Suite 2", "Charlottesville");
    FAMILY_PERSON& p1 = ParentData.Parent[0];
    SetPhone(p1.Phone[0], 3, "555-1100");
    CopyText(p1.Email1, "john@example.org");
    CopyText(p1.SSN, "222-33-4444");
    CopyText(p1.LicenseNumber, "J123");
    CopyText(p1.LicenseState, "VA");
    CopyText(p1.Employer, "City Bank");
    CopyText(p1.Occupation, "Teller");
    // The first parent has only Email1 and the second only Email2, so the report meets both ways
    // of having a single address.
    CopyText(ParentData.Parent[1].Email2, "mary@example.org");
    CopyText(ParentData.Vehicle[0].Year, "19");
    CopyText(ParentData.Vehicle[0].Make, "Ford");
    CopyText(ParentData.Vehicle[0].Model, "Transit");
    ParentData.Vehicle[0].SeatBelts = 8;
    // The alternate relative is a FAMILY_PERSON like the parents, but his spouse, address, home
    // phone and remarks are separate fields of ParentData.
    FAMILY_PERSON& r = ParentData.Alternate;
    SetPerson(r, "Ruth", "Cole");
    CopyText(r.Name.Nickname, "Ruthie");
    CopyText(ParentData.AlternateSpouse, "Sam");
    SetAddress(ParentData.AlternateAddress, "5 Elm Rd", "Apt 3", "Crozet");
    SetPhone(ParentData.AlternateHomePhone, 1, "555-4000");
    SetPhone(r.Phone[0], 2, "555-4001");
    CopyText(r.SSN, "333-44-5555");
    CopyText(r.LicenseNumber, "R555");
    CopyText(r.LicenseState, "VA");
    CopyText(r.Email1, "ruth@example.org");
    CopyText(ParentData.AlternateRemarks, "Picks up on Fridays");
  }
};

TEST_F(ScoutPersonalDataTest, AFullScoutPrintsEveryBlock) {
  ASSERT_TRUE(BuildScoutPersonalDataReport({kScout}));
  EXPECT_TRUE(::Report.PerMember);
  EXPECT_STREQ(::Report.OutputName, "SPD");
  const std::string dump = report_test::Dump();
  // "Skipped" is the level of the prior service entry without a From date and occurs nowhere else
  // in the data, so its absence shows that the entry was passed over.
  EXPECT_EQ(dump.find("Skipped"), std::string::npos);
  report_test::ExpectGoldenAt(Golden("full"), dump);
}

// A girl: no Cub Scout line; her empty nickname prints "()"; no prior
// service, no special needs, no family and no relative.
TEST_F(ScoutPersonalDataTest, ASparseScoutLeavesOutWhatSheLacks) {
  ASSERT_TRUE(BuildScoutPersonalDataReport({kStar}));
  const std::string dump = report_test::Dump();
  // The search is exact to the space: two between the names and three before the empty
  // parentheses.
  EXPECT_NE(dump.find("\"Dana  Clark   ()\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Cub From"), std::string::npos);
  EXPECT_EQ(dump.find("Prior Service"), std::string::npos);
  report_test::ExpectGoldenAt(Golden("sparse"), dump);
}

// Names as initials, the protected texts as asterisks (at most 49), phones
// masked except the medical ones, the relative's remarks masked as well.
TEST_F(ScoutPersonalDataTest, EveryHideSettingMasksItsValues) {
  // Sixty characters are more than the 49 asterisks a masked text may have, so the limit really
  // comes into play.
  EditScout(kScout, [] {
    for (size_t i = 0; i < 60; ++i) ScoutData.Remarks[i] = 'x';
  });
  Preferences.HiddenFields = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_TRUE(BuildScoutPersonalDataReport({kScout}));
  const std::string dump = report_test::Dump();
  // The names are looked for in the printed lines only, because a member line may still hold them;
  // the golden file below compares the whole dump.
  const std::string printed = Printed(dump);
  // The blank in "Ruth " keeps the search from matching the nickname "Ruthie", and "xxxx" would
  // show that the remarks were printed unmasked.
  for (const char* shown : {"111-22-3333", "T998877", "carl@example.org", "555-2001", "555-1000", "555-1100",
                            "john@example.org", "Wears glasses", "quiet tent", "Picks up", "Carl", "Baker, Carl",
                            "222-33-4444", "R555", "Ruth ", "xxxx"})
    EXPECT_EQ(printed.find(shown), std::string::npos) << shown;
  // The two searches work as a pair: a run of 49 shows that the mask is not shorter, and no run of
  // 50 that it is not longer.
  EXPECT_NE(printed.find(std::string(49, '*')), std::string::npos);
  EXPECT_EQ(printed.find(std::string(50, '*')), std::string::npos);
  for (const char* medical : {"555-9001", "555-9002"}) EXPECT_NE(printed.find(medical), std::string::npos) << medical;
  report_test::ExpectGoldenAt(Golden("hidden"), dump);
}

// The relative needs 21 data lines: with fewer left he starts a new page.
TEST_F(ScoutPersonalDataTest, TheRelativeStartsAFreshPageWhenHisBlockWouldNotFit) {
  // The sentence has 35 characters, so 40 of them make a text of 1400, enough to push the
  // relative's block towards the foot of the page.
  EditScout(kScout, [] {
    std::string remarks;
    for (int i = 0; i < 40; ++i) remarks += "A long remark that fills the page. ";
    CopyText(ScoutData.Remarks, remarks.c_str());
  });
  ASSERT_TRUE(BuildScoutPersonalDataReport({kScout}));
  const std::string dump = report_test::Dump();
  const size_t page2 = dump.find("page 2 of");
  // Has to stop the test here: searching from npos finds nothing, so the "Mother:" check at the
  // end would pass without a second page.
  ASSERT_NE(page2, std::string::npos) << dump;
  const size_t relative = dump.find("\"Ruth  Cole  (Ruthie)\"");
  // A missing name would give npos, which is greater than any position, and the comparison below
  // would pass wrongly.
  ASSERT_NE(relative, std::string::npos) << dump;
  EXPECT_GT(relative, page2);
  // The parents stay on the first page, so it is the relative's block alone that moves.
  EXPECT_EQ(dump.find("Mother:", page2), std::string::npos);
}

TEST_F(ScoutPersonalDataTest, TheDialogListsStoredNamesAndBuildsEachTime) {
  // Hiding is switched on to show that it does not reach the dialog: the list still gives the full
  // name.
  Preferences.HiddenFields = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int built = 0;
  ExpectDialog(CRepScoutPersonalData::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_LIST).size(), 6u);
    EXPECT_EQ(user.Items(IDC_LIST)[1], "Baker,   Carl");
    for (int pass = 0; pass < 2; ++pass) {
      // The viewer must be expected before OK is clicked, since the click opens it. The comparison
      // adds 1 only if the dump holds the title, so two good passes give 2.
      ExpectReportViewer([&] { built += report_test::Dump().find("Scout Personal Data") != std::string::npos; });
      user.Click(IDOK);
      // OK leaves the dialog open, which is what allows the second pass; only Cancel below ends
      // it.
      EXPECT_FALSE(user.Ended());
    }
    user.Click(IDCANCEL);
  });
  CRepScoutPersonalData dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(built, 2);
}

TEST_F(ScoutPersonalDataTest, NoScoutChosenSaysSo) {
  ExpectDialog(CRepScoutPersonalData::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUTS), user.Items(IDC_SCOUTS)[0]);
    user.Click(IDC_SELECT_ALL);
    // Select All marks the six scouts and each toggle then takes one mark away, so none is left
    // when OK is clicked.
    for (int i = 0; i < 6; ++i) user.ToggleItem(IDC_LIST, i);
    // The answer is queued first because the message box appears during the click on OK.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepScoutPersonalData dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Scouts selected."});
}

}  // namespace
