// A Kestrane edition data set changed by the input: refused by the
// converter's check, or converted through the 2005 edition to the current
// format with every area whole.
#include "converter/app/convert2005.h"
#include "converter/app/convertKE.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/checkKE.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "fuzz/converter_sets.h"

namespace {

// A record of zeros; an index as the edition resets it; a master system,
// the only kind that may be converted.
std::string SoundRecordKE(FileKE file) {
  std::string record(FileRowsKE[static_cast<size_t>(file)].RecordBytes, '\0');
  switch (file) {
    case FileKE::ScoutIndex: ResetOrder<SCOUT_INDEX_KE>(record); break;
    case FileKE::AdultIndex: ResetOrder<ADULT_INDEX_KE>(record); break;
    case FileKE::POCIndex:
    case FileKE::MBCIndex: ResetOrder<CONTACT_INDEX_KE>(record); break;
    case FileKE::Activity: ResetOrder<ACTIVITY_KE>(record); break;
    case FileKE::Profile: record[0] = 1; break;
    default: break;
  }
  return record;
}

const EDITION_FUZZ& Edition() {
  static const EDITION_FUZZ edition = [] {
    SetFileNamesKE(".qv2");
    SetFileNames2005(".qv3");
    EDITION_FUZZ made;
    for (size_t i = 0; i < FILES_KE; ++i) {
      const std::string record = SoundRecordKE(static_cast<FileKE>(i));
      made.Files.push_back({FileNamesKE[i].FileName, record});
      if (FileRowsKE[i].AdultBaseName) made.Files.push_back({FileNamesKE[i].AdultFileName, record});
    }
    made.Check = [](const CString& folder) { return CheckKESet(folder); };
    made.Steps = {[](const CString& folder, int& status) { return ConvertKETo2005(folder, status, nullptr); },
                  [](const CString& folder, int& status) { return Convert2005ToCurrent(folder, status, nullptr); }};
    return made;
  }();
  return edition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return RunConverterFuzz(Edition(), data, size);
}
