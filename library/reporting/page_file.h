// The page file "report.tmp" in the program folder: one fixed REPORT_PAGE
// record per page with data (or kept), page n at byte n × PAGE_RECORD_SIZE. Pages are
// written one by one as they are finished, never held together in memory.
#pragma once
#include "platform/afx.h"

// Shows only the first failure of a report and marks it aborted.
void AbortReport(CString text);
// Whether the report being written has stopped: a failure of its own, or data
// found damaged while it read them.
bool ReportAborted();
// Creates the page file and resets the headings; false (reported) when the
// file cannot be made, the label lines do not fit or labels were cancelled.
bool InitializeReport(bool numberPages, int labelLines, int orientation);
// Mode 1 writes Page as record page; any other mode reads that record into Page.
bool ReportFile(int mode, int page);
// Holds the page file open for reading while it lives, so that a walk over
// the pages (saving or printing a report) opens it once instead of once for
// each page.
// The file must not be made anew meanwhile.
class CPageFileReading {
public:
  CPageFileReading();
  ~CPageFileReading();
  CPageFileReading(const CPageFileReading&) = delete;
  CPageFileReading& operator=(const CPageFileReading&) = delete;

private:
  bool opened_ = false;  // this one opened it (not one around it)
};
// Cuts the page file to the pages written and closes it; false when that
// fails. EndReport does it; true when no report is being written.
bool ClosePageFile();
// Finishes the current page: writes it when it holds data or was kept.
bool EndPage();
// Keeps the current page though no data follows (a section printing only its
// title and column headers); a report of kept pages alone still has no data.
void KeepPage();
// Finishes the report: true when a page with data was written and nothing failed.
bool EndReport(bool showMessage);
// Whether lines of the label font fit on one label.
bool CheckLabelSettings(int lines);
// A report with built-in settings for callers without preferences.
bool StartDefaultReport(int landscape, int labelLines, int labelStock);
