// The data items the council's ScoutNET files require of the unit record.
#pragma once
#include "platform/cstring.h"

// Unit items in the order they are checked (the result names the first
// missing one).
enum ScoutNetUnitItem {
  UNIT_ITEM_NONE = 0,
  UNIT_ITEM_DISTRICT,
  UNIT_ITEM_CHARTER_ORGANIZATION,
  UNIT_ITEM_CHARTER_ADDRESS,
  UNIT_ITEM_CHARTER_CITY,
  UNIT_ITEM_CHARTER_STATE,
  UNIT_ITEM_CHARTER_ZIP,
  UNIT_ITEM_CHARTER_COUNTY,
  UNIT_ITEM_CHARTER_PHONE,
  UNIT_ITEM_MEETING_PLACE,
  UNIT_ITEM_MEETING_ADDRESS,
  UNIT_ITEM_MEETING_CITY,
  UNIT_ITEM_MEETING_STATE,
  UNIT_ITEM_MEETING_ZIP,
  UNIT_ITEM_MEETING_PHONE,
  UNIT_ITEMS = UNIT_ITEM_MEETING_PHONE
};

// Checks UnitInfo in memory; the states count only with U.S. formats on.
// Returns the first missing item (UNIT_ITEM_NONE when none). The text names
// every missing item: joined by ", ", or verbose as the question that offers
// to enter them.
int CheckUnitScoutNetFields(CString& text, bool verbose);
