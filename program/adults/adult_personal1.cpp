/*
 * Moves an adult's main data between AdultData and the controls. LoadPage and ClearPage set the
 * member variables and combos, and ShowValues sends the members to the screen; StorePage goes the
 * other way through UpdateData, ValidatePage and StoreFields. AdultData is changed only in memory
 * here, and the sheet writes it to disk. Edits raise m_bChanged unless m_bFilling shows that the
 * page is filling itself. The link boxes are not part of StoreFields: the sheet reads them from
 * the page when it saves.
 */
#include "program/adults/adult_personal1.h"

#include <algorithm>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/photograph_dialog.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "platform/shell.h"
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/address_fields.h"
#include "program/members/link_group.h"

namespace {

// Stored as the type of phone row 0, which has a fixed label where the other rows have a type
// combo.
constexpr int kHomePhoneType = 7;
// The last rank in the combo and the only one that opens the date field. Item numbers equal rank
// numbers because item 0 is blank.
constexpr int kEagle = 7;

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

IMPLEMENT_DYNCREATE(CAdultPersonal1, CMemberPage)

BEGIN_MESSAGE_MAP(CAdultPersonal1, CMemberPage)
  ON_EN_KILLFOCUS(IDC_ADULT_FIRST, OnFirstNameKillFocus)
  ON_EN_KILLFOCUS(IDC_ADULT_LAST, UpdateNewAdultTitle)
  ON_EN_KILLFOCUS(IDC_ADULT_NICKNAME, UpdateNewAdultTitle)
  ON_BN_CLICKED(IDC_ADULT_PHOTO, OnPhotograph)
  ON_CBN_SELCHANGE(IDC_ADULT_HIGHEST_RANK, OnSelectHighestRank)
  ON_BN_CLICKED(IDC_ADULT_EMAIL1_BUTTON, OnEmail1)
  ON_BN_CLICKED(IDC_ADULT_EMAIL2_BUTTON, OnEmail2)
  ON_BN_CLICKED(IDC_ADULT_LINK_POC, OnLinkPOC)
  ON_BN_CLICKED(IDC_ADULT_LINK_PARENT, OnLinkParent)
  ON_BN_CLICKED(IDC_ADULT_LINK_MBC, OnLinkMBC)
  ON_BN_CLICKED(IDC_ADULT_OPEN_POC, OnOpenPOC)
  ON_BN_CLICKED(IDC_ADULT_OPEN_PARENT, OnOpenParent)
  ON_BN_CLICKED(IDC_ADULT_OPEN_MBC, OnOpenMBC)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ADULT_LAST, IDC_ADULT_BOYS_LIFE, OnFieldChanged)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_ADULT_LAST, IDC_ADULT_BOYS_LIFE, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ADULT_MALE, IDC_ADULT_FEMALE, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ADULT_EMAIL1_REPORTS, IDC_ADULT_EMAIL1_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ADULT_EMAIL2_REPORTS, IDC_ADULT_EMAIL2_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ADULT_LEADER_REPORTS, IDC_ADULT_LEADER_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ADULT_BOYS_LIFE, IDC_ADULT_BOYS_LIFE, OnFieldChanged)
END_MESSAGE_MAP()

CAdultPersonal1::CAdultPersonal1(CAdultMain* sheet)
    : CMemberPage(IDD), m_pSheet(sheet), m_DOBCtrl("", true) {}

CComboBox& CAdultPersonal1::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

// Turns the number of a missing ScoutNET item into the control to focus. Items 6 and 7 both lead
// to the home zip and 10 and 11 to the mailing zip, while 12 leads to the first phone. A number
// outside the table gives the last name, so the table must stay in step with kLastFocusedItem.
UINT CAdultPersonal1::MissingItemControl(int item) {
  static const UINT kControls[kLastFocusedItem + 1] = {
      0,
      IDC_ADULT_LAST,
      IDC_ADULT_FIRST,
      IDC_ADULT_ADDRESS1,
      IDC_ADULT_CITY,
      IDC_ADULT_STATE,
      IDC_ADULT_ZIP,
      IDC_ADULT_ZIP,
      IDC_ADULT_MAIL_CITY,
      IDC_ADULT_MAIL_STATE,
      IDC_ADULT_MAIL_ZIP,
      IDC_ADULT_MAIL_ZIP,
      IDC_ADULT_PHONE[0],
      IDC_ADULT_DOB,
      IDC_ADULT_LICENSE_STATE,
      IDC_ADULT_SSN,
  };
  return item >= 1 && item <= kLastFocusedItem ? kControls[item] : IDC_ADULT_LAST;
}

// UpdateData runs this both ways: UpdateData(FALSE) fills the controls from the members and
// UpdateData(TRUE) reads them back. The combos for country, phone type, occupation and rank are
// not exchanged here, so LoadPage, ClearPage and StoreFields handle them directly.
void CAdultPersonal1::DoDataExchange(CDataExchange* pDX) {
  CMemberPage::DoDataExchange(pDX);
  DDX_TextFields(pDX, {
      {IDC_ADULT_LAST, &m_Last, 19}, {IDC_ADULT_FIRST, &m_First, 15}, {IDC_ADULT_MIDDLE, &m_Middle, 15},
      {IDC_ADULT_SUFFIX, &m_Suffix, 4}, {IDC_ADULT_BSAID, &m_BSAID, 10}, {IDC_ADULT_NICKNAME, &m_Nickname, 15},
      {IDC_ADULT_SPOUSE, &m_Spouse, 15}, {IDC_ADULT_ADDRESS1, &m_Address1, 29},
      {IDC_ADULT_ADDRESS2, &m_Address2, 29}, {IDC_ADULT_CITY, &m_City, 19}, {IDC_ADULT_STATE, &m_State, 2},
      {IDC_ADULT_MAIL_ADDRESS1, &m_MailAddress1, 29}, {IDC_ADULT_MAIL_ADDRESS2, &m_MailAddress2, 29},
      {IDC_ADULT_MAIL_CITY, &m_MailCity, 19}, {IDC_ADULT_MAIL_STATE, &m_MailState, 2},
      {IDC_ADULT_EMAIL1, &m_Email1, 58}, {IDC_ADULT_EMAIL2, &m_Email2, 58},
      {IDC_ADULT_LICENSE_STATE, &m_LicenseState, 2}, {IDC_ADULT_CHURCH, &m_Church, 29},
      {IDC_ADULT_EMPLOYER, &m_Employer, 29}, {IDC_ADULT_OCCUPATION, &m_Occupation, 29}
  });
  for (int row = 0; row < 4; ++row)
    DDX_PhoneRow(pDX, static_cast<int>(IDC_ADULT_AREA[row]), m_Area[row], m_PhoneBox[row], m_Phone[row],
                 static_cast<int>(IDC_ADULT_EXTENSION[row]), m_Extension[row]);
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_EditBox(pDX, m_MailZipBox, m_MailZip);
  // A protected value stands in a disabled box of stars that replaced the
  // typed control; the exchange then goes through that box.
  if (::IsWindow(m_SSNBox.m_hWnd))
    DDX_EditBox(pDX, m_SSNBox, m_SSN);
  else
    DDX_Text(pDX, static_cast<int>(IDC_ADULT_SSN), m_SSN);
  if (::IsWindow(m_DOBCtrl.m_hWnd))
    DDX_Date(pDX, m_DOBCtrl, m_DOB);
  else
    DDX_Text(pDX, static_cast<int>(IDC_ADULT_DOB), m_DOB);
  DDX_Text(pDX, static_cast<int>(IDC_ADULT_LICENSE), m_License);
  DDV_MaxChars(pDX, m_License, 19);
  DDX_Date(pDX, m_JoinedCtrl, m_Joined);
  DDX_Date(pDX, m_LeaderDateCtrl, m_LeaderDate);
  DDX_Date(pDX, m_EagleDateCtrl, m_EagleDate);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_EMAIL1_REPORTS), m_EmailReports1);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_EMAIL2_REPORTS), m_EmailReports2);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_LEADER_REPORTS), m_LeaderReports);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_BOYS_LIFE), m_BoysLife);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_LINK_POC), m_LinkPOC);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_LINK_PARENT), m_LinkParent);
  DDX_Check(pDX, static_cast<int>(IDC_ADULT_LINK_MBC), m_LinkMBC);
  DDX_Radio(pDX, static_cast<int>(IDC_ADULT_MALE), m_Sex);
  // The heading is set only while filling, as reading the page does not change it.
  if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_ADULT_AREA_HEADING, USTroop ? "A/Code" : "Country");
}

// The typed controls and lists must be ready before the page gets its values: choosing an entry in
// a combo that is still empty selects nothing.
BOOL CAdultPersonal1::OnInitDialog() {
  CMemberPage::OnInitDialog();
  AttachTypedControls();
  FillPageLists();
  FillCreatedPage();
  CreateToolTips();
  return TRUE;
}

void CAdultPersonal1::AttachTypedControls() {
  m_LeaderDateCtrl.SubclassEdit(IDC_ADULT_LEADER_DATE, this, "", 0);
  m_DOBCtrl.SubclassEdit(IDC_ADULT_DOB, this, "", 1);
  m_JoinedCtrl.SubclassEdit(IDC_ADULT_JOINED, this, "", 0);
  m_EagleDateCtrl.SubclassEdit(IDC_ADULT_EAGLE_DATE, this, "", 0);
  m_SSNBox.SubclassEdit(IDC_ADULT_SSN, this, 1, 0, 0, 0, "", "");
  m_ZipBox.SubclassEdit(IDC_ADULT_ZIP, this, 2, 0, 0, 0, "", "");
  m_MailZipBox.SubclassEdit(IDC_ADULT_MAIL_ZIP, this, 2, 0, 0, 0, "", "");
  for (int row = 0; row < 4; ++row) m_PhoneBox[row].SubclassEdit(IDC_ADULT_PHONE[row], this, 0, 0, 0, 0, "", "");
  // The fields the council's registration needs, in the ScoutNET colour.
  const UINT required[] = {IDC_ADULT_LAST_LABEL, IDC_ADULT_FIRST_LABEL, IDC_ADULT_ADDRESS_LABEL,
                           IDC_ADULT_CITY_LABEL, IDC_ADULT_STATE_LABEL, IDC_ADULT_ZIP_LABEL,
                           IDC_ADULT_PHONE_TYPE[0], IDC_ADULT_DOB_LABEL};
  int label = 0;
  // The state label is marked only for USTroop. The counter moves on only when a label is
  // attached, so m_Labels fills without gaps: eight labels with USTroop, seven without.
  for (UINT id : required)
    if (id != IDC_ADULT_STATE_LABEL || USTroop)
      m_Labels[label++].SubclassStatic(id, this, static_cast<COLORREF>(Preferences.HighlightColor), false);
}

void CAdultPersonal1::FillPageLists() {
  // Starts at 1 because row 0 has no type combo.
  for (int row = 1; row < 4; ++row) LoadPhoneTypes(Combo(IDC_ADULT_PHONE_TYPE[row]), 0);
  LoadCountryCodes(Combo(IDC_ADULT_COUNTRY), FieldText(UnitInfo.Country));
  LoadCountryCodes(Combo(IDC_ADULT_MAIL_COUNTRY), FieldText(UnitInfo.Country));
  LoadOccupationCodes(Combo(IDC_ADULT_OCCUPATION_TYPE));
  CComboBox& ranks = Combo(IDC_ADULT_HIGHEST_RANK);
  // The blank first item stands for no rank and makes item number and rank number the same, which
  // LoadPage and StoreFields both rely on.
  ranks.AddString("");
  for (int rank = 1; rank <= kEagle; ++rank) ranks.AddString(FieldText(AdvancementDefinitions().RankName[rank]));
  ranks.SetCurSel(0);
}

void CAdultPersonal1::CreateToolTips() {
  m_ToolTip.Create(this);
  const struct {
    UINT id;
    const char* text;
  } tips[] = {
      {IDC_ADULT_DOB, "Date of Birth"},
      {IDC_ADULT_DOB_LABEL, "Date of Birth"},
      {IDC_ADULT_SSN, "Social Security Number (optional)"},
      {IDC_ADULT_SSN_LABEL, "Social Security Number (optional)"},
      {IDC_ADULT_LICENSE_STATE, "Drivers License State"},
      {IDC_ADULT_LICENSE_STATE_LABEL, "Drivers License State"},
      {IDC_ADULT_EMAIL1_REPORTS, "Use this address when sending individual member reports from within Quorvane"},
      {IDC_ADULT_EMAIL2_REPORTS, "Use this address when sending individual member reports from within Quorvane"},
  };
  // A control that the dialog does not have is passed over.
  for (const auto& tip : tips)
    if (CWnd* control = GetDlgItem(tip.id)) m_ToolTip.AddTool(control, tip.text);
  m_ToolTip.Activate(TRUE);
}

BOOL CAdultPersonal1::PreTranslateMessage(MSG* pMsg) {
  // Tooltips see mouse messages only when they are relayed. The window test covers messages that
  // arrive before CreateToolTips has run; the message then goes on to the base class as usual.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CMemberPage::PreTranslateMessage(pMsg);
}

// Fills the page from AdultData, which the sheet has read beforehand. The combos are set at once,
// while the texts and ticks wait in the members until ShowValues sends them to the controls.
void CAdultPersonal1::LoadPage() {
  if (!Created()) return;
  const ADULT_DATA& a = AdultData;
  m_Last = FieldText(a.Name.Last);
  m_First = FieldText(a.Name.First);
  m_Middle = FieldText(a.Name.Middle);
  m_Suffix = FieldText(a.Name.Suffix);
  m_BSAID = FieldText(a.BSAID);
  m_Nickname = FieldText(a.Name.Nickname);
  m_Spouse = FieldText(a.SpouseName);
  m_Sex = a.Sex;
  m_Address1 = FieldText(a.HomeAddress.Line1);
  m_Address2 = FieldText(a.HomeAddress.Line2);
  m_City = FieldText(a.HomeAddress.City);
  m_State = FieldText(a.HomeAddress.State);
  m_Zip = FieldText(a.HomeAddress.Zip);
  m_MailAddress1 = FieldText(a.MailAddress.Line1);
  m_MailAddress2 = FieldText(a.MailAddress.Line2);
  m_MailCity = FieldText(a.MailAddress.City);
  m_MailState = FieldText(a.MailAddress.State);
  m_MailZip = FieldText(a.MailAddress.Zip);
  for (int row = 0; row < 4; ++row) {
    const PHONE_NUMBER& phone = a.Phone[row];
    // A missing area code is shown as the unit's own, and StoreFields then stores it with the next
    // save, even beside an empty number.
    m_Area[row] = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
    m_Phone[row] = FieldText(phone.Number);
    m_Extension[row] = FieldText(phone.Extension);
    // A type of 0 or less takes the unit's usual type for that row. The unit's list has no entry
    // for row 0, so row 1 uses element 0 and row 3 uses element 2.
    if (row > 0)
      Combo(IDC_ADULT_PHONE_TYPE[row]).SetCurSel(phone.Type > 0 ? phone.Type : UnitInfo.AdultPhoneType[row - 1]);
  }
  m_Email1 = FieldText(a.Email1);
  m_Email2 = FieldText(a.Email2);
  m_EmailReports1 = a.EmailReports1;
  m_EmailReports2 = a.EmailReports2;
  // The next three values come through getters that are given the control, because a protected
  // value is shown in another way. They run before ShowValues, whose exchange tests whether the
  // typed controls still exist.
  m_DOB = GetAdultDOB(GetDlgItem(IDC_ADULT_DOB), false);
  m_SSN = GetAdultSSN(GetDlgItem(IDC_ADULT_SSN), false);
  m_License = GetAdultDriversLicense(GetDlgItem(IDC_ADULT_LICENSE), false);
  m_LicenseState = FieldText(a.LicenseState);
  m_Church = FieldText(a.Church);
  m_Employer = FieldText(a.Employer);
  m_Occupation = FieldText(a.Occupation);
  m_Joined = FieldText(a.JoinedDate);
  m_LeaderDate = FieldText(a.LeaderDate);
  m_EagleDate = FieldText(a.EagleDate);
  m_LeaderReports = a.LeaderReports;
  m_BoysLife = a.BoysLife;
  // The search starts at the top of the list and matches the beginning of an entry. When nothing
  // matches, the combo keeps its earlier selection.
  Combo(IDC_ADULT_COUNTRY).SelectString(-1, FieldText(a.HomeAddress.Country));
  Combo(IDC_ADULT_MAIL_COUNTRY).SelectString(-1, FieldText(a.MailAddress.Country));
  SelectItemData(Combo(IDC_ADULT_OCCUPATION_TYPE), static_cast<UINT>(a.OccupationType), true);
  // A rank outside 0 to 7 is shown as blank instead of being used as an item number.
  Combo(IDC_ADULT_HIGHEST_RANK).SetCurSel(a.HighestRank >= 0 && a.HighestRank <= kEagle ? a.HighestRank : 0);
  // A link of -1 means none; 0 is a valid record, so the test cannot be for a positive number.
  m_LinkPOC = a.POCLink != -1;
  m_LinkParent = a.RelativeLink != -1;
  m_LinkMBC = a.MBCLink != -1;
  ShowValues();
}

// Sets the page up for a new adult. The home city, state, zip, license state, area codes and
// countries start with the unit's values, while the rest of the mailing address stays empty.
void CAdultPersonal1::ClearPage() {
  if (!Created()) return;
  for (CString* text : {&m_Last, &m_First, &m_Middle, &m_Suffix, &m_BSAID, &m_Nickname, &m_Spouse, &m_Address1,
                        &m_Address2, &m_MailAddress1, &m_MailAddress2, &m_MailCity, &m_MailState, &m_MailZip,
                        &m_Email1, &m_Email2, &m_DOB, &m_SSN, &m_License, &m_Church, &m_Employer, &m_Occupation,
                        &m_Joined, &m_LeaderDate, &m_EagleDate})
    text->Empty();
  m_City = FieldText(UnitInfo.City);
  m_State = FieldText(UnitInfo.State);
  m_Zip = FieldText(UnitInfo.Zip);
  m_LicenseState = FieldText(UnitInfo.State);
  for (int row = 0; row < 4; ++row) {
    m_Area[row] = FieldText(UnitInfo.AreaCode);
    m_Phone[row].Empty();
    m_Extension[row].Empty();
    if (row > 0) Combo(IDC_ADULT_PHONE_TYPE[row]).SetCurSel(UnitInfo.AdultPhoneType[row - 1]);
  }
  Combo(IDC_ADULT_COUNTRY).SelectString(-1, FieldText(UnitInfo.Country));
  Combo(IDC_ADULT_MAIL_COUNTRY).SelectString(-1, FieldText(UnitInfo.Country));
  // Both boxes start ticked although there is no address yet; StoreFields drops the tick of an
  // empty address.
  m_EmailReports1 = m_EmailReports2 = 1;
  m_LeaderReports = 1;
  m_BoysLife = 0;
  // DDX_Radio counts buttons from 0, so this selects the first of the group, IDC_ADULT_MALE.
  m_Sex = 0;
  Combo(IDC_ADULT_OCCUPATION_TYPE).SetCurSel(0);
  Combo(IDC_ADULT_HIGHEST_RANK).SetCurSel(0);
  m_LinkPOC = m_LinkParent = m_LinkMBC = 0;
  ShowValues();
}

// Filling an edit box sends the same change message as typing. m_bFilling is therefore set around
// the whole update, or each loaded adult would count as edited and Cancel would ask about saving.
void CAdultPersonal1::ShowValues() {
  m_bFilling = true;
  UpdateData(FALSE);
  EnableEagleDate();
  ShowLinks(m_LinkPOC != 0, m_LinkParent != 0, m_LinkMBC != 0);
  m_bFilling = false;
}

// The link boxes can be changed only when the user may edit adults and the sheet was not opened
// from a linked record. Each row also says whether the sheet came from that very record. A page
// without a sheet counts as opened from none.
void CAdultPersonal1::ShowLinks(bool poc, bool parent, bool mbc) {
  const bool fromRecord = m_pSheet && (m_pSheet->m_bFromPOC || m_pSheet->m_bFromScout || m_pSheet->m_bFromMBC);
  const bool editable = UserMayEdit(true, ACCESS_ADULTS);
  const LINK_ROW rows[] = {
      {poc, m_pSheet && m_pSheet->m_bFromPOC, IDC_ADULT_LINK_POC, IDC_ADULT_OPEN_POC, IDC_ADULT_POC_LABEL},
      {parent, m_pSheet && m_pSheet->m_bFromScout, IDC_ADULT_LINK_PARENT, IDC_ADULT_OPEN_PARENT,
       IDC_ADULT_PARENT_LABEL},
      {mbc, m_pSheet && m_pSheet->m_bFromMBC, IDC_ADULT_LINK_MBC, IDC_ADULT_OPEN_MBC, IDC_ADULT_MBC_LABEL},
  };
  ShowLinkGroup(*this, rows, !fromRecord && editable, editable, IDC_ADULT_LINK_GROUP);
}

void CAdultPersonal1::EnableEagleDate() {
  // The date can be entered only for rank 7, the item OnSelectHighestRank also tests.
  GetDlgItem(IDC_ADULT_EAGLE_DATE)->EnableWindow(Combo(IDC_ADULT_HIGHEST_RANK).GetCurSel() == kEagle);
}

// Brings the members up to date without validating or storing, so that link choices and OnOK see
// what is on the page at that moment.
void CAdultPersonal1::TakeValues() {
  if (Created()) UpdateData(TRUE);
}

// The order protects AdultData: the controls are read, the members are checked, and only when both
// succeed is the record changed. A page without a window succeeds and leaves the record as it was
// read.
bool CAdultPersonal1::StorePage(bool validate) {
  if (!Created()) return true;
  if (!UpdateData(TRUE) || (validate && !ValidatePage())) return false;
  StoreFields();
  return true;
}

bool CAdultPersonal1::ValidatePage() {
  // An empty nickname becomes the first name, because the nickname can be the name shown in lists
  // and titles. Only the member changes here, and StoreFields then stores it.
  if (Trimmed(m_Nickname).IsEmpty()) m_Nickname = m_First;
  if (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_ADULT_LAST)), false) ||
      MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_ADULT_FIRST)), false))
    return false;
  if (!m_ZipBox.Valid(nullptr, false) || !m_MailZipBox.Valid(nullptr, false)) return false;
  if (!ValidatePhones()) return false;
  if (!EmailsValid(*this, {{&m_Email1, static_cast<UINT>(IDC_ADULT_EMAIL1)}, {&m_Email2, static_cast<UINT>(IDC_ADULT_EMAIL2)}}))
    return false;
  // The date and number checks are skipped when the typed control is gone, as it is for a
  // protected value that the user could not have edited.
  if (::IsWindow(m_DOBCtrl.m_hWnd) && !m_DOBCtrl.Valid(nullptr)) return false;
  if (::IsWindow(m_SSNBox.m_hWnd) && !m_SSNBox.Valid(nullptr, false)) return false;
  for (CDate8* date : {&m_JoinedCtrl, &m_LeaderDateCtrl, &m_EagleDateCtrl})
    if (!date->Valid(nullptr)) return false;
  return true;
}

// Checks the rows in order and stops at the first bad one. The casts pick the right form of
// BadPhoneNumber, since row 0 is named by a static label and the other rows by a combo.
bool CAdultPersonal1::ValidatePhones() {
  for (int row = 0; row < 4; ++row) {
    CWnd* label = GetDlgItem(IDC_ADULT_PHONE_TYPE[row]);
    const bool bad = row == 0
                         ? BadPhoneNumber(*static_cast<CStatic*>(label), m_Area[row], m_Phone[row], m_Extension[row], true)
                         : BadPhoneNumber(*static_cast<CComboBox*>(label), m_Area[row], m_Phone[row],
                                          m_Extension[row], true);
    if (bad) {
      ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
      return false;
    }
  }
  return true;
}

// Copies the page into AdultData after validation. Link ticks and the photograph are left out,
// because WriteAdult takes them from the page and the sheet.
void CAdultPersonal1::StoreFields() {
  ADULT_DATA& a = AdultData;
  CopyText(a.HomeAddress.State, Trimmed(m_State));
  CopyText(a.MailAddress.State, Trimmed(m_MailState));
  CopyText(a.LicenseState, Trimmed(m_LicenseState));
  a.Phone[0].Type = kHomePhoneType;
  // A combo without a selection reports -1, which is stored as 0; LoadPage then shows the unit's
  // usual type for the row.
  for (int row = 1; row < 4; ++row)
    a.Phone[row].Type = static_cast<int16_t>(std::max(0, Combo(IDC_ADULT_PHONE_TYPE[row]).GetCurSel()));
  CopyText(a.LeaderDate, m_LeaderDate);
  // Birth date, license and social security number go through setters, the counterparts of the
  // getters in LoadPage, instead of being copied as plain text.
  SetAdultDOB(m_DOB);
  CopyText(a.JoinedDate, m_Joined);
  CopyText(a.HomeAddress.Line1, Trimmed(m_Address1));
  CopyText(a.HomeAddress.Line2, Trimmed(m_Address2));
  CopyText(a.HomeAddress.City, Trimmed(m_City));
  for (int row = 0; row < 4; ++row) CopyText(a.Phone[row].AreaCode, m_Area[row]);
  SetAdultDriversLicense(Trimmed(m_License));

  // A report address is always the first; a lone second address moves up.
  CString email1 = Trimmed(m_Email1), email2 = Trimmed(m_Email2);
  // A tick counts only when its address is filled in.
  int reports1 = m_EmailReports1 && !email1.IsEmpty(), reports2 = m_EmailReports2 && !email2.IsEmpty();
  // With the first address empty and the second filled and ticked, the second moves up with its
  // tick, giving ticks 1 and 0. With both empty, everything ends up empty and 0.
  if (email1.IsEmpty()) {
    email1 = email2;
    reports1 = reports2;
    email2.Empty();
    reports2 = 0;
  }
  // An adult with an address has at least one for reports: with neither box ticked, the first is
  // ticked. A tick on the second address alone is kept as 0 and 1.
  if (!email1.IsEmpty() && !reports1 && !reports2) reports1 = 1;
  CopyText(a.Email1, email1);
  CopyText(a.Email2, email2);
  a.EmailReports1 = reports1;
  a.EmailReports2 = reports2;

  CopyText(a.Employer, m_Employer);
  for (int row = 0; row < 4; ++row) CopyText(a.Phone[row].Extension, m_Extension[row]);
  CopyText(a.Name.First, Trimmed(m_First));
  const CString middle = Trimmed(m_Middle);
  CopyText(a.Name.Middle, middle);
  // The initial is the first letter of the middle name, so "James" gives "J" and an empty middle
  // name gives none. WriteAdult files the adult with this initial, so it has to follow every
  // change of the middle name.
  CopyText(a.Name.Initial, middle.Left(1));
  CopyText(a.Name.Last, Trimmed(m_Last));
  CopyText(a.Name.Nickname, Trimmed(m_Nickname));
  CopyText(a.Name.Suffix, m_Suffix);
  CopyText(a.BSAID, m_BSAID);
  CopyText(a.MailAddress.Line1, Trimmed(m_MailAddress1));
  CopyText(a.MailAddress.Line2, Trimmed(m_MailAddress2));
  CopyText(a.MailAddress.City, Trimmed(m_MailCity));
  CopyText(a.MailAddress.Zip, Trimmed(m_MailZip));
  CString country;
  // The text is fetched only for a selected item, since there is none to read at -1.
  if (Combo(IDC_ADULT_COUNTRY).GetCurSel() >= 0) Combo(IDC_ADULT_COUNTRY).GetLBText(Combo(IDC_ADULT_COUNTRY).GetCurSel(), country);
  CopyText(a.HomeAddress.Country, country);
  // Emptied between the two lists; otherwise a mailing country without a selection would take over
  // the home country.
  country.Empty();
  if (Combo(IDC_ADULT_MAIL_COUNTRY).GetCurSel() >= 0)
    Combo(IDC_ADULT_MAIL_COUNTRY).GetLBText(Combo(IDC_ADULT_MAIL_COUNTRY).GetCurSel(), country);
  CopyText(a.MailAddress.Country, country);
  CopyText(a.Church, m_Church);
  CopyText(a.Occupation, m_Occupation);
  CComboBox& occupation = Combo(IDC_ADULT_OCCUPATION_TYPE);
  // The stored value is the code kept as item data and not the position in the list, so LoadPage
  // looks it up again with SelectItemData. No selection is stored as 0.
  a.OccupationType = occupation.GetCurSel() >= 0 ? static_cast<int32_t>(occupation.GetItemData(occupation.GetCurSel())) : 0;
  for (int row = 0; row < 4; ++row) CopyText(a.Phone[row].Number, m_Phone[row]);
  CopyText(a.SpouseName, m_Spouse);
  SetAdultSSN(m_SSN);
  CopyText(a.HomeAddress.Zip, Trimmed(m_Zip));
  CopyText(a.EagleDate, m_EagleDate);
  a.LeaderReports = m_LeaderReports;
  a.BoysLife = m_BoysLife;
  a.Sex = m_Sex;
  a.HighestRank = std::max(0, Combo(IDC_ADULT_HIGHEST_RANK).GetCurSel());
}

// The control does not matter: any change by the user marks the page, and AnyPageChanged then
// makes Cancel ask about saving.
void CAdultPersonal1::OnFieldChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

// Proposes the first name as nickname when the user leaves the field, but never over a nickname
// already there. The texts are read from the controls because the members are brought up to date
// only by an exchange.
void CAdultPersonal1::OnFirstNameKillFocus() {
  CString first, nickname;
  GetDlgItemText(IDC_ADULT_FIRST, first);
  GetDlgItemText(IDC_ADULT_NICKNAME, nickname);
  if (Trimmed(nickname).IsEmpty() && !Trimmed(first).IsEmpty()) SetDlgItemText(IDC_ADULT_NICKNAME, first);
  UpdateNewAdultTitle();
}

// Only a new adult's title follows the typing; an existing adult keeps the title from
// LoadAdultPages. Until both names are filled in, the title stays as it was.
void CAdultPersonal1::UpdateNewAdultTitle() {
  if (!m_pSheet || m_pSheet->m_nMode != ADULT_ADD) return;
  CString last, shown;
  GetDlgItemText(IDC_ADULT_LAST, last);
  GetDlgItemText(FormalNameOnReports ? IDC_ADULT_FIRST : IDC_ADULT_NICKNAME, shown);
  if (Trimmed(last).IsEmpty() || Trimmed(shown).IsEmpty()) return;
  CString title;
  title.Format("Adult - %s,   %s", last.GetString(), shown.GetString());
  m_pSheet->SetTitle(title);
}

void CAdultPersonal1::OnPhotograph() {
  CString last, nickname;
  GetDlgItemText(IDC_ADULT_LAST, last);
  GetDlgItemText(IDC_ADULT_NICKNAME, nickname);
  CString caption = "Adult Photograph";
  if (!Trimmed(last).IsEmpty() && !Trimmed(nickname).IsEmpty())
    caption.Format("Adult - %s %s", nickname.GetString(), last.GetString());
  // The dialog starts from the picture the sheet would save now. A change only replaces the path
  // and marks the page; the picture file itself is stored or removed by StorePhoto during the
  // save.
  CPhotograph photo(caption, m_pSheet->m_PhotoFile, this);
  photo.DoModal();
  if (!photo.m_bModified) return;
  m_pSheet->m_PhotoFile = photo.m_strPath;
  m_bChanged = true;
}

void CAdultPersonal1::OnSelectHighestRank() {
  if (Combo(IDC_ADULT_HIGHEST_RANK).GetCurSel() != kEagle) {
    m_EagleDate.Empty();
    // The control must be emptied as well as disabled, because a disabled field is still read by
    // the exchange and the old date would be stored with a lower rank.
    m_EagleDateCtrl.SetWindowText("");
  }
  EnableEagleDate();
  OnFieldChanged(IDC_ADULT_HIGHEST_RANK);
}

void CAdultPersonal1::OnEmail1() {
  CString address;
  // Read from the control, so the button uses an address just typed and not yet saved.
  GetDlgItemText(IDC_ADULT_EMAIL1, address);
  OpenMail(address);
}

void CAdultPersonal1::OnEmail2() {
  CString address;
  GetDlgItemText(IDC_ADULT_EMAIL2, address);
  OpenMail(address);
}

// The typed text never reaches the mail program unchecked: one address that
// passes the e-mail check, encoded, handed over as one argument.
void CAdultPersonal1::OpenMail(const CString& address) { OpenMailMessage(address); }
