#include "converter/app/convert_dlg.h"

#include <cstdio>

#include "converter/app/conversion_failures.h"
#include "converter/app/conversion_report.h"
#include "converter/app/conversion_run.h"
#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/edition2000/context2000.h"
#include "library/zel.h"
#include "platform/gdiobj.h"
#include "platform/process.h"
#include "platform/session_end.h"
#include "platform/shell.h"

namespace {

constexpr int kArgumentLength = 259;

const char* const kActiveAbortedText =
    "SETUP was not able to convert your existing data to the new formats. Please locate a good set of unit data "
    "and, optionally, archive files. Then, rerun SETUP and the data conversion.\n\nThis installation will now be "
    "aborted. You must rerun Setup before Quorvane 2005 will be usable. If you need assistance, please contact "
    "Quorvane Software.";
// A run that failed before anything was put in place.
const char* const kNothingConvertedText =
    "Conversion of your data from your previous version to the new Quorvane formats was not successful. One or "
    "more areas of your previous database could not be converted, so nothing was changed: your data in %s are as "
    "they were before the conversion.\n\nIf possible, you should locate a good set of unit data files and then try "
    "the data conversion again.";
const char* const kNothingChangedNote = "\n\nNothing was changed: your data in %s are as they were before the "
                                        "conversion.";
const char* const kPartialText =
    "Conversion of your data from your previous version to the new Quorvane formats was only partially "
    "successful. One or more areas of your previous database could not be converted.\n\nIf possible, you should "
    "locate a good set of unit data files and then try the data conversion again.";
// Every area converted, but a switch refused the result.
const char* const kNotPutInPlaceText =
    "Conversion of your data from your previous version to the new Quorvane formats was complete, but the converted "
    "data could not be put in place:\n\n%s\n\nNothing was changed: your data in %s are as they were before the "
    "conversion.\n\nOnce this is put right, try the data conversion again.";
const char* const kPartlyInPlaceText =
    "Conversion of your data from your previous version to the new Quorvane formats was complete, but some of the "
    "converted data could not be put in place:\n\n%s\n\nOnce this is put right, you may want to try the data "
    "conversion again.\n\nIMPORTANT: When finished, please read and follow the post-conversion instructions that "
    "will be displayed.";
const char* const kArchiveErrorsText =
    "Conversion of your active unit data from your previous version to the new Quorvane formats appears to have "
    "been successful. However, there were errors converting your archive data.\n\nYou may want to locate a good "
    "set of archive files and then try the data conversion again.\n\nIMPORTANT: When finished, please read and "
    "follow the post-conversion instructions that will be displayed.";
const char* const kSuccessText =
    "Conversion of data from your previous version to the new Quorvane formats appears to have been "
    "successful.\n\nWhen finished, start your new Quorvane system and examine your active data and archive to "
    "ensure the data conversion succeeded.\n\nIMPORTANT: When finished, please read and follow the "
    "post-conversion instructions that will be displayed.";

// Put after the box's text when something went in without all of the
// source's files.
const char* const kNotCarriedNote = "\n\nThese files of your previous data could not be carried over:";

CString WithFolder(const char* format) {
  CString text;
  text.Format(format, NewDataFolder.GetString());
  return text;
}

bool PutInPlace(const CConvertActiveDlg& active, const CConvertArchiveDlg& archive) {
  return active.m_Converted || archive.m_Converted;
}

// Whether a run was tried at all: a run that converted nothing and failed
// nowhere leaves no status file.
bool AnyRun(const CConvertActiveDlg& active, const CConvertArchiveDlg& archive) {
  return PutInPlace(active, archive) || active.m_HadErrors || active.m_Aborted || archive.m_HadErrors ||
         archive.m_Aborted;
}

// A dialog whose last run failed for another cause than a refused switch.
bool FailedOtherwise(const CConvertSourceDlg& dialog) {
  return (dialog.m_HadErrors && dialog.m_NotPutInPlace.IsEmpty()) || dialog.m_Aborted;
}

// The outcome box and the status file; nothing when nothing was converted.
// A failed or stopped run left its target as it was, so a run that put
// nothing in place says so, and whoever started the converter learns that
// it did not go through. Converted data a switch refused are told as such,
// with why, not as areas that failed.
void ReportOutcome(const CConvertActiveDlg& active, const CConvertArchiveDlg& archive) {
  const bool failed = active.m_HadErrors || archive.m_HadErrors || archive.m_Aborted;
  const bool putInPlace = PutInPlace(active, archive);
  const CString refused = active.m_NotPutInPlace.IsEmpty() ? archive.m_NotPutInPlace : active.m_NotPutInPlace;
  const bool onlyRefused = !refused.IsEmpty() && !FailedOtherwise(active) && !FailedOtherwise(archive);
  const CString notCarried = active.m_NotCarried + archive.m_NotCarried;
  const CString carriedNote = notCarried.IsEmpty() ? CString() : kNotCarriedNote + notCarried;
  CString text;
  if (failed && !putInPlace && onlyRefused) {
    text.Format(kNotPutInPlaceText, refused.GetString(), NewDataFolder.GetString());
    Error(text, "Error");
  } else if (failed && !putInPlace) {
    Error(WithFolder(kNothingConvertedText), "Error");
  } else if (onlyRefused) {
    text.Format(kPartlyInPlaceText, refused.GetString());
    Error(text + carriedNote, "Error");
  } else if (active.m_HadErrors || (archive.m_HadErrors && !archive.m_Aborted) ||
             (archive.m_Aborted && !active.m_Converted)) {
    Error(kPartialText + carriedNote, "Error");
  } else if (archive.m_Aborted) {
    Error(kArchiveErrorsText + carriedNote, "Error");
  } else if (putInPlace) {
    Message(kSuccessText + carriedNote, "Info");
  } else {
    return;
  }
  WriteConvertStatus(putInPlace);
}

}  // namespace

CString NewDataFolderFrom(const std::vector<CString>& arguments) {
  CString folder = arguments.empty() ? CString() : arguments[0];
  folder.Remove('"');
  if (folder.GetLength() > kArgumentLength) folder = folder.Left(kArgumentLength);
  return folder.IsEmpty() ? JoinPath(FileDir[0], "Data") : folder;
}

constexpr UINT kProgramIcon = 128;

BEGIN_MESSAGE_MAP(CConvertDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CConvertDlg::CConvertDlg(std::vector<CString> arguments, CWnd* parent)
    : CDialog(IDD, parent), m_arguments(std::move(arguments)), m_hIcon(LoadBitmapResource(kProgramIcon)) {}

BOOL CConvertDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  // The program folder is where Quorvane looks for what the run leaves.
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", ProgramFolder().GetString());
  NewDataFolder = NewDataFolderFrom(m_arguments);
  return TRUE;
}

void CConvertDlg::OnOK() {
  // Refused, the dialog stays: the user may close Quorvane and try again.
  if (!ClaimRunFolders()) return;
  TellUnreadBuiltinSettings();
  const CConversionFailureReports reports;
  // Archive runs of the 2000 step use what this run's active data left.
  Context2000.Reset();
  StartConversionReport();
  std::snprintf(FileExt[1], sizeof FileExt[1], ".qv4");
  std::snprintf(FileExt[2], sizeof FileExt[2], ".qv4a");
  CConvertActiveDlg active(this);
  active.DoModal();
  CConvertArchiveDlg archive(active.m_Edition, active.m_SourceLocation, this);
  if (!active.m_Aborted && !EndAsked()) archive.DoModal();
  if (active.m_Converted) FillEagleHonorRoll();
  if (EndAsked()) {
    // Ended from outside (a signal, the desktop's session end): the run
    // stopped at a safe point, and with nobody left to read a box or the
    // instructions, the status alone tells the outcome.
    if (AnyRun(active, archive)) WriteConvertStatus(PutInPlace(active, archive));
  } else if (active.m_Aborted) {
    Error(kActiveAbortedText + WithFolder(kNothingChangedNote), "Error");
    WriteConvertStatus(false);
  } else {
    ReportOutcome(active, archive);
    ShellExecute(m_hWnd, "open", JoinPath(FileDir[0], "convert.txt").GetString(), nullptr, nullptr, SW_SHOWNORMAL);
    const CString report = ConversionReportFile();
    if (!report.IsEmpty()) ShellExecute(m_hWnd, "open", report.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
  }
  EraseTempFolder();
  EraseTempDecryptFolder();
  ReleaseRunFolders();
  CDialog::OnOK();
}

// Minimised, the dialog shows its icon in the middle of what is left of it.
void CConvertDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CConvertDlg::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(m_hIcon); }

BEGIN_MESSAGE_MAP(CConvertApp, CWinApp)
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

BOOL CConvertApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();
  CConvertDlg dialog(m_arguments);
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
