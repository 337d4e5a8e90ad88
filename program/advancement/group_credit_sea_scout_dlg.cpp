/*
 * Opens the group-credit dialog for Sea Scout ranks on top of the shared award dialog. The program
 * table names the rank definitions, the index flags and the record functions, and the constructor
 * hands it to CGroupCreditAwardDlg. The class overrides nothing, so any difference between Sea
 * Scouts and other programs has to be expressed in that table.
 */
#include "program/advancement/group_credit_sea_scout_dlg.h"

#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

// Built when first asked for: the definitions it points into are built then.
const GROUP_AWARD_PROGRAM& SeaScoutProgram() {
  // Static, so the table outlives each dialog that is handed it.
  static const GROUP_AWARD_PROGRAM program{CAdvancementDefinitions::SEA_SCOUT_RANKS - 1,
                                           AdvancementDefinitions().SeaScoutRankName,
                                           AdvancementDefinitions().SeaScoutFirstReq,
                                           AdvancementDefinitions().SeaScoutLastReq,
                                           AdvancementDefinitions().SeaScoutReqTitle,
                                           ScoutIndex.SeaScout,
                                           [](int slot) { return SeaScout.Read(slot); },
                                           [](int slot) { return SeaScout.Write(slot); },
                                           SeaScout.RequirementDate};
  return program;
}

}  // namespace

CGroupCreditSeaScoutDlg::CGroupCreditSeaScoutDlg(CWnd* parent)
    : CGroupCreditAwardDlg(IDD, SeaScoutProgram(), parent) {}

void GroupCreditSeaScout() {
  CGroupCreditSeaScoutDlg dialog(nullptr);
  dialog.DoModal();
}
