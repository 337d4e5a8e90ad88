// The main program's side of the online service: the shared copy of the
// unit's data (the backup set) and the lock record on the unit's FTP folder.
#pragma once
#include "platform/afx.h"

class CSembrix;

// At program start, before any data file is read: takes over a settings file
// an earlier edition left, then downloads the shared copy and takes the lock,
// or takes it for the files not uploaded that the leader keeps
// (KeepSembrixFiles). With askBypass the user may choose to work read-only on
// the local data. False stops the start.
bool StartSembrixSession(bool askBypass);
// Releases the online lock when a start is abandoned after the online step.
void UnlockSembrixDatabase();
// At shut-down: uploads the shared copy and releases the online lock when
// this run holds it. False keeps the program open.
bool EndSembrixSession();

// SembrixNotUploaded after a release that failed: this computer still holds
// the lock, which its next log-on gives back (LogonSembrix).
constexpr int kSembrixLockLeft = 3;
bool SembrixLockLeft();
// Work since a download is not uploaded (SembrixNotUploaded 1 or 2).
bool SembrixWorkNotUploaded();
// This computer holds no lock any more; work not uploaded stays marked for a
// later activation.
void ForgetSembrixLock();

// With the database not uploaded since its download (SembrixNotUploaded):
// asks whether to keep the files on this computer (true) or to download the
// shared copy over them.
bool KeepNotUploadedFiles();
// Logged on, the files on this computer kept for upload: the lock is taken
// for them (Update) as after a download, once the leader has heard whether
// another leader took it since this computer's last take. Held by another
// leader, or unreadable: read-only work with the local files (ReadOnly) or
// with the shared copy (Download with SembrixDownloaded false). Download with
// SembrixDownloaded true: the shared copy replaces the local files in update
// mode. Stop: the leader cancelled.
enum class KeptFiles { Update, ReadOnly, Download, Stop };
KeptFiles KeepSembrixFiles(CSembrix& sembrix);
// Logged on: the lock record shows a lock that is neither this leader's nor
// this computer's own take (renamed since), or cannot be read.
bool SembrixHeldByAnother(CSembrix& sembrix);
// Takes the lock with this leader's contact data and keeps the record's log
// entry of the take (SembrixLockTaken).
bool TakeSembrixLock(CSembrix& sembrix);
// Logs on, checks the lock as the exit does, uploads the shared copy and
// releases the lock, and logs off; false when it was not uploaded. foreign:
// the lock record is another leader's (held or released), so this computer
// holds no lock.
bool UploadSembrixAtExit(CSembrix& sembrix, bool& foreign);
// Logs on with the stored settings; createFolder offers to create a missing
// unit folder. A lock this computer could not give back (kSembrixLockLeft)
// is given back then, unless another leader has taken the database since.
bool LogonSembrix(CSembrix& sembrix, bool createFolder);
// Downloads the shared copy into the work folder, restores it over the local
// data and, in update mode, takes the lock. False leaves read-only mode. A
// file of the copy that cannot be opened is told by name and the local data
// stay, read-only: a start goes on with them (true), any other caller gets
// false. A download that fails is told with what the server did; a start
// the leader chose read-only for goes on with the local data, as above.
bool DownloadSembrixDatabase(CSembrix& sembrix, bool atStartup);
// Builds the backup set in the work folder and uploads it; at exit also
// releases the lock, and a release that fails leaves kSembrixLockLeft.
bool UploadSembrixDatabase(CSembrix& sembrix, bool atExit);
bool UploadSembrixFile(CSembrix& sembrix, bool atExit, CString name);
bool AskDownloadPhotos();
bool AskUploadPhotos();

// "sembrix_settings.txt", left in the program folder by the converter.
constexpr const char* kSembrixSettingsFile = "sembrix_settings.txt";
// Takes the file over into the preferences (written) and deletes it.
void TakeOverSembrixSettings();

// The answer when the unit's folder holds no shared copy.
extern const char kSembrixDatabaseNotFound[];
