// A 2005 edition data set changed by the input: refused by the converter's
// check, or converted to the current format with every area whole.
#include "converter/app/convert2005.h"
#include "converter/models/edition2005/check05.h"
#include "converter/models/edition2005/files05.h"
#include "fuzz/converter_sets.h"

namespace {

const EDITION_FUZZ& Edition() {
  static const EDITION_FUZZ edition = [] {
    SetFileNames2005(".qv3");
    EDITION_FUZZ made;
    for (size_t i = 0; i < FILES05; ++i) {
      const std::string record(FileRows05[i].RecordBytes, '\0');
      made.Files.push_back({FileNames05[i].FileName, record});
      if (FileRows05[i].AdultBaseName) made.Files.push_back({FileNames05[i].AdultFileName, record});
    }
    made.Check = [](const CString& folder) { return Check2005Set(folder); };
    made.Step = [](const CString& folder, int& status) { return Convert2005ToCurrent(folder, status, nullptr); };
    return made;
  }();
  return edition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return RunConverterFuzz(Edition(), data, size);
}
