#include "converter/app/convert_archive_dlg.h"

#include <algorithm>

#include "converter/app/conversion_failures.h"
#include "converter/app/conversion_run.h"
#include "converter/app/new_data_switch.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/filesKE.h"
#include "library/zel.h"
#include "program/records/member_indexes.h"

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
  UpdateData(TRUE);
  m_ArchiveNumber = 0;
  FileSet = 2;
  ScoutIndex.Reset();
  AdultIndex.Reset();
  do {
    ++m_ArchiveNumber;
    const CString folder = ArchiveFolder(m_ArchiveNumber);
    if (!FolderExists(folder)) break;
    if (FileExists(JoinPath(folder, "ScoutIndex.qv4a"))) ScoutIndex.Read(folder);
    if (FileExists(JoinPath(folder, "AdultIndex.qv4a"))) AdultIndex.Read(folder);
  } while ((ScoutIndex.Count != 0 || AdultIndex.Count != 0) && m_ArchiveNumber <= kArchives);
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
  if (chosen < 0 || !FolderExists(ArchiveFolder(chosen + 1))) return;
  if (!YesNo("Converting an archive will not add members to an existing archive. If you select an archive location "
             "that already contains data, you will OVERWRITE any data currently in that archive.\n\nContinue anyway?",
             "Replace Existing Archive", false))
    FindFreeArchive();
}

void CConvertArchiveDlg::OnOK() {
  UpdateData(TRUE);
  if (m_SourceLocation.IsEmpty()) {
    MissingField("Location", false);
    return;
  }
  const bool again = std::any_of(m_ConvertedLocations.begin(), m_ConvertedLocations.end(),
                                 [this](const CString& done) { return done.CompareNoCase(m_SourceLocation) == 0; });
  if (again && !OKCancel("You have specified the location of an archive you have already converted. Proceeding will "
                         "duplicate this archive in the new system.",
                         "Duplicate Archive", false))
    return;
  const CConversionFailureReports reports;
  if (!TargetCanBeWritten(Target())) return;
  if (!CreateFolder(TempFolder())) {
    Message("Unable to create temp folder for file conversion", "Info");
    return;
  }
  StartProgress();
  if (ConvertArchiveData(m_SourceLocation)) {
    CDialog::OnOK();
    return;
  }
  m_Progress.ShowWindow(SW_HIDE);
}

bool CConvertArchiveDlg::ConvertArchiveData(const CString& location) {
  CWaitCursor wait;
  m_HadErrors = false;
  DataFilesDamaged = false;
  SetFileNames2005(".qv3a");
  SetFileNamesKE(".qv2a");
  const CString original = m_SourceLocation;
  if (!ConvertSource()) {
    EndFailedRun(m_SourceLocation, original);
    UpdateData(FALSE);
    return false;
  }
  BringWindowToTop();
  Message("Archive data conversion complete", "Info");
  m_Converted = true;
  if (!YesNo("Do you have another archive that you would like to convert?", "Convert Additional Archive", false)) {
    EraseTempFolder();
    return true;
  }
  // Archives unpacked from a backup set stay in the work folder for the next one.
  m_ConvertedLocations.push_back(location);
  std::sort(m_ConvertedLocations.begin(), m_ConvertedLocations.end(),
            [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  FindFreeArchive();
  return false;
}

CString CConvertArchiveDlg::Target() const {
  CString target;
  m_Target.GetLBText(m_Target.GetCurSel(), target);
  return target;
}
