#include "program/communication/sembrix_session.h"

bool EndSembrixSession() {
  // Nothing is downloaded from the online service yet, so no shared copy has
  // to go back and no lock is held.
  return true;
}
