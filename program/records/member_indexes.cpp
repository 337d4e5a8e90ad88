/*
 * Maintains the in-memory indexes of scouts, adults, contacts, counselors and family records.
 * Names and other columns are held by record slot, while a separate order gives each listed member
 * a position; Add returns a position and Remove turns one back into a slot. Adding builds a sort
 * key, lets Insert choose the slot and place, and only then stores the names; KeyOf must rebuild
 * that same key from them. The identities of family records live in ScoutIndex, so ParentIndex and
 * ScoutIndex have to be changed together. At the end, TakeListedName goes the other way and fills
 * a nameless record from the index.
 */
#include "program/records/member_indexes.h"

#include <cstring>
#include <iterator>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

CScoutIndex ScoutIndex{ZeroStorage};
CAdultIndex AdultIndex{ZeroStorage};
CPOCIndex POCIndex{ZeroStorage};
CMBCIndex MBCIndex{ZeroStorage};
CParentIndex ParentIndex;

namespace {

// The last name is padded to 19 characters so that the first name starts in the same column. In a
// plain text comparison Lee, Zoe then comes before Leeds, Ann, because the blank after Lee sorts
// before a letter.
CString PersonKey(const char* last, const char* first) {
  CString key;
  key.Format("%-19s%s", last, first);
  return key;
}

CString NameCaption(const char* last, const char* first) {
  CString caption;
  caption.Format("%s, %s", last, first);
  return caption;
}

// A person added needs a last or a first name: a nameless entry whose record
// holds nothing is what the start-up's data check takes for a damaged index.
bool Nameless(const char* last, const char* first) { return !(last && last[0]) && !(first && first[0]); }

// Scouts and adults: the same name fields and the same display.
template <class Index>
int AddPerson(Index& index, const char* last, const char* first, const char* middleInitial, const char* suffix,
              bool askOnDuplicate, int slot, const char* fullMessage, const char* duplicateQuestion) {
  // Tested before Insert, so a refused name leaves the index untouched.
  if (Nameless(last, first))
    return 0;
  int taken = -1;
  // Insert reports in taken the record slot it used, which is not the position it returns. A null
  // question means that a duplicate name is not asked about.
  const int position = index.Insert(PersonKey(last, first), slot, fullMessage,
                                    askOnDuplicate ? duplicateQuestion : nullptr, NameCaption(last, first), &taken);
  // Position 0 means that nothing was inserted, so taken must not be used as a subscript.
  if (position == 0)
    return 0;
  CopyText(index.LastName[taken], last);
  CopyText(index.FirstName[taken], first);
  CopyText(index.Initial[taken], middleInitial);
  CopyText(index.Suffix[taken], suffix);
  return position;
}

// Only a member whose record holds him is listed so: his names are cleared
// in the table as they are in his record.
template <class Index>
int AddUnnamedPerson(Index& index, int slot, const char* fullMessage) {
  int taken = -1;
  // The key is 19 blanks. No duplicate question is passed, since any two unnamed members share
  // this key.
  const int position = index.Insert(PersonKey("", ""), slot, fullMessage, nullptr, CString(), &taken);
  if (position == 0)
    return 0;
  CopyText(index.LastName[taken], "");
  CopyText(index.FirstName[taken], "");
  CopyText(index.Initial[taken], "");
  CopyText(index.Suffix[taken], "");
  return position;
}

template <class Index>
int RemovePerson(Index& index, int position) {
  // TakeOut drops the entry from the order and gives its record slot; a negative result is passed
  // on, and no names are cleared.
  const int slot = index.TakeOut(position);
  if (slot < 0)
    return slot;
  CopyText(index.LastName[slot], "");
  CopyText(index.FirstName[slot], "");
  CopyText(index.Initial[slot], "");
  CopyText(index.Suffix[slot], "");
  return slot;
}

template <class Index>
CString PersonName(const Index& index, int slot, bool protect, CString (*lastName)(int),
                   CString (*firstName)(int, bool)) {
  CString name;
  if (!Index::ValidSlot(slot))
    return name;
  // Formal names add the initial and suffix. When protect is set, the last and first names come
  // from the functions passed in, which lets scouts and adults share this code, but the initial
  // and suffix are still read straight from the index. Only the unprotected forms put three blanks
  // after the comma.
  const bool formal = FormalNameOnReports != 0;
  if (protect && formal)
    name.Format("%s, %s %s %s", lastName(slot), firstName(slot, true), FieldText(index.Initial[slot]).GetString(),
                FieldText(index.Suffix[slot]).GetString());
  else if (protect)
    name.Format("%s, %s", lastName(slot), firstName(slot, true));
  else if (formal)
    name.Format("%s,   %s %s %s", FieldText(index.LastName[slot]).GetString(),
                FieldText(index.FirstName[slot]).GetString(), FieldText(index.Initial[slot]).GetString(),
                FieldText(index.Suffix[slot]).GetString());
  else
    name.Format("%s,   %s", FieldText(index.LastName[slot]).GetString(), FieldText(index.FirstName[slot]).GetString());
  return name;
}

}  // namespace

// Scouts.

void CScoutIndex::Reset() {
  // The cast and the size limit the wipe to the plain data struct, leaving alone whatever the
  // class adds to it. ResetOrder comes afterwards so that nothing it sets is zeroed again.
  std::memset(static_cast<SCOUT_INDEX*>(this), 0, sizeof(SCOUT_INDEX));
  ResetOrder();
}

int CScoutIndex::Add(const char* last, const char* first, const char* middleInitial, const char* suffix,
                     bool askOnDuplicate, int slot) {
  return AddPerson(*this, last, first, middleInitial, suffix, askOnDuplicate, slot,
                   "The maximum number of scouts has already been reached.",
                   "Duplicate Name in Scout File - Save anyway?");
}

int CScoutIndex::AddUnnamed(int slot) {
  return AddUnnamedPerson(*this, slot, "The maximum number of scouts has already been reached.");
}

int CScoutIndex::Remove(int position, bool clearAll) {
  // Without clearAll only the names and the place in the order go. The other columns stay in the
  // slot, and since Add does not touch them, a member added again under the same slot finds them
  // as they were.
  const int slot = RemovePerson(*this, position);
  if (slot < 0 || !clearAll)
    return slot;
  // A slot can be given to another member, who must not take over the identity of the one before.
  Identities.Place[slot] = 0;
  // The Order of the Arrow value is kept.
  for (int32_t* flags : {Rank, OAFlag, MOSLevel, BoyScout, Varsity, Venturer, SeaScout, Changed[0], Changed[1],
                         SwimmingLevel})
    flags[slot] = 0;
  CopyText(RankDate[slot], "");
  return slot;
}

CString CScoutIndex::GetName(int slot, bool protect) const {
  return PersonName(*this, slot, protect, GetScoutLastName, GetScoutFirstName);
}

// Uses PersonKey as Add does, so that a member is found where he was inserted; a slot out of range
// gives an empty key.
CString CScoutIndex::KeyOf(int slot) const {
  return ValidSlot(slot) ? PersonKey(FieldText(LastName[slot]), FieldText(FirstName[slot])) : CString();
}

bool CScoutIndex::SettleIdentities(const CString& folder) {
  const bool scouts = SettlePlaceIdentities(Identities.Place, ListedFlags());
  // The in-use flags in memory are the open set's only: an index written
  // elsewhere (a new set made beside it) keeps its families as they are.
  if (this != &ScoutIndex || !IsOpenSetFolder(folder))
    return scouts;
  // The family call stands on the left of the || on purpose: with scouts first, a true result
  // there would skip it and leave the families unsettled.
  return SettlePlaceIdentities(Identities.Family, ParentIndex.InUseFlags()) || scouts;
}

// Adults.

void CAdultIndex::Reset() {
  std::memset(static_cast<ADULT_INDEX*>(this), 0, sizeof(ADULT_INDEX));
  ResetOrder();
}

int CAdultIndex::Add(const char* last, const char* first, const char* middleInitial, const char* suffix,
                     bool askOnDuplicate, int slot) {
  return AddPerson(*this, last, first, middleInitial, suffix, askOnDuplicate, slot,
                   "The maximum number of adults has already been reached.",
                   "Duplicate Name in Adult File - Save anyway?");
}

int CAdultIndex::AddUnnamed(int slot) {
  return AddUnnamedPerson(*this, slot, "The maximum number of adults has already been reached.");
}

// Works as for scouts: the names always go, and the identity and the flags listed below go only
// with clearAll.
int CAdultIndex::Remove(int position, bool clearAll) {
  const int slot = RemovePerson(*this, position);
  if (slot < 0 || !clearAll)
    return slot;
  Identities.Place[slot] = 0;
  // The Order of the Arrow value and the swimming level are kept.
  for (int32_t* flags : {LeaderReports, OAFlag, MOSLevel})
    flags[slot] = 0;
  return slot;
}

CString CAdultIndex::GetName(int slot, bool protect) const {
  return PersonName(*this, slot, protect, GetAdultLastName, GetAdultFirstName);
}

CString CAdultIndex::KeyOf(int slot) const {
  return ValidSlot(slot) ? PersonKey(FieldText(LastName[slot]), FieldText(FirstName[slot])) : CString();
}

bool CAdultIndex::SettleIdentities(const CString&) { return SettlePlaceIdentities(Identities.Place, ListedFlags()); }

// Points of contact.

void CPOCIndex::Reset() {
  std::memset(static_cast<POC_INDEX*>(this), 0, sizeof(POC_INDEX));
  SetDefaults();
}

// Category 0 is a real choice, so an entry without a category needs -1, which zeroing alone cannot
// give. Reset therefore calls this after its wipe.
void CPOCIndex::SetDefaults() {
  for (int32_t& category : Category)
    category = -1;
  ResetOrder();
}

// For an entry listed by organization, last carries the organization's name, and first,
// middleInitial and title are not stored. Only a byOrganization of exactly 1 counts as such.
int CPOCIndex::Add(const char* last, const char* first, const char* middleInitial, const char* title,
                   int byOrganization, bool askOnDuplicate, int slot) {
  const bool organization = byOrganization == 1;
  // An organization must have its own name; a first name alone is enough only for a person.
  if (organization ? !(last && last[0]) : Nameless(last, first))
    return 0;
  // An organization's key is its bare name, so City Library is sorted among the persons' last
  // names.
  const CString key = organization ? CString(last) : PersonKey(last, first);
  const CString caption = organization ? CString(last) : NameCaption(last, first);
  int taken = -1;
  const int position = Insert(key, slot, "The maximum number of POCs has already been reached.",
                              askOnDuplicate ? "Duplicate Entry in POC File - Save anyway?" : nullptr, caption, &taken);
  if (position == 0)
    return 0;
  // One set of fields is filled and the other blanked, so a reused slot shows nothing of the entry
  // before it.
  CopyText(Organization[taken], organization ? last : "");
  CopyText(LastName[taken], organization ? "" : last);
  CopyText(FirstName[taken], organization ? "" : first);
  CopyText(Initial[taken], organization ? "" : middleInitial);
  CopyText(Title[taken], organization ? "" : title);
  ByOrganization[taken] = byOrganization;
  return position;
}

int CPOCIndex::Remove(int position, bool clearAll) {
  const int slot = TakeOut(position);
  if (slot < 0)
    return slot;
  CopyText(LastName[slot], "");
  CopyText(FirstName[slot], "");
  CopyText(Initial[slot], "");
  CopyText(Title[slot], "");
  // Without clearAll the category, the organization and the way of listing stay in the slot; only
  // the person's names are cleared above.
  if (clearAll) {
    Category[slot] = -1;
    ByOrganization[slot] = 0;
    CopyText(Organization[slot], "");
  }
  return slot;
}

CString CPOCIndex::GetName(int slot, bool always) const {
  CString name;
  if (!ValidSlot(slot))
    return name;
  // With always set, the person's name is given even for an entry listed by organization.
  if (ByOrganization[slot] == 1 && !always)
    name = FieldText(Organization[slot]);
  else if (FormalNameOnReports)
    name.Format("%s,   %s %s %s", FieldText(LastName[slot]).GetString(), FieldText(Title[slot]).GetString(),
                FieldText(FirstName[slot]).GetString(), FieldText(Initial[slot]).GetString());
  else
    name.Format("%s,   %s", FieldText(LastName[slot]).GetString(), FieldText(FirstName[slot]).GetString());
  return name;
}

CString CPOCIndex::KeyOf(int slot) const {
  if (!ValidSlot(slot))
    return CString();
  // Must choose between organization and person by the same test as Add, or the rebuilt key would
  // not match the entry's place in the order.
  return ByOrganization[slot] == 1 ? FieldText(Organization[slot])
                                   : PersonKey(FieldText(LastName[slot]), FieldText(FirstName[slot]));
}

// Merit badge counselors.

void CMBCIndex::Reset() {
  std::memset(static_cast<MBC_INDEX*>(this), 0, sizeof(MBC_INDEX));
  ResetOrder();
}

int CMBCIndex::Add(const char* last, const char* first, bool askOnDuplicate, int slot) {
  if (Nameless(last, first))
    return 0;
  int taken = -1;
  const int position = Insert(PersonKey(last, first), slot, "The maximum number of MBCs has already been reached.",
                              askOnDuplicate ? "Duplicate Name in MBC File - Save anyway?" : nullptr,
                              NameCaption(last, first), &taken);
  if (position == 0)
    return 0;
  // The counselor index keeps no initial or suffix, and Active is not set here.
  CopyText(LastName[taken], last);
  CopyText(FirstName[taken], first);
  return position;
}

int CMBCIndex::Remove(int position, bool clearAll) {
  const int slot = TakeOut(position);
  if (slot < 0)
    return slot;
  CopyText(LastName[slot], "");
  CopyText(FirstName[slot], "");
  // Without clearAll the active flag and the identity stay with the slot.
  if (clearAll) {
    Active[slot] = 0;
    Identities.Place[slot] = 0;
  }
  return slot;
}

CString CMBCIndex::GetName(int slot) const {
  CString name;
  if (ValidSlot(slot))
    name.Format("%s,   %s", FieldText(LastName[slot]).GetString(), FieldText(FirstName[slot]).GetString());
  return name;
}

CString CMBCIndex::KeyOf(int slot) const {
  return ValidSlot(slot) ? PersonKey(FieldText(LastName[slot]), FieldText(FirstName[slot])) : CString();
}

bool CMBCIndex::SettleIdentities(const CString&) { return SettlePlaceIdentities(Identities.Place, ListedFlags()); }

// Family records.

void CParentIndex::Reset() {
  std::memset(static_cast<PARENT_INDEX*>(this), 0, sizeof(PARENT_INDEX));
  // Family identities are stored in the global ScoutIndex, so only the global ParentIndex may wipe
  // them; resetting another instance must leave them alone.
  if (this == &ParentIndex)
    std::memset(ScoutIndex.Identities.Family, 0, sizeof ScoutIndex.Identities.Family);
}

int CParentIndex::Add() {
  // The lowest free record is taken: with 0, 1 and 3 in use the new family gets 2. When all are in
  // use the user is told and -1 is returned, which callers must check before using it as a record
  // number.
  for (int record = 0; record < FAMILY_RECORDS; ++record) {
    if (InUse[record] != 0)
      continue;
    InUse[record] = 1;
    // A record freed without its identity cleared (a kill between the two
    // index files) still gives the newcomer none of the family before.
    if (this == &ParentIndex)
      ScoutIndex.Identities.Family[record] = 0;
    return record;
  }
  Error("Error in parent file.  Cannot save data.", "Parent File");
  return -1;
}

void CParentIndex::Remove(int record) {
  // Ignores a number out of range, so the -1 of a failed Add may be passed in.
  if (record < 0 || record >= FAMILY_RECORDS)
    return;
  InUse[record] = 0;
  if (this == &ParentIndex)
    ScoutIndex.Identities.Family[record] = 0;
}

// One element for each family record, in record order; CScoutIndex::SettleIdentities uses it to
// tell which family identities belong to a record in use.
std::vector<bool> CParentIndex::InUseFlags() const {
  std::vector<bool> inUse(FAMILY_RECORDS, false);
  for (int record = 0; record < FAMILY_RECORDS; ++record)
    inUse[static_cast<size_t>(record)] = InUse[record] != 0;
  return inUse;
}

// --- Names kept in the index only

namespace {

// The index keeps each name field as wide as the record does.
template <size_t N>
void FillEmpty(char (&field)[N], const char (&listed)[N]) {
  // Text already in the record wins; the listed text is used only where the field is blank.
  if (!field[0])
    CopyText(field, listed);
}

template <class Index>
bool IndexSlot(const Index& index, int slot) {
  // The limit is taken from the name array itself, so one function serves index structs of
  // different sizes.
  return slot >= 0 && slot < static_cast<int>(std::size(index.LastName));
}

// Scouts, adults and counselors: the names the index keeps of the person.
template <class Index>
bool TakePersonName(const Index& index, int slot, FULL_NAME& name) {
  // Does nothing unless the record has neither last nor first name and the index has at least one.
  // A record holding only the first name Ann is left as it is, even when the index also lists a
  // last name.
  if (!IndexSlot(index, slot) || !Nameless(name.Last, name.First) ||
      Nameless(index.LastName[slot], index.FirstName[slot]))
    return false;
  FillEmpty(name.Last, index.LastName[slot]);
  FillEmpty(name.First, index.FirstName[slot]);
  // Decided at compile time: the counselor index has no Initial field, so for it this block is
  // dropped.
  if constexpr (requires { index.Initial; }) {
    FillEmpty(name.Initial, index.Initial[slot]);
    FillEmpty(name.Suffix, index.Suffix[slot]);
  }
  return true;
}

// The flag counts only together with an organization's name; a flag of 1 with blank text is
// treated as a person's listing.
bool ListedByOrganization(int32_t flag, const char* organization) { return flag == 1 && organization[0]; }

}  // namespace

bool TakeListedName(const SCOUT_INDEX& index, int slot, SCOUT_DATA& scout) {
  return TakePersonName(index, slot, scout.Name);
}
bool TakeListedName(const ADULT_INDEX& index, int slot, ADULT_DATA& adult) {
  return TakePersonName(index, slot, adult.Name);
}
bool TakeListedName(const MBC_INDEX& index, int slot, MBC_DATA& counselor) {
  return TakePersonName(index, slot, counselor.Name);
}

bool TakeListedName(const POC_INDEX& index, int slot, POC_DATA& contact) {
  FULL_NAME& name = contact.Name;
  // A contact that already has a usable listing, by organization or by name, is left unchanged.
  if (!IndexSlot(index, slot) || ListedByOrganization(contact.ListByOrganization, contact.Organization) ||
      !Nameless(name.Last, name.First))
    return false;
  // The index must offer an organization listing or a name; otherwise there is nothing to take and
  // the result is false.
  const bool byOrganization = ListedByOrganization(index.ByOrganization[slot], index.Organization[slot]);
  if (!byOrganization && Nameless(index.LastName[slot], index.FirstName[slot]))
    return false;
  FillEmpty(name.Last, index.LastName[slot]);
  FillEmpty(name.First, index.FirstName[slot]);
  FillEmpty(name.Initial, index.Initial[slot]);
  FillEmpty(name.Title, index.Title[slot]);
  FillEmpty(contact.Organization, index.Organization[slot]);
  // Makes the record listed the way the index has it. With City Library in the index and its flag
  // at 1, a blank record gets that organization and the flag; for a person's listing the flag is
  // not touched.
  if (byOrganization)
    contact.ListByOrganization = 1;
  return true;
}
