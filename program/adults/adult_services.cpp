// The member dialogs and the delete worker; those whose parts are not built
// yet say so.
#include "program/adults/adult_services.h"

#include "program/frame/command_registry.h"
#include "program/scouts/leadership_dlg.h"

void ShowNotAvailableYet(const char* name) { ShowNotAvailable(name); }

void RunAdultAwardsTraining(int mode, int) { ShowNotAvailableYet(mode == ADULT_AWARDS_MODE ? "Special Awards" : "Training"); }

void RunAdultLeadership(int selection) {
  CLeadershipDlg dialog(LEADERSHIP_ADULT, selection, nullptr);
  dialog.DoModal();
}

void RunAdultOrderOfArrow(int) { ShowNotAvailableYet("O/A"); }

void RunAdultMicOSay(int) { ShowNotAvailableYet("Mic-O-Say"); }

bool DeleteAdult() {
  ShowNotAvailableYet("Del/Archive");
  return false;
}
