// Opening the data set: at program start, behind the loading window, and
// again whenever a command has replaced the data files. The main window runs
// the start-up (StartUp) once it exists.
#pragma once

// The program's start: opens the data set, then the tip of the day and the
// offers of the converter and the online service.
void StartUp();
// The update check, posted by a program start: once the unit's home page is
// drawn the list is fetched in the background, so a slow or silent server
// never holds the start up.
void StartUpdateCheck();
// Opens the active data set; true when the program may go on with it (the
// data may still be marked damaged). startup adds what belongs to a program
// start only: the data location, the update check, the online service, the
// start-up password and the notices. clearMarks goes to the scout index
// rebuild.
bool OpenDatabase(bool startup, bool clearMarks);
// The unit's and the user's settings the shared library keeps copies of.
void CopySettingsToLibrary();
// When the online copy was opened read-only but the current password has a
// right, opens the data again in update mode. True when it did; a failed
// reopen ends the program.
bool ReconnectSembrix();
// The administrator's notices: an expired charter and the unit's anniversary.
void ShowCharterNotices();
