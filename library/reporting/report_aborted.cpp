/*
 * Defines the one abort flag that report code shares, initially false.
 */
#include "library/reporting/report_aborted.h"

bool ReportAborted = false;
