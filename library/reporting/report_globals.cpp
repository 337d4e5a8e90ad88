/*
 * Holds the one zero-initialised definition of each shared report record.
 */
#include "library/reporting/report_layouts.h"

CURRENT_REPORT Report = {};
REPORT_HEADER Header = {};
REPORT_PAGE Page = {};
TABLE_HEADER Table = {};
COLUMN_HEADER Column = {};
