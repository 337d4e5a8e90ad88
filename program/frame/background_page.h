// The Preferences sheet's second page: the colour and picture of the home
// page, kept in the preferences record of this computer.
#pragma once
#include "library/foundation/edit_box.h"
#include "program/frame/preferences_page.h"

class CBackground : public CPreferencesPage {
  DECLARE_DYNCREATE(CBackground)
 public:
  enum { IDD = 123 };
  CBackground();

  bool SaveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnSelectColor();
  afx_msg void OnBrowse();
  afx_msg void OnMovingWater();
  afx_msg void OnStillWater();
  afx_msg void OnChange();
  afx_msg void RefreshPreview();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadSettings();
  void SetWatercolor(const char* fileName);

  int m_Red = 0, m_Green = 0, m_Blue = 0;
  CString m_Image;
  CEditBox m_RedBox{CEditBox::kNumber}, m_GreenBox{CEditBox::kNumber}, m_BlueBox{CEditBox::kNumber};
  CStatic m_BrowsePicture;
  CBitmap m_BrowseBitmap;
  CToolTipCtrl m_ToolTip;
};
