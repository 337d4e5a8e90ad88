// The remarks page of the scout record sheet: four user-defined texts and
// check boxes with the labels the unit gave them, the remarks, and four
// links to other files.
#pragma once
#include "program/members/other_fields_part.h"
#include "program/scouts/scout_page.h"

class CScoutRemarks : public CScoutPage {
  DECLARE_DYNCREATE(CScoutRemarks)
 public:
  enum { IDD = 138 };

  CScoutRemarks();

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnDestroy();
  afx_msg void OnChange(UINT id);
  afx_msg void OnOpenLink(UINT id);
  afx_msg void OnBrowse(UINT id);
  afx_msg void OnDefineFieldLabels();
  DECLARE_MESSAGE_MAP()

 private:
  COtherFieldsPart m_Other;
  bool m_bLoading = false;
};
