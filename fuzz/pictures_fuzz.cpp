// Bitmap files and bitmap resources as the program reads them itself: as a
// drawing object, as a file and attached in place at an odd address.
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  if (HBITMAP bitmap = ReadBitmapFile(reinterpret_cast<const char*>(data), size)) DeleteObject(bitmap);

  const CString path = JoinPath(FuzzFolder("pictures"), "Scout001.bmp");
  WriteInput(path, data, size);
  CFile file;
  if (file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    CDib dib;
    dib.Read(&file);
  }

  // A resource keeps the header 14 bytes into the file: never aligned.
  std::vector<uint8_t> odd(size + 2);
  if (size) std::memcpy(odd.data() + 2, data, size);
  CDib attached;
  attached.AttachMemory(odd.data() + 2, size);
  FuzzCleanUp();
  return 0;
}
