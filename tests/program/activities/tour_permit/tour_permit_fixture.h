// A unit for the tour permit: two families (one reached through two scouts,
// with a car, an alternate relative with his own and a parent linked to an
// adult; one without a vehicle), three adults (one with a van and the
// trainings, one the linked parent, one without a vehicle) and one unit
// vehicle; the TourPermit file empty; today fixed at 06/01/2024. FullPermit
// fills every section of the permit in memory.
#pragma once
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless.h"
#include "program/activities/trip_itinerary.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/rep_activity_tour_permit.h"
#include "tests/program/adults/adults_fixture.h"

// Builds a small, known set of records on top of the adults fixture and lets a test drive the
// permit sheet by script. SetUp fills one global record at a time (AdultData, ParentData,
// ScoutData), writes it to its slot and reuses it for the next, so each starts from a Reset.
// Adults, families and scouts refer to each other by slot number, and those numbers must agree on
// both sides of a link. FullPermit works only on the TourPermit in memory and counts on the empty
// one SetUp leaves. RunSheet shows the sheet and returns once it has closed.
class TourPermitTest : public AdultsTest {
 protected:
  // Adult slots (index order: Adams, Carter, Green) and scout slots.
  enum { kPat = 0, kGary = 1, kLou = 2 };
  // Sam and Tim belong to the Greens, Uma to the Youngs. The slot is passed both to
  // ParentData.AddScout and to AddScout below, which ties the two records together.
  enum { kSam = 0, kTim = 1, kUma = 2 };
  static constexpr int kGreens = 0, kYoungs = 1;

  void SetUp() override {
    AdultsTest::SetUp();
    // Noon keeps the fixed day well away from midnight on either side.
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    Preferences.Reset();
    CopyText(UnitInfo.UnitNumber, "123");
    CopyText(UnitInfo.CharterOrganization, "First Church");
    CopyText(UnitInfo.CouncilName, "Blue Ridge");
    CopyText(UnitInfo.CouncilNumber, "599");
    CopyText(UnitInfo.District, "Rivanna");
    SetVehicle(UnitInfo.Vehicle[0], "19", "Dodge", "Caravan", 7, 0);
    ASSERT_TRUE(ScoutData.Create());
    TourPermit.Reset();
    ASSERT_TRUE(TourPermit.Create());

    AddAdult(kPat, "Adams", "Pat", "19700315", [] {
      SetVehicle(AdultData.Vehicle[0], "15", "Chevy", "Express", 8, 1);
      AdultData.AddTraining("SSD", "20200105");
      // Pat's two entries differ only in case and date, so a lookup that ignores case and takes
      // the latest gives 20230410. One that compares case would stop at 20200105.
      AdultData.AddTraining("ssd", "20230410");  // the later one, in other case
      AdultData.AddTraining("SA", "20220601");
      AdultData.AddTraining("ACPR", "20240101");
      AdultData.AddTraining("C32", "20190909");
      AdultData.AddTraining("WS81", "20210303");
      AdultData.AddTraining("Y01", "20230401");
    });
    AddAdult(kGary, "Green", "Gary", "19750720", [] {
      SetVehicle(AdultData.Vehicle[0], "12", "Jeep", "Wrangler", 4, 0);
      // Works out to 0 * 10 + 1 = 1, the family slot in the tens and above. The other half of the
      // link is Parent[0].AdultLink = kGary in the Green family, so change both together.
      AdultData.RelativeLink = kGreens * 10 + 1;
      AdultData.AddTraining("Y01", "20240301");
    });
    // Lou stays without birth date, vehicle and training, for the cases where an adult has nothing
    // to offer.
    AddAdult(kLou, "Carter", "Lou", "", [] {});

    ParentData.Reset();
    ParentData.OwnRecord = kGreens;
    CopyText(ParentData.Parent[0].Name.Last, "Green");
    CopyText(ParentData.Parent[0].Name.First, "Gary");
    ParentData.Parent[0].AdultLink = kGary;
    CopyText(ParentData.Parent[0].LicenseNumber, "G-1001");
    ParentData.Parent[0].Phone[1] = Phone(3, "434", "555-3131");
    CopyText(ParentData.Parent[1].Name.Last, "Green");
    CopyText(ParentData.Parent[1].Name.First, "Gina");
    SetVehicle(ParentData.Vehicle[0], "18", "Ford", "Taurus", 5, 0);
    CopyText(ParentData.Alternate.Name.Last, "Hill");
    CopyText(ParentData.Alternate.Name.First, "Alice");
    SetVehicle(ParentData.AlternateVehicle, "20", "Honda", "Fit", 4, 0);
    ParentData.AddScout(kSam);
    ParentData.AddScout(kTim);
    ASSERT_TRUE(ParentData.Write(kGreens));
    // Without this the Youngs would inherit the Greens' vehicles, alternate and scouts from the
    // shared record, and would no longer be the family without a vehicle.
    ParentData.Reset();
    ParentData.OwnRecord = kYoungs;
    CopyText(ParentData.Parent[0].Name.Last, "Young");
    CopyText(ParentData.Parent[0].Name.First, "Yvonne");
    ParentData.AddScout(kUma);
    ASSERT_TRUE(ParentData.Write(kYoungs));
    ParentIndex.InUse[kGreens] = ParentIndex.InUse[kYoungs] = 1;
    ASSERT_TRUE(ParentIndex.Write());

    AddScout(kSam, "Green", "Sam", kGreens, "S-77");
    AddScout(kTim, "Green", "Tim", kGreens, "");
    AddScout(kUma, "Young", "Uma", kYoungs, "U-1");
    // Written once, after the last scout is added; AddScout changes the index only in memory,
    // while AddAdult writes its index each time.
    ASSERT_TRUE(ScoutIndex.Write());
  }
  void TearDown() override {
    ClearTestClock();
    // The permit is global, so values from FullPermit or from an edited sheet would otherwise
    // reach the next test.
    TourPermit.Reset();
    AdultsTest::TearDown();
  }

  static void SetVehicle(VEHICLE& v, const char* year, const char* make, const char* model, int belts, int hitch) {
    // Clears the whole vehicle first, so nothing from an earlier use stays in fields not set here.
    // The three insurance amounts are the same for every vehicle.
    v = {};
    CopyText(v.Year, year);
    CopyText(v.Make, make);
    CopyText(v.Model, model);
    CopyText(v.PerPerson, "100");
    CopyText(v.PerAccident, "300");
    CopyText(v.Property, "50");
    v.SeatBelts = belts;
    v.TrailerHitch = hitch;
  }
  static PHONE_NUMBER Phone(int type, const char* area, const char* number) {
    PHONE_NUMBER phone = {};
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, area);
    CopyText(phone.Number, number);
    return phone;
  }

  // A national permit with every section filled.
  static void FullPermit() {
    CTourPermit& p = TourPermit;
    p.PermitType = 1;
    CopyText(p.Level, "Troop");
    CopyText(p.UnitNumber, "123");
    CopyText(p.TripType, "Long Term Camp");
    CopyText(p.Purpose, "Summer camp");
    CopyText(p.FromCity, "Oldtown, VA");
    CopyText(p.ToCity, "Lake Placid, NY");
    CopyText(p.DepartureDate, "20240610");
    CopyText(p.ReturnDate, "20240615");
    // Both end days count: 10 June to 15 June is 6 days.
    p.TotalDays = 6;
    p.AccidentInsurance = 1;
    CopyText(p.InsurancePolicy, "Council plan 77-A");
    CopyText(p.Remarks, "Two leaders drive ahead to set up the site. Medical forms travel with the tour leader.");
    ASSERT_EQ(InsertWaypoint(p, {"20240610", "Oldtown", "Harrisburg", "Camp Hill", 310, 1}), 0);
    // InsertWaypoint returns the slot it used. The later date goes behind the first, hence 1; both
    // results hold only if the itinerary was empty before.
    ASSERT_EQ(InsertWaypoint(p, {"20240611", "Harrisburg", "Lake Placid", "", 290, 0}), 1);
    // The sum of the two legs, 310 + 290.
    p.TotalMiles = 600;
    p.TourLeader = kPat;
    p.AssistantLeader = kGary;
    p.Swimming = 1;
    p.Wilderness = 1;
    p.TrainedAdult[0] = kPat;
    CopyText(p.TrainingDate[0][0], "20230410");
    CopyText(p.TrainingDate[0][1], "20220601");
    p.TrainedAdult[1] = kLou;  // no birth date
    CopyText(p.TrainingDate[1][2], "20210505");
    p.CPRAdult = kPat;
    CopyText(p.CPRDate, "20240101");
    // One adult for the three trainings: one row.
    p.BalooAdult = p.WeatherAdult = p.YouthProtectionAdult = kGary;
    // The dates are set directly and not looked up: of these three, Gary's own record holds only
    // 20240301.
    CopyText(p.BalooDate, "20190909");
    CopyText(p.WeatherDate, "20210303");
    CopyText(p.YouthProtectionDate, "20240301");
    CopyText(p.NRAInstructor, "Sam Range");
    CopyText(p.WeaponTypes, ".22 rifles");
    p.Party[BOY_SCOUTS] = 12;
    p.Party[ADULTS_MALE] = 3;
    p.Party[ADULTS_FEMALE] = 1;
    p.Transport[0] = p.Transport[5] = 1;
    // Comes after the Transport flags are set, so that the text is built with them in place.
    p.BuildTransportText();
    p.IncludeCellPhone = 1;
    // A vehicle with enough belts, and one without.
    CopyText(p.DriverLast[0], "Adams");
    CopyText(p.DriverFirst[0], "Pat");
    CopyText(p.DriverLicense[0], "A-555");
    p.DriverPhone[0] = Phone(3, "434", "555-7777");
    SetVehicle(p.DriverVehicle[0], "15", "Chevy", "Express", 8, 1);
    // Eight passengers for eight belts, just enough; the second driver below has nine for seven.
    p.Passengers[0] = 8;
    // Driver slot 1 stays blank, so the filled rows are 0 and 2 with a gap between them.
    CopyText(p.DriverLast[2], "Carter");
    CopyText(p.DriverFirst[2], "Lou");
    CopyText(p.DriverLicense[2], "C-123");
    SetVehicle(p.DriverVehicle[2], "19", "Dodge", "Caravan", 7, 0);
    p.Passengers[2] = 9;
  }

  // Runs the sheet with the script.
  static void RunSheet(DialogScript script) {
    // The script has to be registered before DoModal, which does not return until the sheet
    // closes, so the script must end it, for example by clicking IDCANCEL.
    CRepActivityTourPermit sheet(nullptr);
    ExpectPropertySheet(std::move(script));
    sheet.DoModal();
  }

 private:
  // Extra runs after the common fields are filled and before the write, so what it sets in
  // AdultData is stored with the record and may override those fields.
  template <typename Extra>
  static void AddAdult(int slot, const char* last, const char* first, const char* born, Extra extra) {
    AdultData.Reset();
    CopyText(AdultData.Name.Last, last);
    CopyText(AdultData.Name.First, first);
    CopyText(AdultData.Name.Nickname, first);
    CopyText(AdultData.BirthDate, born);
    CopyText(AdultData.HomeAddress.Line1, "12 Oak Lane");
    CopyText(AdultData.HomeAddress.City, "Oldtown");
    CopyText(AdultData.HomeAddress.State, "VA");
    CopyText(AdultData.HomeAddress.Zip, "22901");
    AdultData.Phone[0] = Phone(1, "434", "555-1212");
    CopyText(AdultData.Email1, "leader@example.org");
    AdultData.PositionCode[0] = 1;
    extra();
    ASSERT_TRUE(AdultData.Write(slot));
    // The slot is passed along because the index is ordered by name: Adams, Carter, Green stand
    // for slots 0, 2, 1.
    ASSERT_GT(AdultIndex.Add(last, first, "", "", false, slot), 0);
    ASSERT_TRUE(AdultIndex.Write());
  }
  // An empty license is allowed, as for Tim. The family is given by slot, and that family's record
  // must list this scout too.
  static void AddScout(int slot, const char* last, const char* first, int family, const char* license) {
    ScoutData.Reset();
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.First, first);
    CopyText(ScoutData.Name.Nickname, first);
    CopyText(ScoutData.LicenseNumber, license);
    ScoutData.FamilyRecord = family;
    ScoutData.Phone[0] = Phone(3, "434", "555-4040");
    ASSERT_TRUE(ScoutData.Write(slot));
    ASSERT_GT(ScoutIndex.Add(last, first, "", "", false, slot), 0);
  }
};
