#include "converter/app/convert_active_dlg.h"

#include "converter/app/carried_files.h"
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

constexpr int IDC_NEW_DATA = 1003, IDC_HELP_LINK = 1014;

// Whether the new data folder may be replaced: asked when it holds records
// (members, counselors, contacts, activities) or files that cannot be read.
bool ReplacingAgreed() {
  // Data of a newer version are never replaced by older ones.
  if (RefuseNewerTarget(NewDataFolder, 1)) return false;
  DATA_DAMAGE damage;
  const TARGET_DATA held = FindTargetData(NewDataFolder, 1, &damage);
  if (held == TARGET_DATA::None) return true;
  const char* const overwrite = "Converting from your old database will overwrite ALL data in the current files.";
  if (held == TARGET_DATA::Members)
    return YesNo(CString("This location currently contains data. ") + overwrite + "\n\nDo you wish to continue?",
                 "Overwrite Existing Files", true);
  // Files that cannot be read may hold anything: the user decides, No first.
  CString text;
  text.Format("This location currently contains data, and its file \"%s\" cannot be read as it is:\n\n%s\n\n%s\n\n"
              "Do you wish to continue?",
              damage.File.GetString(), damage.Problem.GetString(), overwrite);
  return YesNo(text, "Overwrite Existing Files", false);
}

}  // namespace

CConvertActiveDlg::CConvertActiveDlg(CWnd* parent) : CConvertSourceDlg(IDD, parent, 1, kEdition2005, "") {}

void CConvertActiveDlg::DoDataExchange(CDataExchange* pDX) {
  CConvertSourceDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NEW_DATA, m_NewData);
}

BOOL CConvertActiveDlg::OnInitDialog() {
  CConvertSourceDlg::OnInitDialog();
  m_HelpLink.SubclassStatic(IDC_HELP_LINK, this, BuiltinSetting("FaqPage"), RGB(0, 0, 255), RGB(0, 0, 255));
  OnEdition();
  return TRUE;
}

void CConvertActiveDlg::OnEdition() {
  UpdateData(TRUE);
  m_SourceLocation = DefaultActiveLocation(m_Edition);
  m_NewData = NewDataFolder;
  UpdateData(FALSE);
}

CString CConvertActiveDlg::Target() const { return NewDataFolder; }

void CConvertActiveDlg::OnOK() {
  UpdateData(TRUE);
  if (m_SourceLocation.IsEmpty()) {
    MissingField("Location", false);
    return;
  }
  const CConversionFailureReports reports;
  if (!TargetCanBeWritten(NewDataFolder)) return;
  if (!MakeConversionWorkFolder(TempFolder(), "Unable to create temp folder for file conversion")) return;
  if (!ReplacingAgreed()) return;
  StartProgress();
  if (ConvertActiveData()) {
    CDialog::OnOK();
    return;
  }
  // Stopped by an end from outside: the run is over.
  if (EndAsked()) {
    EndDialog(IDCANCEL);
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
  if (!ConvertSource()) {
    EndFailedRun(m_SourceLocation, original);
    return false;
  }
  BringWindowToTop();
  EraseTempFolder();
  // Only the 2005 edition's preferences have the layout read there; for the
  // earlier editions the folder above the work folder is this program's own.
  if (m_Edition == kEdition2005) CarryOverSembrixSettings(m_SourceLocation);
  // Notes that are there in any form (a pipe, a link to nothing) and cannot
  // be copied are named when the run ends.
  const CString oldProgram = OldProgramFolder(original);
  const CString notes = FoundFileName(oldProgram, EditionSource(m_Edition).OldNotes);
  StartFilesNotCarried();
  if (!notes.IsEmpty())
    CarryFile(JoinPath(oldProgram, notes), JoinPath(FileDir[0], "notes.txt"), JoinPath(oldProgram, notes),
              "the notes of your previous version");
  m_NotCarried += FilesNotCarried();
  m_Converted = true;
  if (!EndAsked()) Message("Active data conversion complete", "Info");
  return true;
}
