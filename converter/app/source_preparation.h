// Bringing an earlier edition's data into the work folder: copying a data
// folder, unpacking (and for the 2005 edition decrypting) a backup set,
// the administrator check, and what the active run carries over beside the
// data (the online-service settings). The source itself is never changed.
#pragma once
#include "platform/afx.h"

// The 2005 edition: copies the files of pattern (with the pictures) from a
// data folder, or decrypts and unpacks the backup set found there. The set is
// checked before anything reads it; for the active data the administrator
// must be known. An archive backup set is unpacked and the location becomes
// its first archive in the work folder (false: the user converts them one by
// one).
bool CopySourceFiles(CString& location, const CString& workFolder, const CString& pattern, const CString& backupFile,
                     const CString& photoBackupFile, bool archive);
// The Kestrane edition: the same without decryption and administrator check;
// the set is checked (CheckKESet) once it lies in the work folder.
bool CopySourceFilesKE(const CString& location, const CString& workFolder, const CString& pattern,
                       const CString& backupFile, const CString& photoBackupFile);
// The 2000 edition: only the data files of pattern, no backup sets.
bool CopySourceFiles2000(const CString& location, const CString& workFolder, const CString& pattern);
// Decrypts a copy of the backup file in the decryption folder, asking for the
// password when the set has one. False when it stays undecrypted.
bool DecryptSourceDatabase(const CString& location, const CString& backupFile);
// Whether location lies below folder.
bool LiesBelow(const CString& location, const CString& folder);
// The work folder emptied before a source is brought into it: nothing an
// earlier archive or a killed run left there is this source's. While the
// source lies in it (archives unpacked from a backup set wait there for
// their turn) those folders stay and the rest goes; a source that is the
// work folder itself keeps it whole. False after a box when it cannot be
// made.
bool EmptyWorkFolder(const CString& work, const CString& location);
// One of the conversion's work folders, never reached through a link (a link
// in its place goes): false after a box of the failed step's words and what
// stands in its place, or why it cannot be made.
bool MakeConversionWorkFolder(const CString& folder, const char* failed);
// Copies folder/file into the decryption folder; 1 on success, 0 otherwise.
int CopyToTempDecrypt(const CString& sourceFolder, const CString& targetFolder, const CString& file);
// The 2005 administrator password of the set in the work folder: true when
// it is empty or the default, or the user types it.
bool CheckAdministratorPassword();
void ClearReadOnlyFlags(const CString& folder);
// Writes "sembrix_settings.txt" (owner only: it holds the FTP password) from
// the old program's preferences beside the old data.
void CarryOverSembrixSettings(const CString& location);
// The earlier program's folder for a data location: the folder above it.
CString OldProgramFolder(const CString& location);
