#include "program/communication/sembrix_session.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/records/preferences.h"

// The shared copy is not downloaded by this edition yet: with the online
// service on, the program works read-only on the local data, as after a
// bypass, and so never holds the online lock.
bool StartSembrixSession(bool askBypass) {
  if (!Preferences.SembrixActive) return true;
  if (askBypass)
    YesNo("Do you wish to start Quorvane using the data from your local hard drive?\n\nIf you answer 'Yes', you will "
          "placed in 'read-only' mode since your database will not be uploaded when you exit the program.",
          "Bypass Sembrix Startup?", true);
  SembrixDownloaded = false;
  return true;
}

void UnlockSembrixDatabase() {}

bool EndSembrixSession() { return true; }
