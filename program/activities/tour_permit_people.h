// The people a tour permit names, found in the member records: the adults'
// latest training dates, the drivers the unit can offer and their vehicles.
#pragma once
#include <vector>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/tour_permit.h"

// The latest date among the courses of the adult held in AdultData whose
// code matches (case-insensitive); empty when he has none.
CString LatestAdultTraining(const char* code);

// Driver codes: 0-999 the adult in that slot, 1000/2000/3000 + family record
// its first parent, second parent and alternate relative, 4000 + scout slot
// that scout; -1 none. A vehicle's code is its driver's code x 10 + n: n 1
// and 2 the unit's vehicles, 3 and 4 the person's or family's own.
constexpr int kDriverNone = -1, kDriverParent1 = 1000, kDriverParent2 = 2000, kDriverAlternate = 3000,
              kDriverScout = 4000;
constexpr int kUnitVehicle1 = 1, kUnitVehicle2 = 2, kOwnVehicle1 = 3, kOwnVehicle2 = 4;

struct TRIP_CHOICE {
  CString text;
  int code;
};

// A vehicle counts when its make or its model is set.
bool VehiclePresent(const VEHICLE& vehicle);

// Everyone who can drive: each family once (through its first scout), the
// parents and the scout when the family has a vehicle, the alternate
// relative with his own, then the adults not listed as parents or relatives
// who have a vehicle or may take the unit's. A record that cannot be read
// ends the scan of its kind. Never empty: "No adults available to drive".
std::vector<TRIP_CHOICE> ScanDrivers();

// The vehicles the driver can take, the unit's last.
std::vector<TRIP_CHOICE> VehicleChoices(int driverCode);

// Fills trip vehicle entry `entry` from the vehicle code's driver, read
// afresh, with a copy of the vehicle. False when the driver cannot be read.
bool FillDriverEntry(int vehicleCode, CTourPermit& permit, int entry);
