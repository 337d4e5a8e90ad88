// Where the data of each data set lives: the configuration file in the
// program folder, the check that a folder holds a set, the search for lost
// data, the numbered archive folders and copying a set's files.
#pragma once
#include "platform/afx.h"

class CStatic;

// What the main program's frame sets before the configuration file is read
// and any data file is opened: FileSet 1, ConfigFileName "config.zel", the extensions of
// the data sets, the record key (EncodeString) and FileDir slot 3 (the
// default target, from slot 0). False when the record key could not be loaded.
bool SetDataSetGlobals();

// Mode 0 reads the configuration file into FileDir slots 1 and 2 (the
// archive always becomes a numbered folder of the active data folder; a
// data folder whose path holds a line break is read whole); a missing file
// only warns and leaves them. Any other mode writes both slots;
// a failed write keeps the old file, tells the user, marks the data damaged
// and returns false.
bool ConfigFile(int mode);
// The same for the district program, which keeps line 2 as it was read.
bool WOLKConfigFile(int mode);
// What ConfigFile writes for FileDir slots 1 and 2 as they are.
CString ConfigText();

// True when the folder holds at least one file with the set's extension
// (FileExt); otherwise, when report is set, tells the user which data set is
// missing, in the start-up wording when atStartup is set.
bool CheckVersion(CString folder, int set, bool atStartup, bool report);
// True when the folder holds files of set 1 or 2 and the user refuses to
// overwrite them.
bool FilesExist(CString folder, int set);
// Searches for the active data (baseName plus the active extension) under
// the program folder, then where the user chooses, and offers to record the
// folder found; recording it moves the current archive (slot 2) into it,
// keeping its number where that archive exists there. The folder found is
// claimed (ClaimDataFolder) before anything is asked or written. False when
// recording failed or another program holds the folder found (the program
// then ends); when nothing is recorded the data are marked damaged.
// holding, when given, is a folder that holds data files of the unit (the
// program folder's own data folder): it is offered without a search, so a
// copy of the set that the search finds first by name never comes before
// it, and also where its baseName file is lost, so the set opens for
// Restore and Repair.
bool UpdateDataLocation(CString baseName, const CString& holding = CString());

// The folder path names as the folder holding it spells it: a copy from
// another system may name a folder in another case ("ARCHIVE 1", "DATA").
// The name as given where it is a folder (a link to one counts, as for
// FolderExists) or where no spelling is.
CString SpelledFolder(const CString& path);

// Whether folder's path fits the configuration file and the folder slots
// (259 characters) with the longest name written below it; a longer one, and
// one ending in a line break, is refused, telling the user, with caption.
bool DataPathFits(const CString& folder, const char* caption);
// The folder "Archive n" of the active data folder, as the data folder spells
// it where that is in another case.
CString BuildArchivePath(int number);
// "Archive n" for the archive folder (a path or a name in the active folder).
CString GetArchiveName(const char* folder);
// The number after the last blank of the folder's name; 1 when the folder
// does not exist in any case or the number is below 1.
int GetArchiveNumber(const char* folder);
// The existing archives in ascending number, each "Archive n" or, with
// numbers, "Archive n\t\tn\n"; names holds 100 entries. Returns the count.
int GetArchiveList(char names[][20], bool withNumbers);
// Lets the user pick an archive; its number, 0 when cancelled.
int SelectArchive(CString caption);

// Copies the named data files of a set (names without extension; a name may
// hold a subfolder before a backslash) from source to target, showing each
// name in status. False after telling the user when a file is missing or
// cannot be copied; files copied before stay.
bool CopyFileList(CString source, CString target, const char names[][50], int count, int set, CStatic* status);
