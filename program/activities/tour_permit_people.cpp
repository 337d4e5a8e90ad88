/*
 * Turns the adult, family and scout records into driver and vehicle choices for a tour permit,
 * then copies the chosen pair into the permit. ScanDrivers hands out driver codes, VehicleChoices
 * turns one of them into vehicle codes, and FillDriverEntry takes a vehicle code apart again, so
 * the three must agree on the code ranges. They work through the shared records AdultData,
 * ParentData and ScoutData, where a later Read replaces the person read before.
 * LatestAdultTraining reads nothing itself and relies on its caller to have loaded the adult.
 */
#include "program/activities/tour_permit_people.h"

#include "library/foundation/globals.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/record_fields.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kCellPhone = 3;

// A family member with only one of the two names is not offered as a driver.
bool NamesSet(const FULL_NAME& name) { return name.Last[0] && name.First[0]; }

bool UnitHasVehicle() { return VehiclePresent(UnitInfo.Vehicle[0]) || VehiclePresent(UnitInfo.Vehicle[1]); }

CString VehicleText(const VEHICLE& vehicle) {
  CString text;
  text.Format("%s %s (%d belts%s)", FieldText(vehicle.Make).GetString(), FieldText(vehicle.Model).GetString(),
              vehicle.SeatBelts, vehicle.TrailerHitch ? " + hitch" : "");
  return text;
}

// Skips a vehicle with neither make nor model, so callers can pass every vehicle slot of a record.
// The code comes from the slot, so a second vehicle keeps its number when the first is empty.
void AddVehicle(std::vector<TRIP_CHOICE>& choices, const VEHICLE& vehicle, int code, const char* prefix = "") {
  if (VehiclePresent(vehicle)) choices.push_back({prefix + VehicleText(vehicle), code});
}

// The adult's own two vehicles under his own codes.
void AddAdultVehicles(std::vector<TRIP_CHOICE>& choices, int adult) {
  // A negative link means no adult record, so a family member without one adds nothing here.
  if (adult < 0 || !AdultData.Read(adult)) return;
  // The adult in slot 12 gets 123 and 124. The codes name the adult even when the chosen driver is
  // a parent, so FillDriverEntry then takes name, license and phones from the adult's record.
  for (int n = 0; n < 2; ++n) AddVehicle(choices, AdultData.Vehicle[n], adult * 10 + kOwnVehicle1 + n);
}

// The family member a driver code names, in the family record in memory.
const FAMILY_PERSON& FamilyPerson(int driverCode) {
  // The reference points into ParentData, so the family must be read first and the result used
  // before another is read. Code 1015 gives the first parent, 2015 the second, 3015 the alternate.
  if (driverCode >= kDriverAlternate) return ParentData.Alternate;
  return ParentData.Parent[driverCode >= kDriverParent2 ? 1 : 0];
}

}  // namespace

CString LatestAdultTraining(const char* code) {
  CString latest;
  for (int k = 0; k < ADULT_TRAINING; ++k) {
    const CString date = FieldText(AdultData.TrainingDate[k]);
    // Dates are compared as text, which finds the latest as long as they are stored year first. An
    // empty date is never greater, so it cannot replace a real one.
    if (SameText(FieldText(AdultData.TrainingCode[k]), code) && date > latest) latest = date;
  }
  return latest;
}

bool VehiclePresent(const VEHICLE& vehicle) { return vehicle.Make[0] || vehicle.Model[0]; }

std::vector<TRIP_CHOICE> ScanDrivers() {
  std::vector<TRIP_CHOICE> drivers;
  std::vector<bool> familyListed(FAMILY_RECORDS), adultListed(ADULT_SLOTS);
  // A link outside the adult slots, such as -1, is ignored rather than used as an index.
  auto markAdult = [&](int adult) {
    if (adult >= 0 && adult < ADULT_SLOTS) adultListed[adult] = true;
  };
  // Index positions run from 1 to Listed() inclusive; Order turns a position into a record slot.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutData.Read(slot)) break;
    const int family = ScoutData.FamilyRecord;
    if (family < 0 || family >= FAMILY_RECORDS) continue;
    if (!ParentData.Read(family)) break;
    // Brothers share a family record, so later ones are passed over and the family's people appear
    // once.
    if (familyListed[family]) continue;
    familyListed[family] = true;
    if (VehiclePresent(ParentData.Vehicle[0]) || VehiclePresent(ParentData.Vehicle[1])) {
      for (int parent = 0; parent < 2; ++parent) {
        const FAMILY_PERSON& person = ParentData.Parent[parent];
        if (!NamesSet(person.Name)) continue;
        CString text;
        text.Format("%s,   %s", FieldText(person.Name.Last).GetString(), FieldText(person.Name.First).GetString());
        drivers.push_back({text, (parent ? kDriverParent2 : kDriverParent1) + family});
        // Keeps the adult loop below from listing the same person again under his slot code. His
        // own vehicles are still found through AdultLink in VehicleChoices.
        markAdult(person.AdultLink);
      }
      if (ScoutData.LicenseNumber[0]) drivers.push_back({ScoutIndex.GetName(slot, false), kDriverScout + slot});
    }
    const FAMILY_PERSON& alternate = ParentData.Alternate;
    if (VehiclePresent(ParentData.AlternateVehicle) && NamesSet(alternate.Name)) {
      CString text;
      text.Format("%s,   %s", FieldText(alternate.Name.Last).GetString(),
                  FieldText(alternate.Name.First).GetString());
      drivers.push_back({text, kDriverAlternate + family});
      markAdult(alternate.AdultLink);
    }
  }
  const bool unitVehicle = UnitHasVehicle();
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (adultListed[slot]) continue;
    if (!AdultData.Read(slot)) break;
    // A unit vehicle qualifies every remaining adult; without one he needs a vehicle of his own.
    if (unitVehicle || VehiclePresent(AdultData.Vehicle[0]) || VehiclePresent(AdultData.Vehicle[1]))
      drivers.push_back({AdultIndex.GetName(slot, false), slot});
  }
  if (drivers.empty()) drivers.push_back({"No adults available to drive", kDriverNone});
  return drivers;
}

std::vector<TRIP_CHOICE> VehicleChoices(int driverCode) {
  std::vector<TRIP_CHOICE> choices;
  if (driverCode < 0) return choices;
  if (driverCode < kDriverParent1) {
    AddAdultVehicles(choices, driverCode);
  } else if (driverCode < kDriverScout) {
    // The remainder strips the kind of driver from the code: 2015 and 3015 both read family 15.
    if (ParentData.Read(driverCode % 1000)) {
      if (driverCode < kDriverAlternate) {
        for (int n = 0; n < 2; ++n) AddVehicle(choices, ParentData.Vehicle[n], driverCode * 10 + kOwnVehicle1 + n);
      } else {
        // An alternate has one vehicle, so his own code always ends in 3; FillDriverEntry refuses
        // one ending in 4.
        AddVehicle(choices, ParentData.AlternateVehicle, driverCode * 10 + kOwnVehicle1);
      }
      AddAdultVehicles(choices, FamilyPerson(driverCode).AdultLink);
    }
  } else if (ScoutData.Read(driverCode - kDriverScout) && ScoutData.FamilyRecord >= 0 &&
             ParentData.Read(ScoutData.FamilyRecord)) {
    for (int n = 0; n < 2; ++n) AddVehicle(choices, ParentData.Vehicle[n], driverCode * 10 + kOwnVehicle1 + n);
  }
  // Added whatever the branches above found, so a driver without a vehicle can still take the
  // unit's. Driver 2015 gets 20151 and 20152.
  for (int n = 0; n < 2; ++n)
    AddVehicle(choices, UnitInfo.Vehicle[n], driverCode * 10 + kUnitVehicle1 + n, "Unit Vehicle: ");
  return choices;
}

bool FillDriverEntry(int vehicleCode, CTourPermit& permit, int entry) {
  // Code 20154 splits into driver 2015 and n 4. Division truncates toward zero, so -1 gives driver
  // 0 but n -1, which the range test below turns away.
  const int driver = vehicleCode / 10, n = vehicleCode % 10;
  if (n < kUnitVehicle1 || n > kOwnVehicle2 || (driver >= kDriverAlternate && driver < kDriverScout && n == kOwnVehicle2))
    return false;
  const bool own = n >= kOwnVehicle1;
  // An own vehicle stays null until the driver's record is read; the branches below then point it
  // into that record.
  const VEHICLE* vehicle = own ? nullptr : &UnitInfo.Vehicle[n - kUnitVehicle1];
  CString last, first, license;
  const PHONE_NUMBER* phones = nullptr;
  int phoneCount = 0;
  if (driver >= 0 && driver < kDriverParent1) {
    if (!AdultData.Read(driver)) return false;
    last = FieldText(AdultData.Name.Last);
    first = ListedFirstName(AdultData.Name, FormalNameOnReports);
    license = FieldText(AdultData.LicenseNumber);
    phones = AdultData.Phone;
    phoneCount = 4;
    if (own) vehicle = &AdultData.Vehicle[n - kOwnVehicle1];
  } else if (driver >= kDriverParent1 && driver < kDriverScout) {
    if (!ParentData.Read(driver % 1000)) return false;
    const FAMILY_PERSON& person = FamilyPerson(driver);
    last = FieldText(person.Name.Last);
    first = FieldText(person.Name.First);
    license = FieldText(person.LicenseNumber);
    phones = person.Phone;
    phoneCount = 3;
    if (own)
      vehicle = driver >= kDriverAlternate ? &ParentData.AlternateVehicle : &ParentData.Vehicle[n - kOwnVehicle1];
  } else if (driver >= kDriverScout) {
    if (!ScoutData.Read(driver - kDriverScout)) return false;
    // The family is needed only for its vehicle; with a unit vehicle the scout's record is enough.
    if (own && (ScoutData.FamilyRecord < 0 || !ParentData.Read(ScoutData.FamilyRecord))) return false;
    last = FieldText(ScoutData.Name.Last);
    first = ListedFirstName(ScoutData.Name, FormalNameOnReports);
    license = FieldText(ScoutData.LicenseNumber);
    phones = ScoutData.Phone;
    phoneCount = 2;
    if (own) vehicle = &ParentData.Vehicle[n - kOwnVehicle1];
  } else {
    return false;
  }
  // Nothing is written to the permit before this point, so a false return leaves the entry as it
  // was.
  CopyText(permit.DriverLast[entry], last);
  CopyText(permit.DriverFirst[entry], first);
  CopyText(permit.DriverLicense[entry], license);
  GetPhone(kCellPhone, permit.DriverPhone[entry], phones, phoneCount, false);
  // Copied by value, because the pointer leads into a record that the next Read overwrites.
  permit.DriverVehicle[entry] = *vehicle;
  return true;
}
