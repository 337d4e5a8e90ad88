// The fields the council's registration system (ScoutNET) requires of a
// member, checked on the records in memory when a record sheet saves.
#pragma once
#include "platform/cstring.h"

enum ScoutNetKind { SCOUTNET_SCOUT = 0, SCOUTNET_ADULT = 1, SCOUTNET_UNIT = 10 };

// Completeness of a scout's relatives, added to the scout check's result.
constexpr int SCOUTNET_FIRST_PARENT_COMPLETE = 100, SCOUTNET_SECOND_PARENT_COMPLETE = 200,
              SCOUTNET_ALTERNATE_COMPLETE = 400;

// The number of the first missing or invalid item of the record in memory
// (0 when none): the scout held in ScoutData with its family record
// ParentData (plus the completeness of the relatives), the adult held in
// AdultData, or for any other kind the unit record. message names every
// missing item; with verbose it lists them under the kind's heading and ends
// with the question whether to enter them now.
int CheckScoutNetFields(int kind, CString& message, bool verbose);

// Runs the check and, when the first missing item is 1 to lastAsked, asks
// "Missing Data" (Yes the default). True when the user wants to enter the
// data now; item is the first missing item either way.
bool EnterMissingScoutNetData(int kind, int lastAsked, int& item);

// The unit, every scout with his family and every adult, in index order.
// False, after offering the list of missing items, when the council's files
// cannot be made. The members are read into records of the check's own, so
// what ScoutData, ParentData and AdultData hold stays as it was.
bool CheckScoutNetData();
// "Scouts/Adults Missing ScoutNET Data Fields": the unit's, each scout's and
// each adult's missing items; false when no report was made.
bool PrintMissingScoutNetData();
