/*
 * Puts the one unit record into its default state, zero bytes plus the fields whose default is not
 * zero, and turns a unit type into its word.
 */
#include "program/records/unit_info.h"

#include <cstring>

#include "program/records/record_text.h"

CUnitInfo UnitInfo{ZeroStorage};

CString UnitTypeWord(int type) {
  static const char* const words[] = {"Troop", "Team", "Post", "Crew", "Ship"};
  return type >= 0 && type < 5 ? words[type] : "";
}

int CUnitInfo::Reset() {
  std::memset(static_cast<UNIT_INFO*>(this), 0, sizeof(UNIT_INFO));
  SetDefaults();
  return 1;
}

void CUnitInfo::SetDefaults() {
  // Zero is a real patrol, so a scout without one needs 24.
  for (int32_t& patrol : Patrol)
    patrol = UNIT_NO_PATROL;
  CopyText(Country, "US");
  USFormat = 1;
  IncludeAreaCode = 1;
  ScoutPhoneType[0] = 3;  // "Cellular"
  ScoutPhoneType[1] = 4;  // "Pager"
  AdultPhoneType[0] = 1;  // "Work Phone"
  AdultPhoneType[1] = 3;
  AdultPhoneType[2] = 4;
}
