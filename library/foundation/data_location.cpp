#include "library/foundation/data_location.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"

namespace {

const char* SetName(int set) {
  switch (set) {
    case 1: return "ACTIVE Data Files";
    case 2: return "ARCHIVE Data Files";
    case 3: return "TRANSFER Data Files";
    default: return "";
  }
}

}  // namespace

bool CheckVersion(CString folder, int set, bool atStartup, bool report) {
  // No version number is compared: the extension tells the set and the edition.
  const bool validSet = set >= 0 && set < 4;
  if (validSet && !folder.IsEmpty() && FileExt[set][0] && FileExists(folder, CString("*") + FileExt[set], false))
    return true;
  if (!report) return false;
  CString text;
  if (folder.IsEmpty())
    text.Format("Unable to locate %s.", SetName(set));
  else
    text.Format("Unable to locate %s at %s.", SetName(set), folder);
  if (atStartup) {
    text += "\n\nStartup will now search for data files.";
    Error(text, SetName(set));
  } else {
    Error(text, "File Version");
  }
  return false;
}
