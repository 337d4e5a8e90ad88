// The update server's list ("version.txt"), as the update check reads it:
// the program's line found, then its version compared, its file names
// checked and its size turned into a download time.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "library/foundation/program_info.h"
#include "library/services/update_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const CString path = JoinPath(FuzzFolder("updates"), "version.txt");
  WriteInput(path, data, size);
  const std::vector<CString> fields = UpdateListLine(path, GetInternalName());
  if (!fields.empty()) {
    if (fields.size() != 6) std::abort();
    for (const CString& field : fields) {
      if (field.GetLength() > 99) std::abort();
      const int order = CompareVersions(GetProductVersion(), field);
      if ((order < 0) != (CompareVersions(field, GetProductVersion()) > 0)) std::abort();
      if (BareFileName(field) && (field.IsEmpty() || field[0] == '.' || field.Find('/') >= 0)) std::abort();
    }
    if (DialUpMinutes(std::atoi(fields[3])) < 0) std::abort();
  }
  FuzzCleanUp();
  return 0;
}
