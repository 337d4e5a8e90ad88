// The help pages and the user's manual in the program folder.
#pragma once
#include "platform/afx.h"

// Writes each help page the program carries into the program folder's "Help"
// where it is missing or differs, so a new version's pages replace older ones;
// other files there are left alone. False when a page could not be written.
bool PlaceHelpPages();
// A run's start: its pages are not placed yet. PlaceHelpPagesOnce places them
// once the window is drawn, or first thing when help is asked for sooner
// (ConnectProgramParts hands it to ViewHelp).
void PlaceHelpPagesLater();
// PlaceHelpPages once in a run for the Help folder: the start does it after
// its window is drawn, and help asked for earlier does it first. Until it has
// succeeded every call tries again.
bool PlaceHelpPagesOnce();
// "manual.pdf": a copy in the program folder is found first, else the one
// installed beside the program; when neither exists, the program folder's
// path, which the opener reports as not found.
CString UsersManualPath();
// Help > User's Manual: opens the manual found, or tells that it was found
// in neither place, naming both.
void OpenUsersManual();
