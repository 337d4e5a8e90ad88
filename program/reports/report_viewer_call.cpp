// The viewer of the library and the mailing of what it saved.
#include "program/reports/report_viewer_call.h"

#include "library/reporting/report_display.h"
#include "library/reporting/report_layouts.h"
#include "program/records/record_text.h"

// Zoom and placement are copied whatever the result, once DoModal has returned.
int RunReportViewer(bool allowSave, bool canRebuild) {
  CReportDisplay viewer(allowSave, canRebuild, false, nullptr);
  const int result = static_cast<int>(viewer.DoModal());
  Report.InitialZoom = viewer.m_zoomChoice;
  Report.Placement = viewer.m_placement;
  return result;
}

// One table for the whole program, built at the first call with both pointers null;
// mailReportFiles must be set before MailReport runs.
REPORT_MAIL_CALLS& ReportMailCalls() {
  static REPORT_MAIL_CALLS calls;
  return calls;
}

void MailReport() {
  ReportMailCalls().mailReportFiles(Report.PerMember, FieldText(Report.DocumentTitle));
}
