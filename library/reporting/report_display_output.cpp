// The viewer's Save As and Email As commands: warnings, the file or folder
// chosen, then the pages written by CReportDrawing::SaveReport.
#include <algorithm>
#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/email_options_dlg.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_display.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#include "library/reporting/save_individual_reports.h"
#include "platform/commdlg.h"
#include "platform/files.h"

namespace {

// These three tables are indexed by the output mode, so their entries must keep the order of the
// OUTPUT_ values.
const char* const kModeExtensions[] = {"", "txt", "rtf", "html", "pdf"};
const char* const kModeNames[] = {"", "Text", "Rich Text", "HTML", "PDF"};
const char* const kModeFilters[] = {"", "Text Files (*.txt)|*.txt||", "Rich Text Files (*.rtf)|*.rtf||",
                                    "Web Pages (*.html)|*.html||", "PDF Files (*.pdf)|*.pdf||"};

void SetText(char (&field)[260], const CString& text) {
  // A longer text is cut to 259 characters, which leaves room for the closing zero.
  const size_t length = std::min<size_t>(static_cast<size_t>(text.GetLength()), sizeof field - 1);
  std::memcpy(field, text.GetString(), length);
  field[length] = 0;
}

}  // namespace

void CReportDisplay::OnSaveAs(UINT id) {
  bool open = true;
  switch (id) {
    case ID_SAVE_TEXT: open = SaveAs(OUTPUT_TEXT); break;
    case ID_SAVE_RTF: open = SaveAs(OUTPUT_RTF); break;
    case ID_SAVE_HTML: open = SaveAs(OUTPUT_HTML); break;
    case ID_SAVE_PDF: open = SaveAs(OUTPUT_PDF); break;
    case ID_MAIL_TEXT: open = EmailAs(OUTPUT_TEXT); break;
    case ID_MAIL_RTF: open = EmailAs(OUTPUT_RTF); break;
    case ID_MAIL_HTML: open = EmailAs(OUTPUT_HTML); break;
    case ID_MAIL_PDF: open = EmailAs(OUTPUT_PDF); break;
    default: return;
  }
  // Once the viewer has closed, the focus must not be set on one of its controls.
  if (open) m_keyTrap.SetFocus();
}

bool CReportDisplay::HeadingsAccepted(int mode) {
  // PDF is not asked about, since its writer can turn the headings.
  if (mode == OUTPUT_PDF || !Report.VerticalHeadings) return true;
  CString text;
  text.Format(
      "This report contains Vertical Table Headers, which will not display correctly when saved as %s. You should "
      "regenerate this report using the Horizontal setting to correct the table headers.\n\nContinue anyway?",
      kModeNames[mode]);
  if (YesNo(text, "Report Table Headers", true)) return true;
  // Declining closes the viewer, so that the report can be built again with horizontal headings;
  // callers must then return at once.
  OnClose();
  return false;
}

// The wide-report question of RTF and HTML; for PDF the writer and its note.
bool CReportDisplay::OutputPrepared(int mode) {
  // Measured against the printable width at full size; a line exactly that wide still fits.
  const bool wide = Report.WidestLine > GetPageWidth(100, true);
  if (mode == OUTPUT_RTF && wide) {
    Report.FitToPage = YesNo(
        "This is a wide formatted report and may not print correctly from your word processor.\n\nWould you like "
        "to build the RTF file using smaller tab spacing to fit the report within the 8.5\" x 11\" page margins?",
        "RTF Report", true);
  } else if (mode == OUTPUT_HTML && wide) {
    Report.FitToPage = YesNo(
        "This is a wide formatted report. Although the report will display correctly in the browser window, you "
        "will not be able to print the report from your web browser.\n\nWould you like to build the HTML page "
        "using smaller tab spacing/fonts so that you can print your reports directly from the browser?",
        "HTML Report", true);
  } else if (mode == OUTPUT_PDF) {
    // From here the PDF library is loaded, and each way on must release it: SaveReport does so
    // after writing, EmailAs when its options are cancelled.
    if (!LoadPdfLibrary()) return false;
    // A report that fits its page is saved as it is: the note would only puzzle.
    if (wide)
      Message(
          "This is a wide formatted report. When saving wide reports, the system will automatically build the pages "
          "using smaller tab spacing/fonts so that they will print properly from Acrobat Reader.",
          "PDF Report");
    Report.FitToPage = true;
  }
  return true;
}

bool CReportDisplay::SaveReport(int mode) {
  m_outputInProgress = true;
  const bool saved = m_drawing.SaveReport(mode, m_pageCount);
  m_outputInProgress = false;
  // Released whether or not the save succeeded, so a second try has to pass through OutputPrepared
  // again.
  if (mode == OUTPUT_PDF) ReleasePdfLibrary();
  return saved;
}

// Each returns false when the viewer closed.
bool CReportDisplay::SaveAs(int mode) {
  if (!HeadingsAccepted(mode)) return false;
  // Kept because the choice of one file or one per member is made in Report itself; a cancelled or
  // failed save puts the old value back, and the next try asks again.
  const bool perMember = Report.PerMember;
  if (perMember) {
    CSaveIndividualReports folder(mode, this);
    if (folder.DoModal() != IDOK) return true;
  }
  // Read again and not taken from perMember: if the setting was cleared while the folder dialog
  // was open, the user goes on to name a single file.
  if (!Report.PerMember) {
    char name[260];
    // Cut to 200 characters, so that the name fits its array whatever the report is called.
    std::snprintf(name, sizeof name, "%.200s", Report.Name);
    CleanFileName(name, false);
    CString proposed;
    proposed.Format("%s.%s", name, kModeExtensions[mode]);
    CFileDialog dialog(FALSE, kModeExtensions[mode], proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kModeFilters[mode], this);
    // The dialog's structure holds only a pointer to this text, so the copy has to live until
    // DoModal returns.
    const CString start = WorkingDir;
    dialog.m_ofn.lpstrInitialDir = start;
    if (dialog.DoModal() != IDOK) {
      Report.PerMember = perMember;
      return true;
    }
    const CString chosen = dialog.GetPathName();
    // The chosen folder becomes the start of the next file dialog, even if the save below fails.
    WorkingDir = GetFolderName(chosen);
    SetText(Report.OutputFolder, WorkingDir);
    SetText(Report.OutputName, GetFileName(chosen));
  }
  // The questions come after the file is chosen, so cancelling the file dialog never loads the PDF
  // library. If preparing or writing fails, the viewer stays open.
  if (OutputPrepared(mode) && SaveReport(mode)) {
    SingleAttachment.Empty();
    OnClose();
    return false;
  }
  Report.PerMember = perMember;
  return true;
}

bool CReportDisplay::EmailAs(int mode) {
  if (!HeadingsAccepted(mode)) return false;
  // Here the preparation comes before the options dialog, the reverse of SaveAs, which is why
  // cancelling has a library to release.
  if (!OutputPrepared(mode)) return true;
  const bool perMember = Report.PerMember;
  if (perMember) {
    CEmailOptionsDlg options(this);
    if (options.DoModal() != IDOK) {
      if (mode == OUTPUT_PDF) ReleasePdfLibrary();
      return true;
    }
    // Choice 0 keeps one file per member; another choice makes a single file of the whole report.
    Report.PerMember = options.m_Choice == 0;
  }
  SetText(Report.OutputName, Report.Name);
  SetText(Report.OutputFolder, MailWorkFolder());
  // Both are emptied before the pages are written, so nothing from an earlier mailing stays in
  // them.
  EmailList.Empty();
  SingleAttachment.Empty();
  if (SaveReport(mode)) {
    // Set only when the files have been written; after a failed save no mail is requested and the
    // viewer stays open.
    Report.MailRequested = true;
    OnClose();
    return false;
  }
  Report.PerMember = perMember;
  return true;
}
