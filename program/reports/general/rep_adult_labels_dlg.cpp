/*
 * Supplies the adult side of the label dialog: the member set, the remembered home-or-mailing
 * choice and the address lines of one adult. When the selection comes prepared, the dialog fills
 * the adult combo itself, puts it on the filtered entry and locks it, so the user can't pick other
 * adults.
 */
#include "program/reports/general/rep_adult_labels_dlg.h"

#include "library/foundation/program_info.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"

namespace {

constexpr int IDC_ADULTS = 1508, IDC_HOME = 1019;
constexpr int kAdultLeadersItem = 1;

}  // namespace

CRepAdultLabels::CRepAdultLabels(CWnd* parent, bool selectionPrepared)
    : CMemberLabels(IDD, parent, MEMBERS_ADULTS, kAdultLeadersItem, offsetof(PREFERENCES, AdultLabels.FormChoice),
                    offsetof(PREFERENCES, AdultLabels.Setting)),
      m_prepared(selectionPrepared) {
  Remember(offsetof(PREFERENCES, AdultLabels.AddressChoice), m_address, 0, 1);
}

void CRepAdultLabels::DoDataExchange(CDataExchange* pDX) {
  CMemberLabels::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_HOME, m_address);
}

BOOL CRepAdultLabels::OnInitDialog() {
  if (!m_prepared) return CMemberLabels::OnInitDialog();
  // Goes straight to CLabelDialog, so none of the start-up work of CMemberLabels runs for a
  // prepared selection.
  CLabelDialog::OnInitDialog();
  // The calling report has set the adult filter already.
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  FillAdultFilterCombo(adults, true);
  SelectItemData(*adults, static_cast<UINT>(SELECT_FILTERED), true);
  adults->EnableWindow(FALSE);
  return TRUE;
}

bool CRepAdultLabels::MemberLines(int slot, CAddressLines& lines, int& household) {
  return AdultLines(slot, m_address != 0, lines, household);
}
