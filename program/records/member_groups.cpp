/*
 * Keeps group files in which a member is one byte at the offset of his record number. GroupMembers
 * maps a kind of member to its byte array and size, and both combining groups and editing one
 * member go through it. An edit reads a whole file into a buffer, changes bytes there and writes
 * the buffer back. Removing a member walks the files of both extensions, while the LDS functions
 * reach three unit groups by name. SetLdsUnitGroups and SetLdsUnitGroupsByAge return at once
 * unless UnitInfo marks an LDS unit.
 */
#include "program/records/member_groups.h"

#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/formatters.h"
#include "library/foundation/parsers.h"
#include "platform/files.h"
#include "program/records/dialogs/select_unit_dlg.h"
#include "program/records/dialogs/select_units_dlg.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr const char* kUnitWords[3] = {"Troop", "Team", "Crew"};

// Where a member's byte lies in a recipient group; count bytes from there
// (three for the relatives of a family record), 0 for none.
int RecipientGroupOffset(int kind, int slot, int* count) {
  *count = 1;
  // The kinds lie one after another: adults from 0, scouts from 500, relatives from 750,
  // counselors from 1500, contacts from 2000. Relatives take three bytes per family, so record 10
  // covers 780 to 782. A slot too high or an unknown kind gives -1; a negative slot is not tested
  // here, so the caller must turn it away first.
  switch (kind) {
    case MEMBER_ADULT: return slot < 500 ? slot : -1;
    case MEMBER_SCOUT: return slot < 250 ? 500 + slot : -1;
    case MEMBER_MBC: return slot < 500 ? 1500 + slot : -1;
    case MEMBER_POC: return slot < 500 ? 2000 + slot : -1;
    case MEMBER_RELATIVE: *count = 3; return slot < 250 ? 750 + 3 * slot : -1;
    default: return -1;
  }
}

// The member's byte in a member group, null when the kind has none.
unsigned char* GroupByte(MEMBER_GROUP& group, int kind, int slot) {
  int count = 0;
  unsigned char* members = GroupMembers(group, kind, &count);
  return members && slot >= 0 && slot < count ? members + slot : nullptr;
}

// Reads, edits and writes back every file of the custom folder with that
// extension; a file that cannot be read is reported and left alone.
template <class Edit>
void EditEveryFile(const char* extension, void* buffer, unsigned length, Edit edit) {
  CString folder = CustomFolder();
  CFileFind finder;
  for (BOOL more = finder.FindFile(JoinPath(folder, CString("*") + extension)); more;) {
    // CFileFind makes a match current only on FindNextFile, whose result tells whether another
    // follows. Calling it first lets the last file still be handled after more has become 0.
    more = finder.FindNextFile();
    if (finder.IsDirectory()) continue;
    CString name = finder.GetFileName();
    if (!DataFile(false, true, DATA_READ, folder, name, buffer, length, 0, 0, 0)) continue;
    edit();
    DataFile(false, true, DATA_WRITE, folder, name, buffer, length, 0, 0, 0);
  }
}

// Writes all three unit groups, so a scout ends in one at most; a unit of -1 takes him out of all
// of them.
void SetScoutUnit(int slot, int unit) {
  for (int u = 0; u < 3; ++u) SetLdsGroupMember(MEMBER_SCOUT, slot, kUnitWords[u], u == unit);
}

}  // namespace

int AgeToday(const CString& dateOfBirth) { return CDate.ComputeYears(dateOfBirth, GetTodaysDate(false)); }

// Ages 13 and below give 0, 14 and 15 give 1, 16 and above give 2.
int UnitByAge(int age) { return age < 14 ? 0 : age < 16 ? 1 : 2; }

// The list shows a group saved in another case too (one copied from the
// earlier edition): it is opened as found.
CString MemberGroupPath(const CString& name) { return NamedFilePath(CustomFolder(), name + GROUP_EXTENSION); }

bool ReadMemberGroup(const CString& name, MEMBER_GROUP& group) {
  std::memset(&group, 0, sizeof group);
  CFile file;
  if (!file.Open(MemberGroupPath(name), CFile::modeRead | CFile::typeBinary)) return false;
  if (file.Read(&group, sizeof group) == sizeof group) return true;
  // A short read may have filled part of the group, so it is wiped again to keep the promise of
  // zeros on failure.
  std::memset(&group, 0, sizeof group);
  return false;
}

bool WriteMemberGroup(const CString& name, const MEMBER_GROUP& group) {
  return !name.IsEmpty() && WriteFileAtomically(MemberGroupPath(name), &group, sizeof group);
}

std::vector<CString> MemberGroupNames() { return NamedFiles(CustomFolder(), GROUP_EXTENSION); }

unsigned char* GroupMembers(MEMBER_GROUP& group, int kind, int* count) {
  switch (kind) {
    case MEMBER_SCOUT: *count = sizeof group.Scout; return group.Scout;
    case MEMBER_ADULT: *count = sizeof group.Adult; return group.Adult;
    case MEMBER_MBC: *count = sizeof group.MBC; return group.MBC;
    case MEMBER_POC: *count = sizeof group.POC; return group.POC;
    default: *count = 0; return nullptr;
  }
}

CString GroupName(const CString& typed) { return NameBeforePeriod(typed).Left(GROUP_NAME_CHARS); }

CString CleanGroupName(const CString& typed) {
  CString name = GroupName(typed);
  // The name is changed in place in the string's own buffer; ReleaseBuffer then measures its
  // length again.
  CleanFileName(name.GetBuffer(), false);
  name.ReleaseBuffer();
  return name;
}

int CountGroupNames(const CString& names, int limit) {
  char fields[GROUP_SELECTION_NAMES][50];
  int count = ParseString(GROUP_SELECTION_NAMES, 50, names, fields, "\t", false);
  return count < limit ? count : limit;
}

void CombineMemberGroups(const CString& names, int mode, int kind, unsigned char* flags) {
  std::memset(flags, 0, GROUP_FLAGS);
  char fields[GROUP_SELECTION_NAMES][50];
  int count = ParseString(GROUP_SELECTION_NAMES, 50, names, fields, "\t", false);
  // With members 3 and 5 in the first group and 5 and 7 in the second, GROUPS_ANY gives 3, 5 and
  // 7, and GROUPS_ALL gives 5. The first group is joined by OR because the flags start at zero,
  // where AND would leave nothing. Scouts fill 250 flags and the rest stay zero.
  for (int i = 0; i < count; ++i) {
    MEMBER_GROUP group;
    if (!ReadMemberGroup(fields[i], group)) continue;
    int size = 0;
    const unsigned char* members = GroupMembers(group, kind, &size);
    if (!members) continue;
    for (int n = 0; n < size; ++n)
      flags[n] = (i == 0 || mode == GROUPS_ANY) ? (flags[n] | members[n]) : (flags[n] & members[n]);
  }
}

void RemoveMemberFromGroups(int kind, int slot) {
  if (slot < 0) return;
  unsigned char recipients[RECIPIENT_GROUP_BYTES];
  int count = 0;
  int at = RecipientGroupOffset(kind, slot, &count);
  if (at >= 0)
    EditEveryFile(RECIPIENT_GROUP_EXTENSION, recipients, sizeof recipients,
                  [&] { std::memset(recipients + at, 0, static_cast<size_t>(count)); });
  // The group is still unread at this point: GroupByte only works out an address, which shows
  // whether the kind and slot have a byte. Relatives have none, so only their recipient groups are
  // edited.
  MEMBER_GROUP group;
  if (GroupByte(group, kind, slot))
    EditEveryFile(GROUP_EXTENSION, &group, sizeof group, [&] { *GroupByte(group, kind, slot) = 0; });
}

void SetLdsGroupMember(int kind, int slot, const CString& unitWord, bool member) {
  MEMBER_GROUP group;
  unsigned char* byte = GroupByte(group, kind, slot);
  // Counselors and contacts have bytes in a group too, but the unit groups are kept for scouts and
  // adults only. The pointer leads into the local group, so it stays good when the file is read
  // over it.
  if (!byte || (kind != MEMBER_SCOUT && kind != MEMBER_ADULT)) return;
  CString name = "LDS_" + unitWord;
  // A short or missing file counts as all zeros.
  ReadMemberGroup(name, group);
  *byte = member ? 1 : 0;
  WriteMemberGroup(name, group);
}

void SetLdsUnitGroups(int kind, int slot, const CString& dateOfBirth) {
  if (!UnitInfo.LDSUnit) return;
  if (kind == MEMBER_ADULT) {
    CSelectUnitsDlg dlg(nullptr);
    dlg.DoModal();
    const bool in[3] = {dlg.m_Troop != 0, dlg.m_Team != 0, dlg.m_Crew != 0};
    for (int u = 0; u < 3; ++u) SetLdsGroupMember(MEMBER_ADULT, slot, kUnitWords[u], in[u]);
  } else if (kind == MEMBER_SCOUT) {
    CSelectUnitDlg dlg(dateOfBirth, nullptr);
    // Stays -1 when the dialog is cancelled or no unit is chosen, which clears the scout from the
    // three groups.
    int unit = -1;
    if (dlg.DoModal() == IDOK) unit = dlg.m_Troop ? 0 : dlg.m_Team ? 1 : dlg.m_Crew ? 2 : -1;
    SetScoutUnit(slot, unit);
  }
}

void SetLdsUnitGroupsByAge(int slot, const CString& dateOfBirth) {
  if (!UnitInfo.LDSUnit || !Preferences.MonitorLDSGroups) return;
  int age = AgeToday(dateOfBirth);
  // Age 0 stands for no date of birth, so the groups are left as they were.
  if (age == 0) return;
  SetScoutUnit(slot, UnitByAge(age));
  // A scout of 17 gets both flags, one of 15 only the first. They are set in memory and never
  // cleared here; saving the record is left to the caller.
  if (age >= 14) ScoutData.Varsity = 1;
  if (age >= 16) ScoutData.Venturer = 1;
}
