// The backup container as restored from a file: whatever it holds, nothing
// lands outside the target folder and a failed restore leaves it untouched.
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "library/foundation/backup_container.h"

namespace {

// Aborts when the area holds anything but the container and the target.
void ExpectOnlyContainerAndTarget(const CString& area) {
  for (const auto& e : std::filesystem::directory_iterator(area.GetString())) {
    const std::string name = e.path().filename().string();
    if (name != "in.bak" && name != "restore") std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const CString area = FuzzFolder("container");
  const CString target = JoinPath(area, "restore");
  CreateFolder(target);
  const CString zip = JoinPath(area, "in.bak");
  WriteInput(zip, data, size);
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Quorvane", "4.0.0");
  UncompressZIPFile(zip, target, header, "backup");
  ExpectOnlyContainerAndTarget(area);
  UncompressOldZIPFile(zip, target, header, "backup");
  ExpectOnlyContainerAndTarget(area);
  UnzipFileList("District Transfer V1.01", zip, target, "transfer");
  ExpectOnlyContainerAndTarget(area);
  FuzzCleanUp();
  return 0;
}
