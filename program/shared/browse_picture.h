// The browse picture beside the folder field of the backup and restore
// dialogs, with its "Browse" tip.
#pragma once
#include "platform/afxwin.h"

class CBrowsePicture : public CStatic {
public:
  // Once the dialog's controls exist: the bitmap and the tip over it.
  void Show(CWnd* dialog);
  // Each message of the dialog, so the tip appears when the pointer rests.
  void Relay(MSG* pMsg);
  // When the dialog goes.
  void Release();

private:
  CBitmap m_Bitmap;
  CToolTipCtrl m_ToolTip;
};
