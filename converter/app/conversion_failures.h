// While a conversion runs, a data file that cannot be read or written ends
// its step with the converter's own message, naming the file and the cause;
// the main program's fatal-error question (with its File/Restore and
// File/Repair advice) never shows here.
#pragma once
#include "library/foundation/data_file.h"

// Reports may nest; the outermost one decides how long they last.
class CConversionFailureReports {
 public:
  CConversionFailureReports();
  ~CConversionFailureReports();
  CConversionFailureReports(const CConversionFailureReports&) = delete;
  CConversionFailureReports& operator=(const CConversionFailureReports&) = delete;
};

// The message for one failure.
CString ConversionFailureText(const DATA_FILE_FAILURE& failure);
