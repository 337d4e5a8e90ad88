/*
 * Finds records that can be linked, makes the records of one person point at each other, and
 * undoes those links. The selection routines only return a number, or for a sibling move the scout
 * index; storing the link is left to the caller. The cross-link routines then start from the links
 * in a global record and update the records these name through separate copies. The break routines
 * work through the global objects instead and end by resetting the global record's own links in
 * memory. CLinkedRecord hides the differences between the four kinds, and SaveLinksAsOne can wrap
 * such a sequence in one transaction.
 */
#include "program/members/member_links.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/selection_dialog.h"
#include "program/records/command_guards.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"

namespace {

constexpr int kRelatives[] = {FIRST_PARENT, SECOND_PARENT, ALTERNATE_RELATIVE};
constexpr int kMemberRecords = ADULT_SLOTS;
// LinkInRange holds adult, POC and MBC links to one bound, so the three slot counts have to stay
// equal.
static_assert(POC_SLOTS == kMemberRecords && MBC_SLOTS == kMemberRecords);

// The record a link names, read into a copy of its own or into the global
// object of its kind.
class CLinkedRecord {
 public:
  // With global false the global object of this kind stays untouched; with true, Read replaces
  // what it holds.
  CLinkedRecord(int kind, int link, bool global) : kind_(kind), link_(link), global_(global) {}

  // False for a link that names no record, or a failed read.
  bool Read() {
    // The range check must precede the division below: -1 / 10 is 0 in C++, so an unset relative
    // link would otherwise read family record 0.
    if (!LinkInRange(kind_, link_)) return false;
    switch (kind_) {
      case LINK_ADULT: return Adult().Read(link_);
      case LINK_POC: return POC().Read(link_);
      case LINK_MBC: return MBC().Read(link_);
      // A relative's link carries two numbers: 123 reads family record 12, and LinkTo later picks
      // relative 3 in it.
      default: return Family().Read(link_ / 10);
    }
  }
  // Call only after a successful Read. There is no range check here, and the object is written
  // with whatever it holds.
  bool Write() {
    switch (kind_) {
      case LINK_ADULT: return Adult().Write(link_);
      case LINK_POC: return POC().Write(link_);
      case LINK_MBC: return MBC().Write(link_);
      default: return Family().Write(link_ / 10);
    }
  }
  // The record's link towards the kind.
  int32_t* LinkTo(int kind) {
    // The pointer leads into the object that Write saves, so a change made through it is stored by
    // the next Write. It is nullptr towards the record's own kind, and callers dereference it
    // unchecked, so they must pass a different kind.
    switch (kind_) {
      case LINK_ADULT: return LinkField(Adult(), kind);
      case LINK_POC: return LinkField(POC(), kind);
      case LINK_MBC: return LinkField(MBC(), kind);
      default: return LinkField(RelativeOf(Family(), link_ % 10), kind);
    }
  }

 private:
  // The copy is created on first use and then kept, so Read, LinkTo and Write all work on the same
  // object.
  template <class Record>
  Record& Object(std::unique_ptr<Record>& own, Record& global) {
    if (global_) return global;
    if (!own) own = std::make_unique<Record>();
    return *own;
  }
  CAdultData& Adult() { return Object(adult_, AdultData); }
  CPOCData& POC() { return Object(poc_, POCData); }
  CMBCData& MBC() { return Object(mbc_, MBCData); }
  CParentData& Family() { return Object(family_, ParentData); }

  int kind_;
  int link_;
  bool global_;
  std::unique_ptr<CAdultData> adult_;
  std::unique_ptr<CPOCData> poc_;
  std::unique_ptr<CMBCData> mbc_;
  std::unique_ptr<CParentData> family_;
};

// What one pick list asks and how its choice is confirmed.
struct PICK {
  const char* caption;
  const char* itemName;
  const char* okCaption;
  const char* cancelCaption;
  const char* instruction;
  const char* recordWord;  // in the confirmation: "the selected %s record"
};

// Shows the list and, after a choice, the confirmation. True with the chosen
// item's number when both were accepted.
bool PickAndConfirm(const PICK& pick, const CString& items, int count, const CString& lastName,
                    const CString& firstName, int* chosen) {
  CGetSelection select(pick.caption, items, count, pick.itemName, pick.okCaption, pick.cancelCaption, true);
  select.m_UpperText = pick.instruction;
  select.m_PreselectFirst = lastName;
  select.m_PreselectSecond = firstName;
  // Cancelling here or in the confirmation leaves *chosen as it was; callers set their own default
  // first.
  if (select.DoModal() != IDOK) return false;
  CString text;
  text.Format("You are about to create a family link to the selected %s record. Doing this will update the record "
              "currently displayed with data from the selected member's record.\n\nClick OK to continue.",
              pick.recordWord);
  if (!OKCancel(text, "Link to Existing Data Record", true)) return false;
  *chosen = select.m_SelectedItem;
  return true;
}

// The candidates are only listed, so counselor training is not merged.
bool ReadAlone(CAdultData& adult, int record) { return adult.Read(record, CString(), false); }
bool ReadAlone(CMBCData& mbc, int record) { return mbc.Read(record, CString(), false); }
bool ReadAlone(CPOCData& poc, int record) { return poc.Read(record); }

// Offers the members of one kind, in index order, whose link towards the
// requesting kind is free.
template <class Record, class Index, class NameOf>
int SelectMemberToLink(int kind, const Index& index, NameOf nameOf, const PICK& pick, int requestingKind,
                       const CString& lastName, const CString& firstName) {
  // A link is written on both sides, so the user needs the right to both kinds before a list is
  // worth showing.
  if (!LinksAllowed({kind, requestingKind})) return -1;
  CString items;
  int count = 0;
  auto record = std::make_unique<Record>();
  // Order is read from position 1 up to and including Listed(), and each entry gives the slot
  // where the record is stored.
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.Order[p];
    // A failed read ends the scan, but the candidates collected before it are still offered.
    if (!ReadAlone(*record, slot)) break;
    const int32_t* link = LinkField(*record, requestingKind);
    // Only -1 counts as free. Any other value, even one out of range, keeps the record off the
    // list.
    if (!link || *link != -1) continue;
    // The item carries the slot, not the position: a record at position 1 in slot 7 is listed with
    // 7, and 7 is what the caller gets back.
    items.AppendFormat("%s\t\t%d\n", nameOf(slot), slot);
    ++count;
  }
  int chosen = -1;
  // Without candidates no dialog opens, and the caller gets the same -1 as after a cancel.
  if (count == 0 || !PickAndConfirm(pick, items, count, lastName, firstName, &chosen)) return -1;
  return chosen;
}

// Both records of a pair point at each other.
void CrossLinkPair(int kindA, int linkA, int kindB, int linkB) {
  // Callers pass links unchecked; an unset one (-1) on either side ends the pair here with nothing
  // written.
  if (!LinkInRange(kindA, linkA) || !LinkInRange(kindB, linkB)) return;
  CLinkedRecord a(kindA, linkA, false), b(kindB, linkB, false);
  // Both reads come before the first change, so if either record cannot be read, neither is
  // altered. After that, whatever the two links held before is replaced.
  if (!a.Read() || !b.Read()) return;
  *a.LinkTo(kindB) = linkB;
  *b.LinkTo(kindA) = linkA;
  a.Write();
  b.Write();
}

// From a record linked to the three other kinds, the relative last: each of
// the first two with the relative, then the first two together.
void CrossLinkFrom(const int (&kinds)[3], const int32_t* const (&links)[3]) {
  // All three rights are asked for up front, so a refusal for one kind leaves every pair
  // unwritten.
  if (!LinksAllowed({kinds[0], kinds[1], kinds[2]})) return;
  // Example: a POC linked to adult 7, MBC 9 and relative 123 joins 7 with 123, 9 with 123, then 7
  // with 9. Each pair reads its records anew, so the last one keeps the links just written by the
  // first two.
  CrossLinkPair(kinds[0], *links[0], kinds[2], *links[2]);
  CrossLinkPair(kinds[1], *links[1], kinds[2], *links[2]);
  CrossLinkPair(kinds[0], *links[0], kinds[1], *links[1]);
}

// Clears the back-link in each chosen linked record, then the own links.
// A back-link that names another record (a link changed elsewhere since)
// is that record's own and stays.
void BreakLinks(int ownKind, int ownLink, std::initializer_list<std::pair<int, int32_t*>> chosen) {
  // A null pointer marks a kind that was not chosen. The rights are checked for the whole list
  // before anything is written, so one refusal leaves all links in place, the own ones included.
  for (const auto& [kind, link] : chosen)
    if (link && !UserMayEdit(false, LinkArea(kind))) return;
  for (const auto& [kind, link] : chosen) {
    if (!link) continue;
    // Reading into the global object is possible because the link pointers lie in the record of
    // ownKind, which differs from each kind in the list; the reads do not overwrite them.
    CLinkedRecord other(kind, *link, true);
    // Read fails for -1, which skips an unset link. Example: when adult 7 breaks its link to POC
    // 12, that POC's adult link is cleared if it is 7 but kept if it is 8.
    if (other.Read() && *other.LinkTo(ownKind) == ownLink) {
      *other.LinkTo(ownKind) = -1;
      other.Write();
    }
  }
  // The own links go last because the loop above still needs their numbers.
  for (const auto& [kind, link] : chosen)
    if (link) *link = -1;
}

// The linked records know the relative by family and position together, so for the second parent
// of family record 12 the back-links are compared with 122.
void BreakRelativeLinks(int relative, bool adult, bool mbc, bool poc) {
  FAMILY_PERSON& person = RelativeOf(ParentData, relative);
  BreakLinks(LINK_RELATIVE, RelativeLinkValue(ParentData.OwnRecord, relative),
             {{LINK_ADULT, adult ? &person.AdultLink : nullptr},
              {LINK_MBC, mbc ? &person.MBCLink : nullptr},
              {LINK_POC, poc ? &person.POCLink : nullptr}});
}

}  // namespace

// Division by 10 gives the family back and the remainder the relative, which works because
// relatives are numbered 1 to 3.
int RelativeLinkValue(int family, int relative) { return family * 10 + relative; }

// Relatives count from 1 but the array from 0: FIRST_PARENT is Parent[0].
FAMILY_PERSON& RelativeOf(PARENT_DATA& family, int relative) {
  if (relative == FIRST_PARENT || relative == SECOND_PARENT) return family.Parent[relative - 1];
  return family.Alternate;
}

int LinkArea(int kind) {
  switch (kind) {
    case LINK_ADULT: return ACCESS_ADULTS;
    case LINK_POC: return ACCESS_CONTACTS;
    case LINK_MBC: return ACCESS_COUNSELORS;
    case LINK_RELATIVE: return ACCESS_SCOUTS;
    default: return -1;
  }
}

// Stops at the first refused kind. An unknown kind is asked for as area -1.
bool LinksAllowed(std::initializer_list<int> kinds) {
  for (int kind : kinds)
    if (!UserMayEdit(false, LinkArea(kind))) return false;
  return true;
}

// The relative bound is the first link value past the last family: with 250 family records it is
// 2500, so 2493 passes and 2501 does not.
bool LinkInRange(int kind, int link) {
  return link >= 0 && link < (kind == LINK_RELATIVE ? RelativeLinkValue(FAMILY_RECORDS, 0) : kMemberRecords);
}

// The four overloads return a pointer into the record passed in, so assigning through it changes
// memory only; the record still has to be written.
int32_t* LinkField(FAMILY_PERSON& person, int kind) {
  switch (kind) {
    case LINK_ADULT: return &person.AdultLink;
    case LINK_POC: return &person.POCLink;
    case LINK_MBC: return &person.MBCLink;
    default: return nullptr;
  }
}

int32_t* LinkField(ADULT_DATA& adult, int kind) {
  switch (kind) {
    case LINK_RELATIVE: return &adult.RelativeLink;
    case LINK_POC: return &adult.POCLink;
    case LINK_MBC: return &adult.MBCLink;
    default: return nullptr;
  }
}

int32_t* LinkField(POC_DATA& poc, int kind) {
  switch (kind) {
    case LINK_RELATIVE: return &poc.RelativeLink;
    case LINK_ADULT: return &poc.AdultLink;
    case LINK_MBC: return &poc.MBCLink;
    default: return nullptr;
  }
}

int32_t* LinkField(MBC_DATA& mbc, int kind) {
  switch (kind) {
    case LINK_RELATIVE: return &mbc.RelativeLink;
    case LINK_ADULT: return &mbc.AdultLink;
    case LINK_POC: return &mbc.POCLink;
    default: return nullptr;
  }
}

int LinkSibling(const CString& lastName, bool anyName) {
  if (!LinksAllowed({LINK_RELATIVE})) {
    Message("Links are currently disabled. Family member linking is available only when all four of the personal "
            "data areas (scouts, adults, MBCs, POCs) have been assigned to the same person.",
            "Info");
    return -1;
  }
  // The count comes from the record, so it is clamped to keep the copy below within the Scouts
  // array.
  const int inFamily = std::clamp<int>(ParentData.ScoutCount, 0, FAMILY_SCOUTS);
  // Sorting a copy leaves the order of the scouts in the family record alone.
  std::vector<int> listed(ParentData.Scouts, ParentData.Scouts + inFamily);
  std::sort(listed.begin(), listed.end());
  // A single scout in the family has no siblings to list, so the question appears from two on.
  if (listed.size() > 1) {
    CString text = "This following siblings are already linked:\n";
    for (int scout : listed) text += "\n\t" + ScoutIndex.GetName(scout, false);
    text += "\n\nDo you want to add another sibling to this family?";
    if (!YesNo(text, "Link Sibling", true)) return -1;
  }
  CString items;
  int count = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (std::find(listed.begin(), listed.end(), slot) != listed.end()) continue;
    if (!anyName && FieldText(ScoutIndex.LastName[slot]) != lastName) continue;
    // Unlike the other lists, this one carries the index position p, because ScoutIndex.Current
    // below takes a position and not a slot.
    items.AppendFormat("%s\t\t%d\n", ScoutIndex.GetName(slot, false), p);
    ++count;
  }
  // With an empty last name the filter above matches only scouts without a last name, so that
  // result is discarded.
  if (count == 0 || (lastName.IsEmpty() && !anyName)) return -1;
  const PICK pick{"Select Sibling", "member", "OK", "Cancel",
                  "If this scout already has a sibling in the unit, please select him from the list", "SCOUT"};
  int position = 0;
  if (!PickAndConfirm(pick, items, count, lastName, CString(), &position)) return 0;
  // The index moves only after both dialogs were accepted; on every other way out it stays where
  // it was.
  ScoutIndex.Current = position;
  return 1;
}

// "Create New" sits on the cancel button, so it ends the pick like any cancel and skips the
// confirmation.
int SelectPOCToLink(int requestingKind, const CString& lastName, const CString& firstName) {
  const PICK pick{"Select POC", "member", "Select", "Create New", "\nPlease select a POC to create a link", "POC"};
  return SelectMemberToLink<CPOCData>(
      LINK_POC, POCIndex, [](int slot) { return POCIndex.GetName(slot, false); }, pick, requestingKind, lastName,
      firstName);
}

int SelectAdultToLink(int requestingKind, const CString& lastName, const CString& firstName) {
  const PICK pick{"Select Adult", "member", "Select", "Create New", "\nPlease select an Adult to create a link",
                  "ADULT"};
  return SelectMemberToLink<CAdultData>(
      LINK_ADULT, AdultIndex, [](int slot) { return AdultIndex.GetName(slot, false); }, pick, requestingKind,
      lastName, firstName);
}

int SelectMBCToLink(int requestingKind, const CString& lastName, const CString& firstName) {
  const PICK pick{"Select MBC", "member", "Select", "Create New", "\nPlease select an MBC to create a link", "MBC"};
  return SelectMemberToLink<CMBCData>(
      LINK_MBC, MBCIndex, [](int slot) { return MBCIndex.GetName(slot); }, pick, requestingKind, lastName,
      firstName);
}

// Goes through the family records in storage order, and one family can add up to three entries:
// record 12 with a free first parent and alternate relative adds 121 and 123.
int SelectParentToLink(int requestingKind, const CString& lastName, const CString& firstName) {
  if (!LinksAllowed({LINK_RELATIVE, requestingKind})) return -1;
  CString items;
  int count = 0;
  auto family = std::make_unique<CParentData>();
  for (int record = 0; record < FAMILY_RECORDS; ++record) {
    if (ParentIndex.InUse[record] == 0) continue;
    if (!family->Read(record)) break;
    for (int relative : kRelatives) {
      FAMILY_PERSON& person = RelativeOf(*family, relative);
      const int32_t* link = LinkField(person, requestingKind);
      // A relative needs both a last and a first name to be offered; this also passes over
      // unfilled places in the family record.
      if (!person.Name.Last[0] || !person.Name.First[0] || !link || *link != -1) continue;
      items.AppendFormat("%s\t%s\t%d\n", FieldText(person.Name.Last), FieldText(person.Name.First),
                         RelativeLinkValue(record, relative));
      ++count;
    }
  }
  // The list opens even when empty, so the user sees that no relative qualifies.
  const PICK pick{"Select Parent", "parent", "Select", "Cancel", "\nPlease select a Parent to create a link",
                  "PARENT"};
  int chosen = -1;
  if (!PickAndConfirm(pick, items, count, lastName, firstName, &chosen)) return -1;
  return chosen;
}

// Handles each relative as a separate person. With adult 7, POC 12 and no MBC (-1), only the first
// pair is written. The relative is in none of these pairs, so the links back to the family record
// are not set here.
void CrossLinkParentRecords() {
  if (!LinksAllowed({LINK_ADULT, LINK_POC, LINK_MBC})) return;
  for (int relative : kRelatives) {
    const FAMILY_PERSON& person = RelativeOf(ParentData, relative);
    CrossLinkPair(LINK_ADULT, person.AdultLink, LINK_POC, person.POCLink);
    CrossLinkPair(LINK_ADULT, person.AdultLink, LINK_MBC, person.MBCLink);
    CrossLinkPair(LINK_MBC, person.MBCLink, LINK_POC, person.POCLink);
  }
}

void CrossLinkPOCRecords() {
  // Kinds and links are matched by position, so both arrays must keep the same order.
  const int kinds[3] = {LINK_ADULT, LINK_MBC, LINK_RELATIVE};
  const int32_t* const links[3] = {&POCData.AdultLink, &POCData.MBCLink, &POCData.RelativeLink};
  CrossLinkFrom(kinds, links);
}

void CrossLinkAdultRecords() {
  const int kinds[3] = {LINK_POC, LINK_MBC, LINK_RELATIVE};
  const int32_t* const links[3] = {&AdultData.POCLink, &AdultData.MBCLink, &AdultData.RelativeLink};
  CrossLinkFrom(kinds, links);
}

void CrossLinkMBCRecords() {
  const int kinds[3] = {LINK_ADULT, LINK_POC, LINK_RELATIVE};
  const int32_t* const links[3] = {&MBCData.AdultLink, &MBCData.POCLink, &MBCData.RelativeLink};
  CrossLinkFrom(kinds, links);
}

// Linking can touch any of the four kinds, so all four records and their indexes are handed over.
bool SaveLinksAsOne(const std::function<bool()>& link) {
  return SaveAsOne(link, ParentData, ParentIndex, AdultData, AdultIndex, POCData, POCIndex, MBCData, MBCIndex);
}

// The back-links are compared with the index's current record, so AdultIndex must still stand on
// the adult held in AdultData.
void BreakAdultLinks(bool mbc, bool poc, bool relative) {
  BreakLinks(LINK_ADULT, AdultIndex.CurRec(),
             {{LINK_MBC, mbc ? &AdultData.MBCLink : nullptr},
              {LINK_POC, poc ? &AdultData.POCLink : nullptr},
              {LINK_RELATIVE, relative ? &AdultData.RelativeLink : nullptr}});
}

// MBCIndex must stand on the counselor held in MBCData, or the back-links would not match.
void BreakMBCLinks(bool adult, bool poc, bool relative) {
  BreakLinks(LINK_MBC, MBCIndex.CurRec(),
             {{LINK_ADULT, adult ? &MBCData.AdultLink : nullptr},
              {LINK_POC, poc ? &MBCData.POCLink : nullptr},
              {LINK_RELATIVE, relative ? &MBCData.RelativeLink : nullptr}});
}

// The same holds for POCIndex and POCData.
void BreakPOCLinks(bool adult, bool mbc, bool relative) {
  BreakLinks(LINK_POC, POCIndex.CurRec(),
             {{LINK_ADULT, adult ? &POCData.AdultLink : nullptr},
              {LINK_MBC, mbc ? &POCData.MBCLink : nullptr},
              {LINK_RELATIVE, relative ? &POCData.RelativeLink : nullptr}});
}

void BreakParent1Links(bool adult, bool mbc, bool poc) { BreakRelativeLinks(FIRST_PARENT, adult, mbc, poc); }
void BreakParent2Links(bool adult, bool mbc, bool poc) { BreakRelativeLinks(SECOND_PARENT, adult, mbc, poc); }
void BreakAltRelativeLinks(bool adult, bool mbc, bool poc) {
  BreakRelativeLinks(ALTERNATE_RELATIVE, adult, mbc, poc);
}
