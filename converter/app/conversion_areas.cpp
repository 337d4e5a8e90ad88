#include "converter/app/conversion_areas.h"

#include "library/foundation/messages.h"
#include "platform/session_end.h"

namespace {

bool setRefused = false;

}  // namespace

bool AskSkipArea(const CString& areaName, int& status, const char* captionFormat) {
  // Nobody is left to answer once the program is to end.
  if (EndAsked()) status = -1;
  if (status == -1) return true;
  CString caption;
  caption.Format(captionFormat, status == 1 ? "ACTIVE" : "ARCHIVE");
  CString text;
  text.Format(
      "Unable to convert:\n\n\t%s\n\nConversion was unable to convert a portion of your data. You can choose to "
      "exit the conversion at this time and re-run SETUP to convert data from a different location, or you can "
      "allow the conversion to continue to convert the remaining data.\n\nDo you wish to exit the conversion at "
      "this time?",
      areaName.GetString());
  if (YesNo(text, caption, true)) status = -1;
  return status == -1;
}

bool RunConversionAreas(const std::vector<ConversionArea>& areas, int& status, CProgressBar* bar,
                        const char* captionFormat) {
  bool result = true;
  for (const ConversionArea& area : areas) {
    // Asked to end from outside: the run stops between two areas, and what
    // they wrote stays in the work folder, which goes.
    if (EndAsked()) {
      status = -1;
      return false;
    }
    const bool runs = status != -1 && (!area.activeOnly || status == 1);
    const bool ok = !runs || area.run();
    if (bar) bar->Increment(1);
    if (ok) continue;
    result = false;
    if (AskSkipArea(area.name, status, captionFormat)) return false;
  }
  return result;
}

bool RefuseSet(const char* text, int& status) {
  Message(text, "Info");
  status = -1;
  setRefused = true;
  return false;
}

bool TakeSetRefusal() {
  const bool refused = setRefused;
  setRefused = false;
  return refused;
}
