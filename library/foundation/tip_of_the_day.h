// "Tip of the Day": one tip at a time with next and previous, a help topic
// per tip, a switch for showing the tips at start-up and a request to print
// them all. The caller fills the tips (LoadTips reads the built-in ones),
// sets the tip to show first, runs it and reads back where the user stopped,
// the switch and the print request; the printing itself is the caller's.
#pragma once
#include "platform/afxwin.h"

class CTipOfTheDay : public CDialog {
public:
  enum { IDD = 16007 };
  static constexpr int kMaxTips = 100;
  static constexpr UINT kTitle = 16012, kStartup = 16013, kArea = 16061, kPicture = 16073, kPrint = 16055,
                        kPrevious = 16010, kNext = 16011, kHelp = 16000;

  CTipOfTheDay(int textPointSize = 10, bool showPrintButton = true, bool showPicture = true,
               const char* titleFace = "Times New Roman", const char* textFace = "Arial", CWnd* parent = nullptr);

  int m_bStartup = 1;
  int m_nTipCount = 0;
  CString m_Titles[kMaxTips];
  CString m_Texts[kMaxTips];
  char m_HelpTopics[kMaxTips][10] = {};
  // In: the tip to show first. Out: the one to show next time.
  int m_nCurrentTip = 0;
  bool m_bPrintRequested = false;

  // Where the tip's text was drawn last (client coordinates).
  CRect TextRect() const { return m_TextRect; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnNext();
  afx_msg void OnPrev();
  afx_msg void OnHelp();
  afx_msg void OnPrint();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  void LoadTip();

private:
  CButton m_Print, m_Previous, m_Next, m_StartupBox;
  CStatic m_Picture, m_Title, m_TipArea;
  char m_TitleFace[50] = {};
  char m_TextFace[50] = {};
  int m_nTextSize;
  bool m_bShowPrint;
  bool m_bShowPicture;
  HBITMAP m_hNext = nullptr, m_hPrevious = nullptr;
  CRect m_TextRect;
  CToolTipCtrl m_ToolTip;
};

// Fills the dialog with the tips of a resource: one tip a line, help
// topic|title|text, with \n, \| and \\ as escapes in the text; "#" lines are
// comments. At most kMaxTips. False when the resource is missing, holds no
// tip or has a line that is not a tip.
bool LoadTips(CTipOfTheDay& dialog, const char* resource = "tips/tips.txt");
