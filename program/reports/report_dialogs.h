// Report dialogs the Reports menu opens around something of its own. Each
// runs its dialog modally without a parent; those not built yet tell the
// user so (report_dialogs.cpp), and the dialog's owner replaces the body.
#pragma once

// Reports > Scout/Unit General > Photo Directory...
void RunPhotoDirectory();
