// The district program's counselor file as the import reads it: the index
// and the scrambled records, checked whole before anything is taken; what
// it gives is imported into a small sound unit, which the next start then
// opens. Input: a flag byte (1: the index part is padded with zeros to a
// whole record; 2: willing counselors too; 4: the counselors replace the
// unit's), the length of the index part (two bytes, little-endian), the
// index part, then "MBCData.dt1".
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "fuzz/sound_unit.h"
#include "program/exchange/wolk_counselors.h"
#include "program/frame/program_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp(ConnectProgramParts);
  SoundUnitFiles();
  if (size >= 3) {
    const uint8_t flags = data[0];
    size_t indexBytes = data[1] | (static_cast<size_t>(data[2]) << 8);
    data += 3;
    size -= 3;
    if (indexBytes > size) indexBytes = size;
    std::vector<uint8_t> index(data, data + indexBytes);
    if ((flags & 1) && index.size() < sizeof(WOLK_MBC_INDEX)) index.resize(sizeof(WOLK_MBC_INDEX), 0);
    const CString folder = FuzzFolder("wolk");
    WriteInput(JoinPath(folder, "MBCIndex.dt1"), index.data(), index.size());
    WriteInput(JoinPath(folder, "MBCData.dt1"), data + indexBytes, size - indexBytes);
    std::vector<WOLK_MBC_DATA> chosen;
    DATA_DAMAGE damage;
    const bool read = ReadWOLKCounselors(folder, (flags & 2) != 0, chosen, &damage);
    if (!read && !chosen.empty()) std::abort();
    if (chosen.size() > WOLK_COUNSELORS) std::abort();
    for (const WOLK_MBC_DATA& counselor : chosen)
      if (!counselor.Name.Last[0] && !counselor.Name.First[0]) std::abort();
    if (read && SaveWOLKCounselors(chosen, (flags & 4) != 0)) AbortUnlessNextStartOpens();
    PutBackSoundUnit();
  }
  FuzzCleanUp();
  return 0;
}
