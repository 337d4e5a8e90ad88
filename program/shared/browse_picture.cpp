/*
 * Gives the browse control its bitmap and tip; Show comes first, Relay passes messages to the tip,
 * and Release frees the bitmap.
 */
#include "program/shared/browse_picture.h"

namespace {

constexpr UINT IDB_BROWSE = 16196;

}  // namespace

void CBrowsePicture::Show(CWnd* dialog) {
  if (m_Bitmap.LoadBitmap(IDB_BROWSE)) {
    HBITMAP previous = SetBitmap(m_Bitmap);
    // SetBitmap hands the old bitmap back to the caller to free.
    if (previous && previous != m_Bitmap.m_hObject) ::DeleteObject(previous);
  }
  m_ToolTip.Create(dialog);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.AddTool(this, "Browse");
}

void CBrowsePicture::Relay(MSG* pMsg) {
  // Messages can arrive before Show has created the tip.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
}

void CBrowsePicture::Release() { m_Bitmap.DeleteObject(); }
