#include "program/reports/report_dialogs.h"

#include "program/frame/command_registry.h"

void RunPhotoDirectory() { ShowNotAvailable("Photo Directory"); }
