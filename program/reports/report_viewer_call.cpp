// The viewer and the Send Email dialog are parts of their own; until they
// land the user is told, and a report shown counts as closed.
#include "program/reports/report_viewer_call.h"

#include "program/frame/command_registry.h"

int RunReportViewer(bool, bool) {
  ShowNotAvailable("The report viewer");
  return 1;
}

void MailReport() { ShowNotAvailable("Send Email"); }
