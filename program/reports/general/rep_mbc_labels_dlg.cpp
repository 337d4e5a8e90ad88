#include "program/reports/general/rep_mbc_labels_dlg.h"

#include <cstddef>

#include "program/records/mbc_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_COUNSELORS = 1508, IDC_HOUSEHOLD = 2155;
constexpr int kLinesPerLabel = 4;
constexpr int kActiveItem = 1;

}  // namespace

CRepMBCLabels::CRepMBCLabels(CWnd* parent) : CLabelDialog(IDD, parent, true) {
  Remember(offsetof(PREFERENCES, MBCLabels.FormChoice), m_output, 0, 1);
  Remember(offsetof(PREFERENCES, MBCLabels.Setting), m_household, 0, 1);
}

void CRepMBCLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_HOUSEHOLD, m_household);
}

BOOL CRepMBCLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  SetupMemberCombo(IDC_COUNSELORS, MEMBERS_MBCS, kActiveItem);
  return TRUE;
}

bool CRepMBCLabels::BuildReport() {
  if (!BeginLabels(kLinesPerLabel)) return false;
  LabelMembers(MEMBERS_MBCS, m_household, [](int slot, CAddressLines& lines, int& household) {
    if (!MBCData.Read(slot)) return false;
    household = HouseholdOf(MBCData.RelativeLink);
    CString name;
    name.Format("%s %s", FieldText(MBCData.Name.First).GetString(), FieldText(MBCData.Name.Last).GetString());
    lines.Add(name);
    lines.AddAddress(MBCData.Address, nullptr);
    return true;
  });
  return FinishReport();
}
