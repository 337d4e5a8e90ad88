// Advancement dates that follow from data the unit already keeps (the Arrow
// of Light or the 11th birthday, activities, service, time in rank,
// leadership positions), the World Conservation award, the two Sea Scout
// requirements kept with merit badges, and a scout's program flags.
// FillDerivedRankDates, SyncSeaScoutBadgeDates, CheckWorldConservationAward
// and SetDefaultPrograms are declared with the records that call them.
#pragma once
#include "platform/cstring.h"
#include "program/records/advancement_services.h"

// The requirement entry of the position of responsibility of Star, Life or
// Eagle, and of the service hours of Second Class, Star or Life; -1 for the
// other slots.
int PositionRequirementEntry(int slot);
int ServiceRequirementEntry(int slot);
// Days the scout still needs in positions of responsibility for his next
// rank (Star, Life or Eagle); 0 when done (the date then in out) or when it
// does not apply.
int RemainingTimeInRank(int scout, char out[9], const CString& asOfDate);
// Whether the months of position time counted from the from date are served
// by the as-of date (the date in result); otherwise false with the run of
// service set for a projection. Works on ScoutData.
bool PositionTimeDate(const CString& from, int months, CString& runStart, CString& runEnd, char result[9],
                      const CString& asOfDate);
// The completion dates of Citizenship in the World, Environmental Science,
// Fish and Wildlife and Soil and Water, empty when not earned.
void WorldConservationBadgeDates(char out[4][9]);
