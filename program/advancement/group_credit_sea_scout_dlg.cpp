#include "program/advancement/group_credit_sea_scout_dlg.h"

#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

const GROUP_AWARD_PROGRAM kSeaScout{CAdvancementDefinitions::SEA_SCOUT_RANKS - 1,
                                    AdvancementDefinitions.SeaScoutRankName,
                                    AdvancementDefinitions.SeaScoutFirstReq,
                                    AdvancementDefinitions.SeaScoutLastReq,
                                    AdvancementDefinitions.SeaScoutReqTitle,
                                    ScoutIndex.SeaScout,
                                    [](int slot) { return SeaScout.Read(slot); },
                                    [](int slot) { return SeaScout.Write(slot); },
                                    SeaScout.RequirementDate};

}  // namespace

CGroupCreditSeaScoutDlg::CGroupCreditSeaScoutDlg(CWnd* parent) : CGroupCreditAwardDlg(IDD, kSeaScout, parent) {}

void GroupCreditSeaScout() {
  CGroupCreditSeaScoutDlg dialog(nullptr);
  dialog.DoModal();
}
