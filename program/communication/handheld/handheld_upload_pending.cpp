// Stands in for the upload until it is built: the handheld's changes stay in
// its database file and nothing is merged.
#include "program/communication/handheld/handheld_upload.h"

#include "program/shared/command_registry.h"

bool ReadHandheldDatabase(bool showMessages) {
  if (showMessages) ShowNotAvailable("Taking the handheld's changes into Quorvane");
  return false;
}
