// The viewer of the library; the Send Email dialog is a part of its own and,
// until it lands, the user is told.
#include "program/reports/report_viewer_call.h"

#include "library/reporting/report_display.h"
#include "library/reporting/report_layouts.h"
#include "program/frame/command_registry.h"

int RunReportViewer(bool allowSave, bool canRebuild) {
  CReportDisplay viewer(allowSave, canRebuild, false, nullptr);
  const int result = static_cast<int>(viewer.DoModal());
  Report.InitialZoom = viewer.m_zoomChoice;
  Report.Placement = viewer.m_placement;
  return result;
}

void MailReport() { ShowNotAvailable("Send Email"); }
