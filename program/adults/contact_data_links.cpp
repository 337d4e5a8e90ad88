// The "Link To:" group of the counselor and contact dialogs: linking the
// record to an existing adult, relative or record of the other kind, and
// opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/contact_data_dlg.h"
#include "program/adults/link_names.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/members/link_group.h"
#include "program/members/member_links.h"

void CContactDataDlg::OnLinkAdult() { LinkToRecord(LINK_ADULT); }

// A relative is never created from a counselor or a contact.
void CContactDataDlg::OnLinkParent() { LinkToRecord(LINK_RELATIVE); }

void CContactDataDlg::OnOpenAdult() { OpenLinkedRecord(LINK_ADULT); }

void CContactDataDlg::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

// Runs the choice for the adult or other box, then saves this record, so that the caller gets a
// number to link only when this record is stored too. A cancelled choice returns -1 before
// anything is saved.
int CContactDataDlg::ChooseLink(bool adult, const char* placeholderFirst, const std::function<int()>& select) {
  const UINT box = adult ? m_Kind.linkAdult : m_Kind.linkOther;
  int& value = adult ? m_LinkAdult : m_LinkOther;
  const CONTACT_PARTS parts = Parts();
  const bool linked = (adult ? parts.adultLink : parts.otherLink) >= 0;
  // The form must be read before the choice: the select function LinkToRecord passes in uses
  // m_Last and m_First.
  UpdateData(TRUE);
  m_bChanged = true;
  const int chosen = PickLinkForBox(*this, box, value, linked, select);
  if (chosen < 0 || !SaveForLink(placeholderFirst)) return -1;
  return chosen;
}

int CContactDataDlg::ChooseRelative(int linkKind) {
  const bool linked = Parts().relativeLink >= 0;
  UpdateData(TRUE);
  m_bChanged = true;
  // Remembers the tick as the click left it, because an unlinked record has its box cleared next.
  // The box thus stays clear if the choice is cancelled or the save fails.
  const bool ticked = m_LinkParent != 0;
  if (!linked) {
    CheckDlgButton(m_Kind.linkParent, 0);
    m_LinkParent = 0;
  }
  if (!ticked || linked) return -1;
  const int chosen = SelectParentToLink(linkKind, m_Last, m_First);
  if (chosen < 0 || !SaveForLink("__parent__")) return -1;
  return chosen;
}

bool CContactDataDlg::SaveForLink(const char* placeholderFirst) {
  m_bSwitching = true;
  const bool saved = SaveWithLinkNames(*this, m_Kind.last, m_Kind.first, m_Last, m_First, m_bFilling,
                                       placeholderFirst, [this] { return SaveFromForm(); });
  m_bSwitching = false;
  // A record being added exists once it is saved, so the dialog goes on in edit mode. A failed
  // save leaves the mode alone.
  if (saved) m_nMode = CONTACT_EDIT;
  return saved;
}

void CContactDataDlg::LinkToRecord(int kind) {
  const CONTACT_LINKS& links = m_Kind.links;
  const bool adult = kind == LINK_ADULT;
  const int chosen = kind == LINK_RELATIVE
                         ? ChooseRelative(links.kind)
                         : ChooseLink(adult, adult ? "__adult__" : links.otherPlaceholder, [&] {
                             return adult ? SelectAdultToLink(links.kind, m_Last, m_First)
                                          : links.selectOther(links.kind, m_Last, m_First);
                           });
  if (chosen < 0) return;
  // Taken after the choice, whose save may just have added this record.
  const int record = CurrentRecord();
  // Sets the link in both directions: the chosen number in this record, and this record's number
  // in the chosen one. A failed read returns false before names are copied or records
  // cross-linked.
  SaveLinksAsOne([&] {
    const CONTACT_PARTS parts = Parts();
    if (adult) {
      parts.adultLink = chosen;
      if (!AdultData.Read(chosen)) return false;
      *LinkField(AdultData, links.kind) = record;
      links.copyFromAdult(chosen, true);
    } else if (kind == LINK_RELATIVE) {
      // A chosen value of 1273 means relative 3 of family record 127.
      const int relative = chosen % 10;
      parts.relativeLink = chosen;
      if (!ParentData.Read(chosen / 10)) return false;
      *LinkField(RelativeOf(ParentData, relative), links.kind) = record;
      links.copyFromParent(relative, true);
    } else {
      parts.otherLink = chosen;
      if (!links.pointOtherAt(chosen, record)) return false;
      links.copyFromOther(chosen, true);
    }
    // The copied names may have moved this record in its index.
    IndexPosition() = PositionOf(record);
    if (!ReadRecord(record)) return false;
    if (adult)
      CrossLinkAdultRecords();
    else if (kind == LINK_RELATIVE)
      CrossLinkParentRecords();
    else
      links.crossLinkOther();
    return true;
  });
  // Runs whether or not the linking succeeded, so the form shows the record as read back and not a
  // link set halfway in memory.
  IndexPosition() = PositionOf(record);
  ReadRecord(record);
  LoadRecord();
}

bool CContactDataDlg::OpenedFrom(int kind) const {
  // With otherKind LINK_POC and m_bFromOther set, both this dialog's own kind and LINK_POC give
  // true, so a sheet opened from here learns of both.
  return kind == m_Kind.links.kind || (kind == m_Kind.links.otherKind && m_bFromOther);
}

void CContactDataDlg::OpenLinkedRecord(int kind) {
  if (!LeaveForMove()) return;
  const int record = CurrentRecord();
  const CONTACT_PARTS parts = Parts();
  if (kind == LINK_ADULT && parts.adultLink >= 0) {
    // The sheet is given no record number, so the adult index is first set to the linked adult.
    AdultIndex.Current = AdultIndex.GetIndex(parts.adultLink);
    CAdultMain sheet(ADULT_EDIT, SELECT_ALL, OpenedFrom(LINK_POC), m_bFromScout, OpenedFrom(LINK_MBC), nullptr, 0);
    sheet.DoModal();
  } else if (kind == m_Kind.links.otherKind && parts.otherLink >= 0) {
    m_Kind.links.openOther(parts.otherLink, m_bFromAdult, m_bFromScout);
  } else if (kind == LINK_RELATIVE) {
    MemberSheetCalls().openRelative(parts.relativeLink, m_bFromAdult, OpenedFrom(LINK_POC), OpenedFrom(LINK_MBC));
  }
  // The opened dialog may have changed this record or its place in the index, so the position is
  // looked up again from the number kept above and the form reloaded.
  IndexPosition() = PositionOf(record);
  ReadRecord(record);
  LoadRecord();
  GetDlgItem(IDOK)->SetFocus();
}
