// State shared between a program and the library. Each process has its own
// copy, starting from the values given beside each declaration.
#pragma once
#include "platform/afx.h"

// Data set that bare file names resolve to: 1 active data, 2 current archive,
// 3 transfer set, 0 none. Starts at 1.
extern int FileSet;
// Folders per set: 0 program folder, 1 active data, 2 current archive,
// 3 transfer set or default target. All empty at load.
extern char FileDir[4][260];
// Extension appended to a bare name, per set (".exe", ".qv4", ".qv4a",
// ".qv4t" once the main program's frame sets them). All empty at load.
extern char FileExt[4][10];
// Name of the data-location configuration file in the program folder.
extern CString ConfigFileName;
// Last folder the user chose for exports, saved reports and pictures.
extern CString WorkingDir;
// Work file of the backup container ("~~~.$$$" in the program folder).
extern CString TEMP_ZIP_FILE;

// A data file is unusable; fatal record accesses then fail silently.
extern bool DataFilesDamaged;
// A repair is running: record accesses show no messages.
extern bool RepairDataFiles;
// The main program is still opening its database. Starts true.
extern bool ProgramStarting;

// Key of the record scrambling and the stored passwords: 67 characters and
// the terminator, empty until LoadRecordKey (builtin_settings.h) fills it.
extern char EncodeString[68];

// Copies of unit and preference settings that the formatters read.
extern int USTroop;
extern int IncludeAreaCode;
extern CString DefaultAreaCode;
extern int FormalNameOnReports;

// Choices remembered between activity reports.
struct ACTIVITY_DEFAULT {
  CString StartDate;  // eight-digit date
  CString EndDate;    // eight-digit date
  CString Level;      // activity level name
};
extern ACTIVITY_DEFAULT ActivityDefault;

// Handed by the report viewer to the main program's e-mail dialog.
extern CString EmailList;
extern CString SingleAttachment;

// The two field delimiters of delimited export and import: "," and a tab.
extern char ExportDelimiter[2][2];
// The shared copy was downloaded from the online service since start-up.
extern bool SembrixDownloaded;
