// The remarks page of the scout and adult record sheets: four user-defined
// texts and check boxes with the labels the unit gave them, the remarks, and
// four links to other files. Each sheet's page gives its template and where
// its members keep these fields.
#pragma once
#include "program/members/member_page.h"
#include "program/members/other_fields_part.h"

class CRemarksPage : public CMemberPage {
 public:
  void ClearPage() override;
  void LoadPage() override;
  // Never refuses: the sheets store this page last.
  bool StorePage(bool validate) override;

 protected:
  CRemarksPage(UINT templateId, const OtherFieldsBinding& fields);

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
