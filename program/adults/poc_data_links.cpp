// The contact dialog's "Link To:" group: linking the contact to an existing
// adult, counselor or relative, and opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/link_names.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/adults/poc_data_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/scouts/family_copy.h"
#include "program/scouts/link_group.h"
#include "program/scouts/member_links.h"

void CPOCDataDlg::OnLinkAdult() { LinkToAdultOrMBC(LINK_ADULT); }

void CPOCDataDlg::OnLinkMBC() { LinkToAdultOrMBC(LINK_MBC); }

void CPOCDataDlg::LinkToAdultOrMBC(int kind) {
  const bool adult = kind == LINK_ADULT;
  const UINT box = adult ? IDC_POC_LINK_ADULT : IDC_POC_LINK_MBC;
  int& value = adult ? m_LinkAdult : m_LinkMBC;
  const bool linked = (adult ? POCData.AdultLink : POCData.MBCLink) >= 0;
  UpdateData(TRUE);
  m_bChanged = true;
  const int chosen = PickLinkForBox(*this, box, value, linked, [&] {
    return adult ? SelectAdultToLink(LINK_POC, m_Last, m_First) : SelectMBCToLink(LINK_POC, m_Last, m_First);
  });
  if (chosen < 0) return;
  if (!SaveForLink(adult ? "__adult__" : "__mbc__")) return;
  const int record = POCIndex.CurRec();
  if (adult) {
    POCData.AdultLink = chosen;
    AdultData.Read(chosen);
    AdultData.POCLink = record;
    CopyAdultToPOC(chosen, true);
    POCIndex.Current = POCIndex.GetIndex(record);
    POCData.Read(record);
    CrossLinkAdultRecords();
  } else {
    POCData.MBCLink = chosen;
    MBCData.Read(chosen);
    MBCData.POCLink = record;
    CopyMBCToPOC(chosen, true);
    POCIndex.Current = POCIndex.GetIndex(record);
    POCData.Read(record);
    CrossLinkMBCRecords();
  }
  POCData.Read(record);
  LoadContact();
}

void CPOCDataDlg::OnLinkParent() {
  const bool linked = POCData.RelativeLink >= 0;
  UpdateData(TRUE);
  m_bChanged = true;
  const bool ticked = m_LinkParent != 0;
  if (!linked) {
    CheckDlgButton(IDC_POC_LINK_PARENT, 0);
    m_LinkParent = 0;
  }
  if (!ticked || linked) return;
  // A relative is never created from a contact: no choice leaves the box clear.
  const int chosen = SelectParentToLink(LINK_POC, m_Last, m_First);
  if (chosen < 0 || !SaveForLink("__parent__")) return;
  const int record = POCIndex.CurRec();
  const int relative = chosen % 10;
  POCData.RelativeLink = chosen;
  ParentData.Read(chosen / 10);
  RelativeOf(ParentData, relative).POCLink = record;
  CopyParentToPOC(relative, true);
  POCIndex.Current = POCIndex.GetIndex(record);
  POCData.Read(record);
  CrossLinkParentRecords();
  POCData.Read(record);
  LoadContact();
}

bool CPOCDataDlg::SaveForLink(const char* placeholderFirst) {
  m_bSwitching = true;
  const bool saved = SaveWithLinkNames(*this, IDC_POC_LAST, IDC_POC_FIRST, m_Last, m_First, m_bFilling,
                                       placeholderFirst, [this] { return SaveFromForm(); });
  m_bSwitching = false;
  if (saved) m_nMode = POC_EDIT;
  return saved;
}

void CPOCDataDlg::OnOpenAdult() { OpenLinkedRecord(LINK_ADULT); }

void CPOCDataDlg::OnOpenMBC() { OpenLinkedRecord(LINK_MBC); }

void CPOCDataDlg::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

void CPOCDataDlg::OpenLinkedRecord(int kind) {
  m_bSwitching = true;
  const bool left = LeaveContact();
  m_bSwitching = false;
  if (!left) return;
  const int record = POCIndex.CurRec();
  if (kind == LINK_ADULT && POCData.AdultLink >= 0) {
    AdultIndex.Current = AdultIndex.GetIndex(POCData.AdultLink);
    CAdultMain sheet(ADULT_EDIT, SELECT_ALL, true, m_bFromScout, m_bFromMBC, nullptr, 0);
    sheet.DoModal();
  } else if (kind == LINK_MBC && POCData.MBCLink >= 0) {
    MBCIndex.Current = MBCIndex.GetIndex(POCData.MBCLink);
    CMBCDataDlg counselor(MBC_EDIT, SELECT_ALL, m_bFromAdult, m_bFromScout, true, nullptr);
    counselor.DoModal();
  } else if (kind == LINK_RELATIVE) {
    RunRelativeRecord(POCData.RelativeLink, m_bFromAdult, true, m_bFromMBC);
  }
  POCIndex.Current = POCIndex.GetIndex(record);
  POCData.Read(record);
  LoadContact();
  GetDlgItem(IDOK)->SetFocus();
}
