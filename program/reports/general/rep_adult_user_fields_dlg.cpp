/*
 * Supplies the adult side of a report laid out by BuildUserFieldsReport. The kAdults table gives
 * that builder the adult labels, the listing order, the filter and ReadAdult, and the dialog hands
 * the same table to its base class, so both work from one description. For a slot, ReadAdult loads
 * the shared AdultData record and takes from it what the report prints.
 */
#include "program/reports/general/rep_adult_user_fields_dlg.h"

#include <cstddef>

#include "library/foundation/record_formatters.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kAdultLeadersItem = 1;

// The read must come first, since the e-mail and remarks calls take no slot and work on the loaded
// record. The fields member points into AdultData instead of holding a copy, so it shows this
// adult only until the next read.
bool ReadAdult(int slot, USER_FIELDS_MEMBER& member) {
  if (!AdultData.Read(slot)) return false;
  member.name = AdultIndex.GetName(slot, true);
  member.phone = BuildPhone(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones);
  member.email1 = GetAdultEmail(0);
  member.email2 = AdultData.Email2[0] ? GetAdultEmail(1) : CString();
  member.remarks = AdultData.Remarks[0] ? GetAdultRemarks(nullptr, false) : CString();
  member.fields = &AdultData.OtherFields;
  return true;
}

// The remarks share the block's ten lines with the name and field lines.
const USER_FIELDS_KIND kAdults = {
    MEMBERS_ADULTS,
    &UnitInfo.AdultFieldLabels,
    "Adult Selected Remarks",
    "Adult",
    {30, 3, 18, 30},
    10,
    true,
    [] { return AdultIndex.Listed(); },
    [](int position) { return AdultIndex.SlotAt(position); },
    [](int slot) { return AdultFilter.Passes(slot, false); },
    ReadAdult,
};

}  // namespace

bool BuildAdultUserFieldsReport(const USER_FIELDS_CHOICES& choices) { return BuildUserFieldsReport(choices, kAdults); }

CRepAdultUserFields::CRepAdultUserFields(CWnd* parent)
    : CUserFieldsDialog(IDD, parent, "12.02h", offsetof(PREFERENCES, AdultUserFields), kAdults, kAdultLeadersItem) {}
