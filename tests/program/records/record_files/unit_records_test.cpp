// Unit, recharter and tour permit records: one-record files of the active set.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "record_fixture.h"

namespace {

// Checks three record types against byte images built at fixed offsets, so that a field which
// moves or changes size fails here before real files are misread. The tests on the UnitRecordTest
// fixture write an image to the active directory, read it into the global record and compare the
// fields; the tour permit also makes the way back to disk. The plain tests work on local records
// and cover defaults, fee sums, day counts, the transport text and the removal of waypoints and
// drivers. Offsets are spelt as base plus element size times index.
class UnitRecordTest : public RecordFileTest {};

TEST_F(UnitRecordTest, UnitRecordReadFromItsLayout) {
  RecordImage unit(104044);
  // Patrol holds 250 four-byte numbers from offset 56, so it ends at 56 + 4 * 250 = 1056, exactly
  // where UnitNumber begins. Element 7 lies at 84.
  unit.Int(4 * 2, 1).Int(36, 1).Int(40, 3).Int(56 + 4 * 7, 5).Text(1056, "417").Text(1092, "U-123");
  unit.Text(1112, "Prairie Council").Text(1257, "19740601").Text(1305 + 60, "Peoria");
  unit.Short(1540, 1).Text(1540 + 7, "555-0100").Int(1824, 7).Text(1824 + 11, "Ford");
  unit.Text(3176 + 30 * 2, "Honor Unit").Text(6176 + 9 * 2, "20230101");
  // The award tables are two-dimensional: a patrol takes 3000 bytes of 30-byte names and 900 bytes
  // of 9-byte dates. PatrolAward[3][1] is therefore at 7576 + 9000 + 30 = 16606, and its date at
  // 79576 + 2700 + 9 = 82285.
  unit.Text(7076 + 20 * 3, "Eagles").Text(7576 + 3000 * 3 + 30 * 1, "Best Flag").Text(79576 + 900 * 3 + 9, "20220505");
  unit.Text(101238, "Lodge 55").Int(102532, 2).Text(102536, "Peoria").Text(102570, "US").Text(102573, "309");
  // Scout labels are 15 bytes apart, and Check[1] is the sixth of them, at 102578 + 75 = 102653.
  unit.Text(102578 + 15 * 5, "Allergy?").Text(102758, "Hobby").Int(102940, 1).Int(102964, 4).Int(102984, 1);
  ASSERT_TRUE(WriteBytes(Path(active, "UnitInfo.qv4"), unit.bytes()));

  ASSERT_TRUE(UnitInfo.Read(""));
  EXPECT_EQ(UnitInfo.AnniversaryShown[2], 1);
  EXPECT_EQ(UnitInfo.LDSUnit, 1);
  EXPECT_EQ(UnitInfo.UnitLevel, 3);
  EXPECT_EQ(UnitInfo.Patrol[7], 5);
  EXPECT_STREQ(UnitInfo.UnitNumber, "417");
  EXPECT_STREQ(UnitInfo.UnitID, "U-123");
  EXPECT_STREQ(UnitInfo.CouncilName, "Prairie Council");
  EXPECT_STREQ(UnitInfo.OriginalCharterDate, "19740601");
  EXPECT_STREQ(UnitInfo.MailAddress.City, "Peoria");
  EXPECT_STREQ(UnitInfo.CharterPhone.Number, "555-0100");
  EXPECT_EQ(UnitInfo.Vehicle[0].SeatBelts, 7);
  EXPECT_STREQ(UnitInfo.Vehicle[0].Make, "Ford");
  EXPECT_STREQ(UnitInfo.UnitAward[2], "Honor Unit");
  EXPECT_STREQ(UnitInfo.UnitAwardDate[2], "20230101");
  EXPECT_STREQ(UnitInfo.PatrolName[3], "Eagles");
  EXPECT_STREQ(UnitInfo.PatrolAward[3][1], "Best Flag");
  EXPECT_STREQ(UnitInfo.PatrolAwardDate[3][1], "20220505");
  EXPECT_STREQ(UnitInfo.LodgeNumber, "Lodge 55");
  EXPECT_EQ(UnitInfo.PhotoKind, 2);
  EXPECT_STREQ(UnitInfo.AreaCode, "309");
  EXPECT_STREQ(UnitInfo.ScoutFieldLabels.Check[1], "Allergy?");
  EXPECT_STREQ(UnitInfo.AdultFieldLabels.Text[0], "Hobby");
  EXPECT_EQ(UnitInfo.AdultPhoneType[2], 4);
  EXPECT_EQ(UnitInfo.ProtectBirthDate, 1);
  // UnitInfo is a global, so the values read here are cleared rather than left for later tests.
  UnitInfo.Reset();
}

// The tour permit as its layout places it, each text at its full length
// (a driver's licence 15 characters, his first name 19, the unit number 54)
// with the next field's bytes right after it: read whole and written back
// byte for byte.
TEST_F(UnitRecordTest, TourPermitReadFromItsLayout) {
  // Both texts fill their fields up to the terminator. The unit number runs from 266 to 319 with
  // its zero at 320, just before the departure date at 321; the weapons text starts at 19560 and
  // leaves only the record's last byte, 20335, for its zero.
  const std::string unit(54, '7'), weapons(775, 'w');
  RecordImage permit(20336);
  permit.Int(0, 1).Int(12, 4).Int(16, -1).Int(20, 2).Int(24, 3).Int(28, 5).Int(32, 6);
  // The last elements are used because they border on the next field: Miles[19] is at 36 + 76 =
  // 112, and TotalMiles follows at 116. An array one element too short or too long would shift
  // what comes after it.
  permit.Int(36 + 4 * 19, 123).Int(116, 456).Int(120, 1).Int(128, 1).Int(132, 1).Int(136 + 4 * 2, 1);
  permit.Int(216 + 4 * 9, 1).Text(256, "Troop").Text(266, unit.c_str()).Text(321, "20260701");
  // TrainingDate[1][2] is the sixth date of a table with three to a row: 359 + 9 * 5 = 404, ending
  // where CPRAgency starts at 413.
  permit.Text(330, "20260707").Text(339, "Long Term Camp").Text(359 + 9 * 5, "20250505");
  permit.Text(413, "Red Cross Chapter 12345").Text(438, "20240101").Text(447, "20240202");
  permit.Text(456, "Bring boots").Text(856 + 9 * 19, "20260706").Text(1036 + 30 * 19, "Base Camp North Ridge Road 29");
  permit.Text(1636, "Lake").Text(2236 + 30 * 19, "Shelter").Text(2836, "Car, Other");
  permit.Text(2936 + 20 * 99, "Abernathy-Whitcombe").Text(4936 + 16 * 99, "D12345678901234");
  permit.Short(6536 + 28 * 99, 3).Text(6536 + 28 * 99 + 7, "555-0199");
  // A vehicle takes 76 bytes, with the seat belts first and the make at byte 11. Number 99 starts
  // at 18860 and ends at 18936, where Passengers begins.
  permit.Text(9336 + 20 * 99, "Bartholomew-Charles").Int(11336 + 76 * 99, 7).Text(11336 + 76 * 99 + 8 + 3, "Dodge");
  permit.Int(18936 + 4 * 99, 6).Int(19336, 7).Int(19340, 1).Int(19344 + 4 * 7, 42).Int(19376, 1).Int(19380, 1);
  permit.Int(19384, 8).Int(19388, 9).Text(19392, "Summer camp").Text(19422, "Peoria, IL").Text(19452, "Ely, MN");
  permit.Text(19482, "Acme 77").Text(19512, "20250303").Text(19521, "20250404").Text(19530, "R. Shaw");
  permit.Text(19560, weapons.c_str());
  ASSERT_TRUE(WriteBytes(Path(active, "TourPermit.qv4"), permit.bytes()));

  ASSERT_TRUE(TourPermit.Read(""));
  const CTourPermit& p = TourPermit;
  EXPECT_EQ(p.PermitType, 1);
  EXPECT_EQ(p.TourLeader, 4);
  EXPECT_EQ(p.AssistantLeader, -1);
  EXPECT_EQ(p.TrainedAdult[1], 3);
  EXPECT_EQ(p.BalooAdult, 6);
  EXPECT_EQ(p.Miles[19], 123);
  EXPECT_EQ(p.TotalMiles, 456);
  EXPECT_EQ(p.Reservations[2], 1);
  EXPECT_EQ(p.Transport[9], 1);
  EXPECT_STREQ(p.Level, "Troop");
  EXPECT_EQ(std::string(p.UnitNumber), unit);
  EXPECT_STREQ(p.DepartureDate, "20260701");
  EXPECT_STREQ(p.TripType, "Long Term Camp");
  EXPECT_STREQ(p.TrainingDate[1][2], "20250505");
  EXPECT_STREQ(p.CPRAgency, "Red Cross Chapter 12345");
  EXPECT_STREQ(p.BalooDate, "20240202");
  EXPECT_STREQ(p.WaypointDate[19], "20260706");
  EXPECT_STREQ(p.DeparturePoint[19], "Base Camp North Ridge Road 29");
  EXPECT_STREQ(p.OvernightStop[19], "Shelter");
  EXPECT_STREQ(p.TransportText, "Car, Other");
  EXPECT_STREQ(p.DriverLast[99], "Abernathy-Whitcombe");
  EXPECT_STREQ(p.DriverLicense[99], "D12345678901234");
  EXPECT_EQ(p.DriverPhone[99].Type, 3);
  EXPECT_STREQ(p.DriverPhone[99].Number, "555-0199");
  EXPECT_STREQ(p.DriverFirst[99], "Bartholomew-Charles");
  EXPECT_EQ(p.DriverVehicle[99].SeatBelts, 7);
  EXPECT_STREQ(p.DriverVehicle[99].Make, "Dodge");
  EXPECT_EQ(p.Passengers[99], 6);
  EXPECT_EQ(p.TotalDays, 7);
  EXPECT_EQ(p.Party[7], 42);
  EXPECT_EQ(p.YouthProtectionAdult, 9);
  EXPECT_STREQ(p.ToCity, "Ely, MN");
  EXPECT_STREQ(p.YouthProtectionDate, "20250404");
  EXPECT_STREQ(p.NRAInstructor, "R. Shaw");
  EXPECT_EQ(std::string(p.WeaponTypes), weapons);

  // The file is blanked first, because it still holds the bytes that were read. Otherwise a Write
  // that stored nothing would pass the comparison below.
  ASSERT_TRUE(WriteBytes(Path(active, "TourPermit.qv4"), RecordImage(20336).bytes()));
  ASSERT_TRUE(TourPermit.Write(""));
  EXPECT_EQ(ReadBytes(Path(active, "TourPermit.qv4")), permit.bytes());
  TourPermit.Reset();
}

TEST_F(UnitRecordTest, UnitAndRecharterExistOnlyInTheActiveSet) {
  // In file set 3 the calls report success yet create nothing in either directory, so callers need
  // not treat a set without these files as an error.
  FileSet = 3;
  EXPECT_TRUE(UnitInfo.Create(""));
  EXPECT_TRUE(RecharterInfo.Write(""));
  EXPECT_TRUE(TourPermit.Read(""));
  EXPECT_TRUE(std::filesystem::is_empty(active.GetString()) && std::filesystem::is_empty(archive.GetString()));
  FileSet = 1;
  ASSERT_TRUE(RecharterInfo.Create(""));
  RecordImage expected(13168);
  // The four non-zero defaults are the registration, transfer, Boys' Life and unit fees; the fee
  // test below multiplies by the same amounts.
  expected.Int(0, 1000).Int(4, 100).Int(8, 1200).Int(12, 2000);
  EXPECT_EQ(ReadBytes(Path(active, "RecharterInfo.qv4")), expected.bytes());
}

TEST(UnitRecord, ResetPutsEveryScoutOutsideAPatrolWithUSDefaults) {
  CUnitInfo unit;
  RecordImage expected(104044);
  // Patrol number 24 means no patrol: the award rows between 7576 and 79576 take 3000 bytes each,
  // which leaves room for numbers 0 to 23. Zero would put each scout in the first patrol.
  for (int slot = 0; slot < 250; ++slot)
    expected.Int(56 + 4 * slot, 24);
  expected.Text(102570, "US").Int(102940, 1).Int(102944, 1);
  expected.Int(102948, 3).Int(102952, 4).Int(102956, 1).Int(102960, 3).Int(102964, 4);
  EXPECT_EQ(BytesOf<UNIT_INFO>(unit, 104044), expected.bytes());
  EXPECT_EQ(unit.Reset(), 1);
}

TEST(RecharterRecord, FeesAreCountTimesFeePlusTheUnitFee) {
  CRecharterInfo recharter;
  // With nobody counted, the total is the unit fee alone.
  EXPECT_EQ(recharter.TotalFees(), 2000);
  recharter.ScoutsPaid = 10;
  recharter.ScoutsTransfer = 2;
  recharter.ScoutsBoysLife = 5;
  EXPECT_EQ(recharter.ScoutRegistrationFees(), 10000);
  EXPECT_EQ(recharter.ScoutTransferFees(), 200);
  EXPECT_EQ(recharter.ScoutBoysLifeFees(), 6000);
  // 10 * 1000 + 2 * 100 + 5 * 1200 = 16200, and the unit fee of 2000 makes 18200.
  EXPECT_EQ(recharter.TotalFees(), 18200);
  recharter.AdultsPaid = 3;
  recharter.AdultsTransfer = 1;
  recharter.AdultsBoysLife = 2;
  recharter.AdultsMultiple = 4;
  recharter.AdultsNonRegistering = 6;
  // Adults pay the same rates as scouts: 3 * 1000, 1 * 100 and 2 * 1200. The four multiple and six
  // non-registering adults add nothing, and the unit fee is not charged a second time.
  EXPECT_EQ(recharter.TotalFees(), 18200 + 3000 + 100 + 2400);
  EXPECT_EQ(recharter.Reset(), 0);
  EXPECT_EQ(recharter.UnitFee(), 2000);
}

TEST(TourPermitRecord, ResetLeavesNoAdultChosen) {
  CTourPermit permit;
  RecordImage expected(20336);
  // These eight links to adults hold -1 for no choice, so a record of plain zeros is not an empty
  // permit.
  for (size_t link : {12, 16, 20, 24, 28, 32, 19384, 19388})
    expected.Int(link, -1);
  EXPECT_EQ(BytesOf<TOUR_PERMIT>(permit, 20336), expected.bytes());
}

// Days stored win; without them the dates give the days, both counted.
TEST(TourPermitRecord, DaysComeFromTheDatesWhenNoneAreStored) {
  // 12 to 20 July gives 20 - 12 + 1 = 9 days, and 30 December to 2 January gives 4 across the
  // year's end. A return before the departure, or a missing date, gives 0 and never a negative
  // count.
  const struct {
    int stored;
    const char* departure;
    const char* back;
    int days;
  } cases[] = {{0, "20240712", "20240720", 9}, {0, "20240712", "20240712", 1}, {0, "20241230", "20250102", 4},
               {5, "20240712", "20240720", 5}, {0, "20240720", "20240712", 0}, {0, "20240712", "", 0},
               {0, "", "", 0}};
  for (const auto& c : cases) {
    CTourPermit permit;
    permit.TotalDays = c.stored;
    CopyText(permit.DepartureDate, c.departure);
    CopyText(permit.ReturnDate, c.back);
    EXPECT_EQ(permit.Days(), c.days) << c.departure << " " << c.back;
  }
}

TEST(TourPermitRecord, TransportTextJoinsTheTickedModesInPageOrder) {
  const char* const pageOrder[] = {"Car", "Bus", "Train", "Plane", "Canoe", "Van", "Boat", "Foot", "Bicycle", "Other"};
  // Transport is indexed by the same number as the name table, so reordering the names would
  // change what the ticks in stored permits mean.
  for (int mode = 0; mode < TOUR_TRANSPORT_MODES; ++mode)
    EXPECT_STREQ(TourTransportModes[mode], pageOrder[mode]);
  CTourPermit permit;
  permit.BuildTransportText();
  EXPECT_STREQ(permit.TransportText, "");
  permit.Transport[0] = permit.Transport[3] = permit.Transport[9] = 1;
  permit.BuildTransportText();
  EXPECT_STREQ(permit.TransportText, "Car, Plane, Other");
  for (int32_t& mode : permit.Transport)
    mode = 1;
  // Building again replaces the earlier text instead of adding to it. All ten names with their
  // separators take 62 characters, which fits before the next field, 100 bytes further on.
  permit.BuildTransportText();
  EXPECT_STREQ(permit.TransportText, "Car, Bus, Train, Plane, Canoe, Van, Boat, Foot, Bicycle, Other");
}

TEST(TourPermitRecord, RemovingAWaypointMovesTheRestForward) {
  CTourPermit permit;
  const char* dates[] = {"20240601", "20240602", "20240603"};
  for (int i = 0; i < 3; ++i) {
    std::strcpy(permit.WaypointDate[i], dates[i]);
    std::snprintf(permit.Destination[i], 30, "Stop %d", i);
    permit.Miles[i] = 10 * (i + 1);
    permit.Reservations[i] = i % 2;
  }
  // A waypoint is spread over parallel arrays that must move together. Miles 10, 20, 30 become 20,
  // 30, 0, and the reservation of the second stop arrives in slot 0 with its date.
  permit.RemoveWaypoint(0);
  EXPECT_STREQ(permit.WaypointDate[0], "20240602");
  EXPECT_STREQ(permit.Destination[1], "Stop 2");
  EXPECT_EQ(permit.Miles[0], 20);
  EXPECT_EQ(permit.Miles[1], 30);
  EXPECT_EQ(permit.Reservations[0], 1);
  EXPECT_STREQ(permit.WaypointDate[2], "");
  EXPECT_EQ(permit.Miles[2], 0);
  // Slot 19 is the last, so there is nothing behind it to move up; it must simply be emptied.
  std::strcpy(permit.WaypointDate[19], "20241231");
  permit.RemoveWaypoint(19);
  EXPECT_STREQ(permit.WaypointDate[19], "");
}

TEST(TourPermitRecord, RemovingADriverClearsItsWholeSlot) {
  CTourPermit permit;
  std::strcpy(permit.DriverLast[99], "Baker");
  std::strcpy(permit.DriverFirst[99], "Rob");
  std::strcpy(permit.DriverLicense[99], "B123");
  std::strcpy(permit.DriverPhone[99].Number, "555-0101");
  permit.DriverVehicle[99].SeatBelts = 5;
  permit.Passengers[99] = 4;
  permit.RemoveDriver(99);
  // Comparing the whole record with a new one also catches a driver array that the removal forgot,
  // and any change outside the slot.
  EXPECT_EQ(BytesOf<TOUR_PERMIT>(permit, 20336), BytesOf<TOUR_PERMIT>(CTourPermit(), 20336));
}

}  // namespace
