/*
 * Supplies CMemberLabels with the address lines of one point of contact, read into the shared
 * POCData, and with the household it belongs to.
 */
#include "program/reports/general/rep_poc_labels_dlg.h"

#include "library/foundation/record_formatters.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"

CRepPOCLabels::CRepPOCLabels(CWnd* parent)
    : CMemberLabels(IDD, parent, MEMBERS_POCS, 0, offsetof(PREFERENCES, POCLabels.FormChoice),
                    offsetof(PREFERENCES, POCLabels.Setting)) {}

bool CRepPOCLabels::MemberLines(int slot, CAddressLines& lines, int& household) {
  // A failed read returns before POCData is used, so lines and household stay untouched.
  if (!POCData.Read(slot)) return false;
  household = HouseholdOf(POCData.RelativeLink);
  lines.Add(BuildFullName(POCData.Name, false, true));
  lines.AddAddress(POCData.Address, nullptr);
  return true;
}
