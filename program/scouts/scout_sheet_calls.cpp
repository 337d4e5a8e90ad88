#include "program/scouts/scout_sheet_calls.h"

#include "program/frame/command_registry.h"
#include "program/scouts/leadership_dlg.h"
#include "program/scouts/select_patrol.h"

void OpenScoutLeadership(int selection) {
  CLeadershipDlg dlg(LEADERSHIP_SCOUT, selection, nullptr);
  dlg.DoModal();
}

int ChooseScoutPatrol() { return SelectPatrol(); }

void OpenIndividualAdvancement(int) { ShowNotAvailable("Advancement"); }

void OpenScoutTraining(int) { ShowNotAvailable("Training"); }

void OpenScoutOA(int) { ShowNotAvailable("O / A"); }

bool DeleteCurrentScout() {
  ShowNotAvailable("Delete");
  return false;
}
