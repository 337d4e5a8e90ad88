/*
 * Keeps the one tour permit being prepared: resets it, edits its itinerary and drivers, and
 * derives its transport text and length in days. Waypoints and drivers are each spread over
 * parallel arrays that share a slot index, so a removal has to treat all the arrays of its group
 * alike. TransportText follows the Transport flags when BuildTransportText runs.
 */
#include "program/records/tour_permit.h"

#include <cstring>

#include "library/foundation/date8.h"
#include "program/records/record_text.h"

CTourPermit TourPermit{ZeroStorage};

const char* const TourTransportModes[TOUR_TRANSPORT_MODES] = {"Car",  "Bus",  "Train", "Plane",   "Canoe",
                                                               "Van",  "Boat", "Foot",  "Bicycle", "Other"};

namespace {

// Moves entries slot+1..count-1 of an array one place forward and clears the last.
template <class T, size_t N>
void CloseGap(T (&items)[N], int slot) {
  // For slot 17 of 20, entries 18 and 19 move down; for the last slot the size is zero and just
  // the clearing below takes effect.
  std::memmove(&items[slot], &items[slot + 1], sizeof(T) * (N - slot - 1));
  std::memset(&items[N - 1], 0, sizeof(T));
}

}  // namespace

void CTourPermit::Reset() {
  std::memset(static_cast<TOUR_PERMIT*>(this), 0, sizeof(TOUR_PERMIT));
  SetDefaults();
}

// Zero is a valid record number, so a link left at zero would name an adult.
void CTourPermit::SetDefaults() {
  for (int32_t* link : {&TourLeader, &AssistantLeader, &TrainedAdult[0], &TrainedAdult[1], &CPRAdult, &BalooAdult,
                        &WeatherAdult, &YouthProtectionAdult})
    *link = -1;
}

void CTourPermit::BuildTransportText() {
  CString text;
  for (int mode = 0; mode < TOUR_TRANSPORT_MODES; ++mode) {
    if (!Transport[mode])
      continue;
    if (!text.IsEmpty())
      text += ", ";
    text += TourTransportModes[mode];
  }
  // All ten modes joined take 62 characters, which fits the 100 of TransportText.
  CopyText(TransportText, text);
}

void CTourPermit::RemoveWaypoint(int slot) {
  if (slot < 0 || slot >= TOUR_WAYPOINTS)
    return;
  CloseGap(WaypointDate, slot);
  CloseGap(DeparturePoint, slot);
  CloseGap(Destination, slot);
  CloseGap(Miles, slot);
  CloseGap(OvernightStop, slot);
  CloseGap(Reservations, slot);
}

// The other drivers stay in their slots; the emptied last name frees this one.
void CTourPermit::RemoveDriver(int slot) {
  if (slot < 0 || slot >= TOUR_DRIVERS)
    return;
  std::memset(DriverLast[slot], 0, sizeof DriverLast[slot]);
  std::memset(DriverLicense[slot], 0, sizeof DriverLicense[slot]);
  std::memset(&DriverPhone[slot], 0, sizeof DriverPhone[slot]);
  std::memset(DriverFirst[slot], 0, sizeof DriverFirst[slot]);
  std::memset(&DriverVehicle[slot], 0, sizeof DriverVehicle[slot]);
  Passengers[slot] = 0;
}

int CTourPermit::Days() const {
  if (TotalDays != 0) return TotalDays;
  const CString departure = FieldText(DepartureDate), back = FieldText(ReturnDate);
  if (departure.GetLength() != 8 || departure == back) return departure.GetLength() == 8 ? 1 : 0;
  // A difference of 2 gives 3 days.
  const int between = CDate8().ComputeDays(departure, back);
  return between > 0 ? between + 1 : 0;
}
