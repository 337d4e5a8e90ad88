// The viewer of the library and the Send Email dialog it mails reports with.
#include "program/reports/report_viewer_call.h"

#include "library/reporting/report_display.h"
#include "library/reporting/report_layouts.h"
#include "program/records/record_text.h"
#include "program/communication/send_email_dlg.h"

int RunReportViewer(bool allowSave, bool canRebuild) {
  CReportDisplay viewer(allowSave, canRebuild, false, nullptr);
  const int result = static_cast<int>(viewer.DoModal());
  Report.InitialZoom = viewer.m_zoomChoice;
  Report.Placement = viewer.m_placement;
  return result;
}

void MailReport() { MailReportFiles(Report.PerMember, FieldText(Report.DocumentTitle)); }
