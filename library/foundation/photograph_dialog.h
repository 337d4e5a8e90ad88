// "Photograph": the user picks the picture file to attach to a member's
// record and sees it. The caller stores the picture when m_bModified is
// still set after the dialog, taking the path from m_strPath (empty: the
// photo is removed).
#pragma once
#include "platform/afxwin.h"
#include "platform/image.h"

class CPhotograph : public CDialog {
public:
  enum { IDD = 16094 };
  CPhotograph(CString caption, CString path, CWnd* parent = nullptr);

  CString m_strPath;
  bool m_bModified = false;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnKillFocusPath();
  afx_msg void OnChangePath();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

private:
  CString TypedPath();
  void LoadPicture();

  CStatic m_browse;
  CStatic m_frame;
  CBitmap m_browseBitmap;
  CImage m_picture;
  CRect m_frameRect;  // the frame's place in the template
  CString m_strCaption;
  bool m_bChanged = false;  // the path changed since the last load
  bool m_bReady = false;
  CToolTipCtrl m_toolTip;
};
