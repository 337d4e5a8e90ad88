/*
 * Supplies the scout side of the user-fields report and leaves dialog and layout to
 * CUserFieldsDialog. The kScouts table gives that base class the labels, titles and callbacks for
 * walking the index, filtering and loading a scout.
 */
#include "program/reports/members/rep_scout_user_fields_dlg.h"

#include <cstddef>

#include "library/foundation/record_formatters.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

// The scout and his household's phone; a scout without a household has none.
bool ReadScout(int slot, USER_FIELDS_MEMBER& member) {
  if (!ScoutData.Read(slot)) return false;
  if (ScoutData.FamilyRecord >= 0) {
    if (!ParentData.Read(ScoutData.FamilyRecord)) return false;
    member.phone = BuildPhone(ParentData.HomePhone, false, Preferences.HiddenFields.HidePhones);
  }
  member.name = ScoutIndex.GetName(slot, true);
  member.email1 = GetScoutEmail(0);
  member.email2 = GetScoutEmail(1);
  member.remarks = GetScoutRemarks(nullptr, false);
  // Points into the shared ScoutData record, so it shows this scout only until the next one is
  // read.
  member.fields = &ScoutData.Other;
  return true;
}

// Filled by position, so the entries must keep the member order of USER_FIELDS_KIND.
const USER_FIELDS_KIND kScouts = {
    MEMBERS_SCOUTS,
    &UnitInfo.ScoutFieldLabels,
    "Scout Selected Remarks",
    "Scout",
    {32, 3, 15, 30},
    10,
    false,
    [] { return ScoutIndex.Listed(); },
    [](int position) { return ScoutIndex.SlotAt(position); },
    [](int slot) { return ScoutFilter.Passes(slot, false); },
    ReadScout,
};

}  // namespace

CRepScoutUserFields::CRepScoutUserFields(CWnd* parent)
    : CUserFieldsDialog(IDD, parent, "12.11e", offsetof(PREFERENCES, ScoutUserFields), kScouts, 0) {}
