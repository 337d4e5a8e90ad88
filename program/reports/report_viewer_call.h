// The report viewer and the mailing of a report, as the report start calls
// them.
#pragma once
#include "platform/afxwin.h"

// Runs the viewer on the finished report: 2 when the user changed the
// report's settings in it, else 1. Takes the viewer's zoom choice and window
// placement into Report.
int RunReportViewer(bool allowSave, bool canRebuild);
// Hands the report the viewer saved for mailing to the Send Email dialog.
void MailReport();

// The Send Email dialog sits a floor above the reports; the main window hands
// in its two roads (ConnectProgramParts): the report files saved for mailing (one
// per member with individual) under the report's title, and a message with
// the subject to the adults the adult filter passes.
struct REPORT_MAIL_CALLS {
  void (*mailReportFiles)(bool individual, const CString& title) = nullptr;
  void (*mailFilteredAdults)(const CString& subject, CWnd* parent) = nullptr;
};
REPORT_MAIL_CALLS& ReportMailCalls();
