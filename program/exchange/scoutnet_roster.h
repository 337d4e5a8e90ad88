// The council's ScoutNET roster: its unit record ("010") fills the unit
// information, each member record ("011") with its address records ("012")
// adds a new scout (with a family record of his own) or adult. The
// council's fixed-column advancement report, when the unit has one, enters
// the ranks and merit badges it lists for the scouts found by name.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/afx.h"
#include "program/exchange/import_lines.h"

// The most a roster can usefully hold: the 750 members an index takes, each
// with a few address records, in lines of up to 1,999 characters.
constexpr uint64_t SCOUTNET_ROSTER_BYTES = uint64_t{16} << 20;
// And an advancement report: every rank and badge of 250 scouts in lines of
// up to 199 characters.
constexpr uint64_t SCOUTNET_ADVANCEMENT_BYTES = uint64_t{16} << 20;

struct SCOUTNET_ROSTER_RESULT {
  int scouts = 0;
  int adults = 0;
  bool terminated = false;  // saving a member failed and reading stopped
  bool advancement = false;  // the advancement report gave lines, which were entered
  TEXT_READ text;            // what of the roster and the report was read otherwise
  // Lines passed over, one entry each naming the roster's line and why: a
  // line longer than 1,999 characters (a member's record with the address
  // records after it), a member without a last or first name (with his
  // address records).
  std::vector<CString> passedOver;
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
// False, with nothing changed, when the roster cannot be opened or holds
// more than SCOUTNET_ROSTER_BYTES. A declined duplicate name drops that
// member; a full index or a failed save ends the reading ("Import
// terminated."), what was saved staying. An advancement file that cannot
// be opened (or is larger than SCOUTNET_ADVANCEMENT_BYTES) or gives no line
// is reported, and the roster stays imported with no badge or rank changed.
bool ImportScoutNetRoster(const CString& roster, const CString& advancement, SCOUTNET_ROSTER_RESULT& result);

// Lists the roster's passed-over lines and bad dates in the import's error
// list ("Import Errors.txt"; after what the advancement check listed when
// append is set), tells the user and opens the list.
void ListRosterErrors(const SCOUTNET_ROSTER_RESULT& result, bool append);
