// The district program's counselor package "WOLK_MBCTransfer.bak" as the
// import reads it: the container expanded (its two files only, each within
// the size it can have), then the files checked and read. A package that is
// refused never marks the data damaged, and a damaged file is named with
// its problem. What a package gives is imported into a small sound unit,
// which the next start then opens. The first byte sets "willing counselors
// too" (bit 1) and "replace the unit's counselors" (bit 2); the rest is the
// container.
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "fuzz/sound_unit.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/exchange/wolk_counselors.h"
#include "program/frame/program_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzSetUp(ConnectProgramParts);
  SoundUnitFiles();
  const CString container = JoinPath(FuzzFolder("district"), "WOLK_MBCTransfer.bak");
  WriteInput(container, data + 1, size - 1);
  std::vector<WOLK_MBC_DATA> chosen;
  DATA_DAMAGE damage;
  const bool read = ReadWOLKPackage(container, (data[0] & 2) != 0, chosen, &damage);
  if (DataFilesDamaged || FolderExists(TempFolder())) std::abort();
  if (!read && (!chosen.empty() || damage.File.IsEmpty() != damage.Problem.IsEmpty())) std::abort();
  if (chosen.size() > WOLK_COUNSELORS) std::abort();
  for (const WOLK_MBC_DATA& counselor : chosen)
    if (!counselor.Name.Last[0] && !counselor.Name.First[0]) std::abort();
  if (read && SaveWOLKCounselors(chosen, (data[0] & 4) != 0)) AbortUnlessNextStartOpens();
  PutBackSoundUnit();
  FuzzCleanUp();
  return 0;
}
