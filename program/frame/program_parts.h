// The one place where the program's parts are connected, read from top to
// bottom: the embedded files are registered (and the preferences take their
// defaults from them), every menu command gets its handler, and each lower floor is handed the calls of the higher ones it
// opens (Individual Advancement's hub opens the scout sheet, an activity
// opens its permits and reminder, the reports mail through the mail dialog).
// main calls it first, before the window system and the application start;
// nothing registers itself while the program loads.
#pragma once

void ConnectProgramParts();
