// A 2000 edition data set changed by the input: refused by the converter's
// check, or converted through the Kestrane and 2005 editions to the current
// format with every area whole.
#include "converter/app/convert2000.h"
#include "converter/app/convert2005.h"
#include "converter/app/convertKE.h"
#include "converter/app/edition2000/check2000.h"
#include "converter/app/edition2000/files2000.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/filesKE.h"
#include "fuzz/converter_sets.h"

namespace {

const EDITION_FUZZ& Edition() {
  static const EDITION_FUZZ edition = [] {
    SetFileNamesKE(".qv2");
    SetFileNames2005(".qv3");
    EDITION_FUZZ made;
    for (size_t i = 0; i < FILES_2000; ++i) {
      const auto file = static_cast<File2000>(i);
      std::string record(Row2000(file).RecordBytes, '\0');
      // A master system: the only kind that may be converted.
      if (file == File2000::Profile) record[0] = 1;
      made.Files.push_back({FileName2000(file, 1), record});
    }
    made.Check = [](const CString& folder) { return Check2000Set(folder, 1); };
    made.Steps = {[](const CString& folder, int& status) { return Convert2000ToKE(folder, status, nullptr); },
                  [](const CString& folder, int& status) { return ConvertKETo2005(folder, status, nullptr); },
                  [](const CString& folder, int& status) { return Convert2005ToCurrent(folder, status, nullptr); }};
    return made;
  }();
  return edition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return RunConverterFuzz(Edition(), data, size);
}
