/*
 * Offers group credit for Varsity awards by describing them to the shared award dialog. The table
 * ties the award definitions to the index's Varsity flags and to the Varsity record. The
 * constructor passes it to the base class, which gets no overrides from here.
 */
#include "program/advancement/group_credit_varsity_dlg.h"

#include "program/advancement/varsity_award_dlg.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

// Built when first asked for: the definitions it points into are built then.
const GROUP_AWARD_PROGRAM& VarsityProgram() {
  // Both lambdas act on the one shared Varsity record, the same object whose RequirementDate array
  // is named last.
  static const GROUP_AWARD_PROGRAM program{DENALI_AWARD,
                                           AdvancementDefinitions().VarsityAwardName,
                                           AdvancementDefinitions().VarsityFirstReq,
                                           AdvancementDefinitions().VarsityLastReq,
                                           AdvancementDefinitions().VarsityReqTitle,
                                           ScoutIndex.Varsity,
                                           [](int slot) { return Varsity.Read(slot); },
                                           [](int slot) { return Varsity.Write(slot); },
                                           Varsity.RequirementDate};
  return program;
}

}  // namespace

CGroupCreditVarsityDlg::CGroupCreditVarsityDlg(CWnd* parent) : CGroupCreditAwardDlg(IDD, VarsityProgram(), parent) {}

void GroupCreditVarsity() {
  CGroupCreditVarsityDlg dialog(nullptr);
  dialog.DoModal();
}
