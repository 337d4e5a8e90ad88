// The "Link To:" group of the adult page: linking the adult to an existing
// contact, counselor or relative, and opening the linked record.
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/link_names.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/members/family_copy.h"
#include "program/members/link_group.h"
#include "program/members/member_links.h"

void CAdultPersonal1::OnLinkPOC() { LinkToPOCOrMBC(LINK_POC); }

void CAdultPersonal1::OnLinkMBC() { LinkToPOCOrMBC(LINK_MBC); }

// Serves both kinds of link, with poc picking the side. A negative choice stops before anything is
// stored. Otherwise the sheet is saved first, so that even a new adult has a record number, and
// then both ends are set: the adult's link holds the chosen record and that record's AdultLink
// holds the adult's number.
void CAdultPersonal1::LinkToPOCOrMBC(int kind) {
  const bool poc = kind == LINK_POC;
  const UINT box = poc ? IDC_ADULT_LINK_POC : IDC_ADULT_LINK_MBC;
  int& value = poc ? m_LinkPOC : m_LinkMBC;
  const bool linked = (poc ? AdultData.POCLink : AdultData.MBCLink) >= 0;
  TakeValues();
  OnFieldChanged(box);
  const int chosen = PickLinkForBox(*this, box, value, linked, [&] {
    return poc ? SelectPOCToLink(LINK_ADULT, m_Last, m_First) : SelectMBCToLink(LINK_ADULT, m_Last, m_First);
  });
  if (chosen < 0) return;
  if (!SaveForLink(poc ? "__POC__" : "__MBC__")) return;
  // The number is taken only after SaveForLink, because that save files a new or renamed adult in
  // the index and leaves Current at its position.
  const int record = AdultIndex.CurRec();
  SaveLinksAsOne([&] {
    if (poc) {
      AdultData.POCLink = chosen;
      if (!POCData.Read(chosen)) return false;
      POCData.AdultLink = record;
      CopyPOCToAdult(chosen, true);
    } else {
      AdultData.MBCLink = chosen;
      if (!MBCData.Read(chosen)) return false;
      MBCData.AdultLink = record;
      CopyMBCToAdult(chosen, true);
    }
    AdultIndex.Current = AdultIndex.GetIndex(record);
    if (!AdultData.Read(record)) return false;
    if (poc)
      CrossLinkPOCRecords();
    else
      CrossLinkMBCRecords();
    return true;
  });
  ReloadSheet(record);
}

void CAdultPersonal1::OnLinkParent() {
  const bool linked = AdultData.RelativeLink >= 0;
  TakeValues();
  OnFieldChanged(IDC_ADULT_LINK_PARENT);
  const bool ticked = m_LinkParent != 0;
  // The click has already ticked the box, but no relative is chosen yet. Clearing it keeps the
  // coming save from treating the adult as linked, since WriteAdult reads m_LinkParent;
  // ReloadSheet ticks the box again from the stored link.
  if (!linked) {
    CheckDlgButton(IDC_ADULT_LINK_PARENT, 0);
    m_LinkParent = 0;
  }
  // Unticking a linked box ends here too: m_LinkParent stays 0, and the next save passes that on
  // to BreakAdultLinks.
  if (!ticked || linked) return;
  // A relative is never created from an adult: no choice leaves the box clear.
  const int chosen = SelectParentToLink(LINK_ADULT, m_Last, m_First);
  if (chosen < 0 || !SaveForLink("__parent__")) return;
  const int record = AdultIndex.CurRec();
  SaveLinksAsOne([&] {
    // One number names both the family record and the relative in it: 152 means relative 2 of
    // record 15.
    const int relative = chosen % 10;
    AdultData.RelativeLink = chosen;
    if (!ParentData.Read(chosen / 10)) return false;
    RelativeOf(ParentData, relative).AdultLink = record;
    CopyParentToAdult(relative, true);
    AdultIndex.Current = AdultIndex.GetIndex(record);
    if (!AdultData.Read(record)) return false;
    CrossLinkParentRecords();
    return true;
  });
  ReloadSheet(record);
}

// LoadAdultPages finds its adult through Current, which is an index position, so the record number
// has to be turned into a position first.
void CAdultPersonal1::ReloadSheet(int record) {
  AdultIndex.Current = AdultIndex.GetIndex(record);
  AdultData.Read(record);
  m_pSheet->LoadAdultPages();
  m_bChanged = false;
}

bool CAdultPersonal1::SaveForLink(const char* placeholderFirst) {
  const bool saved = SaveWithLinkNames(*this, IDC_ADULT_LAST, IDC_ADULT_FIRST, m_Last, m_First, m_bFilling,
                                       placeholderFirst, [this] {
                                         // Keeps OnOK from closing the sheet, or from clearing it
                                         // for the next new adult, once the save is done.
                                         m_pSheet->m_bSwitching = true;
                                         const bool ok = m_pSheet->SaveWithoutClosing();
                                         m_pSheet->m_bSwitching = false;
                                         return ok;
                                       });
  // A new adult now has a record. In add mode the next save would file the same person a second
  // time.
  if (saved) m_pSheet->m_nMode = ADULT_EDIT;
  return saved;
}

void CAdultPersonal1::OnOpenPOC() { OpenLinkedRecord(LINK_POC); }

void CAdultPersonal1::OnOpenMBC() { OpenLinkedRecord(LINK_MBC); }

void CAdultPersonal1::OnOpenParent() { OpenLinkedRecord(LINK_RELATIVE); }

// Leaves the adult as Cancel would, but with the sheet kept open; a failed save stops the move.
// OnCancel also reads the stored adult back, so the links followed below are the saved ones and
// not unsaved ticks.
void CAdultPersonal1::OpenLinkedRecord(int kind) {
  CAdultMain& sheet = *m_pSheet;
  sheet.m_bSwitching = true;
  const bool left = sheet.OnCancel();
  sheet.m_bSwitching = false;
  if (!left) return;
  const int record = AdultIndex.CurRec();
  if (kind == LINK_POC && AdultData.POCLink >= 0) {
    POCIndex.Current = POCIndex.GetIndex(AdultData.POCLink);
    RunContactRecord(true, sheet.m_bFromScout, sheet.m_bFromMBC);
  } else if (kind == LINK_MBC && AdultData.MBCLink >= 0) {
    MBCIndex.Current = MBCIndex.GetIndex(AdultData.MBCLink);
    CMBCDataDlg counselor(MBC_EDIT, SELECT_ALL, true, sheet.m_bFromScout, sheet.m_bFromPOC, nullptr);
    counselor.DoModal();
  } else if (kind == LINK_RELATIVE) {
    MemberSheetCalls().openRelative(AdultData.RelativeLink, true, sheet.m_bFromPOC, sheet.m_bFromMBC);
  }
  ReloadSheet(record);
  if (sheet.m_nOK >= 0) sheet.m_BigButtons[sheet.m_nOK].SetFocus();
}
