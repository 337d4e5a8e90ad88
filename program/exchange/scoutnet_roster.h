// The council's ScoutNET roster: its unit record ("010") fills the unit
// information, each member record ("011") with its address records ("012")
// adds a new scout (with a family record of his own) or adult. The
// council's fixed-column advancement report, when the unit has one, enters
// the ranks and merit badges it lists for the scouts found by name.
#pragma once
#include <vector>

#include "platform/afx.h"

struct SCOUTNET_ROSTER_RESULT {
  int scouts = 0;
  int adults = 0;
  bool terminated = false;  // saving a member failed and reading stopped
  // Dates that are not real dates, stored empty: one line each, naming the
  // roster's line, the member and the date as it came.
  std::vector<CString> badDates;
};

// The roster name proposed for the unit: "LOD" + the letter of the unit
// type in "SVEXP" + the unit number's leading digits in four.
CString ScoutNetRosterName(int unitLevel, const char* unitNumber);

// Rank 1-30 of a rank name of the advancement report, 0 for none.
int RankNumberByName(const CString& name);
// The merit badge number of a badge name of the report, 0 for none.
int BadgeNumberByName(const CString& name);

// Imports the roster, then the advancement file when its path is not empty.
// False, with nothing changed, when the roster cannot be opened. A declined
// duplicate name drops that member; a full index or a failed save ends the
// reading ("Import terminated."), what was saved staying. An advancement
// file that cannot be opened is reported and the roster stays imported.
bool ImportScoutNetRoster(const CString& roster, const CString& advancement, SCOUTNET_ROSTER_RESULT& result);

// Lists the roster's bad dates in the import's error list ("Import
// Errors.txt"; after what the advancement check listed when append is set),
// tells the user and opens the list.
void ListRosterDateErrors(const std::vector<CString>& badDates, bool append);
