/*
 * Reads ParentData anew at each call to tell two pages of the scout sheet which links a relative
 * has and what the first name is, so nothing is cached here.
 */
#include "program/scouts/scout_stand_in_pages.h"

#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/scouts/member_links.h"

namespace {

bool Linked(int relative, int kind) {
  // Link number 0 counts as a link; a negative number or a kind without a field does not.
  const int32_t* link = LinkField(RelativeOf(ParentData, relative), kind);
  return link && *link >= 0;
}

}  // namespace

bool CScoutParentalData::LinkTicked(int relative, int kind) const { return Linked(relative, kind); }

CString CScoutParentalData::FirstName(int relative) const {
  return FieldText(RelativeOf(ParentData, relative).Name.First);
}

bool CScoutAltRelative::LinkTicked(int kind) const { return Linked(ALTERNATE_RELATIVE, kind); }

CString CScoutAltRelative::FirstName() const { return FieldText(ParentData.Alternate.Name.First); }
