#include "program/reports/general/rep_poc_labels_dlg.h"

#include <cstddef>

#include "library/foundation/record_formatters.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_CONTACTS = 1508, IDC_HOUSEHOLD = 2155;
constexpr int kLinesPerLabel = 4;

}  // namespace

CRepPOCLabels::CRepPOCLabels(CWnd* parent) : CLabelDialog(IDD, parent, true) {
  Remember(offsetof(PREFERENCES, POCLabels.FormChoice), m_output, 0, 1);
  Remember(offsetof(PREFERENCES, POCLabels.Setting), m_household, 0, 1);
}

void CRepPOCLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_HOUSEHOLD, m_household);
}

BOOL CRepPOCLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  SetupMemberCombo(IDC_CONTACTS, MEMBERS_POCS);
  return TRUE;
}

bool CRepPOCLabels::BuildReport() {
  if (!BeginLabels(kLinesPerLabel)) return false;
  LabelMembers(MEMBERS_POCS, m_household, [](int slot, CAddressLines& lines, int& household) {
    if (!POCData.Read(slot)) return false;
    household = HouseholdOf(POCData.RelativeLink);
    lines.Add(BuildFullName(POCData.Name, false, true));
    lines.AddAddress(POCData.Address, nullptr);
    return true;
  });
  return FinishReport();
}
