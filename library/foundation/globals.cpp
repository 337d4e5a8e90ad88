/*
 * Defines the shared variables once, with their starting values; the folders in FileDir begin
 * empty, so code that joins paths onto them needs them filled first.
 */
#include "library/foundation/globals.h"

int FileSet = 1;
char FileDir[4][260] = {};
char FileExt[4][10] = {};
CString ConfigFileName;
CString WorkingDir;
CString TEMP_ZIP_FILE;

bool DataFilesDamaged = false;
bool RepairDataFiles = false;
bool ProgramStarting = true;

char EncodeString[68] = {};

int USTroop = 0;
int IncludeAreaCode = 0;
CString DefaultAreaCode;
int FormalNameOnReports = 0;
ACTIVITY_DEFAULT ActivityDefault;

CString EmailList;
CString SingleAttachment;

char ExportDelimiter[2][2] = {",", "\t"};
bool SembrixDownloaded = false;
