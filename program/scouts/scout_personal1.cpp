/*
 * Edits the scout's own data in ScoutData together with the household's address and home phone in
 * ParentData. LoadPage copies records to member variables and ShowValues puts them in the
 * controls; StorePage runs the other way, with TakeValues and then ValidatePage before a record is
 * touched. Saving to the files is normally left to the sheet, but BreakSiblingLink writes scout
 * and household at once. Leaving the last name of a new scout can join it to a sibling's family,
 * and choosing a name in the sibling list makes the sheet switch scouts.
 */
#include "program/scouts/scout_personal1.h"

#include <algorithm>
#include <memory>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/get_date_dlg.h"
#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/photograph_dialog.h"
#include "library/foundation/string_utils.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/members/address_fields.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_main.h"

namespace {

// These ids hold within this dialog only: 1602 and 2615, for example, also belong to controls of
// the Parents page.
constexpr int IDC_MIDDLE = 3489, IDC_SUFFIX = 3200, IDC_BSAID = 1226, IDC_NICKNAME = 2104, IDC_MALE = 2623,
              IDC_FEMALE = 2626, IDC_PHOTO = 2301, IDC_ADDRESS2 = 1021, IDC_COUNTRY = 1409, IDC_MAIL_ADDRESS1 = 1979,
              IDC_MAIL_ADDRESS2 = 1980, IDC_MAIL_COUNTRY = 1984, IDC_HOME_AREA = 1146, IDC_HOME_EXT = 1623,
              IDC_LABEL1 = 2295, IDC_AREA1 = 1150, IDC_PHONE1 = 2285, IDC_EXT1 = 1627, IDC_LABEL2 = 2298,
              IDC_AREA2 = 1154, IDC_PHONE2 = 2289, IDC_EXT2 = 1631, IDC_EMAIL_BUTTON1 = 2613, IDC_EMAIL1 = 1579,
              IDC_REPORTS1 = 1584, IDC_EMAIL_BUTTON2 = 2615, IDC_EMAIL2 = 1581, IDC_REPORTS2 = 1587,
              IDC_LICENSE = 1539, IDC_SCHOOL = 2552, IDC_CHURCH = 1602, IDC_JOINED = 1901, IDC_CUB_FROM = 1425,
              IDC_CUB_TO = 1426, IDC_BADGE = 1424, IDC_BOYS_LIFE = 1214, IDC_SIBLINGS = 2633, IDC_LINK_SIBLING = 1961,
              IDC_AREA_HEADER = 2907, IDC_SIBLINGS_LABEL = 3613, IDC_SWITCH_LABEL = 3614,
              IDC_LICENSE_LABEL = 3611, IDC_LICENSE_STATE_LABEL = 3612, IDC_DOB_LABEL = 3607, IDC_SSN_LABEL = 3610;

// The labels of the fields the ScoutNET files require, drawn in the
// highlight colour; the state only where U.S. formats are used.
constexpr int kRequiredLabels[] = {3606, 3600, 3601, 3602, 3603, 3605, 3607, 3608, 3604};
// This label stands last in the table because OnInitDialog may leave it out. The labels before it
// then keep their places in m_Labels, and ValidatePage relies on the home phone's being
// m_Labels[0].
constexpr int kStateLabel = 3604;

// The home phone has no label combo on this page, so StorePage writes this fixed type with it.
constexpr int kHomePhoneType = 7;

}  // namespace

IMPLEMENT_DYNCREATE(CScoutPersonal1, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutPersonal1, CPropertyPage)
  ON_EN_KILLFOCUS(CScoutPersonal1::IDC_LAST, OnKillFocusLast)
  ON_EN_KILLFOCUS(CScoutPersonal1::IDC_FIRST, OnKillFocusFirst)
  ON_EN_KILLFOCUS(IDC_NICKNAME, OnKillFocusNickname)
  ON_EN_KILLFOCUS(CScoutPersonal1::IDC_DOB, OnKillFocusDOB)
  ON_CBN_SELCHANGE(IDC_BADGE, OnSelectBadge)
  ON_BN_CLICKED(IDC_PHOTO, OnPhoto)
  ON_BN_CLICKED(IDC_EMAIL_BUTTON1, OnEmail1)
  ON_BN_CLICKED(IDC_EMAIL_BUTTON2, OnEmail2)
  // The first sibling is shown selected, so choosing it changes no selection.
  ON_CBN_SELENDOK(IDC_SIBLINGS, OnSelectSibling)
  ON_CBN_DROPDOWN(IDC_SIBLINGS, OnDropDownSiblings)
  ON_CBN_CLOSEUP(IDC_SIBLINGS, OnCloseUpSiblings)
  ON_BN_CLICKED(IDC_LINK_SIBLING, OnLinkSibling)
  ON_EN_CHANGE(CScoutPersonal1::IDC_LAST, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_FIRST, OnChange)
  ON_EN_CHANGE(IDC_MIDDLE, OnChange)
  ON_EN_CHANGE(IDC_SUFFIX, OnChange)
  ON_EN_CHANGE(IDC_BSAID, OnChange)
  ON_EN_CHANGE(IDC_NICKNAME, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_ADDRESS1, OnChange)
  ON_EN_CHANGE(IDC_ADDRESS2, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_CITY, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_STATE, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_ZIP, OnChange)
  ON_EN_CHANGE(IDC_MAIL_ADDRESS1, OnChange)
  ON_EN_CHANGE(IDC_MAIL_ADDRESS2, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_MAIL_CITY, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_MAIL_STATE, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_MAIL_ZIP, OnChange)
  ON_EN_CHANGE(IDC_HOME_AREA, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_HOME_PHONE, OnChange)
  ON_EN_CHANGE(IDC_HOME_EXT, OnChange)
  ON_EN_CHANGE(IDC_AREA1, OnChange)
  ON_EN_CHANGE(IDC_PHONE1, OnChange)
  ON_EN_CHANGE(IDC_EXT1, OnChange)
  ON_EN_CHANGE(IDC_AREA2, OnChange)
  ON_EN_CHANGE(IDC_PHONE2, OnChange)
  ON_EN_CHANGE(IDC_EXT2, OnChange)
  ON_EN_CHANGE(IDC_EMAIL1, OnChange)
  ON_EN_CHANGE(IDC_EMAIL2, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_DOB, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_SSN, OnChange)
  ON_EN_CHANGE(IDC_LICENSE, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_LICENSE_STATE, OnChange)
  ON_EN_CHANGE(CScoutPersonal1::IDC_GRADE, OnChange)
  ON_EN_CHANGE(IDC_SCHOOL, OnChange)
  ON_EN_CHANGE(IDC_CHURCH, OnChange)
  ON_EN_CHANGE(IDC_JOINED, OnChange)
  ON_EN_CHANGE(IDC_CUB_FROM, OnChange)
  ON_EN_CHANGE(IDC_CUB_TO, OnChange)
  ON_CBN_SELCHANGE(IDC_LABEL1, OnChange)
  ON_CBN_SELCHANGE(IDC_LABEL2, OnChange)
  ON_CBN_SELCHANGE(IDC_COUNTRY, OnChange)
  ON_CBN_SELCHANGE(IDC_MAIL_COUNTRY, OnChange)
  ON_BN_CLICKED(IDC_MALE, OnChange)
  ON_BN_CLICKED(IDC_FEMALE, OnChange)
  ON_BN_CLICKED(IDC_BOYS_LIFE, OnChange)
  ON_BN_CLICKED(IDC_REPORTS1, OnChange)
  ON_BN_CLICKED(IDC_REPORTS2, OnChange)
END_MESSAGE_MAP()

CScoutPersonal1::CScoutPersonal1()
    : CScoutPage(IDD),
      m_DOBBox("", true),
      m_MailZipBox(CEditBox::kZip),
      m_ZipBox(CEditBox::kZip),
      m_SSNBox(CEditBox::kSSAN),
      m_HomePhoneBox(CEditBox::kPhone),
      m_Phone1Box(CEditBox::kPhone),
      m_Phone2Box(CEditBox::kPhone) {}

void CScoutPersonal1::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COUNTRY, m_Country);
  DDX_Control(pDX, IDC_MAIL_COUNTRY, m_MailCountry);
  DDX_Control(pDX, IDC_LABEL1, m_PhoneLabel1);
  DDX_Control(pDX, IDC_LABEL2, m_PhoneLabel2);
  DDX_Control(pDX, IDC_BADGE, m_CubBadge);
  DDX_Control(pDX, IDC_SIBLINGS, m_Siblings);
  DDX_TextFields(pDX, {
      {IDC_LAST, &m_Last, 19}, {IDC_FIRST, &m_First, 15}, {IDC_MIDDLE, &m_Middle, 15}, {IDC_SUFFIX, &m_Suffix, 4},
      {IDC_BSAID, &m_BSAID, 10}, {IDC_NICKNAME, &m_Nickname, 15}, {IDC_ADDRESS1, &m_Address1, 29},
      {IDC_ADDRESS2, &m_Address2, 29}, {IDC_CITY, &m_City, 19}, {IDC_STATE, &m_State, 2},
      {IDC_MAIL_ADDRESS1, &m_MailAddress1, 29}, {IDC_MAIL_ADDRESS2, &m_MailAddress2, 29},
      {IDC_MAIL_CITY, &m_MailCity, 19}, {IDC_MAIL_STATE, &m_MailState, 2}, {IDC_HOME_AREA, &m_HomeArea, 4},
      {IDC_HOME_EXT, &m_HomeExt, 5}, {IDC_AREA1, &m_Area1, 4}, {IDC_EXT1, &m_Ext1, 5}, {IDC_AREA2, &m_Area2, 4},
      {IDC_EXT2, &m_Ext2, 5}, {IDC_EMAIL1, &m_Email1, 58}, {IDC_EMAIL2, &m_Email2, 58},
      {IDC_LICENSE_STATE, &m_LicenseState, 2}, {IDC_GRADE, &m_Grade, 2}, {IDC_SCHOOL, &m_School, 29},
      {IDC_CHURCH, &m_Church, 29}
  });
  // The licence box gives way to a box of stars for a user who may not see it.
  if (m_LicenseBox.m_hWnd) {
    // The box is also unattached during the first exchange, which CPropertyPage::OnInitDialog runs
    // before the SubclassDlgItem call. Whenever this is skipped, m_License keeps the value it had.
    DDX_Text(pDX, IDC_LICENSE, m_License);
    DDV_MaxChars(pDX, m_License, 19);
  }
  // DDX_Radio numbers the buttons of the group from IDC_MALE: 0 for the first, 1 for the next and
  // -1 when neither is set. LoadPage and StorePage turn everything but 1 into 0.
  DDX_Radio(pDX, IDC_MALE, m_Sex);
  DDX_Check(pDX, IDC_REPORTS1, m_EmailReports1);
  DDX_Check(pDX, IDC_REPORTS2, m_EmailReports2);
  DDX_Check(pDX, IDC_BOYS_LIFE, m_BoysLife);
  DDX_Check(pDX, IDC_LINK_SIBLING, m_HasSiblings);
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_EditBox(pDX, m_MailZipBox, m_MailZip);
  DDX_EditBox(pDX, m_SSNBox, m_SSN);
  DDX_EditBox(pDX, m_HomePhoneBox, m_HomeNumber);
  DDX_EditBox(pDX, m_Phone1Box, m_Number1);
  DDX_EditBox(pDX, m_Phone2Box, m_Number2);
  DDX_Date(pDX, m_DOBBox, m_DOB);
  DDX_Date(pDX, m_JoinedBox, m_Joined);
  DDX_Date(pDX, m_CubFromBox, m_CubFrom);
  DDX_Date(pDX, m_CubToBox, m_CubTo);
}

BOOL CScoutPersonal1::OnInitDialog() {
  // Stays set until the end of the setup, so that messages sent while the controls are filled do
  // not mark the page as changed.
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_DOBBox.SubclassEdit(IDC_DOB, this, "", 1);
  m_JoinedBox.SubclassEdit(IDC_JOINED, this, "", 0);
  m_CubFromBox.SubclassEdit(IDC_CUB_FROM, this, "", 0);
  m_CubToBox.SubclassEdit(IDC_CUB_TO, this, "", 0);
  m_MailZipBox.SubclassEdit(IDC_MAIL_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_ZipBox.SubclassEdit(IDC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_SSNBox.SubclassEdit(IDC_SSN, this, CEditBox::kSSAN, 0, 0, 0, "", "");
  m_HomePhoneBox.SubclassEdit(IDC_HOME_PHONE, this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_Phone1Box.SubclassEdit(IDC_PHONE1, this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_Phone2Box.SubclassEdit(IDC_PHONE2, this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_LicenseBox.SubclassDlgItem(IDC_LICENSE, this);
  SetDlgItemText(IDC_AREA_HEADER, USTroop ? "A/Code" : "Country");
  // Counts the labels actually attached, so a skipped state label uses up no element of m_Labels.
  int label = 0;
  for (int id : kRequiredLabels)
    if (id != kStateLabel || USTroop)
      m_Labels[label++].SubclassStatic(id, this, static_cast<COLORREF>(Preferences.HighlightColor), false);
  LoadPhoneTypes(m_PhoneLabel1, 0);
  LoadPhoneTypes(m_PhoneLabel2, 0);
  LoadCountryCodes(m_Country, FieldText(UnitInfo.Country));
  LoadCountryCodes(m_MailCountry, FieldText(UnitInfo.Country));
  LoadCubBadges(m_CubBadge);
  // The lists must be loaded by now, since ClearPage and LoadPage select their entries by index or
  // by text.
  FillCreatedPage();

  // Owned by the sheet, as every pop-up of a page is.
  m_ToolTip.Create(GetParent());
  // Setting a maximum width is what lets a tooltip break a long text over several lines.
  m_ToolTip.SetMaxTipWidth(320);
  const struct {
    int id;
    const char* tip;
  } tips[] = {{IDC_DOB, "Date of Birth"},
              {IDC_DOB_LABEL, "Date of Birth"},
              {IDC_SSN, "Social Security Number (optional)"},
              {IDC_SSN_LABEL, "Social Security Number (optional)"},
              {IDC_LICENSE, "Drivers License (scouts over 16)"},
              {IDC_LICENSE_LABEL, "Drivers License (scouts over 16)"},
              {IDC_LICENSE_STATE, "Drivers License State"},
              {IDC_LICENSE_STATE_LABEL, "Drivers License State"},
              {IDC_SIBLINGS, "Select name to switch to sibling record"},
              {IDC_LINK_SIBLING, "Uncheck this box to break the sibling link."},
              {IDC_REPORTS1, "Use this address when sending individual member reports from within Quorvane"},
              {IDC_REPORTS2, "Use this address when sending individual member reports from within Quorvane"}};
  for (const auto& t : tips)
    if (CWnd* control = GetDlgItem(t.id)) m_ToolTip.AddTool(control, t.tip);
  m_ToolTip.Activate(TRUE);
  m_bLoading = false;
  return TRUE;
}

BOOL CScoutPersonal1::PreTranslateMessage(MSG* pMsg) {
  // The tooltip sees mouse messages only when they are relayed to it. The IsWindow test covers
  // messages that arrive before OnInitDialog has created it.
  if (IsWindow(m_ToolTip.m_hWnd) && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_RBUTTONDBLCLK)
    m_ToolTip.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

// The cast is unchecked, so a CScoutPage may be placed in no sheet other than a CScoutMain. The
// body is here because it needs the full class, which the page header only declares.
CScoutMain& CScoutPage::Sheet() const { return *static_cast<CScoutMain*>(GetSheet()); }

void CScoutPersonal1::ShowValues() {
  // The old flag is put back instead of being cleared, because this can run inside a longer load
  // that must stay marked as loading.
  const bool loading = m_bLoading;
  m_bLoading = true;
  UpdateData(FALSE);
  m_bLoading = loading;
}

void CScoutPersonal1::TakeValues() { UpdateData(TRUE); }

// Type 0 counts as not set and gives way to the unit's default: type 0 with default 3 selects
// entry 3. SetCurSel returns CB_ERR for an index past the end and leaves nothing selected, so the
// first entry is taken instead. StorePage later saves whatever entry is selected.
void CScoutPersonal1::SelectPhoneLabel(CComboBox& box, int type, int unitDefault) {
  if (box.SetCurSel(type != 0 ? type : unitDefault) == CB_ERR) box.SetCurSel(0);
}

void CScoutPersonal1::ClearPage() {
  if (!Created()) return;
  if (UnitInfo.City[0] || UnitInfo.State[0] || UnitInfo.Zip[0]) {
    m_City = FieldText(UnitInfo.City);
    m_State = FieldText(UnitInfo.State);
    m_Zip = FieldText(UnitInfo.Zip);
  }
  // The -1 makes SelectString search the whole list; it accepts an entry that begins with the
  // given text.
  m_Country.SelectString(-1, FieldText(UnitInfo.Country));
  m_MailCountry.SelectString(-1, FieldText(UnitInfo.Country));
  for (CString* text : {&m_MailCity, &m_MailState, &m_MailZip, &m_Address1, &m_Address2, &m_MailAddress1,
                        &m_MailAddress2, &m_Last, &m_First, &m_Middle, &m_Suffix, &m_Nickname, &m_BSAID, &m_Grade,
                        &m_School, &m_Church, &m_License, &m_LicenseState, &m_Email1, &m_Email2, &m_HomeExt,
                        &m_Ext1, &m_Ext2, &m_HomeNumber, &m_Number1, &m_Number2, &m_SSN, &m_DOB, &m_Joined,
                        &m_CubFrom, &m_CubTo})
    text->Empty();
  m_HomeArea = m_Area1 = m_Area2 = FieldText(UnitInfo.AreaCode);
  SelectPhoneLabel(m_PhoneLabel1, 0, UnitInfo.ScoutPhoneType[0]);
  SelectPhoneLabel(m_PhoneLabel2, 0, UnitInfo.ScoutPhoneType[1]);
  m_CubBadge.SetCurSel(0);
  m_Sex = 0;
  m_BoysLife = FALSE;
  // Both report boxes start ticked, but StorePage saves a tick as 1 only where there is an address
  // to go with it.
  m_EmailReports1 = m_EmailReports2 = TRUE;
  m_ArrowOfLightDate.Empty();
  // Lets OnKillFocusLast look for a sibling once the new scout's last name has been entered.
  m_bExistingScout = false;
  GetDlgItem(IDC_PHOTO)->EnableWindow(FALSE);
  m_Siblings.ResetContent();
  m_HasSiblings = FALSE;
  ShowSiblings(false);
  ShowValues();
  // Has to follow ShowValues: it starts with TakeValues, which would otherwise read the previous
  // scout's text from the controls back into the cleared members.
  OnKillFocusDOB();
}

void CScoutPersonal1::FillSiblings() {
  m_Siblings.ResetContent();
  // A new scout has no slot yet: every scout of the family is a sibling.
  const int current = Sheet().m_mode == CScoutMain::MODE_EDIT ? ScoutIndex.CurRec() : -1;
  // The count comes from a record, so it is limited to the size of the Scouts array: -1 becomes 0,
  // and anything above FAMILY_SCOUTS becomes FAMILY_SCOUTS.
  const int count = std::clamp<int>(ParentData.ScoutCount, 0, FAMILY_SCOUTS);
  for (int i = 0; i < count; ++i) {
    const int slot = ParentData.Scouts[i];
    // Negative entries are skipped first, so the -1 that stands for a new scout never matches one.
    // The scout on the page and slots the index does not accept are left out as well.
    if (slot < 0 || slot == current || !CScoutIndex::ValidSlot(slot)) continue;
    // The slot travels as item data, from which OnSelectSibling learns which scout to switch to.
    m_Siblings.SetItemData(m_Siblings.AddString(ScoutIndex.GetName(slot, false)), static_cast<DWORD_PTR>(slot));
  }
  m_Siblings.SetCurSel(0);
}

void CScoutPersonal1::ShowSiblings(bool show) {
  const int shown = show ? SW_SHOW : SW_HIDE;
  m_Siblings.ShowWindow(shown);
  GetDlgItem(IDC_SIBLINGS_LABEL)->ShowWindow(shown);
  // The switch label is hidden in either case; it takes the place of the siblings label only while
  // the list is dropped down.
  GetDlgItem(IDC_SWITCH_LABEL)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_LINK_SIBLING)->ShowWindow(shown);
}

void CScoutPersonal1::LoadPage() {
  // A page that was never opened has no controls to fill. StorePage likewise leaves the records
  // alone for it, so their values survive a save.
  if (!Created()) return;
  const FULL_NAME& name = ScoutData.Name;
  m_Last = FieldText(name.Last);
  m_First = FieldText(name.First);
  m_Middle = FieldText(name.Middle);
  m_Suffix = FieldText(name.Suffix);
  m_Nickname = FieldText(name.Nickname);
  m_BSAID = FieldText(ScoutData.BSAID);
  m_Sex = ScoutData.Sex == 1 ? 1 : 0;
  LoadAddress(ParentData.HomeAddress, m_Address1, m_Address2, m_City, m_State, m_Zip, m_Country);
  LoadAddress(ParentData.MailAddress, m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip,
              m_MailCountry);
  const CString defaultArea = FieldText(UnitInfo.AreaCode);
  // A phone without an area code is shown with the unit's. StorePage writes back what is shown, so
  // the next save puts that code into the record.
  const auto area = [&](const PHONE_NUMBER& p) { return p.AreaCode[0] ? FieldText(p.AreaCode) : defaultArea; };
  m_HomeArea = area(ParentData.HomePhone);
  m_HomeNumber = FieldText(ParentData.HomePhone.Number);
  m_HomeExt = FieldText(ParentData.HomePhone.Extension);
  m_Area1 = area(ScoutData.Phone[0]);
  m_Number1 = FieldText(ScoutData.Phone[0].Number);
  m_Ext1 = FieldText(ScoutData.Phone[0].Extension);
  m_Area2 = area(ScoutData.Phone[1]);
  m_Number2 = FieldText(ScoutData.Phone[1].Number);
  m_Ext2 = FieldText(ScoutData.Phone[1].Extension);
  SelectPhoneLabel(m_PhoneLabel1, ScoutData.Phone[0].Type, UnitInfo.ScoutPhoneType[0]);
  SelectPhoneLabel(m_PhoneLabel2, ScoutData.Phone[1].Type, UnitInfo.ScoutPhoneType[1]);
  m_Email1 = FieldText(ScoutData.Email1);
  m_Email2 = FieldText(ScoutData.Email2);
  m_EmailReports1 = ScoutData.EmailReports1 != 0;
  m_EmailReports2 = ScoutData.EmailReports2 != 0;
  // The birth date, the Social Security number and the licence come through functions that are
  // also given their edit boxes, since what may be shown depends on the user.
  m_DOB = GetScoutDOB(&m_DOBBox, false);
  m_SSN = GetScoutSSN(&m_SSNBox, false);
  m_License = GetScoutDriversLicense(&m_LicenseBox, false);
  m_LicenseState = FieldText(ScoutData.LicenseState);
  m_Grade = FieldText(ScoutData.Grade);
  m_School = FieldText(ScoutData.School);
  m_Church = FieldText(ScoutData.Church);
  m_Joined = FieldText(ScoutData.JoinedDate);
  m_CubFrom = FieldText(ScoutData.CubFrom);
  m_CubTo = FieldText(ScoutData.CubTo);
  if (m_CubBadge.SetCurSel(ScoutData.CubBadge) == CB_ERR) m_CubBadge.SetCurSel(0);
  m_BoysLife = ScoutData.BoysLife != 0;
  m_bExistingScout = true;
  // A date chosen for the scout shown before must not carry over to this one.
  m_ArrowOfLightDate.Empty();
  GetDlgItem(IDC_PHOTO)->EnableWindow(TRUE);
  GetDlgItem(IDC_LINK_SIBLING)->EnableWindow(UserMayEdit(true, ACCESS_SCOUTS));
  FillSiblings();
  // The list decides this, not ScoutCount: the family always counts the scout itself, and
  // FillSiblings may have skipped entries.
  const bool siblings = m_Siblings.GetCount() > 0;
  m_HasSiblings = siblings;
  ShowSiblings(siblings);
  ShowValues();
  // Runs last because it reads the controls that ShowValues has just filled. For a scout under 16
  // it also empties the licence fields that were loaded above.
  OnKillFocusDOB();
}

// Expects TakeValues to have run. The checks go through names, zip codes, phones, mail addresses
// and then the remaining boxes, and the first failure ends them.
bool CScoutPersonal1::ValidatePage() {
  // A nickname of nothing but spaces counts as missing here, though OnKillFocusFirst lets it stand
  // because it tests for empty text.
  if (TrimmedText(m_Nickname).IsEmpty()) {
    m_Nickname = m_First;
    ShowValues();
  }
  if (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_LAST)), false)) return false;
  if (MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_FIRST)), false)) return false;
  if (!m_ZipBox.Valid("Zip Code", false) || !m_MailZipBox.Valid("Mailing Zip Code", false)) return false;
  // The first coloured label is the home phone's.
  const bool badPhone = BadPhoneNumber(m_Labels[0], m_HomeArea, m_HomeNumber, m_HomeExt, true) || BadPhoneNumber(m_PhoneLabel1, m_Area1, m_Number1, m_Ext1, true) ||
                        BadPhoneNumber(m_PhoneLabel2, m_Area2, m_Number2, m_Ext2, true);
  ShowValues();
  if (badPhone) {
    ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
    return false;
  }
  if (!EmailsValid(*this, {{&m_Email1, IDC_EMAIL1}, {&m_Email2, IDC_EMAIL2}})) return false;
  if (!m_DOBBox.Valid(nullptr) || !m_SSNBox.Valid("Social Security Number", false) || !m_JoinedBox.Valid(nullptr) ||
      !m_CubFromBox.Valid(nullptr) || !m_CubToBox.Valid(nullptr))
    return false;
  return true;
}

// Returns false when validation fails, at which point neither record has been altered. The address
// and home phone go into the family record, so a change to them applies to the siblings too.
bool CScoutPersonal1::StorePage(bool validate) {
  if (!Created()) return true;
  TakeValues();
  if (validate && !ValidatePage()) return false;
  StoreAddress(ParentData.HomeAddress, m_Address1, m_Address2, m_City, m_State, m_Zip, m_Country);
  StoreAddress(ParentData.MailAddress, m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip,
               m_MailCountry);
  ParentData.HomePhone.Type = kHomePhoneType;
  // With nothing selected the record keeps its old type; a cast CB_ERR would store -1.
  if (m_PhoneLabel1.GetCurSel() != CB_ERR) ScoutData.Phone[0].Type = static_cast<int16_t>(m_PhoneLabel1.GetCurSel());
  if (m_PhoneLabel2.GetCurSel() != CB_ERR) ScoutData.Phone[1].Type = static_cast<int16_t>(m_PhoneLabel2.GetCurSel());
  SetScoutDOB(m_DOB);
  CopyText(ScoutData.JoinedDate, m_Joined);
  CopyText(ScoutData.CubFrom, m_CubFrom);
  CopyText(ScoutData.CubTo, m_CubTo);
  // GetCurSel returns -1 when nothing is selected, which is stored as entry 0.
  ScoutData.CubBadge = std::max(0, m_CubBadge.GetCurSel());
  SetScoutSSN(m_SSN);
  CopyText(ParentData.HomePhone.Number, m_HomeNumber);
  CopyText(ScoutData.Phone[0].Number, m_Number1);
  CopyText(ScoutData.Phone[1].Number, m_Number2);
  CopyText(ParentData.HomePhone.AreaCode, m_HomeArea);
  CopyText(ScoutData.Phone[0].AreaCode, m_Area1);
  CopyText(ScoutData.Phone[1].AreaCode, m_Area2);
  CString email1 = TrimmedText(m_Email1), email2 = TrimmedText(m_Email2);
  int reports1 = m_EmailReports1 && !email1.IsEmpty() ? 1 : 0;
  int reports2 = m_EmailReports2 && !email2.IsEmpty() ? 1 : 0;
  // A lone second address moves up with its flag. If the first box is empty and the second is
  // filled with its reports box ticked, the record gets that address and 1 in the first pair, and
  // an empty text and 0 in the second.
  if (email1.IsEmpty()) {
    email1 = email2;
    reports1 = reports2;
    email2.Empty();
    reports2 = 0;
  }
  CopyText(ScoutData.Email1, email1);
  CopyText(ScoutData.Email2, email2);
  ScoutData.EmailReports1 = reports1;
  ScoutData.EmailReports2 = reports2;
  CopyText(ParentData.HomePhone.Extension, m_HomeExt);
  CopyText(ScoutData.Phone[0].Extension, m_Ext1);
  CopyText(ScoutData.Phone[1].Extension, m_Ext2);
  FULL_NAME& name = ScoutData.Name;
  CopyText(name.First, TrimmedText(m_First));
  CopyText(ScoutData.Grade, m_Grade);
  CopyText(name.Middle, TrimmedText(m_Middle));
  CopyText(name.Initial, TrimmedText(m_Middle.Left(1)));
  CopyText(name.Last, TrimmedText(m_Last));
  const CString nickname = TrimmedText(m_Nickname);
  // Depends on the first name having been copied to the record above; the fallback reads it from
  // there, already trimmed.
  CopyText(name.Nickname, nickname.IsEmpty() ? FieldText(name.First) : nickname);
  CopyText(name.Suffix, m_Suffix);
  CopyText(ScoutData.BSAID, m_BSAID);
  CopyText(ScoutData.School, m_School);
  SetScoutDriversLicense(m_License);
  CopyText(ScoutData.LicenseState, m_LicenseState);
  CopyText(ScoutData.Church, m_Church);
  ScoutData.BoysLife = m_BoysLife ? 1 : 0;
  ScoutData.Sex = m_Sex == 1 ? 1 : 0;
  return true;
}

void CScoutPersonal1::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

// Names the sheet after a new scout while it is being typed in. Until both the last name and the
// second part are known the title stays as it is. FormalNameOnReports decides whether the second
// part is the first name or the nickname.
void CScoutPersonal1::UpdateSheetTitle() {
  if (Sheet().m_mode != CScoutMain::MODE_ADD) return;
  TakeValues();
  const CString part = FormalNameOnReports ? m_First : m_Nickname;
  if (m_Last.IsEmpty() || part.IsEmpty()) return;
  CString title;
  title.Format("Scout - %s,   %s", m_Last.GetString(), part.GetString());
  Sheet().SetTitle(title);
}

void CScoutPersonal1::OnKillFocusLast() {
  TakeValues();
  // Runs each time the field is left, for existing scouts too, so that parents without a last name
  // can take this one.
  Sheet().m_ParentsPage.SetDefaultLastName(m_Last);
  UpdateSheetTitle();
  // The sibling search is for a new scout that has not been through it yet, and for a user with
  // the right to edit scouts.
  if (m_Last.IsEmpty() || m_bExistingScout || !UserMayEdit(true, ACCESS_SCOUTS)) return;
  // A new scout starts from an empty family record, so no data of a previously loaded household
  // stays behind if no sibling is linked.
  ParentData.Reset();
  // Remembered before the call, because LinkSibling can make the sibling the current scout and the
  // sheet needs the way back.
  const int position = ScoutIndex.Current;
  const int result = LinkSibling(m_Last, false);
  // A negative result leaves m_bExistingScout false, so leaving the field again repeats the
  // search. Results of 0 and above end it, and 1 also brings in the sibling's family.
  if (result < 0) return;
  m_bExistingScout = true;
  if (result == 1) Sheet().ReloadAfterSiblingLink(position);
}

void CScoutPersonal1::OnKillFocusFirst() {
  TakeValues();
  if (m_Nickname.IsEmpty()) {
    m_Nickname = m_First;
    ShowValues();
  }
  UpdateSheetTitle();
}

void CScoutPersonal1::OnKillFocusNickname() { UpdateSheetTitle(); }

// Allows a licence from the age of 16: a result of 15 from ComputeYears empties and disables both
// licence fields, 16 keeps them. ClearPage and LoadPage call this as well as the birth date box.
void CScoutPersonal1::OnKillFocusDOB() {
  TakeValues();
  // A birth date the user may not see stays in m_DOB as loaded.
  const bool adult = CDate8().ComputeYears(m_DOB, GetTodaysDate(false)) >= 16;
  if (!adult) {
    m_License.Empty();
    m_LicenseState.Empty();
    ShowValues();
  }
  // The licence box may have been replaced by a box of stars and then has no window here; the
  // state box is not replaced, so it needs no test.
  if (m_LicenseBox.m_hWnd) m_LicenseBox.EnableWindow(adult);
  GetDlgItem(IDC_LICENSE_STATE)->EnableWindow(adult);
}

void CScoutPersonal1::OnSelectBadge() {
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) return;
  // The badge combo is mapped to this handler and not to OnChange, so the mark is set here.
  m_bChanged = true;
  // The date belongs to this badge alone, so choosing a different one discards it.
  if (m_CubBadge.GetCurSel() != kArrowOfLight) {
    m_ArrowOfLightDate.Empty();
    return;
  }
  // GetDate works on a copy; when it returns false the date entered earlier stays.
  CString date = m_ArrowOfLightDate;
  if (GetDate(date, "Arrow of Light", "XC", true)) m_ArrowOfLightDate = date;
}

void CScoutPersonal1::OnPhoto() {
  TakeValues();
  CString caption = "Scout Photograph";
  if (!m_Nickname.IsEmpty() && !m_Last.IsEmpty())
    caption.Format("Scout - %s %s", m_Nickname.GetString(), m_Last.GetString());
  CPhotograph photo(caption, Sheet().m_PhotoPath);
  photo.DoModal();
  if (!photo.m_bModified) return;
  // The path is kept in the sheet, and nothing is saved here. A new picture changes no control on
  // the page, so the changed mark below must be set by hand for the sheet to notice it.
  Sheet().m_PhotoPath = photo.m_strPath;
  m_bChanged = true;
}

void CScoutPersonal1::OnEmail1() {
  // Uses the address as it stands in the box now, even if it has not been saved.
  TakeValues();
  OpenMailMessage(m_Email1);
}

void CScoutPersonal1::OnEmail2() {
  TakeValues();
  OpenMailMessage(m_Email2);
}

// While the list is open the label tells that choosing a name switches scouts; OnCloseUpSiblings
// puts the usual label back.
void CScoutPersonal1::OnDropDownSiblings() {
  if (m_Siblings.GetCount() == 0) return;
  GetDlgItem(IDC_SIBLINGS_LABEL)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_SWITCH_LABEL)->ShowWindow(SW_SHOW);
}

void CScoutPersonal1::OnCloseUpSiblings() {
  // If the combo has been hidden in the meantime, as ShowSiblings does for a scout without
  // siblings, its label has to stay hidden too.
  if (!m_Siblings.IsWindowVisible()) return;
  GetDlgItem(IDC_SWITCH_LABEL)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_SIBLINGS_LABEL)->ShowWindow(SW_SHOW);
}

void CScoutPersonal1::OnSelectSibling() {
  const int item = m_Siblings.GetCurSel();
  if (item == CB_ERR) return;
  const int slot = static_cast<int>(m_Siblings.GetItemData(item));
  if (slot >= 0) Sheet().SwitchToScout(slot);
}

void CScoutPersonal1::OnLinkSibling() {
  CString question;
  // The name comes from the loaded record, not from the boxes, so it shows the scout as last
  // loaded or stored.
  question.Format(
      "This operation will break the sibling link and will create a new, separate household record for %s "
      "%s.\n\nDo you wish to continue?",
      FieldText(ScoutData.Name.First).GetString(), FieldText(ScoutData.Name.Last).GetString());
  // The click has already cleared the box by the time this runs, so a refusal must tick it again.
  // CheckDlgButton sends no click, so the question is not repeated.
  if (YesNo(question, "Break Sibling Link", true))
    BreakSiblingLink();
  else
    CheckDlgButton(IDC_LINK_SIBLING, BST_CHECKED);
}

// The scout leaves the family with a copy of its data but none of its links
// to adult, contact and counselor records; the siblings keep the old record.
void CScoutPersonal1::BreakSiblingLink() {
  const int slot = ScoutIndex.CurRec();
  // The writes below touch scout and family records only.
  if (!UserMayEdit(false, ACCESS_SCOUTS) || slot < 0) {
    CheckDlgButton(IDC_LINK_SIBLING, BST_CHECKED);
    return;
  }
  // A negative number means that no record could be added. The index itself is written as the last
  // step of the writes below.
  const int record = ParentIndex.Add();
  if (record < 0) {
    Message("Unable to create new household record.", "Info");
    CheckDlgButton(IDC_LINK_SIBLING, BST_CHECKED);
    return;
  }
  auto household = std::make_unique<CParentData>(ParentData);
  // In the record -1 stands for no link. All nine fields are reset, three kinds for each of three
  // relatives, since those outside records stay tied to the siblings' household.
  for (int relative : {FIRST_PARENT, SECOND_PARENT, ALTERNATE_RELATIVE})
    for (int kind : {LINK_ADULT, LINK_POC, LINK_MBC}) *LinkField(RelativeOf(*household, relative), kind) = -1;
  // The copy still lists the whole family and carries the old record number; the list is reduced
  // to this scout, and the number is replaced below.
  household->ClearScouts();
  household->AddScout(slot);
  household->OwnRecord = record;
  const int oldRecord = ParentData.OwnRecord;
  ScoutData.FamilyRecord = record;
  ParentData.RemoveScout(slot);
  // The new household and the scout first, the old record last: a failure
  // on the way leaves the scout with its siblings.
  if (!household->Write(record) || !ScoutData.Write(slot) || !ParentData.Write(oldRecord) ||
      !ParentIndex.Write()) {
    CheckDlgButton(IDC_LINK_SIBLING, BST_CHECKED);
    return;
  }
  // Assigning through the base class copies the record's fields into the global object without
  // replacing the rest of it.
  static_cast<PARENT_DATA&>(ParentData) = *household;
  // Set before the pages reload, so that the sheet's note of the loaded family agrees with the
  // household now in memory.
  Sheet().m_LoadedFamily = record;
  Sheet().LoadScoutPages(false);
  m_Siblings.ResetContent();
  m_HasSiblings = FALSE;
  CheckDlgButton(IDC_LINK_SIBLING, BST_UNCHECKED);
  ShowSiblings(false);
}
