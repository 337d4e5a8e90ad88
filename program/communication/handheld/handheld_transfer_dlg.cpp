/*
 * Runs the handheld transfer dialog: it shows the settings, and each button starts one transfer. A
 * button's handler goes through Transfer, which first pulls the controls into the members and the
 * preferences, then switches the conduit on, runs the transfer and switches it off. The run itself
 * checks the input, writes the handheld's database, waits in a second dialog for the handheld's
 * sync and, for a Sync, reads the database back. A run can start another from inside itself: a
 * download after a Sync, or a Sync after the question about the requirement lists. The nested runs
 * share the dialog's members and the preferences with the outer one.
 */
#include "program/communication/handheld/handheld_transfer_dlg.h"

#include <fcntl.h>
#include <unistd.h>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "platform/files.h"
#include "platform/process.h"
#include "program/communication/handheld/handheld_copies.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_sync_dlg.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

// The edit box and its spin button both take these limits, so the arrows cannot reach a number the
// box refuses.
constexpr int kMinimumDays = 30, kMaximumDays = 365;
constexpr char kConduitProgram[] = "ucconfigcmd";
constexpr char kSyncInfo[] = "SyncInfo.txt";

// Returns a reference to the one stored reader, so that SetHandheldReadBack can assign through it.
// It starts as ReadHandheldDatabase.
HandheldReadBack& ReadBack() {
  static HandheldReadBack reader = ReadHandheldDatabase;
  return reader;
}

const char kSyncWarning[] =
    "Synchronizing data files is a very complicated procedure.\n\nIt is STRONGLY RECOMMENDED that you back up your "
    "existing database before proceeding. In the event that an error occurs during the merge, you will then be able "
    "to restore an uncorrupted copy of your existing data.\n\nHave you completed this backup procedure?\n\nYes.\tI "
    "have already made a backup of my database and am ready to continue.\nNo.\tI would like to exit this procedure "
    "so that I may backup my files now.";

const char kDownloadOffer[] =
    "Quorvane has finished loading the new data entries from your handheld. New merit badges have been placed under "
    "the appropriate ranks and automatic crediting operations have been completed. If you want to transfer these "
    "changes back to your handheld, you will need to perform a 'Download' operation.";
const char kDownloadQuestion[] = "\n\nDo you want to download the new data at this time?";

// The offer after a Sync; with changes of the handheld's passed over it says
// what a download costs, and No is its default.
bool OfferDownload() {
  // This count is kept apart from the upload's state, which the read-back has already cleared by
  // now. ReadHandheldDatabase sets it to 0 when it starts and again when the upload was not saved
  // whole.
  const int passed = LastUploadChangesPassedOver();
  CString text = kDownloadOffer;
  if (passed > 0) {
    CString lost;
    if (passed == 1)
      lost = "1 of your handheld's changes was not loaded (named before). A Download replaces it on your handheld.";
    else
      lost.Format("%d of your handheld's changes were not loaded (named before). A Download replaces them on your "
                  "handheld.",
                  passed);
    text += "\n\n" + lost;
  }
  return YesNo(text + kDownloadQuestion, "Download Handheld", passed == 0);
}

// The handheld's location as the sync program takes it: no leading blanks,
// exactly one "\" at the end.
CString HandheldLocationLine(const CString& location) { return RemoveChars(location, "\\", " ") + "\\"; }

}  // namespace

// Keep the returned reader and pass it back in to restore it. The reader must not be null: a Sync
// calls it without a check.
HandheldReadBack SetHandheldReadBack(HandheldReadBack reader) {
  HandheldReadBack previous = ReadBack();
  ReadBack() = reader;
  return previous;
}

// The numbers equal the IDC_ constants of the class. Both radio buttons, 1727 and 2392, share one
// handler, which reads the new choice from the controls.
BEGIN_MESSAGE_MAP(CHikoraTransferDlg, CDialog)
  ON_BN_CLICKED(3178, OnSync)
  ON_BN_CLICKED(1535, OnDownload)
  ON_BN_CLICKED(1613, OnErase)
  ON_BN_CLICKED(1727, OnHandheldType)
  ON_BN_CLICKED(2392, OnHandheldType)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CHikoraTransferDlg::CHikoraTransferDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHikoraTransferDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_EditBox(pDX, m_DaysBox, m_Days);
  // The radio group gives the zero-based index of the chosen button, so PALM_OS = 0 and POCKET_PC
  // = 1 must follow the order of the buttons in the dialog.
  DDX_Radio(pDX, IDC_PALM, m_Type);
  DDX_Path(pDX, IDC_LOCATION, m_Location);
}

BOOL CHikoraTransferDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_DaysBox.SubclassEdit(IDC_DAYS, this, CEditBox::kNumber, kMinimumDays, kMaximumDays, 0, "", "");
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DAYS_SPIN))->SetRange32(kMinimumDays, kMaximumDays);
  SetDlgItemText(IDC_SYNC_TEXT,
                 "This option will sync the data from your handheld with the data from Quorvane. During this process, "
                 "Quorvane will validate each scout's advancement records to help ensure compliance with BSA rules. "
                 "If Quorvane detects any problems with the data, you may be required to perform another sync "
                 "operation with your handheld to download the validated data.");
  SetDlgItemText(IDC_DOWNLOAD_TEXT,
                 "This option will download Quorvane data to your handheld. It is useful for performing a one-way "
                 "transfer of data from Quorvane to replace the data in your handheld.\n\nNOTE: If you have made "
                 "changes in your handheld, you should choose the 'Sync' option to merge these changes with the "
                 "Quorvane database.");
  SetDlgItemText(IDC_ERASE_TEXT,
                 "This option will allow you to erase all of the files on your handheld. It will not remove any data "
                 "from your desktop system. It can be used to remove damaged data from your handheld so that you can "
                 "replace the damaged files during the next Sync/Download operation.");
  m_Days = Preferences.HandheldDays;
  // Any stored value other than POCKET_PC becomes PALM_OS, so one radio button is always chosen; a
  // stored 7, for example, shows as 0.
  m_Type = Preferences.HandheldType == POCKET_PC ? POCKET_PC : PALM_OS;
  m_Location = FieldText(Preferences.HandheldLocation);
  // The base class filled the controls before the preferences were loaded, so they are filled
  // again here.
  UpdateData(FALSE);
  GetDlgItem(IDC_LOCATION)->EnableWindow(m_Type == POCKET_PC);
  return TRUE;
}

// Leaving with Cancel keeps the settings too; it does not undo what was typed.
void CHikoraTransferDlg::OnCancel() {
  SaveSettings();
  CDialog::OnCancel();
}

void CHikoraTransferDlg::SaveSettings() {
  UpdateData(TRUE);
  Preferences.HandheldDays = m_Days;
  Preferences.HandheldType = m_Type;
  CopyText(Preferences.HandheldLocation, m_Location);
}

void CHikoraTransferDlg::OnHandheldType() {
  // Until this call m_Type still holds the earlier choice, and the location would be enabled for
  // the wrong handheld.
  UpdateData(TRUE);
  GetDlgItem(IDC_LOCATION)->EnableWindow(m_Type == POCKET_PC);
}

void CHikoraTransferDlg::OnHelp() { ViewHelp("03.09"); }

// The conduit is on only while a run needs it.
void CHikoraTransferDlg::Transfer(bool sync, bool erase) {
  // Must come first: SwitchConduit and the run read m_Type and m_Location, which hold the
  // controls' values only after this.
  SaveSettings();
  SwitchConduit(true);
  RunHandheldTransfer(sync, erase);
  // Reached however the run ends, since each early exit in it is a plain return.
  SwitchConduit(false);
}

void CHikoraTransferDlg::OnSync() { Transfer(true, false); }

void CHikoraTransferDlg::OnDownload() { Transfer(false, false); }

void CHikoraTransferDlg::OnErase() {
  if (YesNo("Are you sure you wish to remove all of the unit data from your handheld?", "Erase Handheld Database",
            false))
    Transfer(false, true);
}

// Started and not waited for: what the conduit program does is its own.
void CHikoraTransferDlg::SwitchConduit(bool enable) {
  if (m_Type != PALM_OS) return;
  const CString program = HandheldProgram(kConduitProgram);
  if (program.IsEmpty()) return;
  // Two launches in this order: the switch, then the restart. Enabling gives "/ENABLE" with the
  // conduit's name, then "/HSRESTART" alone.
  for (const std::vector<CString>& args : {std::vector<CString>{enable ? "/ENABLE" : "/DISABLE", "Quorvane Hikora"},
                                           std::vector<CString>{"/HSRESTART"}}) {
    ProgramLaunch launch;
    launch.program = program;
    launch.args = args;
    launch.hidden = true;
    StartProgram(launch);
  }
}

// Lines end with CR LF, the last without one. A link in the file's place is
// refused, not followed.
bool CHikoraTransferDlg::WriteSyncInfo() {
  const CString folder = HandheldFolder();
  if (!FolderExists(folder) && !CreateFolder(folder)) return false;
  const CString text = JoinPath(folder, "In") + "/\r\n" + JoinPath(folder, "Out") + "/\r\n" +
                       HandheldLocationLine(m_Location);
  const int fd = OpenFileToWrite(JoinPath(folder, kSyncInfo), O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return false;
  // A short write counts as a failure, not only an error: 40 of 60 bytes written gives false.
  const bool written = ::write(fd, text.GetString(), static_cast<size_t>(text.GetLength())) == text.GetLength();
  // The close stands first in the condition so that the descriptor is released even when the write
  // failed.
  return ::close(fd) == 0 && written;
}

void CHikoraTransferDlg::RunHandheldTransfer(bool sync, bool erase) {
  if (!m_DaysBox.Valid("Days", true)) return;
  if (m_Type == POCKET_PC) {
    // Trimmed in a copy, so a location of blanks counts as missing while the member stays as
    // typed.
    CString location = m_Location;
    if (location.Trim().IsEmpty()) {
      MissingField("QV-Hikora Location", false);
      return;
    }
  }
  if (sync && !YesNo(kSyncWarning, "Synchronizing Data Files", true)) return;
  {
    // The block ends the wait cursor before the waiting dialog opens.
    CWaitCursor wait;
    if (m_Type == POCKET_PC && !WriteSyncInfo()) {
      Message("Unable to begin Pocket PC sync.", "Info");
      return;
    }
    if (!WriteHandheldDatabase(erase)) return;
  }
  // Taken before the wait, while the file is still the one just written; afterwards the handheld's
  // sync may have changed it.
  const CString written = sync ? HandheldDatabaseMark() : CString();
  CHikoraSyncDlg waiting(m_Type, HandheldFolder(), this);
  if (waiting.DoModal() != IDOK) return;
  // Returns before the lists' question, so a pending one stays for a later sync or download.
  if (erase) {
    Success("Handheld data successfully removed", "Info", 75);
    return;
  }
  if (sync) {
    const bool changed = ReadBack()(true);
    DropUntakenDownload(written);
    // Calls the run directly, not Transfer, because the conduit is still on from the outer call.
    // If this download goes through, it clears HandheldListsPending itself and the outer run does
    // not ask again.
    if (changed && OfferDownload()) RunHandheldTransfer(false, false);
  }
  // Its one box said what to do; the lists' question waits for a transfer
  // that goes through.
  if (sync && LastUploadUnsaved()) return;
  if (!sync && m_Type == POCKET_PC) Success("Download complete", "Info", 75);
  if (Preferences.HandheldListsPending) {
    // Cleared and saved before the question, so that the Sync started from it does not ask once
    // more.
    Preferences.HandheldListsPending = 0;
    Preferences.Write(FileDir[0]);
    if (OKCancel("If this is your first time downloading your data to Hikora in Quorvane 2008, you should now "
                 "synchronize your data to ensure that the new advancement requirements lists have been updated.",
                 "Update Advancement Requirements", true))
      OnSync();
  }
}

void TransferDataToHandheld() {
  CHikoraTransferDlg dialog(nullptr);
  dialog.DoModal();
}
