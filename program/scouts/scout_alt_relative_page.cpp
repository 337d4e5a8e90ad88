/*
 * Carries one relative's address, home phone, spouse, remarks, vehicle and links between the
 * controls, the member variables and the family record in ParentData. DoDataExchange copies
 * between controls and members, while LoadPage and StoreRelatives copy between members and the
 * record in memory, so the disk is left to the sheet. What this page shares with the Parents page
 * is delegated to m_Relative, and the steps here call it before or beside their own fields.
 * Clearing and loading may run before the page has a window; then just the link values change, and
 * OnInitDialog has the rest filled in once the controls exist.
 */
#include "program/scouts/scout_alt_relative_page.h"

#include "library/foundation/dialog_fields.h"
#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "program/shared/feature_notes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_main.h"

namespace {

// The range entries of the message map use these bounds, so an edit or list numbered inside them
// reports its changes without an entry of its own. Check boxes and radio buttons need one each.
constexpr int kFirstControlId = 1000, kLastControlId = 3999;
constexpr int IDC_FEMALE = 2626, IDC_ADDRESS1 = 1020, IDC_ADDRESS2 = 1021, IDC_COUNTRY = 1409,
              IDC_MAIL_ADDRESS1 = 1979, IDC_MAIL_ADDRESS2 = 1980, IDC_MAIL_COUNTRY = 1984, IDC_HOME_AREA = 1146,
              IDC_HOME_EXT = 1623, IDC_SPOUSE = 2708, IDC_REMARKS = 2411, IDC_YEAR = 3361, IDC_MAKE = 1995,
              IDC_MODEL = 2089, IDC_BELTS = 1198, IDC_PLATE = 1942, IDC_HITCH = 1753, IDC_PER_PERSON = 1858,
              IDC_PER_ACCIDENT = 1804, IDC_PROPERTY = 1863, IDC_LINK_VEHICLE = 3491, IDC_AREA_HEADER = 2907;
// Coloured labels: home phone first (its phone check names it), address,
// city, zip, and the state only where U.S. formats are used.
constexpr int kHomePhoneLabel = 3607, kAddressLabels[] = {3603, 3604, 3606}, kStateLabel = 3605;

// The values are positional and must follow the member order of RelativeControls; groups of three
// run adult, POC, MBC. For example 1046 is the adult's box and 1904 the adult's button, as the
// message map has them too. m_Relative keeps a reference to this table, so it has to outlive the
// page.
constexpr RelativeControls kAlternate = {
    1922, 1651, 1800, 3200, 2406, 2104, 2623, 1723,
    {1046, 2319, 2016}, {1904, 1911, 1907}, {2898, 3084, 3051}, 3090,
    {2295, 2298, 2300}, {1150, 1154, 1155}, {2285, 2289, 2290}, {1627, 1631, 1632},
    {2613, 2615}, {1579, 1581}, {1584, 1587},
    CScoutAltRelative::IDC_SSN, 1539, CScoutAltRelative::IDC_LICENSE_STATE, 1601, 2136, 2142,
    3600, 3601, 3602, 3608, 3609};

constexpr int kOther = 11, kMale = 0, kHomePhoneType = 7;

}  // namespace

// The message map below chains straight to CPropertyPage, so handlers inherited from
// CRelativePage, such as OnChange, take effect through the entries listed there.
IMPLEMENT_DYNCREATE(CScoutAltRelative, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutAltRelative, CPropertyPage)
  ON_EN_KILLFOCUS(1651, OnFirstDone)
  ON_BN_CLICKED(1046, OnLinkAdult)
  ON_BN_CLICKED(2319, OnLinkPOC)
  ON_BN_CLICKED(2016, OnLinkMBC)
  ON_BN_CLICKED(1904, OnOpenAdult)
  ON_BN_CLICKED(1911, OnOpenPOC)
  ON_BN_CLICKED(1907, OnOpenMBC)
  ON_BN_CLICKED(2613, OnEmail1)
  ON_BN_CLICKED(2615, OnEmail2)
  ON_BN_CLICKED(2623, OnChange)
  ON_BN_CLICKED(IDC_FEMALE, OnChange)
  ON_BN_CLICKED(1723, OnChange)
  ON_BN_CLICKED(IDC_HITCH, OnChange)
  ON_BN_CLICKED(1584, OnChange)
  ON_BN_CLICKED(1587, OnChange)
  ON_BN_CLICKED(IDC_LINK_VEHICLE, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, kFirstControlId, kLastControlId, OnChangeOf)
  ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstControlId, kLastControlId, OnChangeOf)
END_MESSAGE_MAP()

CScoutAltRelative::CScoutAltRelative()
    : CRelativePage(IDD),
      m_Relative(*this, ALTERNATE_RELATIVE, kAlternate, false),
      m_ZipBox(CEditBox::kZip),
      m_MailZipBox(CEditBox::kZip),
      m_HomePhoneBox(CEditBox::kPhone),
      m_BeltsBox(CEditBox::kNumber, 0, 99) {}

void CScoutAltRelative::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  // The country lists have no value member: ClearPage and the address helpers work on the lists
  // themselves, which therefore must be bound here first.
  DDX_Control(pDX, IDC_COUNTRY, m_Country);
  DDX_Control(pDX, IDC_MAIL_COUNTRY, m_MailCountry);
  m_Relative.Exchange(pDX);
  DDX_TextFields(pDX, {
      {IDC_SPOUSE, &m_Spouse, 15}, {IDC_ADDRESS1, &m_Address1, 29}, {IDC_ADDRESS2, &m_Address2, 29},
      {IDC_CITY, &m_City, 19}, {IDC_STATE, &m_State, 2}, {IDC_MAIL_ADDRESS1, &m_MailAddress1, 29},
      {IDC_MAIL_ADDRESS2, &m_MailAddress2, 29}, {IDC_MAIL_CITY, &m_MailCity, 19}, {IDC_MAIL_STATE, &m_MailState, 2},
      {IDC_HOME_AREA, &m_HomeArea, 4}, {IDC_HOME_EXT, &m_HomeExt, 5}, {IDC_REMARKS, &m_Remarks, 79},
      {IDC_YEAR, &m_Year, 2}, {IDC_MAKE, &m_Make, 15}, {IDC_MODEL, &m_Model, 15}, {IDC_PLATE, &m_Plate, 15},
      {IDC_PER_PERSON, &m_PerPerson, 4}, {IDC_PER_ACCIDENT, &m_PerAccident, 4}, {IDC_PROPERTY, &m_Property, 4}
  });
  DDX_Check(pDX, IDC_HITCH, m_TrailerHitch);
  DDX_Check(pDX, IDC_LINK_VEHICLE, m_LinkVehicle);
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_EditBox(pDX, m_MailZipBox, m_MailZip);
  DDX_EditBox(pDX, m_HomePhoneBox, m_HomeNumber);
  DDX_EditBox(pDX, m_BeltsBox, m_Belts);
}

BOOL CScoutAltRelative::OnInitDialog() {
  // Held for the whole setup, because filling an edit raises EN_CHANGE, which the message map
  // routes to OnChange like a user's typing.
  m_bLoading = true;
  // Has to come first: the base class runs the first data exchange, which binds the country lists
  // that are loaded below.
  CPropertyPage::OnInitDialog();
  m_Relative.Attach();
  m_ZipBox.SubclassEdit(IDC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_MailZipBox.SubclassEdit(IDC_MAIL_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_HomePhoneBox.SubclassEdit(IDC_HOME_PHONE, this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_BeltsBox.SubclassEdit(IDC_BELTS, this, CEditBox::kNumber, 0, 99, 0, "", "");
  SetDlgItemText(IDC_AREA_HEADER, USTroop ? "A/Code" : "Country");
  const auto colour = static_cast<COLORREF>(Preferences.HighlightColor);
  // The home phone label must take index 0, since HomePhoneLabel() returns m_Labels[0]. The
  // address labels take 1 to 3 and the state label 4, which fills the array of five; without U.S.
  // formats the last element stays unattached.
  int label = 0;
  m_Labels[label++].SubclassStatic(kHomePhoneLabel, this, colour, false);
  for (int id : kAddressLabels) m_Labels[label++].SubclassStatic(id, this, colour, false);
  if (USTroop) m_Labels[label++].SubclassStatic(kStateLabel, this, colour, false);
  LoadCountryCodes(m_Country, FieldText(UnitInfo.Country));
  LoadCountryCodes(m_MailCountry, FieldText(UnitInfo.Country));
  // Comes after the lists have their entries, because ClearPage and LoadPage select countries in
  // them.
  FillCreatedPage();
  CreateToolTips();
  m_Relative.AddToolTips("Use this address when sending individual member reports from within Quorvane");
  m_bLoading = false;
  return TRUE;
}

// Before the page has a window LoadPage skips the members, so the name comes from the record.
// Afterwards the member counts, which is as recent as the last exchange with the controls.
CString CScoutAltRelative::FirstName() const {
  return Created() ? m_Relative.m_First : FieldText(ParentData.Alternate.Name.First);
}

void CScoutAltRelative::ClearPage() {
  // A new scout has no links, whether or not the page was shown.
  for (int& link : m_Relative.m_Link) link = 0;
  if (!Created()) return;
  m_Relative.Clear(kOther, kMale, false, CString());
  // City, state, zip and area code start from the unit's own, for the home and the mailing address
  // alike, while the street lines start blank.
  m_State = m_MailState = FieldText(UnitInfo.State);
  m_Zip = m_MailZip = FieldText(UnitInfo.Zip);
  m_City = m_MailCity = FieldText(UnitInfo.City);
  m_HomeArea = FieldText(UnitInfo.AreaCode);
  for (CString* text : {&m_HomeNumber, &m_HomeExt, &m_Address1, &m_Address2, &m_MailAddress1, &m_MailAddress2,
                        &m_Spouse, &m_Remarks, &m_PerPerson, &m_PerAccident, &m_Property, &m_Plate, &m_Make,
                        &m_Model, &m_Year})
    text->Empty();
  m_Belts = 0;
  m_TrailerHitch = FALSE;
  m_LinkVehicle = TRUE;
  // SelectString searches from the top for an entry that begins with the text and leaves the
  // selection alone when there is none.
  m_Country.SelectString(-1, FieldText(UnitInfo.Country));
  m_MailCountry.SelectString(-1, FieldText(UnitInfo.Country));
  ShowValues();
}

void CScoutAltRelative::LoadPage() {
  // Runs even without a window, because the sheet asks LinkTicked for this page on each save and
  // breaks the links of unticked boxes. Stale values here would cut links of a page the user did
  // not open.
  m_Relative.SetLinksFromRecord();
  if (!Created()) return;
  m_Relative.Load();
  LoadAddress(ParentData.AlternateAddress, m_Address1, m_Address2, m_City, m_State, m_Zip, m_Country);
  LoadAddress(ParentData.AlternateMailAddress, m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip,
              m_MailCountry);
  const PHONE_NUMBER& phone = ParentData.AlternateHomePhone;
  // A record without an area code shows the unit's, and the next store writes that into the
  // record.
  m_HomeArea = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
  m_HomeNumber = FieldText(phone.Number);
  m_HomeExt = FieldText(phone.Extension);
  m_Spouse = FieldText(ParentData.AlternateSpouse);
  m_Remarks = FieldText(ParentData.AlternateRemarks);
  const VEHICLE& car = ParentData.AlternateVehicle;
  m_Year = FieldText(car.Year);
  m_Make = FieldText(car.Make);
  m_Model = FieldText(car.Model);
  m_Plate = FieldText(car.License);
  m_PerPerson = FieldText(car.PerPerson);
  m_PerAccident = FieldText(car.PerAccident);
  m_Property = FieldText(car.Property);
  m_Belts = car.SeatBelts;
  m_TrailerHitch = car.TrailerHitch != 0;
  m_LinkVehicle = ParentData.AlternateLinkVehicle != 0;
  ShowValues();
}

// Stops at the first bad entry, in the order zip codes, SSN, phones, e-mails. It checks the
// members and typed boxes, so the controls must have been taken before.
bool CScoutAltRelative::ValidatePage() {
  if (!m_ZipBox.Valid("Zip Code", false) || !m_MailZipBox.Valid("Mailing Zip Code", false) ||
      !m_Relative.SSNValid())
    return false;
  // The result is kept instead of returned at once, so that ShowValues puts the members back into
  // the controls whether or not the number was accepted.
  const bool badHome = BadPhoneNumber(HomePhoneLabel(), m_HomeArea, m_HomeNumber, m_HomeExt, true);
  ShowValues();
  if (badHome || !m_Relative.PhonesValid()) {
    ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
    return false;
  }
  return m_Relative.EmailsValid();
}

bool CScoutAltRelative::StoreRelatives() {
  // Nothing is copied until the whole page has passed, so a rejected page leaves ParentData as it
  // was.
  if (!ValidatePage()) return false;
  m_Relative.Store();
  StoreAddress(ParentData.AlternateAddress, m_Address1, m_Address2, m_City, m_State, m_Zip, m_Country);
  StoreAddress(ParentData.AlternateMailAddress, m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip,
               m_MailCountry);
  PHONE_NUMBER& phone = ParentData.AlternateHomePhone;
  // Set on each store, as the page has no list to choose the type of this phone.
  phone.Type = kHomePhoneType;
  CopyText(phone.AreaCode, m_HomeArea);
  CopyText(phone.Number, m_HomeNumber);
  CopyText(phone.Extension, m_HomeExt);
  CopyText(ParentData.AlternateSpouse, m_Spouse);
  CopyText(ParentData.AlternateRemarks, m_Remarks);
  VEHICLE& car = ParentData.AlternateVehicle;
  CopyText(car.Year, m_Year);
  CopyText(car.Make, m_Make);
  CopyText(car.Model, m_Model);
  CopyText(car.License, m_Plate);
  CopyText(car.PerPerson, m_PerPerson);
  CopyText(car.PerAccident, m_PerAccident);
  CopyText(car.Property, m_Property);
  car.SeatBelts = m_Belts;
  car.TrailerHitch = m_TrailerHitch ? 1 : 0;
  ParentData.AlternateLinkVehicle = m_LinkVehicle ? 1 : 0;
  return true;
}

// Click handlers get no argument, so each of these supplies the link kind itself. The kind has to
// agree with the control's place in kAlternate.
void CScoutAltRelative::OnLinkAdult() { m_Relative.OnLinkBox(LINK_ADULT); }
void CScoutAltRelative::OnLinkPOC() { m_Relative.OnLinkBox(LINK_POC); }
void CScoutAltRelative::OnLinkMBC() { m_Relative.OnLinkBox(LINK_MBC); }
void CScoutAltRelative::OnOpenAdult() { m_Relative.OnLinkButton(LINK_ADULT); }
void CScoutAltRelative::OnOpenPOC() { m_Relative.OnLinkButton(LINK_POC); }
void CScoutAltRelative::OnOpenMBC() { m_Relative.OnLinkButton(LINK_MBC); }
