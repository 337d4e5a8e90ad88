// Picture files as the program reads them: bitmaps and bitmap resources
// through its own reader (as a drawing object, as a file and attached in
// place at an odd address), and member photos and the home-page picture
// (BMP, GIF, JPEG, PNG) through the decoder that shows and stores them.
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/dib.h"
#include "library/foundation/picture.h"
#include "platform/image.h"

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

  // The decoder goes by the content, whatever the name says.
  const CString photo = JoinPath(FuzzFolder("photos"), "Photo.jpg");
  WriteInput(photo, data, size);
  CImage picture;
  if (LoadPictureFile(photo, picture, false))
    FitPictureInBox(CSize(picture.Width(), picture.Height()), CSize(120, 160));
  CSize shown;
  ReadImageSize(photo, shown);
  FuzzCleanUp();
  return 0;
}
