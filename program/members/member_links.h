// Family links: one person kept as a relative in a scout's family record, an
// adult, a merit badge counselor and a point of contact, each record pointing
// at the others. A link is the other record's number, -1 for none; a link to
// a relative is the family record x 10 + 1 (first parent), 2 (second parent)
// or 3 (alternate relative).
//
// Every routine asks UserMayEdit for each area whose records it writes and
// does nothing when refused (LinkSibling says why).
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/afx.h"

struct FAMILY_PERSON;
struct PARENT_DATA;
struct ADULT_DATA;
struct POC_DATA;
struct MBC_DATA;

// The kinds of linked records, as the selection routines take them.
enum LinkKind { LINK_ADULT = 1, LINK_POC = 2, LINK_MBC = 4, LINK_RELATIVE = 5 };
enum Relative { FIRST_PARENT = 1, SECOND_PARENT = 2, ALTERNATE_RELATIVE = 3 };

int RelativeLinkValue(int family, int relative);
// The relative a link's last digit names: 1 and 2 the parents, anything else
// the alternate relative.
FAMILY_PERSON& RelativeOf(PARENT_DATA& family, int relative);
// The access area whose right writing a record of the kind needs (-1 for
// no kind, which no user holds).
int LinkArea(int kind);
// May records of all these kinds be written for a link (UserMayEdit).
bool LinksAllowed(std::initializer_list<int> kinds);
// A link that names a record: adult, POC and MBC records 0-499, relatives
// of family records 0-249.
bool LinkInRange(int kind, int link);

// A record's link field towards another kind; nullptr towards its own kind.
int32_t* LinkField(FAMILY_PERSON& person, int kind);
int32_t* LinkField(ADULT_DATA& adult, int kind);
int32_t* LinkField(POC_DATA& poc, int kind);
int32_t* LinkField(MBC_DATA& mbc, int kind);

// Offers the scouts not yet in the global family record (with anyName false
// only those of exactly this last name). -1 when nothing was offered or the
// user declined before the list, 0 when the list or the confirmation was
// cancelled, 1 when a sibling was chosen: the scout index's current
// position is then the sibling's.
int LinkSibling(const CString& lastName, bool anyName);

// Offer the records of one kind whose link towards the requesting kind is
// free and return the chosen record number (for a relative family x 10 +
// relative); -1 for none, "Create New" or Cancel. The names preselect the
// list entry.
int SelectPOCToLink(int requestingKind, const CString& lastName, const CString& firstName);
int SelectAdultToLink(int requestingKind, const CString& lastName, const CString& firstName);
int SelectMBCToLink(int requestingKind, const CString& lastName, const CString& firstName);
int SelectParentToLink(int requestingKind, const CString& lastName, const CString& firstName);

// Make the records linked to the global family record (each of its
// relatives), POC, adult or MBC record point at each other, pair by pair,
// and write them. The global record itself is not written.
void CrossLinkParentRecords();
void CrossLinkPOCRecords();
void CrossLinkAdultRecords();
void CrossLinkMBCRecords();

// Runs link, which links member records to each other and writes them, as one
// transaction: when link or a write fails nothing reaches the files (the
// user has been told) and the family, adult, POC and MBC records and indexes
// in memory are put back as they were.
bool SaveLinksAsOne(const std::function<bool()>& link);

// Clear the back-links of the chosen linked records (reading each into the
// global object of its kind and writing it), then the chosen links of the
// global record itself, which the caller writes. The global record is the
// current one of its index (a relative: of the global family record); a
// linked record whose back-link names another record keeps it.
void BreakAdultLinks(bool mbc, bool poc, bool relative);
void BreakMBCLinks(bool adult, bool poc, bool relative);
void BreakPOCLinks(bool adult, bool mbc, bool relative);
void BreakParent1Links(bool adult, bool mbc, bool poc);
void BreakParent2Links(bool adult, bool mbc, bool poc);
void BreakAltRelativeLinks(bool adult, bool mbc, bool poc);
