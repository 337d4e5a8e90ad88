/*
 * Edits the settings of the online database and carries out what a change to them demands:
 * downloading, uploading, locking, unlocking or deleting the copy on the FTP site. OnInitDialog
 * loads Preferences into members, the buttons read the controls back with UpdateData, and
 * StoreSettings puts the members into Preferences before OnOK chooses between saving, Activate and
 * Deactivate. Preferences.SembrixActive, Preferences.SembrixNotUploaded and SembrixDownloaded
 * carry the state between these steps. A method that logs on with LogonSembrix ends the session
 * with LogOff on each way out after a success.
 */
#include "program/communication/sembrix_settings_dlg.h"

#include <strings.h>

#include <cstring>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/text_scrambling.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/services/sembrix.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/data_encryption_password_dlg.h"
#include "program/database/sembrix_session.h"
#include "program/database/startup.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"
#include "program/shared/frame_ids.h"

namespace {

constexpr unsigned long kLinkBlue = RGB(0, 0, 255);

// Scrambled passwords never stay in memory longer than needed.
void Wipe(char* text, size_t size) {
  // Writing through a volatile pointer keeps the compiler from dropping the stores, which it could
  // otherwise do for a buffer that is not read again.
  volatile char* at = text;
  while (size--) *at++ = '\0';
}

void LogOff(CSembrix& sembrix) { sembrix.Logoff(false); }

// Writes to the same directory that OnCancel reads from, so what is saved here is what a later
// Cancel goes back to.
void SavePreferences() { Preferences.Write(FileDir[0]); }

// A log-on refused for an upload cut short that could not be completed or
// undone keeps the online copy on: switched off, the next start would open
// the local data as if there were none, and no exit would upload them.
void SwitchOffAfterFailedLogon(const CSembrix& sembrix) {
  if (!sembrix.SettlingLeft()) Preferences.SembrixActive = 0;
}

// "TroopTransfer.xfr" for unit type 0: a unit's transfer file that earlier
// editions kept on the online service.
CString GetUnitTransferFileName(int unitType) { return UnitTypeWord(unitType) + "Transfer.xfr"; }

}  // namespace

// The whole name must match, apart from case, so callers pass the server through
// SembrixServerSetting first. Without a built-in host the answer is false, even for an empty
// server.
bool IsSembrixServiceHost(const CString& server) {
  const CString host = BuiltinSetting("SembrixServer");
  return !host.IsEmpty() && strcasecmp(server, host) == 0;
}

CString SembrixServerSetting(CString server) {
  server.Replace("ftp://", "");
  return server.Trim(" ");
}

CString SembrixPathSetting(CString server, CString path) {
  if (IsSembrixServiceHost(SembrixServerSetting(server))) path = "/";
  path.Trim("\\/ ");
  CString stored = "/" + path;
  stored.Replace('\\', '/');
  return stored;
}

// Deletes the four data files of a prefix, each with its ".new" and ".old" copy, so "QV4" covers
// 12 names such as "QV4Data.bak.new". The result of a deletion is not looked at, so one that fails
// does not stop the rest. The status lists carry no prefix and go whichever prefix is given.
void RemoveSembrixFiles(CSembrix& sembrix, CString prefix) {
  static const char* const kinds[] = {"Data.bak", "Archive.bak", "DataPhoto.bak", "ArchivePhoto.bak"};
  for (const char* copy : {"", ".new", ".old"})
    for (const char* kind : kinds) sembrix.Delete(prefix + kind + copy, "Removing Existing Files", false);
  // The lists beside a replacement cut short too.
  for (const char* name : {"status.zel", "status.zel.new", "status.zel.old", "replacing.zel", "restoring.zel"})
    sembrix.Delete(name, "Removing Existing Files", false);
}

// Not limited to old files: through RemoveSembrixFiles it also deletes status.zel and the other
// lists, which belong to the current database too. Call it only where the whole site is to be
// cleared.
void RemoveOldSembrixFiles(CSembrix& sembrix) {
  RemoveSembrixFiles(sembrix, "QV05");
  for (const char* name : {"QVWebData.bak", "QVWebDataPhoto.bak", "OldData.tmp", "NewData.tmp"})
    sembrix.Delete(name, "Removing Existing Files", false);
  // One transfer file for each of the unit types 0 to 4.
  for (int type = 0; type <= 4; ++type) sembrix.Delete(GetUnitTransferFileName(type), "Removing Existing Files", false);
  sembrix.Delete("MBCTransfer.xfr", "Removing Existing Files", false);
}

BEGIN_MESSAGE_MAP(CSembrixSettingsDlg, CDialog)
  ON_BN_CLICKED(IDC_ACTIVATE, OnActivate)
  ON_BN_CLICKED(IDC_DOWNLOAD_PHOTOS_ALWAYS, OnAlwaysPhotos)
  ON_BN_CLICKED(IDC_UPLOAD_PHOTOS_ALWAYS, OnAlwaysPhotos)
  ON_BN_CLICKED(IDC_DOWNLOAD_PHOTOS_PROMPT, OnChanged)
  ON_BN_CLICKED(IDC_DOWNLOAD_PHOTOS_NEVER, OnChanged)
  ON_BN_CLICKED(IDC_UPLOAD_PHOTOS_PROMPT, OnChanged)
  ON_BN_CLICKED(IDC_UPLOAD_PHOTOS_NEVER, OnChanged)
  ON_BN_CLICKED(IDC_NO_READ_ONLY_PROMPT, OnChanged)
  ON_BN_CLICKED(IDC_READ_ONLY_PROMPT, OnChanged)
  ON_BN_CLICKED(IDC_ALWAYS_UPLOAD, OnChanged)
  ON_BN_CLICKED(IDC_PROMPT_UPLOAD, OnChanged)
  ON_BN_CLICKED(IDC_ALWAYS_DOWNLOAD, OnChanged)
  ON_BN_CLICKED(IDC_PROMPT_DOWNLOAD, OnChanged)
  ON_EN_CHANGE(IDC_PASSWORD, OnChanged)
  ON_EN_CHANGE(IDC_PORT, OnChanged)
  ON_EN_CHANGE(IDC_SERVER, OnChanged)
  ON_EN_CHANGE(IDC_PATH, OnChanged)
  ON_EN_KILLFOCUS(IDC_SERVER, OnServerKillFocus)
  ON_BN_CLICKED(IDC_PRINT, OnPrintSettings)
  ON_BN_CLICKED(IDC_VIEW_LOG, OnViewLog)
  ON_BN_CLICKED(IDC_DELETE, OnDeleteDatabase)
  ON_BN_CLICKED(IDC_INITIALIZE, OnInitializeDatabase)
  ON_BN_CLICKED(IDC_UNLOCK, OnUnlockDatabase)
  ON_BN_CLICKED(IDC_ENCRYPTION_PASSWORD, OnEncryptionPassword)
  ON_BN_CLICKED(IDC_ACCESS_PASSWORD, OnAccessPassword)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CSembrixSettingsDlg::CSembrixSettingsDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Each DDV_MaxChars checks the member that the DDX_Text just before it has filled, so the pairs
// must stay together. The radio members hold a position from 0, the control named here being 0:
// m_ExitMode 0 uploads without asking, and m_DownloadPrompt 0 downloads without asking.
void CSembrixSettingsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ACTIVATE, m_Active);
  DDX_Text(pDX, IDC_SERVER, m_Server);
  DDV_MaxChars(pDX, m_Server, 49);
  DDX_EditBox(pDX, m_PortBox, m_Port);
  DDX_Text(pDX, IDC_USER, m_User);
  DDV_MaxChars(pDX, m_User, 29);
  DDX_Text(pDX, IDC_PASSWORD, m_Password);
  DDV_MaxChars(pDX, m_Password, 19);
  DDX_Text(pDX, IDC_PATH, m_Path);
  DDV_MaxChars(pDX, m_Path, 259);
  DDX_Check(pDX, IDC_PASSIVE, m_Passive);
  DDX_Text(pDX, IDC_NAME, m_Name);
  DDV_MaxChars(pDX, m_Name, 39);
  DDX_Text(pDX, IDC_EMAIL, m_Email);
  DDV_MaxChars(pDX, m_Email, 49);
  DDX_Text(pDX, IDC_PHONE, m_Phone);
  DDV_MaxChars(pDX, m_Phone, 19);
  DDX_Radio(pDX, IDC_ALWAYS_DOWNLOAD, m_DownloadPrompt);
  DDX_Radio(pDX, IDC_NO_READ_ONLY_PROMPT, m_ReadOnlyPrompt);
  DDX_Radio(pDX, IDC_ALWAYS_UPLOAD, m_ExitMode);
  DDX_Radio(pDX, IDC_DOWNLOAD_PHOTOS_ALWAYS, m_DownloadPhotos);
  DDX_Radio(pDX, IDC_UPLOAD_PHOTOS_ALWAYS, m_UploadPhotos);
}

BOOL CSembrixSettingsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_GuideLink.SubclassStatic(IDC_GUIDE_LINK, this, BuiltinSetting("SembrixGuidePage"), kLinkBlue, kLinkBlue);
  m_TroubleshootingLink.SubclassStatic(IDC_TROUBLESHOOTING_LINK, this, BuiltinSetting("SembrixTroubleshootingPage"),
                                       kLinkBlue, kLinkBlue);
  m_PortBox.SubclassEdit(IDC_PORT, this, CEditBox::kNumber, 0, 9999, 0, "", "");
  m_Active = Preferences.SembrixActive ? 1 : 0;
  // Both members start equal, so leaving the server box without an edit does not make
  // OnServerKillFocus clear the user and password.
  m_Server = m_LastServer = FieldText(Preferences.SembrixServer);
  m_Port = Preferences.SembrixPort;
  m_User = FieldText(Preferences.SembrixUser);
  m_Passive = Preferences.SembrixPassive ? 1 : 0;
  m_Path = FieldText(Preferences.SembrixPath);
  m_DownloadPrompt = Preferences.SembrixDownloadPrompt;
  m_ReadOnlyPrompt = Preferences.SembrixReadOnlyPrompt;
  m_ExitMode = Preferences.SembrixExitMode;
  m_DownloadPhotos = Preferences.SembrixDownloadPhotos;
  m_UploadPhotos = Preferences.SembrixUploadPhotos;
  // No control shows this value. It is carried along so that StoreSettings writes back what was
  // loaded.
  m_DistrictUpload = Preferences.SembrixDistrictUpload;
  m_Name = FieldText(Preferences.SembrixContactName);
  m_Email = FieldText(Preferences.SembrixContactEmail);
  m_Phone = FieldText(Preferences.SembrixContactPhone);
  // DecodeName works in place, so it is given a copy and Preferences keeps the scrambled form. The
  // buffer starts as zeros and has to stay longer than the stored field, which keeps the text
  // terminated after the copy.
  char password[101] = {};
  std::memcpy(password, Preferences.SembrixPassword, sizeof Preferences.SembrixPassword);
  DecodeName(password, EncodeString, 1, 0);
  m_Password = password;
  Wipe(password, sizeof password);
  // Never shown as typed, not even for the service's own host.
  static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD))->SetPasswordChar('*');
  // The exchange in the base call ran before the members were loaded, so a second one is needed to
  // show them. UpdateControls follows because it reads the tick from the box on screen, not from
  // m_Active.
  UpdateData(FALSE);
  UpdateControls();
  // Filling the edit boxes sends change notices that reach OnChanged, so the flag is cleared last.
  // Cleared earlier, a dialog nobody has touched would ask about saving when cancelled.
  m_bChanged = false;
  return TRUE;
}

// Takes the state from the check box itself, so it is right straight after a click, before any
// UpdateData. Contact fields and option buttons are not touched here and keep their state while
// Sembrix is off.
void CSembrixSettingsDlg::UpdateControls() {
  const bool active = IsDlgButtonChecked(IDC_ACTIVATE) != 0;
  for (int id : {IDC_SERVER, IDC_PORT, IDC_USER, IDC_PASSWORD, IDC_PATH, IDC_PASSIVE, IDC_VIEW_LOG})
    GetDlgItem(id)->EnableWindow(active);
  // Their own texts reserve them for the database administrator.
  const bool manage = active && DBAccess.IsAdministrator();
  // The three handlers ask IsAdministrator again themselves, so the rule does not rest on the
  // buttons being greyed.
  for (int id : {IDC_INITIALIZE, IDC_UNLOCK, IDC_DELETE}) GetDlgItem(id)->EnableWindow(manage);
}

// OnCancel is the reader of this flag: it decides whether to ask about saving.
void CSembrixSettingsDlg::OnChanged() { m_bChanged = true; }

void CSembrixSettingsDlg::OnActivate() {
  m_bChanged = true;
  UpdateControls();
}

// Serves the "always" button of both photo groups. It only informs: the choice stands whatever the
// user thinks of the note, and counts as a change.
void CSembrixSettingsDlg::OnAlwaysPhotos() {
  Message("NOTE: Unless changes have been made to the photos since your last download, there is no reason to upload "
          "or download them again. Photos from your previous uploads/downloads are still on your system and those "
          "will still be available when you are working with your scouts/adults. Photo files are typically large and "
          "uploading/downloading them from your FTP site may take a long time.",
          "Always Upload/Download Photos");
  m_bChanged = true;
}

// Runs each time the server box loses the focus, but acts only when its text differs from the last
// one seen. Going from "a" to "b" clears the user and password once; leaving the box again with
// "b" keeps what has been typed since.
void CSembrixSettingsDlg::OnServerKillFocus() {
  CString server;
  GetDlgItemText(IDC_SERVER, server);
  if (server == m_LastServer) return;
  // Another server has another account.
  SetDlgItemText(IDC_USER, "");
  // These calls change the boxes only. m_User and m_Password keep the old account until the next
  // UpdateData(TRUE).
  SetDlgItemText(IDC_PASSWORD, "");
  m_Server = server;
  UpdateControls();
  m_LastServer = server;
}

// The FTP password is the provider's: every character is taken, stored in
// the scrambled form, which gives back what it keeps in clear as it is.
bool CSembrixSettingsDlg::ValidateSettings() {
  // With Sembrix off nothing is required, so it can be switched off while fields are still empty.
  if (!m_Active) return true;
  if (CString(m_Server).Trim(" ").IsEmpty()) {
    MissingField("FTP Server", false);
    GotoDlgCtrl(GetDlgItem(IDC_SERVER));
    return false;
  }
  // Checked in this order, and the first gap ends the check, so the user hears of one field at a
  // time. E-mail and phone may stay empty.
  const std::pair<int, const char*> required[] = {
      {IDC_USER, "User ID"}, {IDC_PASSWORD, "FTP Password"}, {IDC_NAME, "Contact Name"}};
  for (const auto& [id, name] : required)
    if (MissingField(name, *static_cast<CEdit*>(GetDlgItem(id)), false)) return false;
  return true;
}

// Changes Preferences in memory only; SavePreferences is a separate step. The members must be
// current, so UpdateData(TRUE) comes first in each handler that leads here. SembrixActive is
// overwritten as well, which is why OnOK and OnViewLog note its old value beforehand.
void CSembrixSettingsDlg::StoreSettings() {
  Preferences.SembrixActive = m_Active;
  CopyText(Preferences.SembrixServer, SembrixServerSetting(m_Server));
  Preferences.SembrixPort = m_Port;
  CopyText(Preferences.SembrixUser, CString(m_User).Trim(" "));
  // EncodeName scrambles the field in place, so the plain text has to be copied in first. Its
  // arguments must stay the same as those of DecodeName in OnInitDialog, or the stored password
  // would not come back.
  CopyText(Preferences.SembrixPassword, CString(m_Password).Trim(" "));
  EncodeName(Preferences.SembrixPassword, EncodeString, 1, 0);
  Preferences.SembrixPassive = m_Passive;
  // Cut to the field, the last characters going.
  CopyText(Preferences.SembrixPath, SembrixPathSetting(m_Server, m_Path));
  Preferences.SembrixDownloadPrompt = m_DownloadPrompt;
  Preferences.SembrixReadOnlyPrompt = m_ReadOnlyPrompt;
  Preferences.SembrixExitMode = m_ExitMode;
  Preferences.SembrixDownloadPhotos = m_DownloadPhotos;
  Preferences.SembrixUploadPhotos = m_UploadPhotos;
  Preferences.SembrixDistrictUpload = m_DistrictUpload;
  CopyText(Preferences.SembrixContactName, m_Name);
  CopyText(Preferences.SembrixContactEmail, m_Email);
  CopyText(Preferences.SembrixContactPhone, m_Phone);
}

// Puts changed contact data into the status record on the site while this computer works with the
// downloaded database. OnOK closes the dialog only when this returns true.
bool CSembrixSettingsDlg::UpdateContact() {
  StoreSettings();
  CSembrix sembrix(this, "Update Contact Info");
  if (!LogonSembrix(sembrix, false)) {
    SwitchOffAfterFailedLogon(sembrix);
    return false;
  }
  if (!sembrix.ReadStatus("Checking database status")) {
    LogOff(sembrix);
    return false;
  }
  // The record is read before the holder is set, so that what WriteStatus sends starts from the
  // site's present record. The preferences go to disk only once that has succeeded, which keeps
  // the saved contact in step with the site.
  sembrix.SetHolder(m_Name, m_Email, m_Phone);
  const bool written = sembrix.WriteStatus();
  LogOff(sembrix);
  if (written) SavePreferences();
  return written;
}

// Takes up work with the online database, by download or by keeping local work not yet uploaded.
// Each return of false leaves SembrixActive at 0, so the next OK counts as a new activation.
bool CSembrixSettingsDlg::Activate() {
  // Work not uploaded since an earlier download is asked about as at start:
  // kept, it takes the lock as a download does.
  const bool keep = SembrixWorkNotUploaded() && KeepNotUploadedFiles();
  // The download is announced only when no work is waiting here; otherwise the question above has
  // already been put to the user.
  if (!SembrixWorkNotUploaded() &&
      !OKCancel("Quorvane will now download the Sembrix database from your FTP site.", "Sembrix Database", true)) {
    Preferences.SembrixActive = 0;
    return false;
  }
  CSembrix sembrix(this, "Activating Sembrix");
  if (!LogonSembrix(sembrix, false)) {
    Preferences.SembrixActive = 0;
    return false;
  }
  // Looked for before SembrixDownloaded is set and before any transfer, so a site without a
  // database leaves the local data as it was.
  if (!sembrix.FindFile("QV4Data.bak", "")) {
    Preferences.SembrixActive = 0;
    LogOff(sembrix);
    Message(kSembrixDatabaseNotFound, "Database Not Found");
    return false;
  }
  SembrixDownloaded = true;
  // Without kept work KeepSembrixFiles is not called and the download follows. With kept work its
  // answer decides: Update and ReadOnly both end here with the local files, with no download and
  // no reopening, while Download still leads to the transfer below.
  switch (keep ? KeepSembrixFiles(sembrix) : KeptFiles::Download) {
    case KeptFiles::Stop:
      Preferences.SembrixActive = 0;
      LogOff(sembrix);
      return false;
    case KeptFiles::Update:
    case KeptFiles::ReadOnly:
      LogOff(sembrix);
      SavePreferences();
      return true;
    case KeptFiles::Download:
      break;
  }
  if (!DownloadSembrixDatabase(sembrix, false)) {
    Preferences.SembrixActive = 0;
    LogOff(sembrix);
    return false;
  }
  LogOff(sembrix);
  // The downloaded files take effect only once the database is opened again. Saving comes after
  // that, so an activation that fails at this step is not written to disk here.
  if (!OpenDatabase(false, false)) {
    Preferences.SembrixActive = 0;
    return false;
  }
  SavePreferences();
  return true;
}

// OnOK has already stored SembrixActive as 0 by the time this runs. Each way out that returns
// false therefore puts wasActive back, so that the program goes on as before and the exit still
// deals with the lock.
bool CSembrixSettingsDlg::Deactivate(int wasActive) {
  // The work since the download goes up first, or stays on this computer
  // (and the mark with it, for a later activation to ask about).
  const bool workLeft = SembrixWorkNotUploaded() && !m_UploadedUnreleased;
  // With no work left the answer counts as No without a question, and the lock alone is given
  // back. That is also the path after an upload whose lock stayed: m_UploadedUnreleased makes
  // workLeft false although SembrixNotUploaded is 1.
  switch (workLeft
              ? YesNoCancel("Your database has not been uploaded to the FTP site since it was downloaded. Would you "
                            "like to upload it before Sembrix is deactivated?\n\nIf you answer 'No', the changes you "
                            "made since the download stay only on this computer; the FTP site keeps the database of "
                            "the last upload.",
                            "Deactivate Sembrix", 0)
              : IDNO) {
    case IDCANCEL:
      Preferences.SembrixActive = wasActive;
      return false;
    case IDYES:
      return UploadBeforeDeactivating(wasActive);
    default:
      break;
  }
  CSembrix sembrix(this, "Deactivating Sembrix");
  // Still active while the lock could not be given back: the exit uploads.
  if (!LogonSembrix(sembrix, false)) {
    Preferences.SembrixActive = wasActive;
    return false;
  }
  // A lock another leader took since (the administrator gave this
  // computer's away) is not this computer's to give back. One an earlier
  // release left, the log-on has given back unless it failed.
  const bool another = SembrixDownloaded && SembrixHeldByAnother(sembrix);
  // UnlockFiles is reached only when no earlier lock is left, the status could be read, and this
  // run holds the download with nobody else named as holder. If the database was not downloaded,
  // or another leader holds it, nothing is unlocked and the deactivation goes on.
  if (SembrixLockLeft() || sembrix.StatusUnread() ||
      (SembrixDownloaded && !another && !sembrix.UnlockFiles(m_Name, m_Email, m_Phone))) {
    Preferences.SembrixActive = wasActive;
    LogOff(sembrix);
    return false;
  }
  LogOff(sembrix);
  SembrixDownloaded = false;
  // The work stays marked for a later activation, which takes the lock anew.
  if (workLeft)
    ForgetSembrixLock();
  else
    Preferences.SembrixNotUploaded = 0;
  // Writes the SembrixActive of 0 that StoreSettings set, together with the mark settled just
  // above.
  SavePreferences();
  return true;
}

// Tells two failures apart. If the upload fails, nothing is saved and Sembrix stays active. If the
// upload succeeds but the lock remains, the state is saved as still active and the next OK only
// has to release the lock.
bool CSembrixSettingsDlg::UploadBeforeDeactivating(int wasActive) {
  CSembrix sembrix(this, "Deactivating Sembrix");
  bool foreign = false;
  if (!UploadSembrixAtExit(sembrix, foreign)) {
    Preferences.SembrixActive = wasActive;
    // Empty unless the status record is damaged; the message gets a second paragraph only when
    // there is something to tell.
    const CString damage = sembrix.StatusDamage();
    Message(CString("Your database was not uploaded, so Sembrix stays active.") +
                (damage.IsEmpty() ? CString() : "\n\n" + damage),
            "Deactivate Sembrix");
    return false;
  }
  if (SembrixLockLeft()) {
    // Still in update mode under the lock, for another OK or the exit to
    // give it back; kept so also should the program end now.
    Preferences.SembrixActive = wasActive;
    Preferences.SembrixNotUploaded = 1;
    SavePreferences();
    // Makes the next OK skip the upload question: Deactivate then finds workLeft false and goes
    // straight to log-on and unlocking.
    m_UploadedUnreleased = true;
    Message("Your database has been uploaded to the FTP site, but the lock on it could not be given back, so Sembrix "
            "stays active and the lock stays yours.\n\nClick OK again to give it back, or exit Quorvane, which "
            "uploads your database and gives the lock back.",
            "Deactivate Sembrix");
    return false;
  }
  SembrixDownloaded = false;
  SavePreferences();
  return true;
}

// Sorts the input into one of five ways: contact data changed under a held download, settings
// saved as they are, activation, deactivation, or a plain save with Sembrix off. The dialog closes
// only when the chosen way succeeds, so a failure leaves the user with the input still on screen.
void CSembrixSettingsDlg::OnOK() {
  if (!UpdateData(TRUE) || !ValidateSettings()) return;
  if (m_Active && Preferences.SembrixActive && SembrixDownloaded &&
      (m_Name != FieldText(Preferences.SembrixContactName) || m_Email != FieldText(Preferences.SembrixContactEmail))) {
    if (UpdateContact()) EndDialog(IDOK);
    return;
  }
  // Taken before StoreSettings overwrites them, since the comparison below needs the old values.
  const int wasActive = Preferences.SembrixActive;
  const CString server = FieldText(Preferences.SembrixServer), path = FieldText(Preferences.SembrixPath);
  StoreSettings();
  bool done = true;
  if (m_Active) {
    // Both sides have been through the same clean-up, so a mere difference in spelling starts no
    // new download: with "/data" stored, typing "data\" gives "/data" again. If Sembrix was off
    // before, this is false and Activate runs even for an unchanged server.
    const bool same = wasActive && server == FieldText(Preferences.SembrixServer) &&
                      path == FieldText(Preferences.SembrixPath);
    if (same) SavePreferences();
    else done = Activate();
  } else if (SembrixDownloaded || SembrixLockLeft()) {
    done = Deactivate(wasActive);
  } else {
    // Nothing was downloaded and no lock is left, so there is nothing to settle with the site.
    SavePreferences();
  }
  if (done) EndDialog(IDOK);
}

// Without a change it closes at once. Otherwise a Yes goes through OnOK with all its checks, and a
// No drops the input.
void CSembrixSettingsDlg::OnCancel() {
  if (!m_bChanged) {
    EndDialog(IDCANCEL);
    return;
  }
  if (SaveChanges("Save changes?", "Data Changed")) {
    // A failed activation or a deletion leaves SembrixActive at 0 while the box may still be
    // ticked. Unticked here, it makes OnOK save the settings instead of starting a download on the
    // way out.
    if (!Preferences.SembrixActive) CheckDlgButton(IDC_ACTIVATE, BST_UNCHECKED);
    OnOK();
    return;
  }
  // An earlier button may have put unsaved settings into Preferences through StoreSettings;
  // reading the file again replaces them.
  Preferences.Read(FileDir[0]);
  EndDialog(IDCANCEL);
}

// One asterisk for each character, 19 at most, the same limit the password box has. A password of
// 8 characters prints as 8 asterisks.
CString CSembrixSettingsDlg::GetPrintablePassword() {
  return CString('*', std::min(m_Password.GetLength(), 19));
}

// Prints from the members, so the page shows what is in the dialog now, saved or not. Returns
// false when the report cannot be started.
bool CSembrixSettingsDlg::BuildSettingsReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Sembrix FTP Settings");
  Header.TitleBlanks = 2;
  StartPage(0, true);
  CString server, user, path;
  server.Format("Server:\t%s\tPort:\t%d\n", m_Server.GetString(), m_Port);
  user.Format("User ID:\t%s\tPassword:\t%s\n", m_User.GetString(), GetPrintablePassword().GetString());
  path.Format("Web Data Path:\t%s\n", m_Path.GetString());
  // Tabs part the cells of a line, and the numbers given with a line match its cells: the server
  // line has three tabs, so four cells and four numbers, while the path line has one tab and two
  // numbers.
  CReportBlock block(4);
  block.Add(server, {1015, 30, 1015, 30});
  block.Add(user, {1015, 30, 1015, 30});
  block.Add(path, {1015, 50});
  block.Add(CString("Passive Mode:\t") + (m_Passive ? "Yes" : "No") + "\n", {1015, 10});
  block.Print(false);
  return EndReport(true);
}

void CSembrixSettingsDlg::OnPrintSettings() {
  if (!OKCancel("This will allow you to print a hard-copy of your current settings for future reference. You should "
                "keep this list in a safe place.",
                "Print Password List", true))
    return;
  // Brings the typed values into the members that the report reads; input over a limit stops the
  // printing.
  if (!UpdateData(TRUE)) return;
  // The dialog is still open under the viewer: nothing rebuilds it from there.
  if (BuildSettingsReport()) ShowReport(0, true);
}

// Logs on with the settings as typed, so they can be tried before OK is pressed.
void CSembrixSettingsDlg::OnViewLog() {
  if (!UpdateData(TRUE) || !ValidateSettings()) return;
  // StoreSettings copies the tick into SembrixActive. Looking at the log must not switch Sembrix
  // on, so the old value goes back at the end, whether or not the log-on worked.
  const int wasActive = Preferences.SembrixActive;
  StoreSettings();
  CSembrix sembrix(this, "View Log File");
  if (LogonSembrix(sembrix, false)) {
    const bool read = sembrix.ReadStatus("Retrieving Log File");
    // The log is copied out so that the session can end before the message appears; the connection
    // is not held while the user reads.
    const CString log = read ? sembrix.GetUserLog() : CString();
    LogOff(sembrix);
    if (read) Message(log, "Sembrix Log");
  }
  Preferences.SembrixActive = wasActive;
}

// Puts this computer's database on an empty site and takes the lock. The order matters: questions
// first, then the log-on, the search for existing files, the upload and the lock.
void CSembrixSettingsDlg::OnInitializeDatabase() {
  if (!DBAccess.IsAdministrator() || !UpdateData(TRUE)) return;
  // A gap is told before the questions, not after them.
  if (!ValidateSettings()) {
    Preferences.SembrixActive = 0;
    return;
  }
  // The first question comes only for a server other than the service's own; the second is put in
  // both cases.
  if (!IsSembrixServiceHost(SembrixServerSetting(m_Server)) &&
      !YesNo("Sembrix comes with an FTP site provided by Quorvane Software.\n\nYou are not required to use the FTP "
             "site on our server but if you choose to use a different server, user support will be limited.\n\nThe "
             "reason for this is that because of the wide variety of server types and operating systems, it is very "
             "difficult for us to analyze a Sembrix problem if your site is on another server.\n\nContinue anyway?",
             "Initialize Web Database", true))
    return;
  if (!YesNo("This operation should ONLY be performed by the database administrator when the database is initially "
             "being set up on the FTP site.\n\nDo you wish to continue?",
             "Initialize Sembrix Database", false))
    return;
  StoreSettings();
  CSembrix sembrix(this, "Initialize Database");
  if (!LogonSembrix(sembrix, true)) {
    SwitchOffAfterFailedLogon(sembrix);
    return;
  }
  // The second text of a pair opens the message, giving for the first "Quorvane files are already
  // located on the Sembrix FTP site." The first file found ends the attempt, so the upload below
  // does not run over a database of any of these three kinds.
  static const std::pair<const char*, const char*> existing[] = {
      {"QV4Data.bak", "Quorvane files are already located"},
      {"QV05Data.bak", "A copy of the old Quorvane 2005 database is still"},
      {"QVWebData.bak", "A copy of the old Quorvane Kestrane database is still"}};
  for (const auto& [name, found] : existing) {
    if (!sembrix.FindFile(name, "")) continue;
    CString text;
    text.Format("%s on the Sembrix FTP site. Only one set of data files may be stored on your FTP site at a "
                "time.\n\nIf you would like to upload a new set of files to the site or are upgrading from a previous "
                "version, you should first use the Delete Sembrix Database option to remove the old files from the "
                "site and then you can upload the new set by clicking the Initialize button again.\n\nNOTE: If you "
                "are connecting to Sembrix for the first time and wish to download an existing set of data that has "
                "already been uploaded to the server, click the OK button on the Sembrix Settings dialog instead of "
                "the Initialize button.",
                found);
    Message(text, "Info");
    LogOff(sembrix);
    return;
  }
  if (!UploadSembrixDatabase(sembrix, false)) {
    LogOff(sembrix);
    return;
  }
  // Without the lock this computer may not go on as the holder, so Sembrix is switched off
  // although the files are already on the site.
  if (!TakeSembrixLock(sembrix)) {
    LogOff(sembrix);
    Preferences.SembrixActive = 0;
    return;
  }
  LogOff(sembrix);
  SembrixDownloaded = true;
  // This computer holds the lock from now on, as after a download: an exit
  // that does not upload leaves the question for the next start.
  Preferences.SembrixNotUploaded = 1;
  SavePreferences();
  Success("Sembrix database successfully initialized", "Info", 75);
  // Closes the dialog by the ordinary way. SembrixActive, server and path already hold the stored
  // input, so with the box ticked OnOK finds them the same and only saves; the database just
  // uploaded is not downloaded again.
  OnOK();
}

// Clears the lock on the site whoever holds it, then runs OnOK so that this computer takes up its
// own state afresh.
void CSembrixSettingsDlg::OnUnlockDatabase() {
  if (!DBAccess.IsAdministrator() || !UpdateData(TRUE)) return;
  if (!YesNo("Unlocking the database should only be performed by the database administrator. It is an emergency "
             "procedure generally used in the event of a system crash or if a system gets logged off of the Internet "
             "while the Sembrix database is open. If someone is actually using the files at this time, unlocking "
             "them will cause all changes to be lost.\n\nDo you wish to proceed?",
             "Unlock Sembrix Database", false))
    return;
  CSembrix sembrix(this, "Unlock Database");
  if (!LogonSembrix(sembrix, false)) {
    SwitchOffAfterFailedLogon(sembrix);
    if (sembrix.SettlingLeft())
      Message("The Sembrix database cannot be unlocked while that upload is neither completed nor undone: until "
              "then Quorvane changes neither the lock nor the files on the FTP site. Sembrix stays active.\n\nThe "
              "next log-on that the FTP site allows completes it. Should the FTP site keep refusing, please ask its "
              "administrator to look at the files replacing.zel and restoring.zel and the files ending in .new and "
              ".old in the web data folder.",
              "Info");
    return;
  }
  // Also what a take that broke off left behind.
  sembrix.ClearLockGuard();
  bool unlocked = sembrix.UnlockFiles("", "", "");
  // A damaged record holds nobody's lock: a sound, unlocked one replaces it.
  const bool damaged = !unlocked && !sembrix.StatusDamage().IsEmpty();
  // Only a damaged record is replaced. When unlocking fails for another reason nothing is
  // overwritten and the failure is reported. For a damaged one, success now means that the new
  // record was written.
  if (damaged) {
    sembrix.ResetStatus();
    unlocked = sembrix.WriteStatus();
  }
  LogOff(sembrix);
  if (!unlocked) {
    Message("Unable to unlock Sembrix database.", "Info");
    return;
  }
  Message(CString(damaged ? "The damaged lock record (status.zel) has been replaced with a sound one; the log of who "
                            "held the database is lost.\n\n"
                          : "") +
              "The Sembrix database has been unlocked.",
          "Info");
  // Whoever held it, this computer does not any more.
  ForgetSembrixLock();
  // As a new activation: a ticked box downloads anew (or keeps the work not
  // uploaded) and takes the lock.
  Preferences.SembrixActive = 0;
  // With SembrixActive at 0, OnOK skips the contact branch and takes wasActive as 0. Unchanged
  // server and path then do not count as the same, and a ticked box leads to Activate.
  OnOK();
  Preferences.SembrixActive = m_Active;
}

// Clears the site of the current and the older files. The final question comes after the log-on,
// so a refused log-on ends the matter before it is asked, and a No still has to log off.
void CSembrixSettingsDlg::OnDeleteDatabase() {
  if (!DBAccess.IsAdministrator() || !UpdateData(TRUE) || !ValidateSettings()) return;
  StoreSettings();
  CSembrix sembrix(this, "Delete Sembrix Database");
  if (!LogonSembrix(sembrix, true)) {
    SwitchOffAfterFailedLogon(sembrix);
    return;
  }
  if (!YesNo("WARNING: This procedure will remove all existing files from your Sembrix FTP site.\n\nThis procedure "
             "should only be used if you will be initializing a new set of files to the site or if you plan to "
             "discontinue using Sembrix.\n\nAre you sure you wish to erase these files?",
             "Delete Sembrix Database!", false)) {
    LogOff(sembrix);
    return;
  }
  RemoveSembrixFiles(sembrix, "QV4");
  RemoveOldSembrixFiles(sembrix);
  sembrix.ClearLockGuard();
  LogOff(sembrix);
  Message("Files successfully removed.", "Info");
  // The site holds no database any more, so this run neither counts as active nor as working on a
  // download that an exit would have to upload. The dialog stays open.
  Preferences.SembrixActive = 0;
  SembrixDownloaded = false;
}

void CSembrixSettingsDlg::OnEncryptionPassword() { CDataEncryptionPasswordDlg(this).DoModal(); }

// The administrator manages every profile's password; any other leader sets
// only the one this computer uses.
void CSembrixSettingsDlg::OnAccessPassword() {
  if (!DBAccess.IsAdministrator()) {
    SettleDataAccessPassword();
    return;
  }
  // The management dialog is reached through the shared table instead of by a direct call, and
  // only when CommandAllowed agrees.
  if (CommandAllowed(false, false, false)) SembrixSettingsCalls().manageDatabase(this);
}

void CSembrixSettingsDlg::OnHelp() { ViewHelp("03.16"); }

// The table is created on the first call and returned by reference, so whoever fills it in and
// whoever calls through it work on the same one.
SEMBRIX_SETTINGS_CALLS& SembrixSettingsCalls() {
  static SEMBRIX_SETTINGS_CALLS calls;
  return calls;
}

// Only a dialog closed with OK asks for the refresh, and only when there is a main window to
// receive it. The request is posted, not sent, so it is handled after this function has returned.
void SembrixSettings() {
  if (CSembrixSettingsDlg(nullptr).DoModal() == IDOK && AfxGetMainWnd())
    AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
}
