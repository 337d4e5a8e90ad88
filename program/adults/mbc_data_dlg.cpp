/*
 * Shows and stores a merit badge counselor on top of CContactDataDlg, which supplies the handling
 * of the shared contact fields. Data passes from the global MBCData to the members in LoadRecord,
 * to the controls through DoDataExchange, and back into MBCData in StoreRecord; SaveRecord then
 * writes the record and the index. MBCIndex.Current picks the counselor. It is a position, not a
 * record number, so SaveRecord keeps the record number and looks the position up again at the end.
 */
#include "program/adults/mbc_data_dlg.h"

#include <algorithm>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/adults/adult_services.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/members/family_copy.h"
#include "program/members/member_links.h"

namespace {

// Tailors the shared contact dialog to counselors. The values are taken by position, so their
// order has to follow CONTACT_DIALOG. In the link part the point of contact is the other record,
// the one that SaveRecord knows as m_LinkOther.
const CONTACT_DIALOG kCounselorDialog = {
    "MBC", "There are no more counselors of the selected type.", "08.02", ACCESS_COUNSELORS, RECORD_MBCS,
    IDC_MBC_RECORD, IDC_MBC_LAST, IDC_MBC_FIRST, IDC_MBC_ADDRESS1, IDC_MBC_ADDRESS2, IDC_MBC_CITY, IDC_MBC_STATE,
    IDC_MBC_ZIP, IDC_MBC_COUNTRY, IDC_MBC_PHONE_TYPE, IDC_MBC_AREA, IDC_MBC_PHONE, IDC_MBC_EXTENSION,
    IDC_MBC_AREA_HEADING, IDC_MBC_EMAIL1, IDC_MBC_EMAIL1_REPORTS, IDC_MBC_EMAIL2, IDC_MBC_EMAIL2_REPORTS,
    IDC_MBC_LINK_GROUP, IDC_MBC_LINK_ADULT, IDC_MBC_LINK_PARENT, IDC_MBC_LINK_POC, IDC_MBC_OPEN_ADULT,
    IDC_MBC_OPEN_PARENT, IDC_MBC_OPEN_POC, IDC_MBC_ADULT_LABEL, IDC_MBC_PARENT_LABEL, IDC_MBC_POC_LABEL,
    IDC_MBC_DELETE, IDC_MBC_PREV, IDC_MBC_NEXT,
    {LINK_MBC, LINK_POC, "__poc__", SelectPOCToLink,
     [](int contact, int record) {
       // Sets the back link in the global POCData in memory; nothing is written here.
       if (!POCData.Read(contact)) return false;
       POCData.MBCLink = record;
       return true;
     },
     CopyAdultToMBC, CopyPOCToMBC, CopyParentToMBC, CrossLinkPOCRecords,
     [](int contact, bool fromAdult, bool fromScout) {
       // The contact to open is passed on as the index's current position, so the record number is
       // converted first.
       POCIndex.Current = POCIndex.GetIndex(contact);
       RunContactRecord(fromAdult, fromScout, true);
     }},
};

}  // namespace

// The ranges rely on consecutive control IDs: 1105 to 1107 covers Male, Female and Active in one
// entry, and 1102 to 1145 covers the edit fields. The record list, 1101, lies outside them, so
// picking another counselor does not count as an edit.
BEGIN_MESSAGE_MAP(CMBCDataDlg, CContactDataDlg)
  ON_CBN_SELCHANGE(IDC_MBC_RECORD, OnSelectRecord)
  ON_BN_CLICKED(IDC_MBC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_MBC_PREV, OnPrev)
  ON_BN_CLICKED(IDC_MBC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_MBC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_MBC_BADGE_LIST, OnAdd)
  ON_BN_CLICKED(IDC_MBC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_MBC_EMAIL1_BUTTON, OnEmail1)
  ON_BN_CLICKED(IDC_MBC_EMAIL2_BUTTON, OnEmail2)
  ON_BN_CLICKED(IDC_MBC_HELP, OnHelp)
  ON_BN_CLICKED(IDC_MBC_LINK_ADULT, OnLinkAdult)
  ON_BN_CLICKED(IDC_MBC_LINK_POC, OnLinkPOC)
  ON_BN_CLICKED(IDC_MBC_LINK_PARENT, OnLinkParent)
  ON_BN_CLICKED(IDC_MBC_OPEN_ADULT, OnOpenAdult)
  ON_BN_CLICKED(IDC_MBC_OPEN_POC, OnOpenPOC)
  ON_BN_CLICKED(IDC_MBC_OPEN_PARENT, OnOpenParent)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_MBC_LAST, IDC_MBC_YOUTH_PROTECTION, OnFieldChanged)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_MBC_COUNTRY, IDC_MBC_PHONE_TYPE[3], OnFieldChanged)
  // Either sex button is an edit: choosing "Female" alone is a change to save.
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_MALE, IDC_MBC_ACTIVE, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_EMAIL1_REPORTS, IDC_MBC_EMAIL1_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_EMAIL2_REPORTS, IDC_MBC_EMAIL2_REPORTS, OnFieldChanged)
END_MESSAGE_MAP()

CMBCDataDlg::CMBCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromPOC, CWnd* parent)
    : CContactDataDlg(IDD, kCounselorDialog, mode, selection, fromAdult, fromScout, fromPOC, parent) {}

CONTACT_PARTS CMBCDataDlg::Parts() {
  MBC_DATA& m = MBCData;
  // Filled by position, with the links in the order adult, relative, contact, so the order must
  // match CONTACT_PARTS.
  return {m.Name, m.Address, m.Phone, m.Email1, m.Email2, m.EmailReports1, m.EmailReports2,
          m.AdultLink, m.RelativeLink, m.POCLink};
}

void CMBCDataDlg::ResetRecord() { MBCData.Reset(); }

// With the later training dates of a linked adult.
bool CMBCDataDlg::ReadRecord(int record) { return MBCData.Read(record); }

int CMBCDataDlg::CurrentRecord() const { return MBCIndex.CurRec(); }

// Returned by reference, so the base class can move to another counselor by assigning to it.
int& CMBCDataDlg::IndexPosition() { return MBCIndex.Current; }

int CMBCDataDlg::PositionOf(int record) const { return MBCIndex.GetIndex(record); }

void CMBCDataDlg::OnLinkPOC() { LinkToRecord(LINK_POC); }

void CMBCDataDlg::OnOpenPOC() { OpenLinkedRecord(LINK_POC); }

int CMBCDataDlg::Listed() const { return MBCIndex.Listed(); }

bool CMBCDataDlg::Passes(int p) const { return MBCFilter.Passes(MBCIndex.Order[p], false); }

CString CMBCDataDlg::ListedName(int p) const { return MBCIndex.GetName(MBCIndex.Order[p]); }

bool CMBCDataDlg::DeleteRecord() { return MemberSheetCalls().deleteMBC(); }

void CMBCDataDlg::DoDataExchange(CDataExchange* pDX) {
  CContactDataDlg::DoDataExchange(pDX);
  DDX_TextFields(pDX, {
      {IDC_MBC_LAST, &m_Last, 19}, {IDC_MBC_FIRST, &m_First, 15}, {IDC_MBC_BSAID, &m_BSAID, 10},
      {IDC_MBC_REMARKS, &m_Remarks, 79}
  });
  DDX_Date(pDX, m_CertifiedCtrl, m_Certified);
  DDX_Date(pDX, m_RecertifiedCtrl, m_Recertified);
  DDX_Date(pDX, m_OrientationCtrl, m_Orientation);
  DDX_Date(pDX, m_YouthProtectionCtrl, m_YouthProtection);
  // DDX_Radio stores the zero-based place of the chosen button in its group: 0 is Male, 1 is
  // Female and -1 means neither.
  DDX_Radio(pDX, static_cast<int>(IDC_MBC_MALE), m_Sex);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_ACTIVE), m_Active);
}

void CMBCDataDlg::InitOwnControls() {
  m_CertifiedCtrl.SubclassEdit(IDC_MBC_CERTIFIED, this, "", 0);
  m_RecertifiedCtrl.SubclassEdit(IDC_MBC_RECERTIFIED, this, "", 0);
  m_OrientationCtrl.SubclassEdit(IDC_MBC_ORIENTATION, this, "", 0);
  m_YouthProtectionCtrl.SubclassEdit(IDC_MBC_YOUTH_PROTECTION, this, "", 0);
  FillCounselorBadgeList();
}

// Fills the list of badges to pick from. Number 0 marks an empty slot in BadgeTaught, so counting
// starts at 1, and numbers without a name are left out. The badge number is kept as item data
// because a row's place in the list does not give it.
void CMBCDataDlg::FillCounselorBadgeList() {
  CListBox& list = List(IDC_MBC_BADGE_LIST);
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    const CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
    if (name.IsEmpty()) continue;
    list.SetItemData(list.AddString(name), static_cast<DWORD_PTR>(badge));
  }
}

// Shows what MBCData holds, so ReadRecord has to come first. The badge list is rebuilt from
// BadgeTaught, skipping empty slots and out-of-range numbers; a skipped number is therefore gone
// after the next StoreRecord.
void CMBCDataDlg::LoadRecord() {
  FillRecordCombo();
  LoadContactFields();
  const MBC_DATA& m = MBCData;
  m_BSAID = FieldText(m.BSAID);
  m_Sex = m.Sex;
  m_Active = m.Active != 0;
  m_Remarks = GetMBCRemarks(GetDlgItem(IDC_MBC_REMARKS), false);
  m_Certified = FieldText(m.CertificationDate);
  m_Recertified = FieldText(m.RecertificationDate);
  m_Orientation = FieldText(m.OrientationDate);
  m_YouthProtection = FieldText(m.YouthProtectionDate);
  CListBox& badges = List(IDC_MBC_BADGES);
  badges.ResetContent();
  for (int badge : m.BadgeTaught) {
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    badges.SetItemData(badges.AddString(FieldText(AdvancementDefinitions().BadgeName[badge])),
                       static_cast<DWORD_PTR>(badge));
  }
  SetWindowText(FormatMbcSelectionTitle("MBC", CurrentRecord(), m_nSelection));
  m_bChanged = m_bSwitching = false;
  ShowValues();
}

void CMBCDataDlg::ClearRecord() {
  ClearContactFields();
  for (CString* text : {&m_BSAID, &m_Certified, &m_Recertified, &m_Orientation, &m_YouthProtection}) text->Empty();
  // A new counselor starts as active, with the first sex button chosen.
  m_Active = 1;
  m_Sex = 0;
  List(IDC_MBC_BADGES).ResetContent();
  ShowValues();
}

// BadgeTaught has room for MBC_BADGES badges, so Add is disabled once the list holds that many.
void CMBCDataDlg::UpdateButtons() {
  const int count = List(IDC_MBC_BADGES).GetCount();
  GetDlgItem(IDC_MBC_ADD)->EnableWindow(count < MBC_BADGES);
  GetDlgItem(IDC_MBC_REMOVE)->EnableWindow(count > 0);
}

void CMBCDataDlg::OnAdd() {
  // A double-click on the badge list also lands here, even while the button is disabled, so the
  // limit has to be checked again.
  if (!GetDlgItem(IDC_MBC_ADD)->IsWindowEnabled()) return;
  CListBox& source = List(IDC_MBC_BADGE_LIST);
  const int item = source.GetCurSel();
  if (item < 0) {
    Message("No badge selected.", "Info");
    return;
  }
  const int badge = static_cast<int>(source.GetItemData(item));
  CListBox& badges = List(IDC_MBC_BADGES);
  for (int i = 0; i < badges.GetCount(); ++i)
    if (static_cast<int>(badges.GetItemData(i)) == badge) return;
  if (IsOutdatedBadge(badge, true)) return;
  const int added = badges.AddString(FieldText(AdvancementDefinitions().BadgeName[badge]));
  badges.SetItemData(added, static_cast<DWORD_PTR>(badge));
  badges.SetCurSel(added);
  // A changed list box raises none of the mapped edit notifications, so the flag is set by hand.
  m_bChanged = true;
  UpdateButtons();
}

void CMBCDataDlg::OnRemove() {
  if (!DeleteLBString("Badge", List(IDC_MBC_BADGES))) return;
  m_bChanged = true;
  UpdateButtons();
}

bool CMBCDataDlg::ValidateRecord() {
  if (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_MBC_LAST)), false) ||
      MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_MBC_FIRST)), false))
    return false;
  return ValidateContactFields();
}

// Moves the members into MBCData, which SaveRecord then writes. The members must already hold what
// the controls show.
void CMBCDataDlg::StoreRecord() {
  StoreContactFields();
  MBC_DATA& m = MBCData;
  SetMBCRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  m.Active = m_Active != 0;
  CopyText(m.BSAID, m_BSAID);
  CopyText(m.CertificationDate, m_Certified);
  CopyText(m.RecertificationDate, m_Recertified);
  CopyText(m.OrientationDate, m_Orientation);
  CopyText(m.YouthProtectionDate, m_YouthProtection);
  m.Sex = m_Sex;
  // Clearing first removes leftovers: if the slots held 5, 9 and 14 and badge 9 was removed, they
  // become 5, 14 and 0. Without it the third slot would still hold 14.
  std::fill(std::begin(m.BadgeTaught), std::end(m.BadgeTaught), 0);
  CListBox& badges = List(IDC_MBC_BADGES);
  for (int i = 0; i < badges.GetCount() && i < MBC_BADGES; ++i)
    m.BadgeTaught[i] = static_cast<int32_t>(badges.GetItemData(i));
}

// Updates the index entry, breaks dropped links, writes the record and the index, and then copies
// to the linked records. In edit mode the entry is removed and added again, because a changed name
// can belong at another position. A failed add or write returns false before anything is copied to
// the linked records.
bool CMBCDataDlg::SaveRecord() {
  const bool adding = m_nMode == MBC_ADD;
  if (!adding) MBCIndex.Remove(MBCIndex.Current, false);
  const int position = MBCIndex.Add(FieldText(MBCData.Name.Last), FieldText(MBCData.Name.First), adding, -1);
  if (position == 0) return false;
  MBCIndex.Current = position;
  const int record = CurrentRecord();
  MBCIndex.Active[record] = MBCData.Active;
  // The flags tell which links to keep, so they are negated to give the links to break.
  BreakMBCLinks(!m_LinkAdult, !m_LinkOther, !m_LinkParent);
  if (!MBCData.Write(record) || !MBCIndex.Write()) return false;
  if (m_LinkAdult) CopyMBCToAdult(record, false);
  if (m_LinkParent) CopyMBCToParent(record, false);
  if (m_LinkOther) CopyMBCToPOC(record, false);
  CrossLinkMBCRecords();
  // The position is found again from the record number, in case the copying moved index entries.
  MBCIndex.Current = MBCIndex.GetIndex(record);
  return true;
}

// Goes by the links stored in MBCData, where SaveRecord goes by the dialog's flags. Record 0 is a
// valid link and a negative number means none, hence the >= 0 tests.
void CMBCDataDlg::PassOnToLinkedRecords() {
  const int record = CurrentRecord();
  if (MBCData.AdultLink >= 0) CopyMBCToAdult(record, false);
  if (MBCData.RelativeLink >= 0) CopyMBCToParent(record, false);
  if (MBCData.POCLink >= 0) CopyMBCToPOC(record, false);
  CrossLinkMBCRecords();
}
