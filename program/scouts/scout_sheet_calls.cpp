#include "program/scouts/scout_sheet_calls.h"

#include "library/foundation/messages.h"
#include "program/records/unit_info.h"

namespace {

void NotAvailableYet(const char* command) {
  CString text;
  text.Format("\"%s\" is not available yet in this version of Quorvane.", command);
  Message(text, "Info");
}

}  // namespace

void OpenScoutLeadership(int) { NotAvailableYet("Leadership"); }

int ChooseScoutPatrol() { return UNIT_NO_PATROL; }

void OpenIndividualAdvancement(int) { NotAvailableYet("Advancement"); }

void OpenScoutTraining(int) { NotAvailableYet("Training"); }

void OpenScoutOA(int) { NotAvailableYet("O / A"); }

bool DeleteCurrentScout() {
  NotAvailableYet("Delete");
  return false;
}
