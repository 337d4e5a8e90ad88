// The handheld's database as the upload takes it back into a small sound
// unit. First byte even: the rest is the database file itself (a SQLite
// file of the handheld's schema or of another, or no database at all); odd:
// the download for the unit is written and the rest overwrites it from the
// offset in bytes 2 and 3 (little-endian, in 16-byte steps). Whatever the
// file holds, the upload never marks the data damaged and leaves data the
// next start opens.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "fuzz/sound_unit.h"
#include "library/foundation/globals.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/frame/program_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  FuzzSetUp(ConnectProgramParts);
  SoundUnitFiles();
  CreateFolder(HandheldFolder());
  const CString path = HandheldDatabasePath();
  if (data[0] % 2 == 0) {
    WriteInput(path, data + 1, size - 1);
  } else {
    if (!WriteHandheldDatabase(true)) std::abort();
    std::string file = ReadWhole(path);
    const size_t at = std::min(file.size(), 16 * (data[1] | (static_cast<size_t>(data[2]) << 8)));
    file.replace(at, std::min(size - 3, file.size() - at), reinterpret_cast<const char*>(data + 3), size - 3);
    WriteInput(path, reinterpret_cast<const uint8_t*>(file.data()), file.size());
  }
  ReadHandheldDatabase(false);
  AbortUnlessNextStartOpens();
  PutBackSoundUnit();
  FuzzCleanUp();
  return 0;
}
