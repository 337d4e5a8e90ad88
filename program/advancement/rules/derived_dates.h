// Advancement dates that follow from data the unit already keeps (the Arrow
// of Light or the 11th birthday, activities, service, time in rank,
// leadership positions), the World Conservation award, the two Sea Scout
// requirements kept with merit badges, and a scout's program flags.
#pragma once
#include "platform/cstring.h"
#include "program/records/advancement_services.h"

// Fills the rank dates of Advancement that follow from other data, as of the
// date (today when empty); true when a date was stored. Only without an
// as-of date is the result saved, into the folder the record was read from.
bool FillDerivedRankDates(int record, bool reassignBadges, const CString& asOfDate, const CString& folder);
// Copies the Swimming and Lifesaving merit badge dates into SeaScout.
void SyncSeaScoutBadgeDates(int record, const CString& folder);
// Adds the World Conservation award to Advancement once its badges are earned.
void CheckWorldConservationAward(int record);
// Sets the program flags of ScoutData from sex, age and the unit.
void SetDefaultPrograms(bool force);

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
