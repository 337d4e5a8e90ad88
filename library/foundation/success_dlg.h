// The success box: a computer receives a red check mark, one frame per tick
// of its timer; the finished mark stays until the user presses OK.
#pragma once
#include "platform/afxwin.h"

class CSuccess : public CDialog {
public:
  enum { IDD = 16172 };
  static constexpr int kFrames = 10;
  static constexpr UINT kPictureId = 16173;
  static constexpr UINT kTextId = 16174;

  CSuccess(CString text, CString caption, int interval, CWnd* parent);

  int FramesShown() const { return m_shown; }

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  void FitText();
  CString m_text;
  CString m_caption;
  int m_interval;
  CBitmap m_frames[kFrames];
  int m_shown = 0;
};
