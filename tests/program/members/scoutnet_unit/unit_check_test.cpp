// The ScoutNET check of the unit record: the first missing item by number,
// the states only with U.S. formats, the short and the verbose texts.
#include <gtest/gtest.h>

#include "program/members/scoutnet_checks.h"
#include "program/members/scoutnet_unit_check.h"
#include "tests/program/scouts/unit_info/unit_info_fixture.h"

namespace {

// Takes the unit record of the fixture, empties text fields in it and compares the number and the
// text that CheckScoutNetFields returns. The record is a global, as is USTroop, so the table test
// puts a complete copy back before each gap. The number names the first gap only, while the text
// lists them all.
class UnitCheckTest : public UnitInfoTest {};

TEST_F(UnitCheckTest, EachMissingItemIsNamedByItsNumber) {
  using namespace unit_info_layout;
  const struct {
    size_t offset;  // a text field emptied in the record
    int item;
    const char* name;
  } cases[] = {
      {kDistrict, UNIT_ITEM_DISTRICT, "District"},
      {kCharterOrganization, UNIT_ITEM_CHARTER_ORGANIZATION, "Charter Organization"},
      {kCharterAddress, UNIT_ITEM_CHARTER_ADDRESS, "Charter Address"},
      {kCharterAddress + kCity, UNIT_ITEM_CHARTER_CITY, "Charter City"},
      {kCharterAddress + kState, UNIT_ITEM_CHARTER_STATE, "Charter State"},
      {kCharterAddress + kZip, UNIT_ITEM_CHARTER_ZIP, "Charter Zip"},
      {kCounty, UNIT_ITEM_CHARTER_COUNTY, "Charter County"},
      {kCharterPhone + kNumber, UNIT_ITEM_CHARTER_PHONE, "Charter Phone"},
      {kMeetingPlace, UNIT_ITEM_MEETING_PLACE, "Meeting Place"},
      {kMeetingAddress, UNIT_ITEM_MEETING_ADDRESS, "Meeting Address"},
      {kMeetingAddress + kCity, UNIT_ITEM_MEETING_CITY, "Meeting City"},
      {kMeetingAddress + kState, UNIT_ITEM_MEETING_STATE, "Meeting State"},
      {kMeetingAddress + kZip, UNIT_ITEM_MEETING_ZIP, "Meeting Zip"},
      {kMeetingPhone + kNumber, UNIT_ITEM_MEETING_PHONE, "Meeting Phone"},
  };
  CString text;
  ASSERT_TRUE(UnitInfo.Read());
  // The untouched record has to pass first; otherwise a gap in the fixture's own data could pass
  // for the one a case makes.
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_UNIT, text, true), UNIT_ITEM_NONE);
  EXPECT_EQ(text, "");
  const CUnitInfo complete = UnitInfo;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int us : {1, 0}) {
      USTroop = us;
      UnitInfo = complete;
      // The cast to UNIT_INFO comes first because the offsets count from the start of that record,
      // not of the class derived from it. A zero in the first byte empties the text.
      reinterpret_cast<char*>(static_cast<UNIT_INFO*>(&UnitInfo))[c.offset] = '\0';
      const bool state = c.item == UNIT_ITEM_CHARTER_STATE || c.item == UNIT_ITEM_MEETING_STATE;
      // Only the two states depend on the format: an empty Charter State gives its own number with
      // us = 1 and UNIT_ITEM_NONE with us = 0.
      const int expected = state && !us ? UNIT_ITEM_NONE : c.item;
      EXPECT_EQ(CheckScoutNetFields(SCOUTNET_UNIT, text, false), expected);
      EXPECT_EQ(text, expected ? c.name : "");
    }
  }
}

TEST_F(UnitCheckTest, TheVerboseTextListsEveryMissingItemAndAsks) {
  // A single blank counts as missing, just like the empty phone number below.
  CopyText(UnitInfo.District, " ");
  CopyText(UnitInfo.MeetingPhone.Number, "");
  CString text;
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_UNIT, text, false), UNIT_ITEM_DISTRICT);
  EXPECT_EQ(text, "District, Meeting Phone");
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_UNIT, text, true), UNIT_ITEM_DISTRICT);
  EXPECT_EQ(text,
            "All fields with green labels are required for the ScoutNET interface.\n\nThe following data fields have "
            "not been entered:\n\n\tDistrict\n\tMeeting Phone\n\nWould you like to enter the missing data at this "
            "time?");
}

}  // namespace
