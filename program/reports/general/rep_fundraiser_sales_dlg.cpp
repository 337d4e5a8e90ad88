/*
 * Lets the user pick a fundraiser and members, then builds their sales sheets. The scout and adult
 * buttons decide what the display combo offers, ValidateChoices stores the fundraiser in
 * m_fundraiser, and BuildReport uses that member together with the chosen members and the
 * signature box.
 */
#include "program/reports/general/rep_fundraiser_sales_dlg.h"

#include <cstddef>

#include "library/foundation/globals.h"
#include "program/records/preferences.h"
#include "program/reports/general/fundraiser_reports.h"

namespace {
constexpr int IDC_SCOUTS = 1970, IDC_ADULTS = 1972, IDC_DISPLAY = 1508, IDC_MEMBERS = 1962, IDC_SELECT_ALL = 3451;
constexpr int IDC_FUNDRAISERS = 1683, IDC_SIGNATURE = 3369;
constexpr int kAdults = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CRepFundraiserSales, CReportDialog)
  ON_BN_CLICKED(IDC_SCOUTS, OnKindChanged)
  ON_BN_CLICKED(IDC_ADULTS, OnKindChanged)
END_MESSAGE_MAP()

CRepFundraiserSales::CRepFundraiserSales(CWnd* parent) : CReportDialog(IDD, parent, "12.05a") {
  Remember(offsetof(PREFERENCES, FundIndividualSales.Setting), m_signature, 0, 1);
}

void CRepFundraiserSales::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_kind);
  DDX_Check(pDX, IDC_SIGNATURE, m_signature);
}

BOOL CRepFundraiserSales::OnInitDialog() {
  CReportDialog::OnInitDialog();
  FillFundraiserList(*static_cast<CListBox*>(GetDlgItem(IDC_FUNDRAISERS)));
  SetupMemberCombo(IDC_DISPLAY, MEMBERS_SCOUTS);
  SetupMemberList(IDC_MEMBERS, IDC_SELECT_ALL, "Members", nullptr);
  return TRUE;
}

void CRepFundraiserSales::OnKindChanged() {
  // The click changes the button but not m_kind, so the controls must be read before m_kind picks
  // the combo's contents.
  UpdateData(TRUE);
  SetupMemberCombo(IDC_DISPLAY, m_kind == kAdults ? MEMBERS_ADULTS : MEMBERS_SCOUTS);
}

bool CRepFundraiserSales::ValidateChoices() {
  // BuildReport depends on the value put in m_fundraiser here; until then it is -1.
  return ChosenFundraiser(*static_cast<CListBox*>(GetDlgItem(IDC_FUNDRAISERS)), m_fundraiser);
}

bool CRepFundraiserSales::BuildReport() {
  // A failed build returns here, leaving the signature preference and its file untouched.
  if (!BuildFundraiserSales(m_fundraiser, m_kind == kAdults, ChosenMembers(), m_signature != 0)) return false;
  // This choice reaches the preferences file at once.
  Preferences.FundIndividualSales.Setting = m_signature;
  Preferences.Write(FileDir[0]);
  return true;
}
