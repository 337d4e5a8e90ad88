// The main program's side of the online service.
#pragma once

// At program start, before any data file is read: with askBypass the user
// may choose to work read-only on the local data. False stops the start.
bool StartSembrixSession(bool askBypass);
// Releases the online lock when a start is abandoned after the online step.
void UnlockSembrixDatabase();
// At shut-down: uploads the shared copy and releases the online lock when
// this run downloaded it. False keeps the program open.
bool EndSembrixSession();
