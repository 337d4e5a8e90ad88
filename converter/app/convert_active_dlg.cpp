#include "converter/app/convert_active_dlg.h"

#include "converter/app/conversion_failures.h"
#include "converter/app/conversion_run.h"
#include "converter/app/editions.h"
#include "converter/app/new_data_switch.h"
#include "converter/app/source_preparation.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/filesKE.h"
#include "library/zel.h"
#include "program/records/member_indexes.h"

namespace {

constexpr int IDC_EDITION_KE = 1000, IDC_EDITION_2000 = 1001, IDC_EDITION_2005 = 1002;
constexpr int IDC_NEW_DATA = 1003, IDC_SEARCH = 1004, IDC_BROWSE = 1005, IDC_PROGRESS = 1007, IDC_LOCATION = 1008;
constexpr int IDC_HELP_LINK = 1014;
constexpr int kBarFontSize = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CConvertActiveDlg, CDialog)
  ON_BN_CLICKED(IDC_EDITION_KE, OnEdition)
  ON_BN_CLICKED(IDC_EDITION_2000, OnEdition)
  ON_BN_CLICKED(IDC_EDITION_2005, OnEdition)
  ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_SEARCH, OnSearch)
END_MESSAGE_MAP()

CConvertActiveDlg::CConvertActiveDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CConvertActiveDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LOCATION, m_LocationEdit);
  DDX_Radio(pDX, IDC_EDITION_2000, m_Edition);
  DDX_Text(pDX, IDC_LOCATION, m_SourceLocation);
  DDX_Text(pDX, IDC_NEW_DATA, m_NewData);
}

BOOL CConvertActiveDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_HelpLink.SubclassStatic(IDC_HELP_LINK, this, BuiltinSetting("FaqPage"), RGB(0, 0, 255), RGB(0, 0, 255));
  m_Progress.SubclassDlgItem(IDC_PROGRESS, this);
  m_Progress.m_nFontSize = kBarFontSize;
  OnEdition();
  return TRUE;
}

void CConvertActiveDlg::OnEdition() {
  UpdateData(TRUE);
  m_SourceLocation = DefaultActiveLocation(m_Edition);
  m_NewData = NewDataFolder;
  UpdateData(FALSE);
}

void CConvertActiveDlg::OnBrowse() {
  UpdateData(TRUE);
  CString path = m_SourceLocation;
  if (!GetPath(path, "Location of Active Data Files", "", true, "QV05Data.bak;QVData.bak")) return;
  m_SourceLocation = path;
  UpdateData(FALSE);
}

void CConvertActiveDlg::OnSearch() {
  UpdateData(TRUE);
  CWaitCursor wait;
  CString folder;
  if (FindFileAllDrives(EditionSource(m_Edition).SearchActive, folder, false)) {
    m_SourceLocation = folder;
    UpdateData(FALSE);
    return;
  }
  Message("Unable to locate data files.", "Info");
  OnEdition();
}

void CConvertActiveDlg::OnOK() {
  UpdateData(TRUE);
  if (m_SourceLocation.IsEmpty()) {
    MissingField("Location", false);
    return;
  }
  const CConversionFailureReports reports;
  if (!TargetCanBeWritten(NewDataFolder)) return;
  if (!CreateFolder(TempFolder())) {
    Message("Unable to create temp folder for file conversion", "Info");
    return;
  }
  ScoutIndex.Reset();
  AdultIndex.Reset();
  if (FileExists(NewDataFolder, "*.qv4", false)) {
    FileSet = 1;
    const bool holdsData = (ScoutIndex.Read(NewDataFolder) && ScoutIndex.Count != 0) ||
                           (AdultIndex.Read(NewDataFolder) && AdultIndex.Count != 0);
    if (holdsData && !YesNo("This location currently contains data. Converting from your old database will overwrite "
                            "ALL data in the current files.\n\nDo you wish to continue?",
                            "Overwrite Existing Files", true))
      return;
  }
  m_Progress.Reset();
  m_Progress.m_nFontSize = kBarFontSize;
  m_Progress.m_nMaximum = EditionSource(m_Edition).ProgressMaximum;
  m_Progress.ShowWindow(SW_SHOW);
  if (ConvertActiveData()) {
    CDialog::OnOK();
    return;
  }
  m_Progress.ShowWindow(SW_HIDE);
  UpdateData(FALSE);
}

bool CConvertActiveDlg::ConvertActiveData() {
  CWaitCursor wait;
  m_HadErrors = m_Aborted = false;
  DataFilesDamaged = false;
  SetFileNames2005(".qv3");
  SetFileNamesKE(".qv2");
  const CString original = m_SourceLocation;
  if (!ConvertIntoNewData()) {
    EndFailedRun(m_SourceLocation, original);
    return false;
  }
  BringWindowToTop();
  EraseTempFolder();
  // Only the 2005 edition's preferences have the layout read there; for the
  // earlier editions the folder above the work folder is this program's own.
  if (m_Edition == kEdition2005) CarryOverSembrixSettings(m_SourceLocation);
  const CString notes = JoinPath(OldProgramFolder(original), EditionSource(m_Edition).OldNotes);
  if (FileExists(notes)) CopyFileTo(notes, JoinPath(FileDir[0], "notes.txt"));
  Message("Active data conversion complete", "Info");
  m_Converted = true;
  return true;
}

bool CConvertActiveDlg::ConvertIntoNewData() {
  const CString work = TempFolder();
  const EDITION_SOURCE& source = EditionSource(m_Edition);
  if (m_Edition != kEdition2005) {
    if (!ConvertUpTo2005(m_Edition, 1, m_SourceLocation, work, &m_Progress, m_HadErrors, m_Aborted)) return false;
  } else {
    FileSet = 1;
    if (!CopySourceFiles(m_SourceLocation, work, source.PatternActive, source.BackupActive, source.PhotoActive, false))
      return false;
    ClearReadOnlyFlags(work);
  }
  return ConvertIntoTarget(work, NewDataFolder, 1, &m_Progress,
                           "One or more errors occurred while converting your QV2005 Active Data Files.", m_HadErrors,
                           m_Aborted);
}
