#include "library/foundation/picture.h"

#include <algorithm>

#include "library/foundation/messages.h"

bool LoadPictureFile(const char* path, CImage& picture, bool showErrors) {
  picture.Release();
  if (!path || !*path) return true;
  if (picture.Load(path)) return true;
  if (showErrors) {
    CString text;
    text.Format("Unable to open '%s'.", path);
    Error(text, "File Error");
  }
  return false;
}

CSize FitPictureInBox(CSize picture, CSize box) {
  if (picture.cx <= 0 || picture.cy <= 0) return box;
  int64_t width = box.cx;
  int64_t height = int64_t{picture.cy} * box.cx / picture.cx;
  if (height >= box.cy) {
    height = box.cy;
    width = int64_t{picture.cx} * box.cy / picture.cy;
  }
  return CSize(static_cast<int>(std::max<int64_t>(width, 1)), static_cast<int>(std::max<int64_t>(height, 1)));
}

bool ResampleImage(CString source, CString target, int boxWidth, int boxHeight) {
  if (!FileExists(source)) {
    Message("Unable to locate image file", "Info");
    return false;
  }
  CImage picture;
  if (!picture.Load(source)) {
    Message("Unable to load image file.", "Info");
    return false;
  }
  CSize size = FitPictureInBox(picture.Size(), CSize(boxWidth, boxHeight));
  if (!picture.Resampled(size.cx, size.cy).Save(target)) {
    Message("Unable to copy image file.", "Info");
    return false;
  }
  return true;
}
