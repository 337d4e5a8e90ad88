// The contact dialog's "Link To:" group: linking the contact to an existing
// adult, counselor or relative, and opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/adults/poc_data_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/members/family_copy.h"
#include "program/members/link_group.h"
#include "program/members/member_links.h"

void CPOCDataDlg::OnLinkAdult() { LinkToAdultOrMBC(LINK_ADULT); }

void CPOCDataDlg::OnLinkMBC() { LinkToAdultOrMBC(LINK_MBC); }

// Links the contact with an existing adult or counselor and takes over that person's data. Any
// kind other than LINK_ADULT is handled as a counselor.
void CPOCDataDlg::LinkToAdultOrMBC(int kind) {
  const bool adult = kind == LINK_ADULT;
  const int chosen = ChooseLink(adult, adult ? "__adult__" : "__mbc__", [&] {
    return adult ? SelectAdultToLink(LINK_POC, m_Last, m_First) : SelectMBCToLink(LINK_POC, m_Last, m_First);
  });
  if (chosen < 0) return;
  // The record number is kept because copying and cross-linking may change the contact's position
  // in the index.
  const int record = POCIndex.CurRec();
  // The steps form one unit of saving, and returning false tells SaveLinksAsOne that one of them
  // failed. Each side gets a link to the other before the copy runs.
  SaveLinksAsOne([&] {
    if (adult) {
      POCData.AdultLink = chosen;
      if (!AdultData.Read(chosen)) return false;
      AdultData.POCLink = record;
      CopyAdultToPOC(chosen, true);
    } else {
      POCData.MBCLink = chosen;
      if (!MBCData.Read(chosen)) return false;
      MBCData.POCLink = record;
      CopyMBCToPOC(chosen, true);
    }
    // The copy works on the shared records, so the contact is located and read afresh before the
    // cross-linking.
    POCIndex.Current = POCIndex.GetIndex(record);
    if (!POCData.Read(record)) return false;
    if (adult)
      CrossLinkAdultRecords();
    else
      CrossLinkMBCRecords();
    return true;
  });
  // Runs after failure as well as success. Reading the contact again replaces links set only in
  // memory, so the dialog shows what is stored.
  POCIndex.Current = POCIndex.GetIndex(record);
  POCData.Read(record);
  LoadRecord();
}

// A relative is never created from a contact.
void CPOCDataDlg::OnLinkParent() {
  const int chosen = ChooseRelative(LINK_POC);
  if (chosen < 0) return;
  const int record = POCIndex.CurRec();
  SaveLinksAsOne([&] {
    // The chosen number packs two values: the last digit is the relative and the rest is the
    // family record. 123 means relative 3 in record 12.
    const int relative = chosen % 10;
    POCData.RelativeLink = chosen;
    if (!ParentData.Read(chosen / 10)) return false;
    RelativeOf(ParentData, relative).POCLink = record;
    CopyParentToPOC(relative, true);
    POCIndex.Current = POCIndex.GetIndex(record);
    if (!POCData.Read(record)) return false;
    CrossLinkParentRecords();
    return true;
  });
  POCIndex.Current = POCIndex.GetIndex(record);
  POCData.Read(record);
  LoadRecord();
}

void CPOCDataDlg::OnOpenAdult() { OpenLinkedRecord(LINK_ADULT); }

void CPOCDataDlg::OnOpenMBC() { OpenLinkedRecord(LINK_MBC); }

void CPOCDataDlg::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

// Opens the linked record on top of this dialog, unless LeaveForMove refuses. The flags saying
// where this dialog was opened from are passed along, with true added for the contact itself.
void CPOCDataDlg::OpenLinkedRecord(int kind) {
  if (!LeaveForMove()) return;
  const int record = POCIndex.CurRec();
  if (kind == LINK_ADULT && POCData.AdultLink >= 0) {
    AdultIndex.Current = AdultIndex.GetIndex(POCData.AdultLink);
    CAdultMain sheet(ADULT_EDIT, SELECT_ALL, true, m_bFromScout, m_bFromOther, nullptr, 0);
    sheet.DoModal();
  } else if (kind == LINK_MBC && POCData.MBCLink >= 0) {
    MBCIndex.Current = MBCIndex.GetIndex(POCData.MBCLink);
    CMBCDataDlg counselor(MBC_EDIT, SELECT_ALL, m_bFromAdult, m_bFromScout, true, nullptr);
    counselor.DoModal();
  } else if (kind == LINK_RELATIVE) {
    RunRelativeRecord(POCData.RelativeLink, m_bFromAdult, true, m_bFromOther);
  }
  // The opened dialog may have moved the index or changed the contact, so position, record and
  // fields are all refreshed.
  POCIndex.Current = POCIndex.GetIndex(record);
  POCData.Read(record);
  LoadRecord();
  GetDlgItem(IDOK)->SetFocus();
}
