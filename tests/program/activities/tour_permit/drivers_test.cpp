// The drivers a tour permit can name, found over the fixture's families and
// adults, the vehicles each may take, and the Transportation page adding a
// vehicle entry with a copy of the vehicle.
#include <gtest/gtest.h>

#include "program/activities/tour_permit_people.h"
#include "tests/program/activities/tour_permit/tour_permit_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_DRIVER = 1538, IDC_VEHICLE = 3348, IDC_PASSENGERS = 2200, IDC_ADD_VEHICLE = 1016,
               IDC_REMOVE_VEHICLE = 2412, IDC_VEHICLES = 1962, IDC_SEATED = 3078, IDC_CELL = 1269,
               IDC_BOY_SCOUTS = 2120, IDC_ADULTS_M = 2114, IDC_TOTAL = 2116, IDC_ATTENDING = 3077;
constexpr int kTransportation = 2;

using Choices = std::vector<std::pair<std::string, int>>;

Choices Plain(const std::vector<TRIP_CHOICE>& choices) {
  Choices plain;
  for (const TRIP_CHOICE& c : choices) plain.emplace_back(c.text.GetString(), c.code);
  return plain;
}

using TourPermitDrivers = TourPermitTest;

TEST_F(TourPermitDrivers, EachFamilyAndLinkedAdultIsOfferedOnceAndTheUnitVehicleMakesEveryAdultADriver) {
  // Sam and Tim share the Greens: one pass over them; Gary is their first
  // parent, so not offered again as an adult; Lou has no vehicle of his own
  // but may take the unit's; Uma's family has no vehicle, so her licence
  // does not offer her.
  EXPECT_EQ(Plain(ScanDrivers()), (Choices{{"Green,   Gary", 1000 + kGreens},
                                           {"Green,   Gina", 2000 + kGreens},
                                           {"Green,   Sam", 4000 + kSam},
                                           {"Hill,   Alice", 3000 + kGreens},
                                           {"Adams,   Pat", kPat},
                                           {"Carter,   Lou", kLou}}));
}

TEST_F(TourPermitDrivers, WithoutAUnitVehicleOnlyAdultsWithTheirOwnDriveAndNoneLeavesTheNote) {
  UnitInfo.Vehicle[0] = {};
  const Choices drivers = Plain(ScanDrivers());
  EXPECT_EQ(drivers.back(), (std::pair<std::string, int>{"Adams,   Pat", kPat}));
  EXPECT_EQ(drivers.size(), 5u);

  ScoutIndex.Reset();
  AdultIndex.Reset();
  EXPECT_EQ(Plain(ScanDrivers()), (Choices{{"No adults available to drive", -1}}));
  EXPECT_TRUE(VehicleChoices(-1).empty());
}

TEST_F(TourPermitDrivers, VehicleCodesAreTheDriversCodeTimesTenPlusTheVehicle) {
  struct Case {
    int driver;
    Choices vehicles;
  } cases[] = {
      {1000 + kGreens,
       {{"Ford Taurus (5 belts)", 10003}, {"Jeep Wrangler (4 belts)", kGary * 10 + 3},
        {"Unit Vehicle: Dodge Caravan (7 belts)", 10001}}},
      {2000 + kGreens, {{"Ford Taurus (5 belts)", 20003}, {"Unit Vehicle: Dodge Caravan (7 belts)", 20001}}},
      {3000 + kGreens, {{"Honda Fit (4 belts)", 30003}, {"Unit Vehicle: Dodge Caravan (7 belts)", 30001}}},
      {4000 + kSam, {{"Ford Taurus (5 belts)", 40003}, {"Unit Vehicle: Dodge Caravan (7 belts)", 40001}}},
      {kPat, {{"Chevy Express (8 belts + hitch)", 3}, {"Unit Vehicle: Dodge Caravan (7 belts)", 1}}},
      {kLou, {{"Unit Vehicle: Dodge Caravan (7 belts)", kLou * 10 + 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    EXPECT_EQ(Plain(VehicleChoices(c.driver)), c.vehicles);
  }
}

TEST_F(TourPermitDrivers, TheEntryTakesTheDriverReadAfreshAndACopyOfTheVehicle) {
  CTourPermit permit;
  ASSERT_TRUE(FillDriverEntry(10003, permit, 4));
  EXPECT_STREQ(permit.DriverLast[4], "Green");
  EXPECT_STREQ(permit.DriverFirst[4], "Gary");
  EXPECT_STREQ(permit.DriverLicense[4], "G-1001");
  EXPECT_STREQ(permit.DriverPhone[4].Number, "555-3131");  // the phone of kind 3
  EXPECT_STREQ(permit.DriverVehicle[4].Model, "Taurus");
  // The scout's first vehicle is his family's; the unit's second is not there.
  ASSERT_TRUE(FillDriverEntry(40003, permit, 5));
  EXPECT_STREQ(permit.DriverLicense[5], "S-77");
  EXPECT_STREQ(permit.DriverVehicle[5].Make, "Ford");
  EXPECT_FALSE(FillDriverEntry(30004, permit, 6));  // the alternate relative has one vehicle
  EXPECT_FALSE(FillDriverEntry(10005, permit, 6));
  EXPECT_EQ(permit.DriverLast[6][0], '\0');
}

TEST_F(TourPermitDrivers, AddVehicleAsksAboutPassengersAndBeltsAndKeepsACopy) {
  RunSheet([](CHeadlessUser& sheet) {
    sheet.SelectPage(kTransportation);
    EXPECT_EQ(sheet.Selection(IDC_DRIVER), "Green,   Gary");
    sheet.Choose(IDC_DRIVER, "Carter,   Lou");
    EXPECT_EQ(sheet.Items(IDC_VEHICLE), std::vector<CString>{"Unit Vehicle: Dodge Caravan (7 belts)"});
    // No passengers: No ends.
    sheet.AnswerNextBox(IDNO);
    sheet.Click(IDC_ADD_VEHICLE);
    EXPECT_TRUE(sheet.Items(IDC_VEHICLES).empty());
    // One more than the belts: No clears the entry again.
    sheet.Type(IDC_PASSENGERS, "8");
    sheet.AnswerNextBox(IDNO);
    sheet.Click(IDC_ADD_VEHICLE);
    EXPECT_TRUE(sheet.Items(IDC_VEHICLES).empty());
    EXPECT_EQ(TourPermit.DriverLast[0][0], '\0');
    // As many as the belts: no question.
    sheet.Type(IDC_PASSENGERS, "7");
    sheet.Click(IDC_CELL);
    sheet.Click(IDC_ADD_VEHICLE);
    EXPECT_EQ(sheet.Items(IDC_VEHICLES), std::vector<CString>{"Carter, Lou\t19 Dodge Caravan\t7\t7"});
    EXPECT_EQ(sheet.Text(IDC_SEATED), "Total Seated:\t7");
    EXPECT_EQ(sheet.Text(IDC_PASSENGERS), "0");
    EXPECT_EQ(TourPermit.IncludeCellPhone, 1);
    // The counts add up as they are typed.
    sheet.Type(IDC_BOY_SCOUTS, "12");
    sheet.Type(IDC_ADULTS_M, "3");
    EXPECT_EQ(sheet.Text(IDC_TOTAL), "15");
    EXPECT_EQ(sheet.Text(IDC_ATTENDING), "Total Attending:\t15");
    // Remove drops the entry and puts the stored counts back.
    sheet.ChooseIndex(IDC_VEHICLES, 0);
    sheet.Click(IDC_REMOVE_VEHICLE);
    EXPECT_TRUE(sheet.Items(IDC_VEHICLES).empty());
    EXPECT_FALSE(sheet.IsEnabled(IDC_REMOVE_VEHICLE));
    sheet.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{
                "Number of Passengers: You have not set the number of passengers for this vehicle.\n\nAdd vehicle "
                "anyway?",
                "Seat Belts: The number of passengers exceeds the number of seat belts for this vehicle.\n\nProceed "
                "anyway?"}));
}

TEST_F(TourPermitDrivers, TheEntryKeepsItsVehicleWhenTheUnitsChangesLater) {
  RunSheet([](CHeadlessUser& sheet) {
    sheet.SelectPage(kTransportation);
    sheet.Choose(IDC_DRIVER, "Carter,   Lou");
    sheet.Type(IDC_PASSENGERS, "2");
    sheet.Click(IDC_ADD_VEHICLE);
    sheet.Click(IDCANCEL);
  });
  SetVehicle(UnitInfo.Vehicle[0], "23", "Toyota", "Sienna", 8, 0);
  EXPECT_STREQ(TourPermit.DriverVehicle[0].Make, "Dodge");
  EXPECT_EQ(TourPermit.DriverVehicle[0].SeatBelts, 7);
  EXPECT_EQ(TourPermit.Passengers[0], 2);
}

}  // namespace
