// The remarks page of the scout record sheet: four user-defined texts and
// check boxes with the labels the unit gave them, the remarks, and four
// links to other files.
#pragma once
#include "platform/afxwin.h"
#include "program/scouts/scout_page.h"

class CScoutRemarks : public CScoutPage {
  DECLARE_DYNCREATE(CScoutRemarks)
 public:
  enum { IDD = 138 };
  static constexpr int IDC_INSTRUCTION = 3020, IDC_REMARKS = 2411, IDC_DEFINE_LABELS = 1492;
  static constexpr int IDC_CUSTOM_LABEL1 = 3119, IDC_CUSTOM1 = 3220, IDC_CHECK1 = 1284, IDC_LINK_BUTTON1 = 1644,
                       IDC_LINK1 = 1639, IDC_BROWSE1 = 1220;
  static constexpr int kLinks = 4;

  CScoutRemarks();

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnDestroy();
  afx_msg void OnChange();
  afx_msg void OnOpenLink1();
  afx_msg void OnOpenLink2();
  afx_msg void OnOpenLink3();
  afx_msg void OnOpenLink4();
  afx_msg void OnBrowse1();
  afx_msg void OnBrowse2();
  afx_msg void OnBrowse3();
  afx_msg void OnBrowse4();
  afx_msg void OnDefineFieldLabels();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyFieldLabels();
  void ShowValues();
  void OpenLink(int link);
  void Browse(int link);

  CString m_Custom[4];
  BOOL m_Check[4] = {};
  CString m_Remarks, m_Instruction;
  int m_RemarksLimit = 399;
  CString m_Link[kLinks];
  // Gives way to a box of stars for a user who may not see the remarks.
  CEdit m_RemarksBox;
  CStatic m_BrowseImage[kLinks];
  CBitmap m_BrowseBitmap;
  CToolTipCtrl m_ToolTip;
  bool m_bLoading = false;
};
