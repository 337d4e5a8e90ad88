// Stand-ins for the member dialogs and the delete worker until their parts
// define them.
#include "program/adults/adult_services.h"

#include "library/foundation/messages.h"

void ShowNotAvailableYet(const char* name) {
  FormatMessageA("\"%s\" is not available yet in this version of Quorvane.", "Info", name);
}

void RunAdultAwardsTraining(int mode, int) { ShowNotAvailableYet(mode == ADULT_AWARDS_MODE ? "Special Awards" : "Training"); }

void RunAdultLeadership(int) { ShowNotAvailableYet("Leadership"); }

void RunAdultOrderOfArrow(int) { ShowNotAvailableYet("O/A"); }

void RunAdultMicOSay(int) { ShowNotAvailableYet("Mic-O-Say"); }

bool DeleteAdult() {
  ShowNotAvailableYet("Del/Archive");
  return false;
}
