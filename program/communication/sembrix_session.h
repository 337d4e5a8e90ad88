// The main program's side of the online service.
#pragma once

// At shut-down: uploads the shared copy and releases the online lock when
// this run downloaded it. False keeps the program open.
bool EndSembrixSession();
