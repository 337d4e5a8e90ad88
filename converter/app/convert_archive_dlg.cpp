/*
 * Runs archive conversions one at a time, each from a source the user names into one of the
 * numbered archive folders. OnOK checks source and target, then hands over to ConvertArchiveData.
 * True from it closes the dialog; false comes from a failed run and also when the user wants
 * another archive. Finished sources and the backup set lying unpacked in the work folder are
 * remembered between runs, so that a repeated archive is noticed.
 */
#include "converter/app/convert_archive_dlg.h"

#include <algorithm>

#include "converter/app/conversion_failures.h"
#include "converter/app/conversion_run.h"
#include "converter/app/editions.h"
#include "converter/app/new_data_switch.h"
#include "converter/app/source_preparation.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/filesKE.h"
#include "library/zel.h"
#include "platform/session_end.h"

namespace {

constexpr int IDC_TARGET = 1003;
constexpr int kArchives = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CConvertArchiveDlg, CConvertSourceDlg)
  ON_CBN_SELCHANGE(IDC_TARGET, OnTargetChanged)
END_MESSAGE_MAP()

CConvertArchiveDlg::CConvertArchiveDlg(int edition, const CString& location, CWnd* parent)
    : CConvertSourceDlg(IDD, parent, 2, edition, location), m_BaseFolder(TrimPath(location)) {}

void CConvertArchiveDlg::DoDataExchange(CDataExchange* pDX) {
  CConvertSourceDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TARGET, m_Target);
}

BOOL CConvertArchiveDlg::OnInitDialog() {
  CConvertSourceDlg::OnInitDialog();
  // Position number - 1 must hold ArchiveFolder(number): FindFreeArchive selects by it, and
  // OnTargetChanged turns the position back into a number.
  for (int number = 1; number <= kArchives; ++number) m_Target.AddString(ArchiveFolder(number));
  OnEdition();
  FindFreeArchive();
  return TRUE;
}

void CConvertArchiveDlg::OnEdition() {
  UpdateData(TRUE);
  m_SourceLocation = m_Edition == 2 ? JoinPath(m_BaseFolder, "Archive 1")
                                    : JoinPath(GetFolderName(m_BaseFolder), "Archive");
  UpdateData(FALSE);
}

bool CConvertArchiveDlg::FindFreeArchive() {
  // Takes in what the boxes hold; otherwise UpdateData(FALSE) below would overwrite them with
  // older member values.
  UpdateData(TRUE);
  m_ArchiveNumber = 0;
  // An archive whose files cannot be read may hold members: it is not free.
  bool taken = true;
  // The number is raised before the check, so it ends on the free folder. With 1 to 100 taken, the
  // pass that starts at 100 still looks at 101, and the test below catches 101 whether or not that
  // folder exists.
  while (taken && m_ArchiveNumber <= kArchives) {
    const CString folder = ArchiveFolder(++m_ArchiveNumber);
    DATA_DAMAGE damage;
    taken = FolderExists(folder) && FindTargetData(folder, 2, &damage) != TARGET_DATA::None;
  }
  if (m_ArchiveNumber > kArchives) {
    Message("You cannot have more than 100 separate archives in the system.\n\nYou will need to delete one or more "
            "of your existing archives to create a new one.",
            "Unable to create archive.");
    EndDialog(IDCANCEL);
    return false;
  }
  m_Target.SetCurSel(m_ArchiveNumber - 1);
  UpdateData(FALSE);
  return true;
}

void CConvertArchiveDlg::OnTargetChanged() {
  const int chosen = m_Target.GetCurSel();
  const CString folder = ArchiveFolder(chosen + 1);
  // GetCurSel gives -1 without a selection. A folder that does not exist has nothing to lose; for
  // one that does, the question below is asked even when it is empty.
  if (chosen < 0 || !FolderExists(folder)) return;
  if (RefuseNewerTarget(folder, 2)) {
    FindFreeArchive();
    return;
  }
  CString text = "Converting an archive will not add members to an existing archive. If you select an archive "
                 "location that already contains data, you will OVERWRITE any data currently in that archive.";
  DATA_DAMAGE damage;
  if (FindTargetData(folder, 2, &damage) == TARGET_DATA::Damaged)
    text.AppendFormat("\n\nThis archive's file \"%s\" cannot be read as it is:\n\n%s", damage.File.GetString(),
                      damage.Problem.GetString());
  if (!YesNo(text + "\n\nContinue anyway?", "Replace Existing Archive", false)) FindFreeArchive();
}

void CConvertArchiveDlg::OnOK() {
  UpdateData(TRUE);
  if (m_SourceLocation.IsEmpty()) {
    MissingField("Location", false);
    return;
  }
  const CString source = ConvertedSource(m_SourceLocation);
  const bool again = std::any_of(m_ConvertedLocations.begin(), m_ConvertedLocations.end(),
                                 [&source](const CString& done) { return done.CompareNoCase(source) == 0; });
  if (again && !OKCancel("You have specified the location of an archive you have already converted. Proceeding will "
                         "duplicate this archive in the new system.",
                         "Duplicate Archive", false))
    return;
  const CConversionFailureReports reports;
  // Checked here too because SetCurSel in FindFreeArchive sends no CBN_SELCHANGE, so
  // OnTargetChanged has not seen a target selected that way.
  if (RefuseNewerTarget(Target(), 2) || !TargetCanBeWritten(Target())) return;
  if (!MakeConversionWorkFolder(TempFolder(), "Unable to create temp folder for file conversion")) return;
  StartProgress();
  if (ConvertArchiveData(m_SourceLocation)) {
    CDialog::OnOK();
    return;
  }
  // Stopped by an end from outside: the run is over.
  if (EndAsked()) {
    EndDialog(IDCANCEL);
    return;
  }
  m_Progress.ShowWindow(SW_HIDE);
}

bool CConvertArchiveDlg::ConvertArchiveData(CString location) {
  CWaitCursor wait;
  m_HadErrors = false;
  DataFilesDamaged = false;
  SetFileNames2005(".qv3a");
  SetFileNamesKE(".qv2a");
  // Known before the chain puts the work folder in the location's place.
  const CString source = ConvertedSource(location);
  // ConvertSource may change m_SourceLocation; the copy still tells whether the run began inside
  // the work folder.
  const CString original = m_SourceLocation;
  // A source outside the work folder is prepared in it emptied.
  if (!LiesBelow(original, TempFolder())) m_UnpackedBackup.Empty();
  if (!ConvertSource()) {
    // A backup set unpacked afresh: its archives are known by its file.
    if (LiesBelow(m_SourceLocation, TempFolder()) && !LiesBelow(original, TempFolder()))
      m_UnpackedBackup = FoundFilePath(original, EditionSource(m_Edition).BackupArchive);
    EndFailedRun(m_SourceLocation, original);
    UpdateData(FALSE);
    return false;
  }
  BringWindowToTop();
  // Set ahead of the end checks, so that an archive already in place counts in the outcome when
  // the run is ended from outside.
  m_Converted = true;
  // Ended from outside, before the box or while it was shown: no further archive.
  if (EndAsked()) return true;
  Message("Archive data conversion complete", "Info");
  if (EndAsked()) return true;
  if (!YesNo("Do you have another archive that you would like to convert?", "Convert Additional Archive", false)) {
    EraseTempFolder();
    return true;
  }
  // Archives unpacked from a backup set stay in the work folder for the next one.
  m_ConvertedLocations.push_back(source);
  std::sort(m_ConvertedLocations.begin(), m_ConvertedLocations.end(),
            [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  // Moves the selection on from the folder just filled. If no folder is free, FindFreeArchive
  // closes the dialog itself, and false keeps OnOK from closing it again.
  FindFreeArchive();
  return false;
}

CString CConvertArchiveDlg::ConvertedSource(const CString& location) const {
  const CString work = TrimPath(TempFolder());
  if (m_UnpackedBackup.IsEmpty() || !LiesBelow(location, work)) return location;
  // The + 1 skips the separator after the work folder. With work "C:/Temp/QV" (10 characters),
  // "C:/Temp/QV/Archive 2" leaves "Archive 2", which is joined to the backup file's path.
  return JoinPath(m_UnpackedBackup, TrimPath(location).Mid(work.GetLength() + 1));
}

// Reads the list itself, not m_ArchiveNumber, which stays at the last free number found when the
// user picks another target.
CString CConvertArchiveDlg::Target() const {
  CString target;
  m_Target.GetLBText(m_Target.GetCurSel(), target);
  return target;
}
