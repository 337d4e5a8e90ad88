/*
 * Asks for the folder that takes the files of a per-member report, or switches the report to one
 * single file. The path goes from WorkingDir into m_Path, through the data exchange to the edit
 * box and back, and on acceptance into Report.OutputFolder and WorkingDir. Both ways of accepting
 * end in OnOK, which demands a path only while Report.PerMember is set.
 */
#include "library/reporting/save_individual_reports.h"

#include <cstdio>

#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/reporting/report_layouts.h"

namespace {

const char* const kExtensions[] = {"", "txt", "rtf", "html", "pdf"};

}  // namespace

BEGIN_MESSAGE_MAP(CSaveIndividualReports, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_SINGLE_FILE, OnSingleFile)
END_MESSAGE_MAP()

CSaveIndividualReports::CSaveIndividualReports(int outputType, CWnd* parent)
    : CDialog(IDD, parent), m_OutputType(outputType) {}

void CSaveIndividualReports::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_Path(pDX, IDC_PATH, m_Path);
  // A DDV call has to come directly after the DDX call of its own control. The limit leaves one
  // byte of Report.OutputFolder for the terminating zero.
  DDV_MaxChars(pDX, m_Path, static_cast<int>(sizeof Report.OutputFolder) - 1);
  DDX_Text(pDX, IDC_EXPLANATION, m_Explanation);
}

BOOL CSaveIndividualReports::OnInitDialog() {
  CDialog::OnInitDialog();
  SetUpBrowsePicture(this, m_BrowsePicture, m_Bitmap, m_ToolTip);
  m_PathEdit.SubclassDlgItem(IDC_PATH, this);
  // The type is an index into kExtensions, so a value outside the range falls back to text instead
  // of reading past the table.
  const int type = m_OutputType >= OUTPUT_TEXT && m_OutputType <= OUTPUT_PDF ? m_OutputType : OUTPUT_TEXT;
  // The files are named "<report> <member>.<ext>", as the writer makes them.
  m_Explanation.Format(
      "Please specify a location to save the report file(s). A separate report file will be created for each "
      "member using a file name format of '%s MemberName.%s'.\n\nIf you would prefer to create a single file "
      "containing all of the member reports, click the 'Save as Single File' button.",
      Report.OutputName, kExtensions[type]);
  m_Path = WorkingDir;
  UpdateData(FALSE);
  return TRUE;
}

BOOL CSaveIndividualReports::PreTranslateMessage(MSG* pMsg) {
  if (IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CSaveIndividualReports::OnBrowse() {
  // Brings text typed since the last exchange into m_Path, so that GetPath receives what the box
  // shows.
  if (!UpdateData(TRUE)) return;
  if (GetPath(m_Path, "", "", true, "")) UpdateData(FALSE);
}

void CSaveIndividualReports::OnSingleFile() {
  // Has to be cleared before OnOK, which then accepts an empty path.
  Report.PerMember = false;
  OnOK();
}

void CSaveIndividualReports::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (Report.PerMember) {
    m_Path = TrimPath(m_Path);
    if (m_Path.IsEmpty()) {
      Message("Path required.", "Info");
      return;
    }
  }
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", m_Path.GetString());
  WorkingDir = m_Path;
  EndDialog(IDOK);
}
