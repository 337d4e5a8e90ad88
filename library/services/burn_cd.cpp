/*
 * Collects files into a disc layout and then steers xorriso, running as a child process, to write
 * them. SelectBurner has to come before AddFile, because the drive's root is cut from each typed
 * destination. OK probes the drive, then erases first if asked, then copies; a timer polls the
 * child so that the dialog never waits for a long burn. Erase and write share one child and one
 * word buffer, which works because the write starts only after the erase has ended. Their result
 * values stay 0 until settled.
 */
#include "library/services/burn_cd.h"

#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/files.h"

namespace {

const char* const kInsertDisc = "Please insert a writable disc before proceeding.";
const char* const kKitNotStarted = "The disc writing program (xorriso) could not be started.";

// The folder names of a path, either separator, empty names dropped.
std::vector<CString> SplitPath(const CString& path) {
  std::vector<CString> names;
  CString name;
  // Runs one step past the end so that the last name is stored too. "a//b\c" gives a, b and c; a
  // name of nothing but spaces trims to empty and is dropped.
  for (int i = 0; i <= path.GetLength(); ++i) {
    if (i < path.GetLength() && path[i] != '/' && path[i] != '\\') {
      name += path[i];
    } else if (!name.Trim().IsEmpty()) {
      names.push_back(name);
      name.Empty();
    }
  }
  return names;
}

}  // namespace

BEGIN_MESSAGE_MAP(CBurnCD, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CBurnCD::CBurnCD(CString volumeLabel, CWnd* parent) : CDialog(IDD, parent) {
  m_Layout.volumeLabel = volumeLabel;
}

void CBurnCD::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ERASE, m_Erase);
}

bool CBurnCD::SelectBurner(CString path) {
  // A failed search may already have filled part of m_Drive, so m_DriveSelected decides whether it
  // counts.
  m_DriveSelected = FindCdWriter(path, m_Drive);
  return m_DriveSelected;
}

// The disc folder of a typed destination: what follows the drive's part,
// folder names joined by a backslash.
CString CBurnCD::DiscFolder(CString discPath) const {
  // The root must be followed by a separator or the end: with root "/dev/sr0",
  // "/dev/sr0/Photos/2020" becomes "Photos\2020", while "/dev/sr01" is left whole.
  const CString& root = m_Drive.root;
  if (m_DriveSelected && discPath.Left(root.GetLength()) == root &&
      (discPath.GetLength() == root.GetLength() || CString("/\\").Find(discPath[root.GetLength()]) >= 0))
    discPath = discPath.Mid(root.GetLength());
  CString folder;
  for (CString name : SplitPath(discPath)) folder += (folder.IsEmpty() ? "" : "\\") + name;
  return folder;
}

// Every folder of the chain once, parents first, up to the level and count limits.
void CBurnCD::AddFolderChain(const CString& folder) {
  // "A\B\C" adds "A", "A\B" and "A\B\C", less those already listed. Names that differ only in case
  // count as one folder.
  CString chain;
  int level = 0;
  for (const CString& name : SplitPath(folder)) {
    if (++level > kMaxFolderLevels) break;
    chain += (chain.IsEmpty() ? "" : "\\") + name;
    bool known = false;
    for (const CString& f : m_Layout.folders) known = known || f.CompareNoCase(chain) == 0;
    if (!known && static_cast<int>(m_Layout.folders.size()) < kMaxFolders) m_Layout.folders.push_back(chain);
  }
}

// The limits are tested before anything is recorded, so a refused file leaves the layout
// unchanged: the 100th file is taken, the 101st is not.
bool CBurnCD::AddFile(CString discPath, CString fileName, CString localFolder) {
  discPath = RemoveChars(discPath, "/\\ ", " ");
  const CString source = localFolder.IsEmpty() ? fileName : JoinPath(localFolder, fileName);
  if (!FileExists(source)) return true;
  if (static_cast<int>(m_Layout.files.size()) >= kMaxFiles) {
    Message("Maximum file count exceeded.", "Info");
    return false;
  }
  if (static_cast<int>(m_Layout.folders.size()) >= kMaxFolders) {
    Message("Maximum folder count exceeded.", "Info");
    return false;
  }
  const CString folder = DiscFolder(discPath);
  m_Layout.files.emplace_back(source, folder);
  AddFolderChain(folder);
  return true;
}

BOOL CBurnCD::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_Layout.files.empty()) {
    Message("Error - No files specified for transfer to CD.", "Info");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetDlgItemText(IDC_STATUS, kInsertDisc);
  return TRUE;
}

// CDialog::OnOK is not called, as it would close the dialog before the child is done. After a
// failed probe the controls come back, and the user can change the disc and press OK again.
void CBurnCD::OnOK() {
  UpdateData(TRUE);
  SetBusyStatus(true);
  if (!ActivateBurner()) {
    SetBusyStatus(false);
    return;
  }
  if (m_Erase) OnErase();
  else CopyFiles();
}

bool CBurnCD::ActivateBurner() {
  const CdDriveState state = m_DriveSelected ? ProbeCdDrive(m_Drive.device) : CdDriveState();
  if (m_DriveSelected && !state.started) {
    Message(kKitNotStarted, "Info");
    return false;
  }
  // A drive that was not acquired skips this test, because the probe returned before looking at
  // its profiles.
  if (state.acquired && !state.writer) {
    Message("This drive does not appear to be a compatible CD-R device.", "Info");
    return false;
  }
  if (!state.ready) {
    Message("CD-R drive not ready. Please insert a writable disk and make sure the drive door is closed.", "Info");
    return false;
  }
  m_Erasable = state.erasable;
  m_Rewritable = state.rewritable;
  return true;
}

// All three outcomes are reported through the timer: a disc with nothing to erase is set to 1 at
// once and goes on to copying at the first tick, and a failed start is set to -1.
void CBurnCD::OnErase() {
  SetDlgItemText(IDC_STATUS, "Erasing existing CD files...");
  m_EraseResult = 0;
  if (!m_Erasable) m_EraseResult = 1;
  else if (!StartCdErase(m_Drive.device, m_Writer, m_KitWords)) {
    m_EraseResult = -1;
    m_KitReason = kKitNotStarted;
  }
  // Makes the write remove the old files from the new tree, which also covers a write-once disc
  // that cannot be blanked.
  m_Layout.keepSession = false;
  SetBusyStatus(true);
  SetTimer(kEraseTimer, kPollInterval);
}

void CBurnCD::CopyFiles() {
  SetDlgItemText(IDC_STATUS, "Copying file(s) to CD...");
  SetTimer(kWriteTimer, kPollInterval);
  StartWrite();
}

// The kit's end as the result value: the child's exit code once it has
// ended; a failure's reason in the kit's own words.
int CBurnCD::PollKit(int& result) {
  int code = 0;
  // A settled result returns here; going on would take the words a second time, when they are
  // already gone.
  if (result != 0 || !m_Writer.Finished(code)) return result;
  const CString words = m_KitWords.Take();
  if (code == 0) return result = 1;
  m_KitReason = KitReason(words, code);
  m_KitBrokeOff = KitBrokeOff(words, code);
  return result = -1;
}

// xorriso can crash on its own once the data are written (a race of its
// library's threads on a busy computer): the disc then counts by what it
// holds. Broken off before, a disc that is written over is written again.
int CBurnCD::PollWrite() {
  // PollKit stores into m_WriteResult itself. An ordinary failure stops here with its reason; only
  // a child that broke off has its disc examined, and that comparison holds up the dialog until it
  // ends.
  if (m_WriteResult != 0 || PollKit(m_WriteResult) != -1 || !m_KitBrokeOff) return m_WriteResult;
  if (CdHoldsLayout(m_Drive.device, m_Layout)) return m_WriteResult = 1;
  // The second attempt sets the result back to 0, so the timer keeps polling; m_WriteRepeated
  // limits this to one.
  if (m_Rewritable && !m_WriteRepeated) {
    m_WriteRepeated = true;
    StartWrite();
  }
  return m_WriteResult;
}

// The flag must be cleared first, or a crash in the previous run would colour this one.
void CBurnCD::StartWrite() {
  m_KitBrokeOff = false;
  m_WriteResult = StartCdWrite(m_Drive.device, m_Layout, m_Writer, m_KitWords) ? 0 : -1;
  if (m_WriteResult != 0) m_KitReason = kKitNotStarted;
}

// Each timer is killed before a message appears, since a message box keeps dispatching ticks and
// the settled result would be reported again. A failed erase leaves the dialog open for another
// try; a failed write ends it.
void CBurnCD::OnTimer(UINT_PTR id) {
  if (id == kWriteTimer && PollWrite() != 0) {
    KillTimer(kWriteTimer);
    EjectCd(m_Drive.device);
    if (m_WriteResult == 1) {
      Success("Files successfully copied to CD.", "Info", 75);
      EndDialog(IDOK);
    } else {
      Message("Unable to copy files to CD. This disc may be either full or defective.\n\n" + m_KitReason, "Info");
      EndDialog(IDCANCEL);
    }
  } else if (id == kEraseTimer && PollKit(m_EraseResult) != 0) {
    KillTimer(kEraseTimer);
    if (m_EraseResult == 1) {
      CopyFiles();
      return;
    }
    Message("Unable to erase contents of this disc.\n\n" + m_KitReason, "Info");
    SetDlgItemText(IDC_STATUS, kInsertDisc);
    SetBusyStatus(false);
  }
}

void CBurnCD::SetBusyStatus(bool busy) {
  // Disabling the whole window also keeps the user from closing it while the child is writing.
  EnableWindow(!busy);
  for (UINT id : {static_cast<UINT>(IDOK), IDC_ERASE, static_cast<UINT>(IDCANCEL)}) GetDlgItem(id)->EnableWindow(!busy);
}

void CBurnCD::OnCancel() { EndDialog(IDCANCEL); }
