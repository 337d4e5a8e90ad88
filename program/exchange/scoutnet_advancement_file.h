// The ScoutNET advancement file as the Court of Honor's council file.
#pragma once
#include "program/reports/advancement/council_advancement_file.h"

// The calls the Court of Honor makes to check the data and write the file.
COUNCIL_FILE_CALLS ScoutNetCouncilFileCalls();
