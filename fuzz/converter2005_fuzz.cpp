// A 2005 edition data set changed by the input: refused by the converter's
// check, or converted to the current format with every area whole.
#include "converter/app/convert2005.h"
#include "converter/models/edition2005/check05.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/layouts05.h"
#include "fuzz/converter_sets.h"

namespace {

// A record of zeros; an index as the edition resets it.
std::string SoundRecord05(File05 file) {
  std::string record(FileRows05[static_cast<size_t>(file)].RecordBytes, '\0');
  switch (file) {
    case File05::ScoutIndex: ResetOrder<SCOUT_INDEX05>(record); break;
    case File05::AdultIndex: ResetOrder<ADULT_INDEX05>(record); break;
    case File05::POCIndex: ResetOrder<POC_INDEX05>(record); break;
    case File05::MBCIndex: ResetOrder<MBC_INDEX05>(record); break;
    case File05::Activity: ResetOrder<ACTIVITY05>(record); break;
    default: break;
  }
  return record;
}

const EDITION_FUZZ& Edition() {
  static const EDITION_FUZZ edition = [] {
    SetFileNames2005(".qv3");
    EDITION_FUZZ made;
    for (size_t i = 0; i < FILES05; ++i) {
      const std::string record = SoundRecord05(static_cast<File05>(i));
      made.Files.push_back({FileNames05[i].FileName, record});
      if (FileRows05[i].AdultBaseName) made.Files.push_back({FileNames05[i].AdultFileName, record});
    }
    made.Check = [](const CString& folder) { return Check2005Set(folder); };
    made.Steps = {[](const CString& folder, int& status) { return Convert2005ToCurrent(folder, status, nullptr); }};
    return made;
  }();
  return edition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return RunConverterFuzz(Edition(), data, size);
}
