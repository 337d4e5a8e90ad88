// The report viewer and the mailing of a report, as the report start calls
// them.
#pragma once

// Runs the viewer on the finished report: 2 when the user changed the
// report's settings in it, else 1. Takes the viewer's zoom choice and window
// placement into Report.
int RunReportViewer(bool allowSave, bool canRebuild);
// Hands the report the viewer saved for mailing to the Send Email dialog.
void MailReport();
