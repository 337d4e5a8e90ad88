/*
 * Edits both parents of the family record through two CRelativeFields objects that share one
 * implementation and differ in their relative number and table of control ids. The page routes
 * each control's message to the right object and runs both through clearing, loading, validating
 * and storing. Links and a default last name are also handled before the page has a window,
 * because the sheet can ask for them or supply them while this tab is still unopened. Code that
 * changes values on a created page takes the controls' text first and shows it again afterwards.
 */
#include "program/scouts/scout_parents_page.h"

#include "library/foundation/globals.h"
#include "program/shared/feature_notes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_main.h"

namespace {

// The two range entries of the message map send every edit and combo change with an id from 1000
// to 3999 to OnChangeOf. A control numbered outside the range would not be noticed; check boxes
// and radio buttons send BN_CLICKED and are listed singly.
constexpr int kFirstControlId = 1000, kLastControlId = 3999;
constexpr int IDC_FEMALE1 = 2625, IDC_FEMALE2 = 2628, IDC_AREA_HEADER1 = 2907, IDC_AREA_HEADER2 = 2908;

// The values fill RelativeControls by position, so their order must follow that struct. The groups
// of three link boxes and three open buttons run adult, POC, MBC, as the handlers in the message
// map show.
constexpr RelativeControls kFirstParent = {
    1923, 1652, 1801, 3201, 2407, 2105, 2624, 1724,
    {1048, 2321, 2018}, {1905, 1912, 1908}, {2899, 3085, 3052}, 3090,
    {2292, 2293, 2294}, {1147, 1148, 1149}, {2282, 2283, 2284}, {1624, 1625, 1626},
    {2614, 2615}, {1580, 1581}, {1586, 1587},
    2710, 1540, 1946, 1602, 2138, 2144,
    3600, 3601, 3602, 3603, 3604};
// The second parent's ids are not a fixed distance from the first's: 2292 pairs with 2296, but
// 2294 with 2299. They must be listed, not calculated. 2408, 1947 and 2711 repeat constants in the
// header and have to change together with them.
constexpr RelativeControls kSecondParent = {
    1924, 1653, 1802, 3202, 2408, 2106, 2627, 1725,
    {1050, 2323, 2020}, {1906, 1913, 1909}, {2900, 3086, 3053}, 3091,
    {2296, 2297, 2299}, {1151, 1152, 1153}, {2286, 2287, 2288}, {1628, 1629, 1630},
    {2617, 2619}, {1583, 1585}, {1589, 1591},
    2711, 1542, 1947, 1603, 2140, 2146,
    3610, 3611, 3612, 3613, 3614};

constexpr int kFather = 1, kMother = 2, kMale = 0, kFemale = 1;

}  // namespace

IMPLEMENT_DYNCREATE(CScoutParentalData, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutParentalData, CPropertyPage)
  ON_EN_KILLFOCUS(1652, OnFirstDone1)
  ON_EN_KILLFOCUS(1653, OnFirstDone2)
  ON_BN_CLICKED(1048, OnLinkAdult1)
  ON_BN_CLICKED(2321, OnLinkPOC1)
  ON_BN_CLICKED(2018, OnLinkMBC1)
  ON_BN_CLICKED(1050, OnLinkAdult2)
  ON_BN_CLICKED(2323, OnLinkPOC2)
  ON_BN_CLICKED(2020, OnLinkMBC2)
  ON_BN_CLICKED(1905, OnOpenAdult1)
  ON_BN_CLICKED(1912, OnOpenPOC1)
  ON_BN_CLICKED(1908, OnOpenMBC1)
  ON_BN_CLICKED(1906, OnOpenAdult2)
  ON_BN_CLICKED(1913, OnOpenPOC2)
  ON_BN_CLICKED(1909, OnOpenMBC2)
  ON_BN_CLICKED(2614, OnEmail1)
  ON_BN_CLICKED(2615, OnEmail2)
  ON_BN_CLICKED(2617, OnEmail3)
  ON_BN_CLICKED(2619, OnEmail4)
  ON_BN_CLICKED(2624, OnChange)
  ON_BN_CLICKED(IDC_FEMALE1, OnChange)
  ON_BN_CLICKED(2627, OnChange)
  ON_BN_CLICKED(IDC_FEMALE2, OnChange)
  ON_BN_CLICKED(1724, OnChange)
  ON_BN_CLICKED(1725, OnChange)
  ON_BN_CLICKED(1586, OnChange)
  ON_BN_CLICKED(1587, OnChange)
  ON_BN_CLICKED(1589, OnChange)
  ON_BN_CLICKED(1591, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, kFirstControlId, kLastControlId, OnChangeOf)
  ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstControlId, kLastControlId, OnChangeOf)
END_MESSAGE_MAP()

CScoutParentalData::CScoutParentalData()
    : CRelativePage(IDD),
      m_Parent{CRelativeFields(*this, FIRST_PARENT, kFirstParent, true),
               CRelativeFields(*this, SECOND_PARENT, kSecondParent, true)} {
  // Gives the second parent the same starting sex that ClearPage passes for it.
  m_Parent[1].m_Sex = kFemale;
}

void CScoutParentalData::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (CRelativeFields& parent : m_Parent) parent.Exchange(pDX);
}

BOOL CScoutParentalData::OnInitDialog() {
  // Filling controls sends the same change messages as typing does; the flag marks them as not
  // coming from the user.
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  for (CRelativeFields& parent : m_Parent) parent.Attach();
  for (int header : {IDC_AREA_HEADER1, IDC_AREA_HEADER2}) SetDlgItemText(header, USTroop ? "A/Code" : "Country");
  FillCreatedPage();
  CreateToolTips();
  m_Parent[0].AddToolTips(
      "Quorvane allows for bulk emailing of individual scout reports.\nIf you want those reports sent to this "
      "address, check this box.");
  m_Parent[1].AddToolTips(nullptr);
  m_bLoading = false;
  return TRUE;
}

void CScoutParentalData::ClearPage() {
  // A new scout has no links, whether or not the page was shown.
  for (CRelativeFields& parent : m_Parent)
    for (int& link : parent.m_Link) link = 0;
  if (!Created()) return;
  // The pending last name was typed on the first page before this one existed. Both parents
  // receive it before it is emptied, so it cannot reach the next new scout.
  m_Parent[0].Clear(kFather, kMale, true, m_PendingLastName);
  m_Parent[1].Clear(kMother, kFemale, true, m_PendingLastName);
  m_PendingLastName.Empty();
  ShowValues();
}

void CScoutParentalData::LoadPage() {
  // The links are taken over even without a window, because LinkTicked answers from these objects
  // whether or not the page was opened.
  for (CRelativeFields& parent : m_Parent) parent.SetLinksFromRecord();
  if (!Created()) return;
  for (CRelativeFields& parent : m_Parent) parent.Load();
  ShowValues();
}

// Checks the values already held in memory and does not call TakeValues, so the caller must have
// done so. It stops at the first parent that fails.
bool CScoutParentalData::ValidatePage() {
  for (CRelativeFields& parent : m_Parent) {
    if (!parent.PhonesValid()) {
      ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
      return false;
    }
    if (!parent.EmailsValid() || !parent.SSNValid()) return false;
  }
  return true;
}

// Both parents are validated before either is stored; an error in the second leaves the record
// without half of the changes.
bool CScoutParentalData::StoreRelatives() {
  if (!ValidatePage()) return false;
  for (CRelativeFields& parent : m_Parent) parent.Store();
  return true;
}

void CScoutParentalData::SetDefaultLastName(const CString& lastName) {
  if (!Created()) {
    m_PendingLastName = lastName;
    return;
  }
  // Without taking the controls' text first, ShowValues would overwrite what the user has typed
  // here but not yet stored.
  TakeValues();
  for (CRelativeFields& parent : m_Parent) parent.TakeDefaultLastName(lastName);
  ShowValues();
}

// Every value other than SECOND_PARENT answers for the first parent, so ALTERNATE_RELATIVE must
// not be passed.
bool CScoutParentalData::LinkTicked(int relative, int kind) const {
  return m_Parent[relative == SECOND_PARENT ? 1 : 0].LinkTicked(kind);
}

// Once the page exists the name comes from its last data exchange and may differ from ParentData
// until the page is stored.
CString CScoutParentalData::FirstName(int relative) const {
  const int i = relative == SECOND_PARENT ? 1 : 0;
  return Created() ? m_Parent[i].m_First : FieldText(RelativeOf(ParentData, relative).Name.First);
}

void CScoutParentalData::OnFirstDone1() { m_Parent[0].OnFirstNameDone(); }
void CScoutParentalData::OnFirstDone2() { m_Parent[1].OnFirstNameDone(); }
void CScoutParentalData::OnLinkAdult1() { m_Parent[0].OnLinkBox(LINK_ADULT); }
void CScoutParentalData::OnLinkPOC1() { m_Parent[0].OnLinkBox(LINK_POC); }
void CScoutParentalData::OnLinkMBC1() { m_Parent[0].OnLinkBox(LINK_MBC); }
void CScoutParentalData::OnLinkAdult2() { m_Parent[1].OnLinkBox(LINK_ADULT); }
void CScoutParentalData::OnLinkPOC2() { m_Parent[1].OnLinkBox(LINK_POC); }
void CScoutParentalData::OnLinkMBC2() { m_Parent[1].OnLinkBox(LINK_MBC); }
void CScoutParentalData::OnOpenAdult1() { m_Parent[0].OnLinkButton(LINK_ADULT); }
void CScoutParentalData::OnOpenPOC1() { m_Parent[0].OnLinkButton(LINK_POC); }
void CScoutParentalData::OnOpenMBC1() { m_Parent[0].OnLinkButton(LINK_MBC); }
void CScoutParentalData::OnOpenAdult2() { m_Parent[1].OnLinkButton(LINK_ADULT); }
void CScoutParentalData::OnOpenPOC2() { m_Parent[1].OnLinkButton(LINK_POC); }
void CScoutParentalData::OnOpenMBC2() { m_Parent[1].OnLinkButton(LINK_MBC); }
void CScoutParentalData::OnEmail1() { m_Parent[0].OnEmail(0); }
void CScoutParentalData::OnEmail2() { m_Parent[0].OnEmail(1); }
// The four mail buttons count across the page, but OnEmail counts within a parent: button 3 is
// address 0 of the second parent.
void CScoutParentalData::OnEmail3() { m_Parent[1].OnEmail(0); }
void CScoutParentalData::OnEmail4() { m_Parent[1].OnEmail(1); }
