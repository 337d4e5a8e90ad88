/*
 * Decides what the current user may change or see: the scrambled password in the preferences is
 * looked up among the record's slots, and the slot found is the user's column in the rights table.
 * HasAccess turns that slot into a yes or no, and HasNoAccess and HasFullAccess are loops over
 * HasAccess. Slot 0 is the administrator. Nothing is cached, so a changed password or open set
 * counts at the next call.
 */
#include "program/records/db_access.h"

#include <cstring>
#include <string>
#include <string_view>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/text_scrambling.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

// Static storage is zeroed before this constructor runs, so it sets only the defaults that are not
// zero.
CDBAccess DBAccess{ZeroStorage};

namespace {

constexpr int kFirstUpdateArea = ACCESS_ACTIVITIES, kLastUpdateArea = ACCESS_SCOUTS;
constexpr int kFirstFieldArea = ACCESS_SSN, kLastFieldArea = ACCESS_REMARKS;

// A password field as text, even when a damaged record left it unterminated.
std::string_view FieldText(const char (&field)[20]) { return std::string_view(field, strnlen(field, sizeof field)); }

bool KnownArea(int area) {
  return (area >= kFirstUpdateArea && area <= kLastUpdateArea) || (area >= kFirstFieldArea && area <= kLastFieldArea);
}

// The current password is kept scrambled in the preferences; it is compared
// as it stands, so no password is ever unscrambled for a check.
std::string CurrentPassword() { return std::string(FieldText(Preferences.DataAccessPassword)); }

}  // namespace

void CDBAccess::Reset() {
  std::memset(static_cast<DB_ACCESS_RECORD*>(this), 0, sizeof(DB_ACCESS_RECORD));
  SetDefaults();
}

void CDBAccess::SetDefaults() {
  for (int area = kFirstUpdateArea; area <= kLastUpdateArea; ++area)
    Rights[area - 1][0] = 1;
  GrantDefaultRights();
  for (int slot = 0; slot < ACCESS_PROFILES - 1; ++slot)
    ProfileSetting[slot] = -1;
}

void CDBAccess::GrantDefaultRights() {
  for (int area = kFirstFieldArea; area <= kLastFieldArea; ++area)
    Rights[area - 1][0] = 1;
}

bool CDBAccess::Read(const CString& folder) {
  if (!Base::Read(folder))
    return false;
  GrantDefaultRights();
  return true;
}

// An empty password must be turned away first, because unused slots are empty and would match it.
// When two slots hold the same password, the lower one wins.
int CDBAccess::FindPassword(const char* scrambled) const {
  const std::string_view wanted(scrambled ? scrambled : "");
  if (wanted.empty())
    return -1;
  for (int slot = 0; slot < ACCESS_PASSWORDS; ++slot)
    if (FieldText(Password[slot]) == wanted)
      return slot;
  return -1;
}

bool CDBAccess::IsAdministrator() const { return FindPassword(CurrentPassword().c_str()) == 0; }

bool CDBAccess::VerifyPassword(const CString& folder) const {
  if (FindPassword(CurrentPassword().c_str()) != -1)
    return true;
  if (!folder.IsEmpty())
    EraseFiles(folder, "*.*", nullptr, false);
  Message("Your Data Access Password does not currently match any of the passwords associated with this "
          "database.\n\nPlease enter a valid password.",
          "Info");
  return false;
}

int CDBAccess::HasAccess(int area, bool ignoreOnlineState) const {
  // Read-only until the shared copy has been downloaded.
  if (!ignoreOnlineState && Preferences.SembrixActive && !SembrixDownloaded)
    return 0;
  const int slot = FindPassword(CurrentPassword().c_str());
  // In an archive only the administrator may change anything.
  if (FileSet == 2 && slot != 0)
    return 0;
  // HasFullAccess calls back into HasAccess, but only with areas 1-9, so this branch is not
  // entered again and the recursion ends one level down.
  if (area == ACCESS_ALL)
    return slot == 0 || HasFullAccess() ? 1 : 0;
  // Only the update areas and the protected fields are guarded.
  if (!KnownArea(area))
    return 1;
  // No slot means no column to read, so this test has to come before the table is indexed.
  if (slot < 0)
    return 0;
  // Area 20 for the profile in slot 3 reads Rights[19][3].
  return Rights[area - 1][slot] != 0 ? 1 : 0;
}

bool CDBAccess::HasNoAccess() const {
  // Rights to see protected fields are not asked for: a profile with nothing else still has no
  // access.
  for (int area = ACCESS_ALL; area <= kLastUpdateArea; ++area)
    if (HasAccess(area, true))
      return false;
  return true;
}

bool CDBAccess::HasFullAccess() const {
  for (int area = kFirstUpdateArea; area <= kLastUpdateArea; ++area)
    if (!HasAccess(area, true))
      return false;
  return true;
}

void CDBAccess::SetPassword(int slot, const CString& plain) {
  if (slot < 0 || slot >= ACCESS_PASSWORDS)
    return;
  CopyText(Password[slot], plain);
  EncodeName(Password[slot], EncodeString, 1, 0);
}

CString CDBAccess::GetPassword(int slot) const {
  if (slot < 0 || slot >= ACCESS_PASSWORDS)
    return CString();
  // One byte longer than the field and zeroed, so the text is terminated even when all 20 bytes
  // are in use. The copy also keeps the record itself scrambled.
  char work[sizeof Password[0] + 1] = {};
  std::memcpy(work, Password[slot], sizeof Password[slot]);
  DecodeName(work, EncodeString, 1, 0);
  return CString(work);
}
