#include "program/database/sembrix_session.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/dataset_encryption.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/restore_switch.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/files.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

const char kSembrixDatabaseNotFound[] =
    "Your unit database could not be accessed at the location specified. Please check with your database "
    "administrator to ensure that the Sembrix database for the latest version of Quorvane has been properly "
    "initialized and that you are using the correct path to those files.";

namespace {

// Whether this run's download took the lock, which an abandoned start gives
// back; a lock kept from an earlier run guards changes not yet uploaded.
bool lockTakenNow = false;

const char kData[] = "QV4Data.bak", kArchive[] = "QV4Archive.bak", kDataPhoto[] = "QV4DataPhoto.bak",
           kArchivePhoto[] = "QV4ArchivePhoto.bak";

bool AskBypass(bool yesIsDefault) {
  return YesNo("Do you wish to start Quorvane using the data from your local hard drive?\n\nIf you answer 'Yes', you "
               "will be placed in 'read-only' mode since your database will not be uploaded when you exit the program.",
               "Bypass Sembrix Startup?", yesIsDefault);
}

// One line of the settings file without its line end, cut to most
// characters; a longer line keeps the next one in its place.
CString SettingsLine(FILE* file, size_t most) {
  std::string line;
  for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) line += static_cast<char>(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  CString text(line.substr(0, most).c_str());
  return text.TrimLeft();
}

void SavePreferences() { Preferences.Write(FileDir[0]); }

// After a release: a lock that could not be given back stays marked as this
// computer's, for its next log-on to give back.
void MarkRelease(bool released) {
  Preferences.SembrixNotUploaded = released ? 0 : kSembrixLockLeft;
  SavePreferences();
}

// At start-up the local data may still be read when the shared copy cannot.
bool ContinueWithoutSharedCopy(bool atStartup) {
  if (atStartup && YesNo("Do you want to continue starting Quorvane and load the most recent database from your "
                         "hard drive?",
                         "Sembrix Database", false)) {
    Message("Since you have not downloaded data from the web, when you exit the program, your database will not "
            "automatically be uploaded to the website.\n\nIf you wish to upload your database onto the website, you "
            "need to use the 'Initialize Web Database' option on the Quorvane Sembrix dialog.",
            "Info");
    return true;
  }
  Message("Please contact your database administrator.", "Info");
  return false;
}

// The work folder holds the set that comes down and the set that goes up.
// Before either, a switch an upload cut short is settled there (else it
// could finish over the downloaded files) and the set's files of an earlier
// run go: only what this run brings is restored or sent.
void ClearSetFiles(const CString& folder) {
  FinishInterruptedRestores(folder);
  // In every spelling: the restore finds a name in any case.
  for (const char* name : BackupSetFiles)
    for (const CString& spelled : FileSpellings(folder, name)) unlink(JoinPath(folder, spelled));
}

// The shared copy's files into the work folder; the name of the first that
// failed, empty when all came.
CString DownloadFiles(CSembrix& sembrix) {
  ClearSetFiles(CSembrix::TempFolder());
  if (!sembrix.Download(kData, "")) return kData;
  // A unit without archives has no archive file.
  if (sembrix.FindFile(kArchive, "") && !sembrix.Download(kArchive, "")) return kArchive;
  if (Preferences.SembrixDownloadPhotos >= 2) return "";
  const bool data = sembrix.FindFile(kDataPhoto, ""), archive = sembrix.FindFile(kArchivePhoto, "");
  if ((!data && !archive) || !AskDownloadPhotos()) return "";
  if (data && !sembrix.Download(kDataPhoto, "")) return kDataPhoto;
  if (archive && !sembrix.Download(kArchivePhoto, "")) return kArchivePhoto;
  return "";
}

enum class Restored { Done, Unopened, StepFailed, Failed };

// The downloaded set over the local data, all or nothing; the access record
// is read again from it. unusable names the file of the set that could not
// be opened (Unopened, nothing told) or whose step failed (it told why).
Restored RestoreDownloadedFiles(CString& unusable) {
  const CString folder = CSembrix::TempFolder();
  CRestoreRun run;  // its derived key serves the check and the restore
  if (!run.Begin()) return Restored::Failed;
  run.RestoreSharedCopy();
  // Checked before the restore, which would take a damaged file for a wrong
  // password and ask for another. One too large for its set is left to the
  // restore, which refuses it by name unread.
  const std::pair<const char*, int> encrypted[] = {{kData, 1}, {kArchive, 2}};
  for (const auto& [name, set] : encrypted) {
    const CString path = JoinPath(folder, name);
    if (FileExists(path) && GetFileSize(path, "") <= LargestBackupFile(set) &&
        !OpensWithPassword(path, StoredEncryptionPassword(), true)) {
      unusable = name;
      return Restored::Unopened;
    }
  }
  const std::pair<const char*, std::function<bool()>> steps[] = {
      {kData, [&] { return RestoreActiveData(folder, true, !DBAccess.HasNoAccess(), nullptr, false); }},
      {kArchive, [&] { return RestoreArchives(folder, nullptr); }},
      {kDataPhoto, [&] { return RestoreActivePhotos(folder, nullptr); }},
      {kArchivePhoto, [&] { return RestoreArchivePhotos(folder, nullptr); }}};
  for (const auto& [name, step] : steps)
    if (!step()) {
      unusable = name;
      return Restored::StepFailed;
    }
  if (run.Commit([] { return DBAccess.Read(); })) return Restored::Done;
  return Restored::Failed;
}

// The online copy and its lock stay as they are, for the leader with the
// most current data to replace (Initialize refuses while a copy is there);
// this computer keeps its data.
void TellUnusableFile(const CString& name, bool unopened) {
  CString text;
  text.Format("The file %s of the online copy cannot be opened%s\n\nQuorvane goes on with the data on this "
              "computer. Nothing was changed in the online copy or its lock: the leader with the most current data "
              "can replace it on the Quorvane Sembrix dialog, first with 'Delete Sembrix Database', then with "
              "'Initialize Database'.\n\nSince this data was not downloaded from the web, it will not be uploaded "
              "when you exit the program.",
              name.GetString(),
              unopened ? ": it is damaged, or it was encrypted with an encryption password other than the one set "
                         "on this computer."
                       : ".");
  Message(text, "Sembrix Database");
}

CString UploadFailure(const CString& name) {
  CString text;
  text.Format("Unable to upload %s - please ensure that your Internet connection is operating properly.",
              name.GetString());
  return text;
}

// A download of the shared copy given up (the client has logged off, the
// work folder is gone): what the server did, or that the leader cancelled
// it. True where the leader chose read-only work at start-up, which goes on
// with the local data.
bool EndFailedDownload(const CSembrix& sembrix, const CString& name, bool connected, bool atStartup) {
  const bool goesOn = atStartup && !SembrixDownloaded, cancelled = connected && sembrix.DownloadCancelled();
  SembrixDownloaded = false;
  const CString cause = connected ? sembrix.DownloadCause() : "Quorvane could not log on to the FTP site again.";
  CString text = cause + "\n\n";
  if (!cancelled) text.Format("Unable to download: %s.\n\n%s\n\n", name.GetString(), cause.GetString());
  if (goesOn)
    Message(text + "Quorvane goes on with the data on this computer, in read-only mode. Nothing was changed in the "
                   "online copy or its lock.",
            "Sembrix Database");
  else if (cancelled)
    Message(text + "Nothing was changed in the online copy or its lock, nor in the data on this computer.",
            "Sembrix Database");
  else
    Error(text + "The data on this computer were not changed.", "Error");
  return goesOn;
}

// The question after a lock check that found the database held or could not
// tell.
CString ReadOnlyQuestion(const CSembrix& sembrix) {
  if (!sembrix.StatusUnread())
    return "The Sembrix database is currently locked. Would you like to open the database in read-only mode?";
  const CString damage = sembrix.StatusDamage();
  if (damage.IsEmpty())
    return "The lock record of the Sembrix database (status.zel) could not be read from the FTP site, so Quorvane "
           "cannot tell whether another leader is using the database. Would you like to open the database in "
           "read-only mode?";
  return damage + "\n\nQuorvane cannot tell whether another leader is using the database. Would you like to open the "
                  "database in read-only mode?";
}

// "MM/DD/YY hh:mmx name": the lock record's newest log entry, a take.
CString NewestTake(const SEMBRIX_STATUS& status) {
  CString entry;
  if (status.LogDates[0][0] != '\0')
    entry.Format("%s %s %s", status.LogDates[0], status.LogTimes[0], status.LogNames[0]);
  return entry;
}

// Whether somebody took the lock after this computer's last take: the
// record's log has a newer entry. Compared by the entry, a take renamed
// since (the contact data changed) is still this computer's; without an
// entry of its own kept, by the leader's name.
bool TakenSince(const SEMBRIX_STATUS& status) {
  const CString newest = NewestTake(status), mine = FieldText(Preferences.SembrixLockTaken);
  if (newest.IsEmpty()) return false;
  if (!mine.IsEmpty()) return newest != mine;
  return strncasecmp(status.LogNames[0], Preferences.SembrixContactName, sizeof status.LogNames[0] - 1) != 0;
}

// The record's lock is this computer's own take, also when the holder's
// contact data changed since.
bool OwnTake(const SEMBRIX_STATUS& status) {
  const CString mine = FieldText(Preferences.SembrixLockTaken);
  return status.Locked && !mine.IsEmpty() && NewestTake(status) == mine;
}

// This computer's own lock, renamed since: the holder becomes this leader as
// he is now, the log stays.
bool RenameHolder(CSembrix& sembrix) {
  sembrix.SetHolder(Preferences.SembrixContactName, Preferences.SembrixContactEmail, Preferences.SembrixContactPhone);
  return sembrix.WriteStatus();
}

// The lock this computer could not give back, given back now; another
// leader's take since (the administrator unlocked it) is not this
// computer's to give back. A record that cannot be read leaves the mark.
void GiveBackLeftLock(CSembrix& sembrix) {
  if (!SembrixLockLeft()) return;
  if (!sembrix.FindFile("status.zel", "Checking database status") ||
      !sembrix.ReadStatus("Checking database status"))
    return;
  if (!OwnTake(sembrix.Status()) || sembrix.UnlockFiles(Preferences.SembrixContactName,
                                                        Preferences.SembrixContactEmail,
                                                        Preferences.SembrixContactPhone))
    MarkRelease(true);
}

// Read-only work chosen at start: a lock left is given back all the same.
void LogOnToGiveBackLock() {
  if (!SembrixLockLeft()) return;
  CSembrix sembrix(AfxGetMainWnd(), "Unlocking Database");
  if (LogonSembrix(sembrix, false)) sembrix.Logoff(false);
}

const char kReadOnlyChoice[] =
    "Would you like to work in read-only mode with the files on this computer? They keep the changes you have not "
    "uploaded.\n\nAnswer 'No' to work in read-only mode with the copy on the FTP site instead: it replaces the files "
    "on this computer, and the changes you have not uploaded are lost.";

// The files kept for upload cannot be: another leader holds the lock, or
// the record could not be read.
CString HeldQuestion(const CSembrix& sembrix) {
  const SEMBRIX_STATUS& status = sembrix.Status();
  CString text;
  if (!sembrix.StatusUnread())
    text = "The Sembrix database is locked by another leader, so the files on this computer cannot be kept for "
           "upload now.\n\n" +
           LockHolderText(status) + "\n\n";
  else if (sembrix.StatusDamage().IsEmpty())
    text = "The lock record of the Sembrix database (status.zel) could not be read from the FTP site, so Quorvane "
           "cannot tell whether another leader is using the database.\n\n";
  else
    text = sembrix.StatusDamage() + "\n\nQuorvane cannot tell whether another leader is using the database.\n\n";
  return text + kReadOnlyChoice;
}

CString ChangedQuestion(const SEMBRIX_STATUS& status) {
  CString text;
  text.Format("%s took the Sembrix database on %s at %s, after your last download, and may have uploaded changes to "
              "it. If you keep the files on this computer, your next upload replaces the copy on the FTP site and "
              "those changes are lost.\n\nWould you like to keep the files on this computer and take the database "
              "for your upload?\n\nAnswer 'No' to download the copy from the FTP site instead: it replaces the files "
              "on this computer, and the changes you have not uploaded are lost.",
              status.LogNames[0], status.LogDates[0], status.LogTimes[0]);
  return text;
}

}  // namespace

bool SembrixLockLeft() { return Preferences.SembrixNotUploaded == kSembrixLockLeft; }

bool SembrixWorkNotUploaded() {
  return Preferences.SembrixNotUploaded == 1 || Preferences.SembrixNotUploaded == 2;
}

void ForgetSembrixLock() { Preferences.SembrixNotUploaded = SembrixWorkNotUploaded() ? 2 : 0; }

bool TakeSembrixLock(CSembrix& sembrix) {
  if (!sembrix.LockFiles(Preferences.SembrixContactName, Preferences.SembrixContactEmail,
                         Preferences.SembrixContactPhone))
    return false;
  CopyText(Preferences.SembrixLockTaken, NewestTake(sembrix.Status()));
  return true;
}

bool SembrixHeldByAnother(CSembrix& sembrix) {
  return sembrix.Locked(Preferences.SembrixContactName, Preferences.SembrixContactEmail,
                        Preferences.SembrixContactPhone, false, false) &&
         (sembrix.StatusUnread() || !OwnTake(sembrix.Status()));
}

KeptFiles KeepSembrixFiles(CSembrix& sembrix) {
  if (!SembrixHeldByAnother(sembrix)) {
    if (TakenSince(sembrix.Status())) {
      const int answer = YesNoCancel(ChangedQuestion(sembrix.Status()), "Quorvane Sembrix", 0);
      if (answer == IDCANCEL) return KeptFiles::Stop;
      if (answer == IDNO) {
        SembrixDownloaded = true;
        return KeptFiles::Download;
      }
    }
    if (OwnTake(sembrix.Status()) ? RenameHolder(sembrix) : TakeSembrixLock(sembrix)) {
      SembrixDownloaded = true;
      Preferences.SembrixNotUploaded = 1;
      SavePreferences();
      return KeptFiles::Update;
    }
    // Another leader took it meanwhile; the client has said who.
  }
  SembrixDownloaded = false;
  const int answer = YesNoCancel(HeldQuestion(sembrix), "Sembrix Database Locked", 0);
  if (answer == IDCANCEL) return KeptFiles::Stop;
  // A lock record whose download was given up has logged off.
  if (answer == IDNO) return sembrix.Connected() || LogonSembrix(sembrix, false) ? KeptFiles::Download : KeptFiles::Stop;
  // The work stays for a later upload; the lock is not this computer's.
  Preferences.SembrixNotUploaded = 2;
  SavePreferences();
  return KeptFiles::ReadOnly;
}

bool UploadSembrixAtExit(CSembrix& sembrix, bool& foreign) {
  foreign = false;
  if (!LogonSembrix(sembrix, false)) return false;
  const bool held = sembrix.Locked(Preferences.SembrixContactName, Preferences.SembrixContactEmail,
                                   Preferences.SembrixContactPhone, true, false);
  foreign = held && !sembrix.StatusUnread();
  const bool uploaded = !held && UploadSembrixDatabase(sembrix, true);
  sembrix.Logoff(false);
  return uploaded;
}

bool KeepNotUploadedFiles() {
  return YesNo("You did not upload your database the last time you exited the program.\n\nWould you like to "
               "continue using the current files located on your computer?",
               "Quorvane Sembrix", true) ||
         !YesNo("Quorvane will now download a new copy of the files from your FTP site.\n\nIf you made any changes "
                "to the database the last time you used the system, these changes will be overwritten with the "
                "files from your FTP site.\n\nAre you sure you wish to download these files and overwrite your "
                "current database?",
                "Overwrite Existing Files", false);
}

void TakeOverSembrixSettings() {
  const CString path = JoinPath(FileDir[0], kSembrixSettingsFile);
  // Six short lines: a larger file, or a pipe or device of that name, is
  // refused by name and not read.
  constexpr int64_t kLargestSettingsFile = 4096;
  const CString refusal = OutsideFileRefusal(path, kLargestSettingsFile, "the online service's settings file");
  if (refusal.IsEmpty() && !FileExists(path)) return;
  if (!refusal.IsEmpty()) Error(refusal, "Quorvane Sembrix");
  FILE* file = refusal.IsEmpty() ? OpenPlainFileStream(path, "r") : nullptr;
  if (file) {
    // Each line as far as its field holds: a shorter cut would log on as
    // another user, with another password, or look in another folder.
    CopyText(Preferences.SembrixServer, SettingsLine(file, sizeof Preferences.SembrixServer - 1));
    CopyText(Preferences.SembrixUser, SettingsLine(file, sizeof Preferences.SembrixUser - 1));
    CopyText(Preferences.SembrixPassword, SettingsLine(file, sizeof Preferences.SembrixPassword - 1));
    EncodeName(Preferences.SembrixPassword, EncodeString, 1, 0);
    Preferences.SembrixPort = std::atoi(SettingsLine(file, 7));
    CopyText(Preferences.SembrixPath, SettingsLine(file, sizeof Preferences.SembrixPath - 1));
    Preferences.SembrixPassive = std::atoi(SettingsLine(file, 7)) != 0 ? 1 : 0;
    std::fclose(file);
    SavePreferences();
  }
  // It holds the password in the clear: it goes also when it cannot be read.
  unlink(path);
}

bool LogonSembrix(CSembrix& sembrix, bool createFolder) {
  if (!sembrix.Logon(Preferences.SembrixServer, Preferences.SembrixUser, Preferences.SembrixPassword,
                     Preferences.SembrixPort, Preferences.SembrixPassive, Preferences.SembrixPath, createFolder))
    return false;
  GiveBackLeftLock(sembrix);
  return true;
}

bool StartSembrixSession(bool askBypass) {
  lockTakenNow = false;
  TakeOverSembrixSettings();
  if (!Preferences.SembrixActive) return true;
  if (!SembrixWorkNotUploaded() && askBypass && AskBypass(true)) {
    SembrixDownloaded = false;
    LogOnToGiveBackLock();
    return true;
  }
  SembrixDownloaded = true;
  const bool keep = SembrixWorkNotUploaded() && KeepNotUploadedFiles();
  CSembrix sembrix(AfxGetMainWnd(), keep ? "Locking Database" : "Downloading Database");
  if (!LogonSembrix(sembrix, false)) {
    // The lock not checked (the site out of reach, or a cut upload's list
    // it could not read) under the lock the last exit kept: the exit's lock
    // check decides about the upload.
    if (keep && Preferences.SembrixNotUploaded == 1) {
      Message("Quorvane could not check the lock on your FTP site. You go on in update mode with the files on "
              "this computer, under the lock you kept when you last exited; when you exit, the upload checks the "
              "lock first.",
              "Quorvane Sembrix");
      return true;
    }
    if (!AskBypass(false)) return false;
    SembrixDownloaded = false;
    return true;
  }
  if (keep) {
    const KeptFiles kept = KeepSembrixFiles(sembrix);
    if (kept != KeptFiles::Download) {
      sembrix.Logoff(false);
      return kept != KeptFiles::Stop;
    }
  }
  // The work folder goes also after a failed download.
  const bool downloaded = DownloadSembrixDatabase(sembrix, true);
  sembrix.Logoff(false);
  return downloaded;
}

bool DownloadSembrixDatabase(CSembrix& sembrix, bool atStartup) {
  while (!sembrix.FindFile(kData, "")) {
    // Asking the server again would not help.
    if (sembrix.SizeUnanswered()) {
      Message("The FTP site does not answer the SIZE command, which Quorvane needs to find the files of your unit "
              "database on it and to check that each file it uploads arrived whole. Please ask the administrator of "
              "the FTP site to allow the SIZE command.",
              "Database Not Found");
    } else if (YesNo(kSembrixDatabaseNotFound, "Database Not Found", true)) {
      continue;
    }
    SembrixDownloaded = false;
    return ContinueWithoutSharedCopy(atStartup);
  }
  // A read-only download the leader chose already asks nothing of the lock.
  if (SembrixDownloaded && Preferences.SembrixReadOnlyPrompt == 1 &&
      YesNo("Would you like to open the database in read-only mode?", "Sembrix Database", false)) {
    SembrixDownloaded = false;
  } else if (SembrixDownloaded && sembrix.Locked(Preferences.SembrixContactName, Preferences.SembrixContactEmail,
                                                   Preferences.SembrixContactPhone, false, true)) {
    // The leader stopped the lock record's download: nothing more is asked.
    if (sembrix.DownloadCancelled()) return EndFailedDownload(sembrix, "status.zel", true, atStartup);
    SembrixDownloaded = false;
    if (!YesNo(ReadOnlyQuestion(sembrix), "Sembrix Database Locked", false)) return false;
  }
  // A download given up (the lock record's) has logged off.
  const bool connected = sembrix.Connected() || LogonSembrix(sembrix, false);
  const CString failed = connected ? DownloadFiles(sembrix) : CString(kData);
  if (!failed.IsEmpty()) return EndFailedDownload(sembrix, failed, connected, atStartup);
  CString unusable;
  const Restored restored = RestoreDownloadedFiles(unusable);
  if (restored == Restored::Failed) {
    Error("Unable to restore data files. Sembrix download terminated", "Error");
    SembrixDownloaded = false;
    return false;
  }
  if (restored != Restored::Done) {
    SembrixDownloaded = false;
    TellUnusableFile(unusable, restored == Restored::Unopened);
    return atStartup;
  }
  if (SembrixDownloaded) {
    if (DBAccess.HasNoAccess())
      SembrixDownloaded = false;
    else if (TakeSembrixLock(sembrix))
      lockTakenNow = true;
    else
      SembrixDownloaded = false;
  }
  Preferences.SembrixNotUploaded = SembrixDownloaded ? 1 : 0;
  SavePreferences();
  return true;
}

bool AskDownloadPhotos() {
  if (Preferences.SembrixDownloadPhotos != 1) return Preferences.SembrixDownloadPhotos == 0;
  return YesNo("Downloading web database. Would you also like to download the photos at this time?\n\nNOTE: Unless "
               "you have made changes to the photos, there is no reason to download them from the FTP site each "
               "time you download the database. Photo files are typically large and downloading them from your FTP "
               "site may take a long time.",
               "Download Photos", false);
}

bool AskUploadPhotos() {
  bool photos = PhotosExist(JoinPath(FileDir[1], "Photo"), "", "");
  for (int archive = 1; !photos && archive <= BACKUP_ARCHIVES; ++archive)
    photos = PhotosExist(JoinPath(JoinPath(FileDir[1], ArchiveFolder(archive)), "Photo"), "", "");
  if (!photos) return false;
  if (Preferences.SembrixUploadPhotos != 1) return Preferences.SembrixUploadPhotos == 0;
  return YesNo("Uploading web database. Would you also like to upload the photos at this time?\n\nNOTE: Unless you "
               "have made changes to the photos, there is no reason to upload them to the FTP site each time you "
               "upload the database. Photo files are typically large and uploading them to your FTP site may take a "
               "long time.",
               "Upload Photos", false);
}

bool EndSembrixSession() {
  if (!Preferences.SembrixActive) return true;
  if (SembrixDownloaded && Preferences.SembrixExitMode == 1) {
    CSembrixUploadPrompt prompt(AfxGetMainWnd());
    if (prompt.DoModal() != IDOK) return false;
    if (prompt.m_Choice == 1) {
      Message("Your web database will remain locked until the next time you exit Quorvane and upload your database.",
              "Info");
      return true;
    }
  }
  if (!SembrixDownloaded) return true;
  CSembrix sembrix(AfxGetMainWnd(), "Uploading Database");
  bool foreign = false;
  if (UploadSembrixAtExit(sembrix, foreign)) {
    if (SembrixLockLeft())
      Message("Your database has been uploaded to the FTP site, but the lock on it could not be given back: it stays "
              "yours, and the other leaders can open the database only in read-only mode.\n\nQuorvane gives the "
              "lock back the next time it starts on this computer and reaches your FTP site.",
              "Quorvane Sembrix");
    return true;
  }
  // Why, when another leader's Quorvane took the upload over: one box.
  CString text = sembrix.TakenOver().IsEmpty() ? CString() : sembrix.TakenOver() + "\n\n";
  text += "Data entries you have made have been saved to your local hard drive but have not been uploaded to the "
          "FTP site.";
  const CString damage = sembrix.StatusDamage();
  if (!damage.IsEmpty()) text += "\n\n" + damage;
  text += "\n\nThe next time you start the program, it will ask you if you want to load these local files or "
          "overwrite them with the files from the FTP site.";
  // Another leader's record, held or released: this computer holds no lock.
  if (!foreign) text += "\n\nIn the meantime, your web database will remain locked.";
  Message(text, "Quorvane Sembrix");
  return true;
}

bool UploadSembrixDatabase(CSembrix& sembrix, bool atExit) {
  const CString folder = CSembrix::TempFolder();
  MakeWorkFolder(folder);
  // Files not built this time (photos, archives deleted here) must not go
  // up from an earlier run.
  ClearSetFiles(folder);
  bool built = BackupActiveData(folder, nullptr) && BackupArchives(folder, nullptr);
  if (built && AskUploadPhotos())
    built = BackupActivePhotos(folder, nullptr) && BackupArchivePhotos(folder, nullptr);
  if (!built) {
    Error("Sembrix upload terminated", "Error");
    return false;
  }
  // The whole set goes up beside the shared copy first and replaces it only
  // when every file arrived: a failure leaves the earlier set whole.
  std::vector<CString> set;
  for (const char* name : {kData, kArchive, kDataPhoto, kArchivePhoto}) {
    if (!FileExists(JoinPath(folder, name))) continue;
    set.emplace_back(name);
    if (!UploadSembrixFile(sembrix, atExit, name)) {
      sembrix.DiscardSent(set);
      return false;
    }
  }
  if (!sembrix.ReplaceSet(set)) {
    // At exit the box about what was not uploaded says it.
    if (!atExit && !sembrix.TakenOver().IsEmpty()) Message(sembrix.TakenOver(), "Info");
    return false;
  }
  // Archives deleted here must not come back with the next download, nor a
  // store of an earlier upload cut short stay beside the copy.
  std::vector<CString> unsent;
  for (const char* name : {kData, kArchive, kDataPhoto, kArchivePhoto})
    if (!FileExists(JoinPath(folder, name))) unsent.emplace_back(name);
  sembrix.DiscardSent(unsent);
  if (!FileExists(JoinPath(folder, kArchive))) sembrix.Delete(kArchive, "", false);
  if (!atExit) return true;
  MarkRelease(sembrix.UnlockFiles(Preferences.SembrixContactName, Preferences.SembrixContactEmail,
                                  Preferences.SembrixContactPhone));
  return true;
}

bool UploadSembrixFile(CSembrix& sembrix, bool atExit, CString name) {
  if (sembrix.Send(name, "")) return true;
  // The client asked whether to try again and the leader said No: asked
  // once. A connection it gave up, or a store the server kept short, it has
  // told in the words there are for them.
  if (!atExit && sembrix.Connected() && sembrix.StoreDoubt().IsEmpty())
    Error(UploadFailure(name), "Sembrix Data Upload");
  return false;
}

void UnlockSembrixDatabase() {
  if (!Preferences.SembrixActive || !SembrixDownloaded || !lockTakenNow) return;
  CSembrix sembrix(AfxGetMainWnd(), "Unlocking Database");
  if (!LogonSembrix(sembrix, false)) return;
  const bool released = sembrix.UnlockFiles("", "", "");
  sembrix.Logoff(false);
  MarkRelease(released);
}
