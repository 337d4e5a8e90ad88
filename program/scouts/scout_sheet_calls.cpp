#include "program/scouts/scout_sheet_calls.h"

#include "library/foundation/messages.h"
#include "program/scouts/leadership_dlg.h"
#include "program/scouts/select_patrol.h"

namespace {

void NotAvailableYet(const char* command) {
  CString text;
  text.Format("\"%s\" is not available yet in this version of Quorvane.", command);
  Message(text, "Info");
}

}  // namespace

void OpenScoutLeadership(int selection) {
  CLeadershipDlg dlg(LEADERSHIP_SCOUT, selection, nullptr);
  dlg.DoModal();
}

int ChooseScoutPatrol() { return SelectPatrol(); }

void OpenIndividualAdvancement(int) { NotAvailableYet("Advancement"); }

void OpenScoutTraining(int) { NotAvailableYet("Training"); }

void OpenScoutOA(int) { NotAvailableYet("O / A"); }

bool DeleteCurrentScout() {
  NotAvailableYet("Delete");
  return false;
}
