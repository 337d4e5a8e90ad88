// The report engine's abort flag: set after the first failure of a report so
// that the rest of it ends quietly; cleared when the next report starts.
#pragma once

extern bool ReportAborted;
