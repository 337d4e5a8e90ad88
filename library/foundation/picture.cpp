/*
 * Loads picture files and scales pictures, to a file or to the screen. Both file readers ask
 * PictureRefusal before they load, so a refused path never reaches CImage::Load. The two
 * DrawPicture functions work out a target rectangle and leave the stretching to DrawImage. Scaling
 * is done in integers, for drawing in thousandths, with 64-bit intermediates so that large sizes
 * do not overflow.
 */
#include "library/foundation/picture.h"

#include <algorithm>
#include <cstdlib>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"

namespace {

// Why the file at path is not read as a picture (a pipe, a device, a
// folder, a file larger than a picture may be), naming it; empty when it
// may be.
CString PictureRefusal(const CString& path) {
  return OutsideFileRefusal(path, static_cast<int64_t>(kLargestPictureFile), "a picture");
}

}  // namespace

bool LoadPictureFile(const char* path, CImage& picture, bool showErrors) {
  // Emptied before the checks, so after a failure the caller holds no picture instead of the
  // previous one.
  picture.Release();
  if (!path || !*path) return true;
  const CString refusal = PictureRefusal(path);
  if (refusal.IsEmpty() && picture.Load(path)) return true;
  if (showErrors) {
    CString text;
    text.Format("Unable to open '%s'.", path);
    Error(refusal.IsEmpty() ? text : refusal, "File Error");
  }
  return false;
}

// Tries the full box width first and falls back to the full height when the result is too tall.
// For a 200 x 200 box, 800 x 600 gives height 150 and stays 200 x 150; 600 x 800 gives 266, so it
// becomes 150 x 200. Small pictures are enlarged too, and one without a size yields the box
// itself.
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
  const CString refusal = PictureRefusal(source);
  if (refusal.IsEmpty() && !FileExists(source)) {
    Message("Unable to locate image file", "Info");
    return false;
  }
  CImage picture;
  if (!refusal.IsEmpty() || !picture.Load(source)) {
    Message(refusal.IsEmpty() ? CString("Unable to load image file.") : refusal, "Info");
    return false;
  }
  CSize size = FitPictureInBox(picture.Size(), CSize(boxWidth, boxHeight));
  if (!picture.Resampled(size.cx, size.cy).Save(target)) {
    Message("Unable to copy image file.", "Info");
    return false;
  }
  return true;
}

namespace {

// The scale, in thousandths, at which size fits the box.
int64_t FitScale(CSize size, CSize box) {
  // The tighter side decides: 800 x 600 in 200 x 300 gives min(250, 500) = 250. Both sides of size
  // must be above zero, which the caller ensures by turning null pictures away.
  return std::min(int64_t{1000} * box.cx / size.cx, int64_t{1000} * box.cy / size.cy);
}

// Size at the scale, taken up to whole pixels.
int Scaled(int length, int64_t scale) { return static_cast<int>((length * scale + 999) / 1000); }

}  // namespace

void DrawImage(CDC* pDC, const CImage& picture, const CRect& target) {
  if (!pDC || picture.IsNull()) return;
  CBitmap bitmap;
  if (!bitmap.CreateBitmap(picture.Width(), picture.Height(), 1, 32, picture.Pixels().data())) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return;
  CBitmap* old = memory.SelectObject(&bitmap);
  pDC->SetStretchBltMode(HALFTONE);
  pDC->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, 0, 0, picture.Width(),
                  picture.Height(), SRCCOPY);
  // The bitmap must be out of the memory DC before it is destroyed, since GDI does not delete a
  // selected one.
  memory.SelectObject(old);
}

void DrawPicture(CWnd& window, const CImage& picture, bool fit, bool centre, bool resizeFrame) {
  if (picture.IsNull() || !IsWindow(window.m_hWnd)) return;
  CRect area;
  window.GetClientRect(&area);
  if (area.IsRectEmpty()) return;
  CSize drawn = area.Size();
  // The tighter side keeps the whole area and the other is scaled to match: 800 x 600 in 200 x 200
  // gives 250 and 333 thousandths, so the width stays 200 and the height becomes 150.
  if (fit) {
    int64_t horizontal = int64_t{1000} * area.Width() / picture.Width();
    int64_t vertical = int64_t{1000} * area.Height() / picture.Height();
    if (horizontal <= vertical) drawn.cy = Scaled(picture.Height(), horizontal);
    else drawn.cx = Scaled(picture.Width(), vertical);
  }
  CRect target(area.TopLeft(), drawn);
  bool resize = fit && resizeFrame && window.IsKindOf(RUNTIME_CLASS(CStatic));
  if (resize) {
    CRect frame;
    window.GetWindowRect(&frame);
    if (CWnd* parent = window.GetParent()) parent->ScreenToClient(&frame);
    // The borders, the difference between window and client size, are added back so that the
    // client area comes out exactly as large as the drawn picture.
    CSize outer(drawn.cx + frame.Width() - area.Width(), drawn.cy + frame.Height() - area.Height());
    CPoint corner = frame.TopLeft();
    if (centre) corner = CPoint(frame.left + (frame.Width() - outer.cx) / 2, frame.top + (frame.Height() - outer.cy) / 2);
    // Moved just when the place differs: this runs inside paint handlers, where a needless move
    // could bring on the next paint.
    if (!(CRect(corner, outer) == frame)) window.MoveWindow(corner.x, corner.y, outer.cx, outer.cy);
  } else if (fit && centre) {
    target.OffsetRect((area.Width() - drawn.cx) / 2, (area.Height() - drawn.cy) / 2);
  }
  // Taken after the move, so that it covers the new client area.
  CClientDC dc(&window);
  DrawImage(&dc, picture, target);
}

void DrawPicture(CDC* pDC, const CImage& picture, CRect rect) {
  if (!pDC || picture.IsNull()) return;
  CSize box(std::abs(rect.Width()), std::abs(rect.Height()));
  int64_t scale = FitScale(picture.Size(), box);
  CSize drawn(static_cast<int>(picture.Width() * scale / 1000), static_cast<int>(picture.Height() * scale / 1000));
  // Offsets down the page take the rectangle's direction. For a 400 x 200 picture in left 0, top
  // 0, right 300, bottom -200, the scale is 750, the drawn size 300 x 150, and the target runs
  // from -25 to -175.
  int down = rect.Height() < 0 ? -1 : 1;
  int left = rect.left + (box.cx - drawn.cx) / 2;
  int top = rect.top + down * (box.cy - drawn.cy) / 2;
  DrawImage(pDC, picture, CRect(left, top, left + drawn.cx, top + down * drawn.cy));
}
