/*
 * Runs the dialog shown while the handheld is synchronized, in one of two forms chosen by the
 * handheld type. For a Pocket PC it starts the sync program and looks once a second whether
 * SyncInfo.txt is gone from the folder, which ends the dialog with IDOK. For other types it starts
 * nothing and shows instructions with the OK button.
 */
#include "program/communication/handheld/handheld_sync_dlg.h"

#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/process.h"
#include "program/communication/handheld/handheld_schema.h"

namespace {

constexpr int kPocketPC = 1;
constexpr char kPocketPCProgram[] = "syncppc";
constexpr char kSyncInfo[] = "SyncInfo.txt";
constexpr unsigned kPollInterval = 1000;

}  // namespace

CString HandheldProgram(const char* name) {
  const CString path = JoinPath(HandheldFolder(), name);
  // An empty result means the program is not there, and OnInitDialog tests for it before
  // launching.
  return FileExists(path) ? path : CString();
}

BEGIN_MESSAGE_MAP(CHikoraSyncDlg, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CHikoraSyncDlg::CHikoraSyncDlg(int handheldType, const CString& folder, CWnd* parent)
    : CDialog(IDD, parent), m_Type(handheldType), m_Folder(folder) {}

void CHikoraSyncDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CHikoraSyncDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_Type != kPocketPC) {
    SetDlgItemText(IDC_WAIT_TEXT,
                   "Quorvane will now add QV-Hikora to your conduit list for synchronization. Please wait for your "
                   "HotSync Manager to restart and then sync your handheld.");
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    return TRUE;
  }
  SetDlgItemText(IDC_WAIT_TEXT, "\nExecuting Quorvane Sync. Please wait for synchronization to finish.");
  // IDOK stands for a finished sync here and comes from OnTimer, so the button is not offered.
  GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_TRADEMARK)->ShowWindow(SW_HIDE);
  ProgramLaunch launch;
  launch.program = HandheldProgram(kPocketPCProgram);
  launch.folder = m_Folder;
  if (launch.program.IsEmpty() || !StartProgram(launch)) {
    Message("Unable to begin Pocket PC sync.", "Info");
    // The timer is not set on this path, so no tick can turn the IDCANCEL into an IDOK.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetTimer(kPollTimer, kPollInterval);
  return TRUE;
}

// No time limit: the sync ends when its program removes the file, or when
// the user cancels.
void CHikoraSyncDlg::OnTimer(UINT_PTR id) {
  if (id != kPollTimer) return CDialog::OnTimer(id);
  // Only the file's absence is tested, so it has to exist before the first tick, or the sync
  // counts as finished at once.
  if (FileExists(JoinPath(m_Folder, kSyncInfo))) return;
  KillTimer(kPollTimer);
  EndDialog(IDOK);
}
