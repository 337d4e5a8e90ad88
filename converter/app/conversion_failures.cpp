#include "converter/app/conversion_failures.h"

#include <cstring>

#include "library/foundation/messages.h"

namespace {

// Whether the failure of the data file was told since the last fatal report.
bool gTold = false;
// Reports nest (the whole run, a dialog's run inside it): the outermost
// installs and removes the handlers.
int gDepth = 0;

CString Cause(const DATA_FILE_FAILURE& failure) {
  const CString known = FileFailureCause(failure.Error);
  if (!known.IsEmpty()) return known;
  if (failure.What.Find("Out of Range") >= 0) return "The record asked for lies outside the file's records.";
  if (failure.Error != 0) return std::strerror(failure.Error);
  return "The file is shorter than its records need: it is damaged or was cut short.";
}

}  // namespace

CString ConversionFailureText(const DATA_FILE_FAILURE& failure) {
  const char* done = failure.What == "Unable to Write File"  ? "written"
                     : failure.What == "Unable to Open File" ? "opened"
                                                             : "read";
  const CString cause = Cause(failure);
  CString text;
  text.Format("Unable to convert your data: the file %s could not be %s.\n\n%s", failure.Path.GetString(), done,
              cause.GetString());
  return text;
}

CConversionFailureReports::CConversionFailureReports() {
  if (gDepth++ > 0) return;
  gTold = false;
  SetDataFileFailureHandler([](const DATA_FILE_FAILURE& failure) {
    gTold = true;
    Error(ConversionFailureText(failure), "Error");
  });
  // The file was named already; what else reaches here is a member index
  // whose order was read but describes no members.
  SetFatalErrorHandler([] {
    if (!gTold)
      Error("A member index of the data appears to be damaged: its order does not describe its members.", "Error");
    gTold = false;
  });
}

CConversionFailureReports::~CConversionFailureReports() {
  if (--gDepth > 0) return;
  SetDataFileFailureHandler({});
  SetFatalErrorHandler({});
}
