// The counselor dialog's "Link To:" group: linking the counselor to an
// existing adult, contact or relative, and opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/members/family_copy.h"
#include "program/members/link_group.h"
#include "program/members/member_links.h"

void CMBCDataDlg::OnLinkAdult() { LinkToAdultOrPOC(LINK_ADULT); }

void CMBCDataDlg::OnLinkPOC() { LinkToAdultOrPOC(LINK_POC); }

// Links the counselor to an existing adult or contact; the two branches mirror each other. The
// chosen record gets its back link, its data is copied to the counselor, the counselor is read
// again and the records are cross-linked. A failed read returns false at once, so the steps after
// it do not run.
void CMBCDataDlg::LinkToAdultOrPOC(int kind) {
  const bool adult = kind == LINK_ADULT;
  const int chosen = ChooseLink(adult, adult ? "__adult__" : "__poc__", [&] {
    return adult ? SelectAdultToLink(LINK_MBC, m_Last, m_First) : SelectPOCToLink(LINK_MBC, m_Last, m_First);
  });
  // A negative number means that there is nothing to link.
  if (chosen < 0) return;
  const int record = MBCIndex.CurRec();
  SaveLinksAsOne([&] {
    if (adult) {
      MBCData.AdultLink = chosen;
      if (!AdultData.Read(chosen)) return false;
      AdultData.MBCLink = record;
      CopyAdultToMBC(chosen, true);
      if (!MBCData.Read(record)) return false;
      CrossLinkAdultRecords();
    } else {
      MBCData.POCLink = chosen;
      if (!POCData.Read(chosen)) return false;
      POCData.MBCLink = record;
      CopyPOCToMBC(chosen, true);
      if (!MBCData.Read(record)) return false;
      CrossLinkPOCRecords();
    }
    return true;
  });
  // Read again whether or not the links were saved, so that the dialog shows the stored counselor
  // and not values set in memory on the way.
  MBCData.Read(record);
  LoadRecord();
}

// A relative is never created from a counselor.
void CMBCDataDlg::OnLinkParent() {
  const int chosen = ChooseRelative(LINK_MBC);
  if (chosen < 0) return;
  const int record = MBCIndex.CurRec();
  SaveLinksAsOne([&] {
    // The choice packs two numbers: 123 is relative 3 of family record 12. RelativeLink keeps the
    // packed form.
    const int relative = chosen % 10;
    MBCData.RelativeLink = chosen;
    if (!ParentData.Read(chosen / 10)) return false;
    RelativeOf(ParentData, relative).MBCLink = record;
    CopyParentToMBC(relative, true);
    if (!MBCData.Read(record)) return false;
    CrossLinkParentRecords();
    return true;
  });
  MBCData.Read(record);
  LoadRecord();
}

void CMBCDataDlg::OnOpenAdult() { OpenLinkedRecord(LINK_ADULT); }

void CMBCDataDlg::OnOpenPOC() { OpenLinkedRecord(LINK_POC); }

void CMBCDataDlg::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

// Opens the linked record once LeaveForMove agrees. The counselor's record number is kept because
// the opened dialog can change the global index and data. Afterwards the position is looked up
// from it and the counselor is read and shown again, so changes made there appear here.
void CMBCDataDlg::OpenLinkedRecord(int kind) {
  if (!LeaveForMove()) return;
  const int record = MBCIndex.CurRec();
  if (kind == LINK_ADULT && MBCData.AdultLink >= 0) {
    AdultIndex.Current = AdultIndex.GetIndex(MBCData.AdultLink);
    CAdultMain sheet(ADULT_EDIT, SELECT_ALL, m_bFromOther, m_bFromScout, true, nullptr, 0);
    sheet.DoModal();
  } else if (kind == LINK_POC && MBCData.POCLink >= 0) {
    POCIndex.Current = POCIndex.GetIndex(MBCData.POCLink);
    RunContactRecord(m_bFromAdult, m_bFromScout, true);
  } else if (kind == LINK_RELATIVE) {
    RunRelativeRecord(MBCData.RelativeLink, m_bFromAdult, m_bFromOther, true);
  }
  MBCIndex.Current = MBCIndex.GetIndex(record);
  ReadRecord(CurrentRecord());
  LoadRecord();
  GetDlgItem(IDOK)->SetFocus();
}
