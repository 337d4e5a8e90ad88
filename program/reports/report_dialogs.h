// Report dialogs the Reports menu opens around something of its own. Each
// runs its dialog modally without a parent.
#pragma once

// Reports > Scout/Unit General > Photo Directory...
void RunPhotoDirectory();
