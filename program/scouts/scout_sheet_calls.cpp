/*
 * Gives other parts of the program plain functions that open a member's dialogs, so callers need
 * not know the dialog classes. The dialogs built here are modal locals, so a call returns only
 * after the user closes them. The two hub variants return 0 however the dialog ended.
 */
#include "program/scouts/scout_sheet_calls.h"

#include "program/advancement/award_dialogs.h"
#include "program/advancement/awards_training_dlg.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/advancement/society_commands.h"
#include "program/members/member_links.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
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

void OpenAdultLeadership(int selection) {
  CLeadershipDlg dialog(LEADERSHIP_ADULT, selection, nullptr);
  dialog.DoModal();
}

// The link packs two numbers: the family record times ten plus the relative's digit. For example,
// 123 means record 12, relative 3. A negative link or a failed read opens nothing.
void OpenRelativeRecord(int relativeLink, bool fromAdult, bool fromPOC, bool fromMBC) {
  if (relativeLink < 0 || !ParentData.Read(relativeLink / 10)) return;
  const int relative = relativeLink % 10;
  for (int scout : ParentData.Scouts) {
    // Skips empty places and scouts missing from the index; if none remains, no sheet opens.
    if (scout < 0 || ScoutIndex.GetIndex(scout) < 1) continue;
    // The sheet receives SELECT_ALL rather than a scout's number, so the current index position
    // must be set before it is built.
    ScoutIndex.Current = ScoutIndex.GetIndex(scout);
    CScoutMain sheet(CScoutMain::MODE_EDIT, SELECT_ALL, false, fromAdult, fromPOC, fromMBC, relative, nullptr,
                     relative == ALTERNATE_RELATIVE ? CScoutMain::PAGE_ALT_RELATIVE : CScoutMain::PAGE_PARENTS);
    sheet.DoModal();
    // One sheet is enough, since the relative belongs to the family record its scouts share.
    return;
  }
}
