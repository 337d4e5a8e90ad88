// A Kestrane edition data set changed by the input: refused by the
// converter's check, or converted to the 2005 edition with every area whole
// and on to the current one.
#include "converter/app/convert2005.h"
#include "converter/app/convertKE.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/checkKE.h"
#include "converter/models/kestrane/filesKE.h"
#include "fuzz/converter_sets.h"

namespace {

const EDITION_FUZZ& Edition() {
  static const EDITION_FUZZ edition = [] {
    SetFileNamesKE(".qv2");
    SetFileNames2005(".qv3");
    EDITION_FUZZ made;
    for (size_t i = 0; i < FILES_KE; ++i) {
      std::string record(FileRowsKE[i].RecordBytes, '\0');
      // A master system: the only kind that may be converted.
      if (static_cast<FileKE>(i) == FileKE::Profile) record[0] = 1;
      made.Files.push_back({FileNamesKE[i].FileName, record});
      if (FileRowsKE[i].AdultBaseName) made.Files.push_back({FileNamesKE[i].AdultFileName, record});
    }
    made.Check = [](const CString& folder) { return CheckKESet(folder); };
    made.Step = [](const CString& folder, int& status) { return ConvertKETo2005(folder, status, nullptr); };
    made.Later = {[](const CString& folder, int& status) { return Convert2005ToCurrent(folder, status, nullptr); }};
    return made;
  }();
  return edition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return RunConverterFuzz(Edition(), data, size);
}
