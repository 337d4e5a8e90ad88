/*
 * Feeds CMemberLabels with merit badge counselors, taking names, addresses and households from
 * MBCData one slot at a time.
 */
#include "program/reports/general/rep_mbc_labels_dlg.h"

#include "program/records/mbc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr int kActiveItem = 1;

}  // namespace

CRepMBCLabels::CRepMBCLabels(CWnd* parent)
    : CMemberLabels(IDD, parent, MEMBERS_MBCS, kActiveItem, offsetof(PREFERENCES, MBCLabels.FormChoice),
                    offsetof(PREFERENCES, MBCLabels.Setting)) {}

bool CRepMBCLabels::MemberLines(int slot, CAddressLines& lines, int& household) {
  // MBCData is one shared record, so the read must come first; a failed read leaves lines and
  // household untouched.
  if (!MBCData.Read(slot)) return false;
  household = HouseholdOf(MBCData.RelativeLink);
  lines.Add(FieldText(MBCData.Name.First) + " " + FieldText(MBCData.Name.Last));
  lines.AddAddress(MBCData.Address, nullptr);
  return true;
}
