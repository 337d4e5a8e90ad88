// The remarks page of the adult record sheet: four user-defined texts and
// check boxes with the labels the unit gave them, the remarks, and four
// links to other files.
#pragma once
#include "program/adults/adult_page.h"
#include "program/members/other_fields_part.h"

class CAdultRemarks : public CAdultPage {
 public:
  enum { IDD = 122 };

  CAdultRemarks();

  void LoadPage() override;
  void ClearPage() override;
  // Never refuses: the sheet stores this page last.
  bool SavePage() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnDestroy();
  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnOpenLink(UINT id);
  afx_msg void OnBrowse(UINT id);
  afx_msg void OnDefineFieldLabels();
  DECLARE_MESSAGE_MAP()

 private:
  COtherFieldsPart m_Other;
  bool m_bLoading = false;
};
