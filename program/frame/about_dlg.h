// Help > About: the program's name, version and maker lines, a link to the
// maker's site and to the page of newer versions, and the credits behind the
// hidden Author button.
#pragma once
#include "library/foundation/static_link.h"
#include "platform/afxwin.h"

class CAboutDlg : public CDialog {
public:
  enum { IDD = 140 };
  static constexpr UINT IDC_AUTHOR = 1164;
  // How long the credits show.
  static constexpr UINT kCreditsTime = 7000;

  CAboutDlg();

  CString m_Version, m_Legal, m_Comments;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnAuthor();
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  void ShowContactBlock(bool show);

  CStaticLink m_WebLink, m_UpdateLink;
  CToolTipCtrl m_ToolTip;
  HBITMAP m_Picture = nullptr;
  bool m_bCredits = false;
};

// Runs the About box (command ID_APP_ABOUT).
void ShowAboutBox();
