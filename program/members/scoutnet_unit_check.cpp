/*
 * Tests the unit record in UnitInfo against a fixed table of required items. Each row pairs the
 * outcome of a blank test with a label, and one pass over the rows yields both the number of the
 * first gap and the wording that names them all. UnitInfo is only read, while the caller's text is
 * overwritten.
 */
#include "program/members/scoutnet_unit_check.h"

#include "library/foundation/globals.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

// The text is trimmed before the test, so a field holding nothing but spaces counts as missing.
template <size_t N>
bool Empty(const char (&field)[N]) {
  return FieldText(field).Trim().IsEmpty();
}

bool NoLines(const ADDRESS& address) { return Empty(address.Line1) && Empty(address.Line2); }

}  // namespace

int CheckUnitScoutNetFields(CString& text, bool verbose) {
  const UNIT_INFO& u = UnitInfo;
  // Row k stands for item k + 1 of ScoutNetUnitItem, so rows and enumerators must keep the same
  // order. With District filled and Charter Organization blank, row 1 gives the result 2.
  const struct {
    bool missing;
    const char* name;
  } items[UNIT_ITEMS] = {
      {Empty(u.District), "District"},
      {Empty(u.CharterOrganization), "Charter Organization"},
      {NoLines(u.CharterAddress), "Charter Address"},
      {Empty(u.CharterAddress.City), "Charter City"},
      {USTroop && Empty(u.CharterAddress.State), "Charter State"},
      {Empty(u.CharterAddress.Zip), "Charter Zip"},
      {Empty(u.County), "Charter County"},
      {Empty(u.CharterPhone.Number), "Charter Phone"},
      {Empty(u.MeetingPlace), "Meeting Place"},
      {NoLines(u.MeetingAddress), "Meeting Address"},
      {Empty(u.MeetingAddress.City), "Meeting City"},
      {USTroop && Empty(u.MeetingAddress.State), "Meeting State"},
      {Empty(u.MeetingAddress.Zip), "Meeting Zip"},
      {Empty(u.MeetingPhone.Number), "Meeting Phone"},
  };
  int first = UNIT_ITEM_NONE;
  CString list;
  text.Empty();
  for (int k = 0; k < UNIT_ITEMS; ++k) {
    if (!items[k].missing) continue;
    if (first == UNIT_ITEM_NONE) first = k + 1;
    list += "\n\t";
    list += items[k].name;
    if (!text.IsEmpty()) text += ", ";
    text += items[k].name;
  }
  // The question replaces the comma-joined names; a complete record leaves the text empty even
  // when verbose.
  if (verbose && first != UNIT_ITEM_NONE)
    text = "All fields with green labels are required for the ScoutNET interface.\n\nThe following data fields have "
           "not been entered:\n" +
           list + "\n\nWould you like to enter the missing data at this time?";
  return first;
}
