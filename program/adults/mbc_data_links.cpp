// The counselor dialog's "Link To:" group: linking the counselor to an
// existing adult, contact or relative, and opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/link_names.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/scouts/family_copy.h"
#include "program/scouts/link_group.h"
#include "program/scouts/member_links.h"

void CMBCDataDlg::OnLinkAdult() { LinkToAdultOrPOC(LINK_ADULT); }

void CMBCDataDlg::OnLinkPOC() { LinkToAdultOrPOC(LINK_POC); }

void CMBCDataDlg::LinkToAdultOrPOC(int kind) {
  const bool adult = kind == LINK_ADULT;
  const UINT box = adult ? IDC_MBC_LINK_ADULT : IDC_MBC_LINK_POC;
  int& value = adult ? m_LinkAdult : m_LinkPOC;
  const bool linked = (adult ? MBCData.AdultLink : MBCData.POCLink) >= 0;
  UpdateData(TRUE);
  m_bChanged = true;
  const int chosen = PickLinkForBox(*this, box, value, linked, [&] {
    return adult ? SelectAdultToLink(LINK_MBC, m_Last, m_First) : SelectPOCToLink(LINK_MBC, m_Last, m_First);
  });
  if (chosen < 0) return;
  if (!SaveForLink(adult ? "__adult__" : "__poc__")) return;
  const int record = MBCIndex.CurRec();
  if (adult) {
    MBCData.AdultLink = chosen;
    AdultData.Read(chosen);
    AdultData.MBCLink = record;
    CopyAdultToMBC(chosen, true);
    MBCData.Read(record);
    CrossLinkAdultRecords();
  } else {
    MBCData.POCLink = chosen;
    POCData.Read(chosen);
    POCData.MBCLink = record;
    CopyPOCToMBC(chosen, true);
    MBCData.Read(record);
    CrossLinkPOCRecords();
  }
  MBCData.Read(record);
  LoadCounselor();
}

void CMBCDataDlg::OnLinkParent() {
  const bool linked = MBCData.RelativeLink >= 0;
  UpdateData(TRUE);
  m_bChanged = true;
  const bool ticked = m_LinkParent != 0;
  if (!linked) {
    CheckDlgButton(IDC_MBC_LINK_PARENT, 0);
    m_LinkParent = 0;
  }
  if (!ticked || linked) return;
  // A relative is never created from a counselor: no choice leaves the box clear.
  const int chosen = SelectParentToLink(LINK_MBC, m_Last, m_First);
  if (chosen < 0 || !SaveForLink("__parent__")) return;
  const int record = MBCIndex.CurRec();
  const int relative = chosen % 10;
  MBCData.RelativeLink = chosen;
  ParentData.Read(chosen / 10);
  RelativeOf(ParentData, relative).MBCLink = record;
  CopyParentToMBC(relative, true);
  MBCData.Read(record);
  CrossLinkParentRecords();
  MBCData.Read(record);
  LoadCounselor();
}

bool CMBCDataDlg::SaveForLink(const char* placeholderFirst) {
  m_bSwitching = true;
  const bool saved = SaveWithLinkNames(*this, IDC_MBC_LAST, IDC_MBC_FIRST, m_Last, m_First, m_bFilling,
                                       placeholderFirst, [this] { return SaveFromForm(); });
  m_bSwitching = false;
  if (saved) m_nMode = MBC_EDIT;
  return saved;
}

void CMBCDataDlg::OnOpenAdult() { OpenLinkedRecord(LINK_ADULT); }

void CMBCDataDlg::OnOpenPOC() { OpenLinkedRecord(LINK_POC); }

void CMBCDataDlg::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

void CMBCDataDlg::OpenLinkedRecord(int kind) {
  m_bSwitching = true;
  const bool left = LeaveCounselor();
  m_bSwitching = false;
  if (!left) return;
  const int record = MBCIndex.CurRec();
  if (kind == LINK_ADULT && MBCData.AdultLink >= 0) {
    AdultIndex.Current = AdultIndex.GetIndex(MBCData.AdultLink);
    CAdultMain sheet(ADULT_EDIT, SELECT_ALL, m_bFromPOC, m_bFromScout, true, nullptr, 0);
    sheet.DoModal();
  } else if (kind == LINK_POC && MBCData.POCLink >= 0) {
    POCIndex.Current = POCIndex.GetIndex(MBCData.POCLink);
    RunContactRecord(m_bFromAdult, m_bFromScout, true);
  } else if (kind == LINK_RELATIVE) {
    RunRelativeRecord(MBCData.RelativeLink, m_bFromAdult, m_bFromPOC, true);
  }
  MBCIndex.Current = MBCIndex.GetIndex(record);
  ReadCurrentCounselor();
  LoadCounselor();
  GetDlgItem(IDOK)->SetFocus();
}
