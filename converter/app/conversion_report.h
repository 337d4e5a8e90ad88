// "ConversionReport.txt" in the program folder: what a run changed of the
// old data to convert it (a value the current format cannot hold), one line
// each, shown to the user when the run ends.
#pragma once
#include "platform/afx.h"

// Starts a new report: an old one goes.
void StartConversionReport();
void AddToConversionReport(const CString& line);
// The report's path; empty when the run added nothing.
CString ConversionReportFile();
