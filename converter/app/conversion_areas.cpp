#include "converter/app/conversion_areas.h"

#include "library/foundation/messages.h"

bool AskSkipArea(const CString& areaName, int& status, const char* captionFormat) {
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
    const bool runs = status != -1 && (!area.activeOnly || status == 1);
    const bool ok = !runs || area.run();
    if (bar) bar->Increment(1);
    if (ok) continue;
    result = false;
    if (AskSkipArea(area.name, status, captionFormat)) return false;
  }
  return result;
}
