#include "program/frame/hidden_fields_page.h"

#include <iterator>

#include "program/records/db_access.h"
#include "program/records/preferences.h"

namespace {

constexpr UINT IDC_NOTE_CAPTION = 3448, IDC_NOTE = 3447;

struct HIDDEN_FIELD {
  UINT box;
  int32_t HIDDEN_FIELDS::*flag;
  int viewRight;  // the rights area of a protected field; 0 for none
};
const HIDDEN_FIELD kFields[] = {
    {2423, &HIDDEN_FIELDS::LastNameInitial, 0},
    {2422, &HIDDEN_FIELDS::FirstNameInitial, 0},
    {2427, &HIDDEN_FIELDS::HideSSN, ACCESS_SSN},
    {2417, &HIDDEN_FIELDS::HideBirthDate, ACCESS_BIRTH_DATE},
    {1541, &HIDDEN_FIELDS::HideLicense, ACCESS_LICENSE},
    {2654, &HIDDEN_FIELDS::HideSpecialNeeds, ACCESS_SPECIAL_NEEDS},
    {3370, &HIDDEN_FIELDS::HideOtherMedical, ACCESS_OTHER_MEDICAL},
    {2424, &HIDDEN_FIELDS::HidePhones, 0},
    {2421, &HIDDEN_FIELDS::HideEmail, 0},
    {2426, &HIDDEN_FIELDS::HideRemarks, ACCESS_REMARKS},
};
static_assert(std::size(kFields) == sizeof(HIDDEN_FIELDS) / sizeof(int32_t));

}  // namespace

IMPLEMENT_DYNCREATE(CHiddenFields, CPreferencesPage)

BEGIN_MESSAGE_MAP(CHiddenFields, CPreferencesPage)
  ON_BN_CLICKED(2423, OnChange)
  ON_BN_CLICKED(2422, OnChange)
  ON_BN_CLICKED(2427, OnChange)
  ON_BN_CLICKED(2417, OnChange)
  ON_BN_CLICKED(1541, OnChange)
  ON_BN_CLICKED(2654, OnChange)
  ON_BN_CLICKED(3370, OnChange)
  ON_BN_CLICKED(2424, OnChange)
  ON_BN_CLICKED(2421, OnChange)
  ON_BN_CLICKED(2426, OnChange)
END_MESSAGE_MAP()

CHiddenFields::CHiddenFields() : CPreferencesPage(IDD) {}

void CHiddenFields::DoDataExchange(CDataExchange* pDX) {
  CPreferencesPage::DoDataExchange(pDX);
  for (size_t i = 0; i < std::size(kFields); ++i) DDX_Check(pDX, static_cast<int>(kFields[i].box), m_Flag[i]);
}

BOOL CHiddenFields::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  m_bInitialized = true;
  LoadSettings();
  return TRUE;
}

void CHiddenFields::LoadSettings() {
  if (!m_bInitialized) return;
  for (size_t i = 0; i < std::size(kFields); ++i) m_Flag[i] = Preferences.HiddenFields.*kFields[i].flag ? 1 : 0;
  ApplyRights();
}

// A password that matches no slot, and an archive opened by anyone but the
// administrator, grant no view rights: those fields show hidden and locked.
void CHiddenFields::ApplyRights() {
  for (size_t i = 0; i < std::size(kFields); ++i) {
    if (!kFields[i].viewRight) continue;
    const bool mayView = DBAccess.HasAccess(kFields[i].viewRight, true) != 0;
    GetDlgItem(kFields[i].box)->EnableWindow(mayView);
    if (!mayView) m_Flag[i] = 1;
  }
  const bool administrator = DBAccess.IsAdministrator();
  GetDlgItem(IDC_NOTE_CAPTION)->ShowWindow(administrator ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_NOTE)->ShowWindow(administrator ? SW_HIDE : SW_SHOW);
  UpdateData(FALSE);
}

void CHiddenFields::OnChange() { m_bChanged = true; }

bool CHiddenFields::SaveSettings() {
  if (!m_bInitialized) return true;
  UpdateData(TRUE);
  // A locked box shows what reports do anyway; the user's own choice stays
  // in the record for when the password may view the field again.
  for (size_t i = 0; i < std::size(kFields); ++i)
    if (GetDlgItem(kFields[i].box)->IsWindowEnabled()) Preferences.HiddenFields.*kFields[i].flag = m_Flag[i];
  return true;
}
