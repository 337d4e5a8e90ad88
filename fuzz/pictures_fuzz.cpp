// Picture files as the program reads them: bitmaps and bitmap resources
// through its own reader (as a drawing object, as a file and attached in
// place at an odd address), member photos and the home-page picture (BMP,
// GIF, JPEG, PNG) through the decoder that shows and stores them, and a GIF
// through the home page's own reader of plain GIFs.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/dib.h"
#include "library/foundation/picture.h"
#include "platform/image.h"
#if QV_HAVE_QT
#include <QByteArray>
#include <QImage>

#include "platform/qt/qt_frame.h"
#endif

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

#if QV_HAVE_QT
  // A plain GIF's picture has the screen's size and only colours of its table.
  const QImage gif = PlainGifWithColourTable(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!gif.isNull()) {
    if (gif.format() != QImage::Format_Indexed8 || gif.width() != (data[6] | data[7] << 8) ||
        gif.height() != (data[8] | data[9] << 8))
      std::abort();
    for (int y = 0; y < gif.height(); ++y)
      for (int x = 0; x < gif.width(); ++x)
        if (gif.constScanLine(y)[x] >= gif.colorCount()) std::abort();
  }
#endif
  FuzzCleanUp();
  return 0;
}
