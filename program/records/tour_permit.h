// The tour permit application the unit is preparing ("TourPermit"): the trip,
// its leaders and trained adults, the itinerary, the party and the drivers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "library/foundation/record_parts.h"
#include "library/foundation/zero_storage.h"
#include "platform/cstring.h"
#include "program/records/record_file.h"

constexpr int TOUR_WAYPOINTS = 20;
constexpr int TOUR_DRIVERS = 100;
constexpr int TOUR_TRANSPORT_MODES = 10;

// Party counts, in the order of the page.
enum TourParty { CUB_SCOUTS, BOY_SCOUTS, VARSITY_SCOUTS, VENTURERS_MALE, VENTURERS_FEMALE, ADULTS_MALE,
                 ADULTS_FEMALE, PARTY_TOTAL, TOUR_PARTY_COUNTS };

struct TOUR_PERMIT {
  int32_t PermitType;  // 0 local, 1 national
  char Reserved4[8];
  // Adult links: AdultData records, -1 none.
  int32_t TourLeader;
  int32_t AssistantLeader;
  int32_t TrainedAdult[2];  // rows of Safe Swim, Safety Afloat, Climb on Safely
  int32_t CPRAdult;
  int32_t BalooAdult;
  int32_t Miles[TOUR_WAYPOINTS];
  int32_t TotalMiles;
  int32_t IncludeCellPhone;
  char Reserved124[4];
  int32_t Swimming;  // "Swimming/Boating"
  int32_t Climbing;  // "Climbing/Rappelling"
  int32_t Reservations[TOUR_WAYPOINTS];
  int32_t Transport[TOUR_TRANSPORT_MODES];  // in the order of TourTransportModes
  char Level[10];
  char UnitNumber[55];
  char DepartureDate[9];
  char ReturnDate[9];
  char TripType[20];
  char TrainingDate[2][3][9];  // per trained-adult row: Safe Swim, Safety Afloat, Climb on Safely
  char CPRAgency[25];
  char CPRDate[9];
  char BalooDate[9];
  char Remarks[400];
  // Itinerary: waypoints in use fill slots 0.. in date order.
  char WaypointDate[TOUR_WAYPOINTS][9];
  char DeparturePoint[TOUR_WAYPOINTS][30];
  char Destination[TOUR_WAYPOINTS][30];
  char OvernightStop[TOUR_WAYPOINTS][30];
  char TransportText[100];  // the ticked modes joined by ", "
  // Drivers: a slot with an empty last name is free.
  char DriverLast[TOUR_DRIVERS][20];
  char DriverLicense[TOUR_DRIVERS][16];
  PHONE_NUMBER DriverPhone[TOUR_DRIVERS];
  char DriverFirst[TOUR_DRIVERS][20];
  VEHICLE DriverVehicle[TOUR_DRIVERS];
  int32_t Passengers[TOUR_DRIVERS];  // including the driver
  int32_t TotalDays;
  int32_t AccidentInsurance;
  int32_t Party[TOUR_PARTY_COUNTS];
  int32_t OrientationFlights;
  int32_t Wilderness;  // "Wilderness/Backcountry"
  int32_t WeatherAdult;
  int32_t YouthProtectionAdult;
  char Purpose[30];
  char FromCity[30];
  char ToCity[30];
  char InsurancePolicy[30];
  char WeatherDate[9];
  char YouthProtectionDate[9];
  char NRAInstructor[30];
  char WeaponTypes[776];
};
static_assert(sizeof(TOUR_PERMIT) == 20336);
static_assert(offsetof(TOUR_PERMIT, TourLeader) == 12 && offsetof(TOUR_PERMIT, AssistantLeader) == 16 &&
              offsetof(TOUR_PERMIT, TrainedAdult) == 20 && offsetof(TOUR_PERMIT, CPRAdult) == 28 &&
              offsetof(TOUR_PERMIT, BalooAdult) == 32 && offsetof(TOUR_PERMIT, Miles) == 36 &&
              offsetof(TOUR_PERMIT, TotalMiles) == 116 && offsetof(TOUR_PERMIT, IncludeCellPhone) == 120 &&
              offsetof(TOUR_PERMIT, Swimming) == 128 && offsetof(TOUR_PERMIT, Climbing) == 132 &&
              offsetof(TOUR_PERMIT, Reservations) == 136 && offsetof(TOUR_PERMIT, Transport) == 216 &&
              offsetof(TOUR_PERMIT, Level) == 256 && offsetof(TOUR_PERMIT, UnitNumber) == 266 &&
              offsetof(TOUR_PERMIT, DepartureDate) == 321 && offsetof(TOUR_PERMIT, ReturnDate) == 330 &&
              offsetof(TOUR_PERMIT, TripType) == 339 && offsetof(TOUR_PERMIT, TrainingDate) == 359);
static_assert(offsetof(TOUR_PERMIT, CPRAgency) == 413 && offsetof(TOUR_PERMIT, CPRDate) == 438 &&
              offsetof(TOUR_PERMIT, BalooDate) == 447 && offsetof(TOUR_PERMIT, Remarks) == 456 &&
              offsetof(TOUR_PERMIT, WaypointDate) == 856 && offsetof(TOUR_PERMIT, DeparturePoint) == 1036 &&
              offsetof(TOUR_PERMIT, Destination) == 1636 && offsetof(TOUR_PERMIT, OvernightStop) == 2236 &&
              offsetof(TOUR_PERMIT, TransportText) == 2836 && offsetof(TOUR_PERMIT, DriverLast) == 2936 &&
              offsetof(TOUR_PERMIT, DriverLicense) == 4936 && offsetof(TOUR_PERMIT, DriverPhone) == 6536 &&
              offsetof(TOUR_PERMIT, DriverFirst) == 9336 && offsetof(TOUR_PERMIT, DriverVehicle) == 11336 &&
              offsetof(TOUR_PERMIT, Passengers) == 18936 && offsetof(TOUR_PERMIT, TotalDays) == 19336 &&
              offsetof(TOUR_PERMIT, AccidentInsurance) == 19340 && offsetof(TOUR_PERMIT, Party) == 19344);
static_assert(offsetof(TOUR_PERMIT, OrientationFlights) == 19376 && offsetof(TOUR_PERMIT, Wilderness) == 19380 &&
              offsetof(TOUR_PERMIT, WeatherAdult) == 19384 && offsetof(TOUR_PERMIT, YouthProtectionAdult) == 19388 &&
              offsetof(TOUR_PERMIT, Purpose) == 19392 && offsetof(TOUR_PERMIT, FromCity) == 19422 &&
              offsetof(TOUR_PERMIT, ToCity) == 19452 && offsetof(TOUR_PERMIT, InsurancePolicy) == 19482 &&
              offsetof(TOUR_PERMIT, WeatherDate) == 19512 && offsetof(TOUR_PERMIT, YouthProtectionDate) == 19521 &&
              offsetof(TOUR_PERMIT, NRAInstructor) == 19530 && offsetof(TOUR_PERMIT, WeaponTypes) == 19560);

// Names of the modes of transportation, in the order of the Transport flags.
extern const char* const TourTransportModes[TOUR_TRANSPORT_MODES];

class CTourPermit : public TOUR_PERMIT, public COneRecordFile<CTourPermit, DataFileId::TourPermit> {
 public:
  CTourPermit() { Reset(); }
  explicit CTourPermit(ZERO_STORAGE) { SetDefaults(); }
  void Reset();
  // Puts the ticked modes, joined by ", ", into TransportText.
  void BuildTransportText();
  // Closes the gap a removed waypoint leaves in the itinerary; slot 19 ends empty.
  void RemoveWaypoint(int slot);
  // Clears all fields of a driver's slot.
  void RemoveDriver(int slot);
  // The total days stored; without them, the days from departure to return
  // counting both (0 without two dates in order).
  int Days() const;

 private:
  // What Reset sets other than zero.
  void SetDefaults();
};
static_assert(std::is_standard_layout_v<CTourPermit> && sizeof(CTourPermit) == sizeof(TOUR_PERMIT));

extern CTourPermit TourPermit;
