#include "program/reports/general/rep_adult_labels_dlg.h"

#include <cstddef>

#include "library/foundation/program_info.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_ADULTS = 1508, IDC_HOME = 1019, IDC_HOUSEHOLD = 2155;
constexpr int kLinesPerLabel = 4;
constexpr int kAdultLeadersItem = 1;

}  // namespace

CRepAdultLabels::CRepAdultLabels(CWnd* parent, bool selectionPrepared)
    : CLabelDialog(IDD, parent, true), m_prepared(selectionPrepared) {
  Remember(offsetof(PREFERENCES, AdultLabels.FormChoice), m_output, 0, 1);
  Remember(offsetof(PREFERENCES, AdultLabels.AddressChoice), m_address, 0, 1);
  Remember(offsetof(PREFERENCES, AdultLabels.Setting), m_household, 0, 1);
}

void CRepAdultLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_HOME, m_address);
  DDX_Check(pDX, IDC_HOUSEHOLD, m_household);
}

BOOL CRepAdultLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  if (!m_prepared) {
    SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
    return TRUE;
  }
  // The calling report has set the adult filter already.
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  FillAdultFilterCombo(adults, true);
  SelectItemData(*adults, static_cast<UINT>(SELECT_FILTERED), true);
  adults->EnableWindow(FALSE);
  return TRUE;
}

bool CRepAdultLabels::BuildReport() {
  if (!BeginLabels(kLinesPerLabel)) return false;
  LabelMembers(MEMBERS_ADULTS, m_household, [this](int slot, CAddressLines& lines, int& household) {
    return AdultLines(slot, m_address != 0, lines, household);
  });
  return FinishReport();
}
