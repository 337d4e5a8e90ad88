// The member dialogs that the adult dialogs open.
#include "program/adults/adult_services.h"

#include "program/adults/poc_data_dlg.h"
#include "program/advancement/society_commands.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/scouts/leadership_dlg.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_main.h"

void RunAdultAwardsTraining(int mode, int selection) {
  CAwardsTrainingDlg dialog(mode, selection, nullptr);
  dialog.DoModal();
}

void RunAdultLeadership(int selection) {
  CLeadershipDlg dialog(LEADERSHIP_ADULT, selection, nullptr);
  dialog.DoModal();
}

void RunAdultOrderOfArrow(int selection) { RunOrderOfArrow(SOCIETY_ADULT, selection); }

void RunAdultMicOSay(int selection) { RunMicOSay(SOCIETY_ADULT, selection); }

void RunContactRecord(bool fromAdult, bool fromScout, bool fromMBC) {
  CPOCDataDlg dialog(POC_EDIT, SELECT_ALL, fromAdult, fromScout, fromMBC, nullptr);
  dialog.DoModal();
}

void RunRelativeRecord(int relativeLink, bool fromAdult, bool fromPOC, bool fromMBC) {
  if (relativeLink < 0 || !ParentData.Read(relativeLink / 10)) return;
  const int relative = relativeLink % 10;
  for (int scout : ParentData.Scouts) {
    if (scout < 0 || ScoutIndex.GetIndex(scout) < 1) continue;
    ScoutIndex.Current = ScoutIndex.GetIndex(scout);
    CScoutMain sheet(CScoutMain::MODE_EDIT, SELECT_ALL, false, fromAdult, fromPOC, fromMBC, relative, nullptr,
                     relative == ALTERNATE_RELATIVE ? CScoutMain::PAGE_ALT_RELATIVE : CScoutMain::PAGE_PARENTS);
    sheet.DoModal();
    return;
  }
}
