/*
 * Drives one conversion from the dialog's edition and source location to its target folder. The
 * edition picks a row of EditionSource, which supplies the search names, file patterns and
 * progress maximum, while m_Kind chooses between its active and archive entries. ConvertSource
 * reads m_Edition and m_SourceLocation as they stand and neither calls UpdateData nor
 * StartProgress, so a caller has to bring the members up to date first. It also leaves m_Converted
 * alone.
 */
#include "converter/app/convert_source_dlg.h"

#include <utility>

#include "converter/app/carried_files.h"
#include "converter/app/conversion_run.h"
#include "converter/app/editions.h"
#include "converter/app/new_data_switch.h"
#include "converter/app/source_preparation.h"
#include "library/zel.h"

namespace {

constexpr int IDC_EDITION_KE = 1000, IDC_EDITION_2000 = 1001, IDC_EDITION_2005 = 1002;
constexpr int IDC_SEARCH = 1004, IDC_BROWSE = 1005, IDC_PROGRESS = 1007, IDC_LOCATION = 1008;
constexpr int kBarFontSize = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CConvertSourceDlg, CDialog)
  ON_BN_CLICKED(IDC_EDITION_KE, OnEdition)
  ON_BN_CLICKED(IDC_EDITION_2000, OnEdition)
  ON_BN_CLICKED(IDC_EDITION_2005, OnEdition)
  ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_SEARCH, OnSearch)
END_MESSAGE_MAP()

CConvertSourceDlg::CConvertSourceDlg(UINT templateId, CWnd* parent, int kind, int edition, CString location)
    : CDialog(templateId, parent), m_Edition(edition), m_SourceLocation(std::move(location)), m_Kind(kind) {}

void CConvertSourceDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LOCATION, m_LocationEdit);
  // DDX_Radio stores the zero-based place of the chosen button in its group, counted from this
  // control, so m_Edition is an index and not a control ID.
  DDX_Radio(pDX, IDC_EDITION_2000, m_Edition);
  DDX_Path(pDX, IDC_LOCATION, m_SourceLocation);
}

BOOL CConvertSourceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The dialogs judge the data they would replace: never half switched.
  FinishCutShortSwitches(NewDataFolder);
  m_Progress.SubclassDlgItem(IDC_PROGRESS, this);
  m_Progress.m_nFontSize = kBarFontSize;
  return TRUE;
}

void CConvertSourceDlg::OnBrowse() {
  // Takes over what the user typed, so that browsing gets that path and a cancelled choice leaves
  // it in the member.
  UpdateData(TRUE);
  CString path = m_SourceLocation;
  const bool chosen =
      Archive() ? GetPath(path, "Location of Archive Data Files", "", true, "QV05Archive.bak;QVArchive.bak")
                : GetPath(path, "Location of Active Data Files", "", true, "QV05Data.bak;QVData.bak");
  if (!chosen) return;
  m_SourceLocation = path;
  UpdateData(FALSE);
}

void CConvertSourceDlg::OnSearch() {
  UpdateData(TRUE);
  CWaitCursor wait;
  // The UpdateData above has to come first, since the row depends on the edition button now
  // chosen.
  const EDITION_SOURCE& source = EditionSource(m_Edition);
  CString folder;
  if (FindFileAllDrives(Archive() ? source.SearchArchive : source.SearchActive, folder, false)) {
    m_SourceLocation = folder;
    UpdateData(FALSE);
    return;
  }
  Message("Unable to locate data files.", "Info");
  // Falls back to the edition's usual location after a search without a result.
  OnEdition();
}

void CConvertSourceDlg::StartProgress() {
  m_Progress.Reset();
  // Set again after Reset, so the size holds whatever Reset does to it.
  m_Progress.m_nFontSize = kBarFontSize;
  m_Progress.m_nMaximum = EditionSource(m_Edition).ProgressMaximum;
  m_Progress.ShowWindow(SW_SHOW);
}

bool CConvertSourceDlg::ConvertSource() {
  // Only the reason of the last run is cleared here; m_NotCarried goes on growing over the runs.
  m_NotPutInPlace.Empty();
  StartFilesNotCarried();
  const CString work = TempFolder();
  if (!EmptyWorkFolder(work, m_SourceLocation)) return false;
  // Kept because the copy step can change m_SourceLocation; a difference afterwards is how an
  // unpacked backup set is recognised.
  const CString location = m_SourceLocation;
  const EDITION_SOURCE& source = EditionSource(m_Edition);
  // Earlier editions are first converted up to the 2005 format in the work folder; 2005 data is
  // already in it and is only copied there.
  if (m_Edition != kEdition2005) {
    if (!ConvertUpTo2005(m_Edition, m_Kind, m_SourceLocation, work, &m_Progress, m_HadErrors, m_Aborted)) return false;
  } else {
    FileSet = m_Kind;
    const bool copied = Archive() ? CopySourceFiles(m_SourceLocation, work, source.PatternArchive, source.BackupArchive,
                                                    source.PhotoArchive, true)
                                  : CopySourceFiles(m_SourceLocation, work, source.PatternActive, source.BackupActive,
                                                    source.PhotoActive, false);
    // An archive backup set unpacked for the user to convert archive by
    // archive: what it could not carry is told when the run ends.
    if (!copied && m_SourceLocation != location) m_NotCarried += FilesNotCarried();
    if (!copied) return false;
    // Copies can keep the read-only attribute of their source, which would stop later steps from
    // writing to them.
    ClearReadOnlyFlags(work);
  }
  const char* failure = Archive() ? "One or more errors occurred while converting your QV2005 Archive Data Files."
                                  : "One or more errors occurred while converting your QV2005 Active Data Files.";
  if (!ConvertIntoTarget(work, Target(), m_Kind, &m_Progress, failure, m_HadErrors, m_Aborted, &m_NotPutInPlace))
    return false;
  // Reached only when the result is in place, so a failed conversion adds nothing to the list.
  m_NotCarried += FilesNotCarried();
  return true;
}
