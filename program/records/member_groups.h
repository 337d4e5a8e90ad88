// Member groups: named lists of members kept as ".mbr" files in the custom
// folder, one byte per record number and kind of member. The filters combine
// them, the LDS units keep their Troop, Team and Crew groups in them, and a
// deleted member is cleared from every group and e-mail recipient group.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/cstring.h"

// Kinds of member, as the family links number them.
constexpr int MEMBER_SCOUT = 0;
constexpr int MEMBER_ADULT = 1;
constexpr int MEMBER_POC = 2;
constexpr int MEMBER_MBC = 4;
constexpr int MEMBER_RELATIVE = 5;  // a relative kept in a scout's family record

// How the groups of a selection are combined.
constexpr int GROUPS_ANY = 0;
constexpr int GROUPS_ALL = 1;

// A selection holds at most this many names, joined with tabs.
constexpr int GROUP_SELECTION_NAMES = 50;
constexpr int GROUP_SELECTION_BYTES = 2500;
constexpr int GROUP_NAME_CHARS = 19;
constexpr int GROUP_FLAGS = 500;

constexpr char GROUP_EXTENSION[] = ".mbr";
constexpr char RECIPIENT_GROUP_EXTENSION[] = ".erg";
constexpr int RECIPIENT_GROUP_BYTES = 4500;

struct MEMBER_GROUP {
  unsigned char Scout[250];  // byte n: scout record n is in the group
  unsigned char Adult[500];
  unsigned char MBC[500];
  unsigned char POC[500];
  char Reserved[2000];
  char Description[50];
};
static_assert(sizeof(MEMBER_GROUP) == 3800);
static_assert(offsetof(MEMBER_GROUP, Adult) == 250 && offsetof(MEMBER_GROUP, MBC) == 750 &&
              offsetof(MEMBER_GROUP, POC) == 1250 && offsetof(MEMBER_GROUP, Reserved) == 1750 &&
              offsetof(MEMBER_GROUP, Description) == 3750);

// "custom folder/name.mbr".
CString MemberGroupPath(const CString& name);
// Reads the whole group; false (group zeroed) when the file is missing or short.
bool ReadMemberGroup(const CString& name, MEMBER_GROUP& group);
// Writes the whole group, replacing the file; false when it cannot be written.
bool WriteMemberGroup(const CString& name, const MEMBER_GROUP& group);
// The names of the group files, each the file name before its first period,
// in the order the folder lists them.
std::vector<CString> MemberGroupNames();
// The member bytes of one kind inside a group (null for another kind) and how
// many there are.
unsigned char* GroupMembers(MEMBER_GROUP& group, int kind, int* count);
// A typed name as a group's name: cut at its first period, at most 19
// characters.
CString GroupName(const CString& typed);
// The same made a valid file name.
CString CleanGroupName(const CString& typed);

// Fills flags (GROUP_FLAGS bytes) with the members of one kind that the
// tab-separated groups give together: the first listed group is joined by OR,
// each later one by OR (GROUPS_ANY) or AND (any other mode). A group that
// cannot be read in full adds nothing, yet still counts as the first.
void CombineMemberGroups(const CString& names, int mode, int kind, unsigned char* flags);
// How many names a selection text holds (up to the limit).
int CountGroupNames(const CString& names, int limit);

// Clears the member (a record number of that kind) from every recipient
// group and every member group of the custom folder.
void RemoveMemberFromGroups(int kind, int slot);
// For an LDS unit: asks to which of its units the adult belongs or which unit
// the scout (born on dateOfBirth) joins, and records the answer in the groups.
void SetLdsUnitGroups(int kind, int slot, const CString& dateOfBirth);
// For an LDS unit that monitors its scout groups: puts the scout held in
// ScoutData into the group of his age and sets its Varsity (14 and over) and
// Venturing (16 and over) program flags.
void SetLdsUnitGroupsByAge(int slot, const CString& dateOfBirth);
// A date of birth's age in whole years today, 0 for none.
int AgeToday(const CString& dateOfBirth);
// The LDS unit a scout of that age belongs to: 0 Troop, 1 Team, 2 Crew.
int UnitByAge(int age);
// Sets or clears a scout's or adult's byte in "LDS_<unitWord>.mbr".
void SetLdsGroupMember(int kind, int slot, const CString& unitWord, bool member);
