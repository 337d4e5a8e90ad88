#include "program/scouts/scout_sheet_calls.h"

#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/awards_training_dlg.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/advancement/society_commands.h"
#include "program/records/member_indexes.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_main.h"
#include "program/scouts/leadership_dlg.h"
#include "program/scouts/select_patrol.h"

void OpenScoutLeadership(int selection) {
  CLeadershipDlg dlg(LEADERSHIP_SCOUT, selection, nullptr);
  dlg.DoModal();
}

int OpenScoutSheetFromHub(int selection) {
  CScoutMain sheet(CScoutMain::MODE_EDIT, selection, true, false, false, false, -1, nullptr, 0);
  sheet.DoModal();
  return 0;
}

int OpenScoutLeadershipFromHub(int selection) {
  OpenScoutLeadership(selection);
  return 0;
}

int ChooseScoutPatrol() { return SelectPatrol(); }

void OpenIndividualAdvancement(int selection) {
  CIndividualAdvancementDlg dlg(selection, true, nullptr);
  dlg.DoModal();
}

void OpenScoutTraining(int selection) {
  CAwardsTrainingDlg dlg(SCOUT_TRAINING_MODE, selection, nullptr);
  dlg.DoModal();
}

void OpenScoutSpecialAwards(int selection) {
  CAwardsTrainingDlg dlg(SCOUT_AWARDS_MODE, selection, nullptr);
  dlg.DoModal();
}

void OpenScoutOA(int selection) { RunOrderOfArrow(SOCIETY_SCOUT, selection); }

void OpenScoutMicOSay(int selection) { RunMicOSay(SOCIETY_SCOUT, selection); }

void OpenLinkedMember(int kind, int link, bool fromAdult, bool fromPOC, bool fromMBC) {
  switch (kind) {
    case LINK_ADULT: {
      const int position = AdultIndex.GetIndex(link);
      if (position == 0) return;
      AdultIndex.Current = position;
      CAdultMain sheet(ADULT_EDIT, -1, fromPOC, true, fromMBC, nullptr, 0);
      sheet.DoModal();
      break;
    }
    case LINK_POC:
      POCIndex.Current = POCIndex.GetIndex(link);
      RunContactRecord(fromAdult, true, fromMBC);
      break;
    case LINK_MBC: {
      const int position = MBCIndex.GetIndex(link);
      if (position == 0) return;
      MBCIndex.Current = position;
      CMBCDataDlg dlg(MBC_EDIT, -1, fromAdult, true, fromPOC, nullptr);
      dlg.DoModal();
      break;
    }
  }
}
