// "Labels For MB/Rank Cards": what the labels are for, how many the award
// card label sheet holds, and its settings; OK lets the caller print them.
#pragma once
#include "platform/afxwin.h"

class CRepAwardCardLabels : public CDialog {
 public:
  enum { IDD = 272 };
  explicit CRepAwardCardLabels(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSettings();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowLabelCount();

  CString m_explanation;
  CString m_count;
};
