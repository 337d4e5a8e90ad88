/*
 * Drives the controls of one relative of a scout on behalf of the page that holds them. Values go
 * from the global ParentData and ScoutData records through Load into variables and by the page's
 * data exchange into the controls; TakeValues and Store bring them back. Combo box selections skip
 * the variables and are set and read directly. Linking a relative to a chosen record first saves
 * the sheet, then sets the link on both sides, fills the relative from that record and reloads the
 * pages.
 */
#include "program/scouts/relative_page.h"

#include <algorithm>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/members/family_copy.h"
#include "program/members/link_group.h"
#include "program/members/member_links.h"
#include "program/members/member_sheet_calls.h"
#include "program/scouts/scout_main.h"

namespace {

constexpr int kArchiveSet = 2;
// kSelect, the link control ids, m_Link and the opened-from flags share this order, so a kind
// moved here must move in all of them.
constexpr int kKinds[3] = {LINK_ADULT, LINK_POC, LINK_MBC};

using Getter = CString (*)(CWnd*, bool);
using Setter = void (*)(const CString&);
// By relative 1-3.
constexpr Getter kGetSSN[] = {nullptr, GetParent1SSN, GetParent2SSN, GetAltRelativeSSN};
constexpr Setter kSetSSN[] = {nullptr, SetParent1SSN, SetParent2SSN, SetAltRelativeSSN};
constexpr Getter kGetLicense[] = {nullptr, GetParent1DriversLicense, GetParent2DriversLicense,
                                  GetAltRelativeDriversLicense};
constexpr Setter kSetLicense[] = {nullptr, SetParent1DriversLicense, SetParent2DriversLicense,
                                  SetAltRelativeDriversLicense};

int (*const kSelect[3])(int, const CString&, const CString&) = {SelectAdultToLink, SelectPOCToLink, SelectMBCToLink};

}  // namespace

bool CRelativePage::StorePage(bool) {
  // A page whose window was not created holds no input, so it reports success and leaves the
  // records alone.
  if (!Created()) return true;
  TakeValues();
  return StoreRelatives();
}

void CRelativePage::ShowValues() {
  // Filling the controls sends change messages, which OnChange ignores while m_bLoading is set.
  // The old value is put back instead of false, so that a call made during a longer load does not
  // end it early.
  const bool loading = m_bLoading;
  m_bLoading = true;
  UpdateData(FALSE);
  m_bLoading = loading;
}

void CRelativePage::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

BOOL CRelativePage::PreTranslateMessage(MSG* pMsg) {
  // A tooltip control sees the mouse messages of other windows only when they are relayed. The
  // window test covers messages that arrive before CreateToolTips.
  if (IsWindow(m_ToolTip.m_hWnd) && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_RBUTTONDBLCLK)
    m_ToolTip.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CRelativePage::CreateToolTips() {
  // Owned by the sheet, as every pop-up of a page is.
  m_ToolTip.Create(GetParent());
  // Besides limiting the width, this makes the control honour the line breaks in tips such as the
  // guardian one.
  m_ToolTip.SetMaxTipWidth(320);
  m_ToolTip.Activate(TRUE);
}

void CRelativePage::AddToolTip(int id, const char* tip) {
  if (CWnd* control = GetDlgItem(id)) m_ToolTip.AddTool(control, tip);
}

CRelativeFields::CRelativeFields(CRelativePage& page, int relative, const RelativeControls& ids,
                                 bool firstOccupationWhenMissing)
    : m_page(page),
      m_relative(relative),
      m_ids(ids),
      m_firstOccupationWhenMissing(firstOccupationWhenMissing),
      m_SSNBox(CEditBox::kSSAN) {}

// The reference points into the global ParentData: writing through it changes the loaded family
// record at once, and loading another family changes whom it describes.
FAMILY_PERSON& CRelativeFields::Person() const { return RelativeOf(ParentData, m_relative); }

int CRelativeFields::Row(int kind) const {
  // An unknown kind gives 3, one past the last row, which LinkTicked tests for.
  return static_cast<int>(std::find(std::begin(kKinds), std::end(kKinds), kind) - std::begin(kKinds));
}

void CRelativeFields::Exchange(CDataExchange* pDX) {
  DDX_Control(pDX, m_ids.relation, m_Relation);
  for (int i = 0; i < 3; ++i) DDX_Control(pDX, m_ids.phoneLabel[i], m_PhoneLabel[i]);
  DDX_Control(pDX, m_ids.occupationType, m_OccupationType);
  DDX_TextFields(pDX, {
      {m_ids.last, &m_Last, 19}, {m_ids.first, &m_First, 15}, {m_ids.initial, &m_Initial, 1},
      {m_ids.suffix, &m_Suffix, 4}, {m_ids.nickname, &m_Nickname, 15}, {m_ids.area[0], &m_Area[0], 4},
      {m_ids.ext[0], &m_Ext[0], 5}, {m_ids.area[1], &m_Area[1], 4}, {m_ids.ext[1], &m_Ext[1], 5},
      {m_ids.area[2], &m_Area[2], 4}, {m_ids.ext[2], &m_Ext[2], 5}, {m_ids.email[0], &m_Email[0], 58},
      {m_ids.email[1], &m_Email[1], 58}, {m_ids.licenseState, &m_LicenseState, 2}, {m_ids.employer, &m_Employer, 29},
      {m_ids.occupation, &m_Occupation, 29}
  });
  // The licence box gives way to a box of stars for a user who may not see it.
  if (m_LicenseBox.m_hWnd) {
    DDX_Text(pDX, m_ids.license, m_License);
    DDV_MaxChars(pDX, m_License, 19);
  }
  DDX_Radio(pDX, m_ids.male, m_Sex);
  DDX_Check(pDX, m_ids.guardian, m_Guardian);
  for (int i = 0; i < 2; ++i) DDX_Check(pDX, m_ids.reports[i], m_Reports[i]);
  for (int i = 0; i < 3; ++i) DDX_Check(pDX, m_ids.linkBox[i], m_Link[i]);
  for (int i = 0; i < 3; ++i) DDX_EditBox(pDX, m_PhoneBox[i], m_Number[i]);
  DDX_EditBox(pDX, m_SSNBox, m_SSN);
}

// Must follow a first Exchange, whose DDX_Control calls attach the combo boxes that are filled
// here.
void CRelativeFields::Attach() {
  for (int i = 0; i < 3; ++i) {
    m_PhoneBox[i].SubclassEdit(m_ids.number[i], &m_page, CEditBox::kPhone, 0, 0, 0, "", "");
    LoadPhoneTypes(m_PhoneLabel[i], 0);
  }
  m_SSNBox.SubclassEdit(m_ids.ssn, &m_page, CEditBox::kSSAN, 0, 0, 0, "", "");
  m_LicenseBox.SubclassDlgItem(m_ids.license, &m_page);
  const int labels[] = {m_ids.lastLabel, m_ids.firstLabel, m_ids.relationLabel};
  for (int i = 0; i < 3; ++i)
    m_Labels[i].SubclassStatic(labels[i], &m_page, static_cast<COLORREF>(Preferences.HighlightColor), false);
  LoadRelations(m_Relation, 0);
  LoadOccupationCodes(m_OccupationType);
  if (FileSet == kArchiveSet)
    for (int box : m_ids.linkBox) m_page.GetDlgItem(box)->EnableWindow(FALSE);
}

void CRelativeFields::AddToolTips(const char* reportsTip) {
  constexpr const char* kSSNTip = "Social Security Number (optional)";
  constexpr const char* kStateTip = "Drivers License State";
  m_page.AddToolTip(m_ids.ssnLabel, kSSNTip);
  m_page.AddToolTip(m_ids.ssn, kSSNTip);
  m_page.AddToolTip(m_ids.licenseState, kStateTip);
  m_page.AddToolTip(m_ids.licenseStateLabel, kStateTip);
  m_page.AddToolTip(m_ids.guardian,
                    "Indicates this person has legal responsibility,\nnot that s/he is a guardian instead of a "
                    "parent.\nMost parents are also guardians.");
  if (!reportsTip) return;
  for (int box : m_ids.reports) m_page.AddToolTip(box, reportsTip);
}

void CRelativeFields::SetLinksFromRecord() {
  // Only -1 counts as unlinked, since 0 is a valid record slot.
  for (int i = 0; i < 3; ++i) m_Link[i] = *LinkField(Person(), kKinds[i]) != -1 ? 1 : 0;
}

// Answers from the box, not from the record, so it can be true while the record's link is still
// -1. OnLinkBox leaves that state when a new record is to be made.
bool CRelativeFields::LinkTicked(int kind) const {
  const int row = Row(kind);
  return row < 3 && m_Link[row] != 0;
}

// Buttons open the records linked in the family record; the boxes work only
// for a user who may change links, in the active data, on a sheet not
// opened from one of the linked records.
void CRelativeFields::ShowLinks() {
  const CScoutMain& sheet = m_page.Sheet();
  const bool openedFrom[3] = {sheet.m_bFromAdult, sheet.m_bFromPOC, sheet.m_bFromMBC};
  const bool fromRecord = openedFrom[0] || openedFrom[1] || openedFrom[2];
  const bool editable = UserMayEdit(true, ACCESS_SCOUTS);
  LINK_ROW rows[3];
  for (int i = 0; i < 3; ++i)
    rows[i] = {*LinkField(Person(), kKinds[i]) >= 0, openedFrom[i], static_cast<UINT>(m_ids.linkBox[i]),
               static_cast<UINT>(m_ids.linkButton[i]), static_cast<UINT>(m_ids.linkLabel[i])};
  ShowLinkGroup(m_page, rows, editable && !fromRecord && FileSet != kArchiveSet, editable,
                static_cast<UINT>(m_ids.linkFrame));
}

// Combo boxes change at once, but the texts and checks stay in the variables until the page shows
// them. ShowLinks reads ParentData and not the cleared m_Link, so the buttons follow the record
// loaded at the time.
void CRelativeFields::Clear(int relation, int sex, bool guardian, const CString& lastName) {
  for (CString* text : {&m_First, &m_Initial, &m_Suffix, &m_Nickname, &m_Email[0], &m_Email[1], &m_SSN, &m_License,
                        &m_Employer, &m_Occupation})
    text->Empty();
  m_Last = lastName;
  for (int i = 0; i < 3; ++i) {
    m_Area[i] = FieldText(UnitInfo.AreaCode);
    m_Number[i].Empty();
    m_Ext[i].Empty();
    if (m_PhoneLabel[i].SetCurSel(UnitInfo.AdultPhoneType[i]) == CB_ERR) m_PhoneLabel[i].SetCurSel(0);
    m_Link[i] = 0;
  }
  m_LicenseState = FieldText(UnitInfo.State);
  m_Relation.SetCurSel(relation);
  m_Sex = sex;
  m_Guardian = guardian;
  m_Reports[0] = m_Reports[1] = TRUE;
  m_OccupationType.SetCurSel(0);
  ShowLinks();
}

void CRelativeFields::Load() {
  const FAMILY_PERSON& p = Person();
  m_Last = FieldText(p.Name.Last);
  m_First = FieldText(p.Name.First);
  m_Initial = FieldText(p.Name.Initial);
  m_Suffix = FieldText(p.Name.Suffix);
  m_Nickname = FieldText(p.Name.Nickname);
  // Relatives count from 1 and the scout's arrays from 0: relative 3 uses Relation[2]. A value the
  // list does not have selects the first entry.
  if (m_Relation.SetCurSel(ScoutData.Relation[m_relative - 1]) == CB_ERR) m_Relation.SetCurSel(0);
  m_Guardian = ScoutData.Guardian[m_relative - 1] != 0;
  for (int i = 0; i < 3; ++i) {
    const PHONE_NUMBER& phone = p.Phone[i];
    // An empty area code is shown as the unit's. Store writes what is shown, so saving an opened
    // record also files this default.
    m_Area[i] = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
    m_Number[i] = FieldText(phone.Number);
    m_Ext[i] = FieldText(phone.Extension);
    // Type 0 means none was stored: if AdultPhoneType[1] is 3, a second phone of type 0 selects
    // entry 3.
    const int type = phone.Type != 0 ? phone.Type : UnitInfo.AdultPhoneType[i];
    if (m_PhoneLabel[i].SetCurSel(type) == CB_ERR) m_PhoneLabel[i].SetCurSel(0);
  }
  m_Email[0] = FieldText(p.Email1);
  m_Email[1] = FieldText(p.Email2);
  m_Reports[0] = p.EmailReports1 != 0;
  m_Reports[1] = p.EmailReports2 != 0;
  m_SSN = kGetSSN[m_relative](&m_SSNBox, false);
  m_License = kGetLicense[m_relative](&m_LicenseBox, false);
  m_LicenseState = FieldText(p.LicenseState);
  m_Employer = FieldText(p.Employer);
  m_Occupation = FieldText(p.Occupation);
  // When the stored code is not in the list, the flag decides between the first entry and no
  // selection; Store turns no selection into -1.
  if (!SelectItemData(m_OccupationType, static_cast<UINT>(p.OccupationType), m_firstOccupationWhenMissing))
    m_OccupationType.SetCurSel(m_firstOccupationWhenMissing ? 0 : -1);
  m_Sex = p.Sex == 1 ? 1 : 0;
  SetLinksFromRecord();
  ShowLinks();
}

void CRelativeFields::Store() {
  FAMILY_PERSON& p = Person();
  ScoutData.Relation[m_relative - 1] = std::max(0, m_Relation.GetCurSel());
  ScoutData.Guardian[m_relative - 1] = m_Guardian ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    PHONE_NUMBER& phone = p.Phone[i];
    // Without a selection the type already in the record is kept.
    if (m_PhoneLabel[i].GetCurSel() != CB_ERR) phone.Type = static_cast<int16_t>(m_PhoneLabel[i].GetCurSel());
    CopyText(phone.AreaCode, m_Area[i]);
    CopyText(phone.Number, m_Number[i]);
    CopyText(phone.Extension, m_Ext[i]);
  }
  kSetSSN[m_relative](TrimmedText(m_SSN));
  FULL_NAME& name = p.Name;
  CopyText(name.First, TrimmedText(m_First));
  CopyText(name.Initial, TrimmedText(m_Initial));
  CopyText(name.Suffix, TrimmedText(m_Suffix));
  const CString nickname = TrimmedText(m_Nickname);
  // Uses the first name stored just above, so that copy has to come first; the last name and
  // report tests below depend on it as well.
  CopyText(name.Nickname, nickname.IsEmpty() ? FieldText(name.First) : nickname);
  // A last name alone (the scout's, offered as a default) is no relative.
  CopyText(name.Last, name.First[0] ? TrimmedText(m_Last) : CString());
  kSetLicense[m_relative](TrimmedText(m_License));
  CopyText(p.LicenseState, m_LicenseState);
  // Reports go only to an address with a name to greet.
  CString email[2] = {TrimmedText(m_Email[0]), TrimmedText(m_Email[1])};
  int reports[2];
  for (int i = 0; i < 2; ++i) reports[i] = m_Reports[i] && !email[i].IsEmpty() && name.Last[0] && name.First[0];
  // A lone second address moves up with its report setting. With the first empty and the second
  // set to receive reports, the first ends up with the address and 1, the second empty with 0.
  if (email[0].IsEmpty()) {
    email[0] = email[1];
    reports[0] = reports[1];
    email[1].Empty();
    reports[1] = 0;
  }
  CopyText(p.Email1, email[0]);
  CopyText(p.Email2, email[1]);
  p.EmailReports1 = reports[0];
  p.EmailReports2 = reports[1];
  CopyText(p.Employer, m_Employer);
  CopyText(p.Occupation, m_Occupation);
  const int occupation = m_OccupationType.GetCurSel();
  p.OccupationType = occupation == CB_ERR ? -1 : static_cast<int32_t>(m_OccupationType.GetItemData(occupation));
  p.Sex = m_Sex == 1 ? 1 : 0;
}

bool CRelativeFields::PhonesValid() {
  bool bad = false;
  // Stops at the first bad number, so the ones after it are not checked in the same pass.
  for (int i = 0; i < 3 && !bad; ++i) bad = BadPhoneNumber(m_PhoneLabel[i], m_Area[i], m_Number[i], m_Ext[i], true);
  // Runs for good and bad numbers alike. The variables must have been taken from the controls
  // beforehand, or this would put old texts over what was typed.
  m_page.ShowValues();
  return !bad;
}

bool CRelativeFields::EmailsValid() {
  return ::EmailsValid(m_page, {{&m_Email[0], static_cast<UINT>(m_ids.email[0])},
                                {&m_Email[1], static_cast<UINT>(m_ids.email[1])}});
}

// A box that was never subclassed has nothing to check and passes.
bool CRelativeFields::SSNValid() { return !m_SSNBox.m_hWnd || m_SSNBox.Valid("Social Security Number", false); }

void CRelativeFields::TakeDefaultLastName(const CString& lastName) {
  if (m_Last.IsEmpty()) m_Last = lastName;
}

void CRelativeFields::OnFirstNameDone() {
  // The typed name is still only in the control, so it is taken before it can serve as the
  // nickname. A nickname already present is kept.
  m_page.TakeValues();
  if (!m_Nickname.IsEmpty()) return;
  m_Nickname = m_First;
  m_page.ShowValues();
}

// A fresh tick leads to choosing a record, saving the sheet and linking the two. Unticking, or
// ticking while the record still has its link, only notes the new state and marks the page
// changed, leaving the link in the record untouched here.
void CRelativeFields::OnLinkBox(int kind) {
  m_page.TakeValues();
  m_page.m_bChanged = true;
  const int row = Row(kind);
  const int noted = m_Link[row];
  const bool linked = *LinkField(Person(), kind) != -1;
  // Until a record is chosen the box stays clear, so that a save on the way
  // creates nothing for it.
  if (!linked) {
    m_Link[row] = 0;
    m_page.ShowValues();
  }
  if (!noted || linked) return;
  const int chosen = kSelect[row](LINK_RELATIVE, TrimmedText(m_Last), TrimmedText(m_First));
  if (chosen == -1) {
    // Ticked with no record: the sheet's save makes a new one from this relative.
    if (MembersMayChange()) {
      m_Link[row] = 1;
      m_page.ShowValues();
    }
    return;
  }
  CScoutMain& sheet = m_page.Sheet();
  sheet.m_bSwitching = true;
  const bool saved = sheet.SaveWithoutClosing();
  sheet.m_bSwitching = false;
  // The tick returns only after the save. Had it been set during the save, LinkTicked would have
  // asked for a new record although one was already chosen.
  m_Link[row] = noted;
  if (!saved) {
    m_page.ShowValues();
    return;
  }
  // A new scout exists from now on; a failed link leaves it saved unlinked.
  sheet.m_mode = CScoutMain::MODE_EDIT;
  SaveLinksAsOne([&] { return LinkToChosen(kind, chosen); });
  // Reloads whether or not the linking succeeded, so the controls show what the records hold. The
  // change flag is cleared after that because nothing typed is left unsaved.
  sheet.LoadScoutPages(true);
  m_page.m_bChanged = false;
}

// Both sides point at each other; the chosen record's values fill this
// relative's, and the records linked to it join in. The adult record is
// written with its back-link here too, so that no kill leaves a link one-sided.
bool CRelativeFields::LinkToChosen(int kind, int chosen) {
  // Built from the family record's own number and the relative's number, so the chosen record
  // points to this one person and not just to the family.
  const int backLink = RelativeLinkValue(ParentData.OwnRecord, m_relative);
  *LinkField(Person(), kind) = chosen;
  switch (kind) {
    case LINK_ADULT:
      // Read replaces the global AdultData, so the back-link can be set only after it.
      if (!AdultData.Read(chosen)) return false;
      *LinkField(AdultData, LINK_RELATIVE) = backLink;
      CopyAdultToParent(chosen, true);
      CrossLinkAdultRecords();
      return AdultData.Write(chosen);
    case LINK_POC:
      if (!POCData.Read(chosen)) return false;
      *LinkField(POCData, LINK_RELATIVE) = backLink;
      CopyPOCToParent(chosen, true);
      CrossLinkPOCRecords();
      return true;
    case LINK_MBC:
      if (!MBCData.Read(chosen)) return false;
      *LinkField(MBCData, LINK_RELATIVE) = backLink;
      CopyMBCToParent(chosen, true);
      CrossLinkMBCRecords();
      return true;
    default: return false;
  }
}

void CRelativeFields::OnLinkButton(int kind) {
  CScoutMain& sheet = m_page.Sheet();
  sheet.m_bSwitching = true;
  // Opening another record means leaving this sheet first; if that is refused, nothing is opened
  // and the user stays here.
  const bool left = sheet.OnCancel();
  sheet.m_bSwitching = false;
  if (!left) return;
  // The slot is kept instead of the position, because the position of a scout can shift when the
  // index changes; it is turned back into a position after the linked sheet closes.
  const int slot = ScoutIndex.CurRec();
  // Read only now, since leaving the sheet may have saved or dropped changes. A link that is gone
  // opens nothing, but the pages are still reloaded.
  const int link = *LinkField(Person(), kind);
  if (link >= 0)
    MemberSheetCalls().openLinkedMember(kind, link, sheet.m_bFromAdult, sheet.m_bFromPOC, sheet.m_bFromMBC);
  ScoutIndex.Current = ScoutIndex.GetIndex(slot);
  sheet.LoadScoutPages(true);
  sheet.FocusOKButton();
}

void CRelativeFields::OnEmail(int which) {
  // Takes the typed text first, so the message goes to the address on screen even if it was not
  // saved yet.
  m_page.TakeValues();
  OpenMailMessage(m_Email[which]);
}
