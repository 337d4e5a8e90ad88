// "Advancement Remarks": the free-text remark on the advancement of the scout
// held in Advancement (the scout index's current scout). Ends with 10 when
// the user asked for the partial merit badges, else 0.
#pragma once
#include "platform/afxwin.h"

class CAdvancementRemarksDlg : public CDialog {
 public:
  enum { IDD = 159 };
  explicit CAdvancementRemarksDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPartialBadges();
  afx_msg void OnChangeRemark();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CButton m_OK;
  CString m_Remark;
  bool m_Changed = false;
  int m_Result = 0;
};
