/*
 * Decides from global state whether a command, a new record or an edit may go ahead: the open file
 * set, the damage flag, the online mode, the record counts and the rights in DBAccess. No answer
 * is kept; a later call reads that state afresh, so it must be loaded before a guard is asked. The
 * two confirm functions work out the right and leave the question or refusal to ConfirmChange,
 * while UserMayEdit needs FamilyLinksActive first and then weighs the user's own rights.
 */
#include "program/records/command_guards.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"

namespace {

constexpr int kArchiveSet = 2;
constexpr int kPersonalAreas[] = {ACCESS_ADULTS, ACCESS_COUNSELORS, ACCESS_CONTACTS, ACCESS_SCOUTS};

bool OnlineMode() { return Preferences.SembrixActive != 0; }

// The online copy may only be read until it has been downloaded.
bool OnlineReadOnly() { return OnlineMode() && !SembrixDownloaded; }

// Area numbers count from 1 and the rows of Rights from 0, so an area of 0 would index before the
// table.
bool SlotHolds(int slot, int area) { return DBAccess.Rights[area - 1][slot] != 0; }

// Links work only while the first profile with the adults area also has the
// counselors, contacts and scouts areas.
bool OneProfileHoldsPersonalAreas() {
  for (int slot = 0; slot < ACCESS_PASSWORDS; ++slot) {
    if (!SlotHolds(slot, ACCESS_ADULTS)) continue;
    // The first slot with the adults area settles the answer: if slot 0 lacks scouts, the result
    // is false even when slot 2 holds all four.
    for (int area : kPersonalAreas)
      if (!SlotHolds(slot, area)) return false;
    return true;
  }
  return false;
}

bool UserHoldsPersonalAreas() {
  for (int area : kPersonalAreas)
    if (!DBAccess.HasAccess(area, false)) return false;
  return true;
}

bool ConfirmChange(bool allowed, bool ask) {
  // Without ask nothing is shown, so dialogs can call this merely to set their state.
  if (!ask) return allowed;
  if (allowed) return SaveChanges("Save changes?", "Data Changed");
  Message("You do not have authorization to update this area of the program. Changes will be discarded.",
          "System Locked");
  return false;
}

}  // namespace

bool CommandAllowed(bool archiveOk, bool anyUser, bool damagedOk) {
  // Damage is tested before the archive and the user's rights, so it is what gets reported when
  // several grounds for refusal apply.
  if (DataFilesDamaged && !damagedOk) {
    FatalError();
    return false;
  }
  if (FileSet == kArchiveSet && !archiveOk) {
    Message("This option not available when working with Archived data.", "Info");
    return false;
  }
  if (!anyUser && !DBAccess.IsAdministrator()) {
    Message("This option may only be performed by the database administrator.", "Info");
    return false;
  }
  return true;
}

bool RecordLimitReached(int kind, bool showMessage) {
  struct LIMIT {
    const char* name;
    int count;
    int limit;
  };
  // The rows stand in the order of RecordKind, because kind is the index; a new kind needs its row
  // at the same position.
  const LIMIT limits[] = {
      {"scouts", ScoutIndex.Count, SCOUT_SLOTS},       {"adults", AdultIndex.Count, ADULT_SLOTS},
      {"POCs", POCIndex.Count, POC_SLOTS},             {"activities", Activity.Count, ACTIVITY_SLOTS},
      {"MBCs", MBCIndex.Count, MBC_SLOTS},
  };
  // This must come before the lookup below, which would otherwise read outside the array.
  if (kind < RECORD_SCOUTS || kind > RECORD_MBCS) return true;
  const LIMIT& limit = limits[kind];
  // A count equal to the limit is already full: with 10 places, a count of 9 still admits one more
  // record and 10 does not.
  if (limit.count < limit.limit) return false;
  if (!showMessage) return true;
  if (kind == RECORD_ACTIVITIES)
    // The full table leaves a leader nothing to do here; say where room is made.
    Message("The maximum number of activities has been reached.\n\nDelete old activities (Activities > Delete "
            "Activities...) to make room for new ones.",
            "Info");
  else
    FormatMessageA("The maximum number of %s has been reached.", "Info", limit.name);
  return true;
}

bool ConfirmDataChange(int area, bool ask) { return ConfirmChange(DBAccess.HasAccess(area, false) != 0, ask); }

bool ConfirmAdministratorChange(bool ask) {
  // An administrator in the read-only online copy counts as not allowed, and with ask gets the
  // same refusal message as a user without the right.
  return ConfirmChange(DBAccess.IsAdministrator() && !OnlineReadOnly(), ask);
}

bool FamilyLinksActive() { return FileSet != kArchiveSet && (OnlineMode() || OneProfileHoldsPersonalAreas()); }

bool UserMayEdit(bool checkRights, int area) {
  if (!FamilyLinksActive() || OnlineReadOnly()) return false;
  // Online, checkRights plays no part, and the profile test in FamilyLinksActive was passed over
  // too.
  if (OnlineMode()) return DBAccess.HasAccess(area, false) != 0;
  // Links write records of other areas too, so even the plain question asks
  // for the right to the record being written.
  return checkRights ? UserHoldsPersonalAreas() : DBAccess.HasAccess(area, false) != 0;
}

bool MembersMayChange() {
  if (!DBAccess.IsAdministrator() && !DBAccess.HasFullAccess()) {
    Message("Members may only be added/deleted by a Database Administrator or a satellite with full access to all "
            "areas of the database.",
            "Info");
    return false;
  }
  if (OnlineReadOnly()) {
    Message("Members cannot be added/deleted while in 'read-only' mode.", "Info");
    return false;
  }
  return true;
}
