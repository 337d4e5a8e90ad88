/*
 * Runs the photo directory dialog and returns once it is closed.
 */
#include "program/reports/report_dialogs.h"

#include "program/reports/members/rep_photo_directory_dlg.h"

void RunPhotoDirectory() {
  CRepPhotoDirectory dialog(nullptr);
  dialog.DoModal();
}
