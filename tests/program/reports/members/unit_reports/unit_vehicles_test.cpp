// The Unit Vehicles report over the report unit: linked brothers listed once
// (or twice with their vehicles counted once), which vehicles count, the
// household the alternate relative's vehicle brings in, the closing note and
// the household options that go with the scouts' box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_unit_vehicles_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Sets up two households and an adult leader with known vehicles, runs the report through its
// dialog, and checks the dump together with the vehicle count in the closing note. SetUp writes
// the family records and links the scouts to them; RunReportDialog then plays a test's clicks and
// returns the dump. The expected counts all follow from that set-up: two vehicles for the Clarks,
// one for Kim Baker and one for the relative Rose Grant. The dialog starts from the global
// Preferences, which is why the tests set them before it opens.
constexpr UINT IDC_V_INCLUDE_SCOUTS = 2581, IDC_V_SCOUTS = 1512, IDC_V_INCLUDE_ADULTS = 1059, IDC_V_ALTERNATE = 1113,
               IDC_V_NO_VEHICLES = 3391, IDC_V_DUPLICATES = 3392, IDC_V_DOUBLE_SPACE = 1533;

// Leaves the insurance amounts and the license plate alone; a vehicle that needs them gets them
// separately.
void SetVehicle(VEHICLE& v, const char* year, const char* make, const char* model, int belts, int hitch) {
  CopyText(v.Year, year);
  CopyText(v.Make, make);
  CopyText(v.Model, model);
  v.SeatBelts = belts;
  v.TrailerHitch = hitch;
}

class UnitVehiclesTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // The Clarks (Hawks): Dan and Eli are brothers; a car and a van known by its model alone.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "Ann", "Clark");
    SetPhone(ParentData.Parent[0].Phone[1], 3, "555-0111");
    CopyText(ParentData.Parent[0].LicenseNumber, "T1234567");
    CopyText(ParentData.Parent[0].LicenseState, "VA");
    SetPerson(ParentData.Parent[1], "Bob", "Clark");
    SetPhone(ParentData.HomePhone, 7, "555-0101");
    SetVehicle(ParentData.Vehicle[0], "19", "Ford", "Focus", 5, 1);
    CopyText(ParentData.Vehicle[0].PerPerson, "100");
    CopyText(ParentData.Vehicle[0].PerAccident, "300");
    CopyText(ParentData.Vehicle[0].Property, "50");
    CopyText(ParentData.Vehicle[0].License, "ABC123");
    SetVehicle(ParentData.Vehicle[1], "", "", "Wagon", 7, 0);
    // The link runs both ways: the family record lists the slots of its scouts, and each scout's
    // FamilyRecord below names record 0.
    ParentData.Scouts[0] = kStar;
    ParentData.Scouts[1] = kPalm;
    ASSERT_TRUE(ParentData.Write(0));
    for (int slot : {kStar, kPalm})
      EditScout(slot, [] {
        // Relation runs parallel to the people of the family record: places 0 and 1 are the two
        // parents, place 2 the alternate relative, as with the Evans household below.
        ScoutData.FamilyRecord = 0;
        ScoutData.Relation[0] = 2;  // Mother
        ScoutData.Relation[1] = 1;  // Father
      });
    // The Evans household: a year alone is no vehicle; the uncle Rose Grant drives.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "Kay", "Evans");
    SetVehicle(ParentData.Vehicle[0], "21", "", "", 4, 0);
    SetPerson(ParentData.Alternate, "Rose", "Grant");
    SetPhone(ParentData.AlternateHomePhone, 7, "555-0201");
    CopyText(ParentData.Alternate.LicenseNumber, "G7654321");
    CopyText(ParentData.Alternate.LicenseState, "NC");
    SetVehicle(ParentData.AlternateVehicle, "15", "Honda", "Odyssey", 8, 0);
    ParentData.Scouts[0] = kAllPalms;
    ASSERT_TRUE(ParentData.Write(1));
    EditScout(kAllPalms, [] {
      ScoutData.FamilyRecord = 1;
      ScoutData.Relation[0] = 2;
      ScoutData.Relation[2] = 7;  // Uncle
    });
    // Kim Baker, a leader, has a pickup and a cell phone.
    EditAdult(1, [] {
      SetPhone(AdultData.Phone[0], 1, "555-0300");
      SetPhone(AdultData.Phone[2], 3, "555-0303");
      CopyText(AdultData.LicenseNumber, "B5550000");
      CopyText(AdultData.LicenseState, "VA");
      // The pickup goes into the second place, so the report has to look further than Vehicle[0].
      SetVehicle(AdultData.Vehicle[1], "22", "Toyota", "Tacoma", 4, 1);
    });
    // Marks both adults as leaders in the index in memory. Pat Adams is given no vehicle here, so
    // the adults add one to the count.
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  }
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepUnitVehicles>(choose);
  }
  // Goes on one character behind the start of each match, so overlapping matches count too: "aa"
  // is found twice in "aaa".
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(UnitVehiclesTest, InsuranceAmountsOnlyWhenAnyIsStored) {
  VEHICLE v{};
  EXPECT_EQ(FormatInsuranceAmounts(v), "");
  // One stored amount is enough to print all three places, and the empty ones keep their slashes.
  CopyText(v.PerAccident, "300");
  EXPECT_EQ(FormatInsuranceAmounts(v), " / 300 / ");
}

// Each row: what the user chooses, then the households listed and the note.
struct VEHICLES_CASE {
  const char* name;
  std::function<void(CHeadlessUser&)> choose;
  size_t clarks;   // times the brothers' household is listed
  bool evans;      // the household the relative's vehicle brings in
  const char* note;
};

TEST_F(UnitVehiclesTest, HouseholdsAndTheVehicleCount) {
  // The Clarks' 2 vehicles and Kim's pickup make 3, and Rose Grant's makes 4. Without the scouts
  // Kim's 1 remains; the Hawks without the adults leave the Clarks' 2. Listing the brothers twice
  // changes the households printed but not the count. The note takes the singular for 1 and the
  // plural for 0.
  const VEHICLES_CASE cases[] = {
      {"defaults", [](CHeadlessUser&) {}, 1, false, "( 3 Vehicles )"},
      {"duplicates count once", [](CHeadlessUser& u) { u.Click(IDC_V_DUPLICATES); }, 2, false, "( 3 Vehicles )"},
      {"the relative's vehicle", [](CHeadlessUser& u) { u.Click(IDC_V_ALTERNATE); }, 1, true, "( 4 Vehicles )"},
      {"no vehicles at all",
       [](CHeadlessUser& u) {
         u.Choose(IDC_V_SCOUTS, "Eagles");
         u.Click(IDC_V_NO_VEHICLES);
         u.Click(IDC_V_INCLUDE_ADULTS);
       },
       0, false, "( 0 Vehicles )"},
      {"one vehicle", [](CHeadlessUser& u) { u.Click(IDC_V_INCLUDE_SCOUTS); }, 0, false, "( 1 Vehicle )"},
      {"two vehicles",
       [](CHeadlessUser& u) {
         u.Choose(IDC_V_SCOUTS, "Hawks");
         u.Click(IDC_V_INCLUDE_ADULTS);
       },
       1, false, "( 2 Vehicles )"},
  };
  for (const VEHICLES_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A click flips a box, so what it does depends on the state it starts from: the click on the
    // adults' box takes them out because this line has them ticked.
    Preferences.UnitVehicles = {1, 0, 0, 0, 1, 1, 1};  // each row from the defaults
    const std::string dump = Report(c.choose);
    // Dan's name as a field of its own is expected once in either mode. The car's text in the next
    // check tells one listing of the household from two.
    EXPECT_EQ(Count(dump, "\"Clark, Dan\""), c.clarks > 0 ? 1u : 0u) << dump;
    EXPECT_EQ(Count(dump, "19 Ford Focus"), c.clarks) << dump;
    // The Evans car has a year alone and does not count, so this household is expected just in the
    // row that turns the relative's vehicle on.
    EXPECT_EQ(dump.find("Evans, Fred") != std::string::npos, c.evans) << dump;
    // The :: is needed because plain Report means the fixture's function here, not the global
    // report object.
    EXPECT_STREQ(::Report.Legend, c.note);
  }
}

TEST_F(UnitVehiclesTest, TheWholeReportWithTheRelativeAndDuplicates) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_V_ALTERNATE);
    user.Click(IDC_V_DUPLICATES);
  });
  report_test::ExpectGoldenAt("tests/program/reports/members/unit_reports/goldens/unit_vehicles.txt", dump);
  // The brothers' two vehicles are printed twice but counted once: 2 + 1 + 1.
  EXPECT_STREQ(::Report.Legend, "( 4 Vehicles )");
  EXPECT_EQ(::Report.Orientation, 1);
}

TEST_F(UnitVehiclesTest, ClearingTheScoutsClearsAndDisablesTheHouseholdOptions) {
  // Both options start ticked, so that the unchecked state below proves the click cleared them.
  Preferences.UnitVehicles.AlternateRelative = Preferences.UnitVehicles.DuplicateSiblingVehicles = 1;
  ExpectDialog(CRepUnitVehicles::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_V_ALTERNATE), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_V_DOUBLE_SPACE), BST_CHECKED);
    user.Click(IDC_V_INCLUDE_SCOUTS);
    for (UINT id : {IDC_V_ALTERNATE, IDC_V_NO_VEHICLES, IDC_V_DUPLICATES, IDC_V_SCOUTS}) {
      EXPECT_FALSE(user.IsEnabled(id)) << id;
      // The scouts' list is a selection and has no check state to test.
      if (id != IDC_V_SCOUTS) {
        EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
      }
    }
    // Ticking the scouts again makes the options available once more.
    user.Click(IDC_V_INCLUDE_SCOUTS);
    EXPECT_TRUE(user.IsEnabled(IDC_V_DUPLICATES));
    user.Click(IDCANCEL);
  });
  CRepUnitVehicles dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
