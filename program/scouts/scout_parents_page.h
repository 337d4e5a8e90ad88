// The Parents page of the scout record sheet: the two parents or guardians
// of the family record, each with the relation and Guardian flag that
// belong to this scout, and their links to adult, contact and counselor
// records.
#pragma once
#include "program/scouts/relative_page.h"

class CScoutParentalData : public CRelativePage {
  DECLARE_DYNCREATE(CScoutParentalData)
 public:
  enum { IDD = 134 };
  // Controls the sheet sends the focus to.
  static constexpr int IDC_LICENSE_STATE1 = 1946, IDC_SSN1 = 2710, IDC_LICENSE_STATE2 = 1947, IDC_SSN2 = 2711,
                       IDC_RELATION2 = 2408;

  CScoutParentalData();

  void ClearPage() override;
  void LoadPage() override;
  bool StoreRelatives() override;
  bool ValidatePage();

  // The scout's last name, which empty parent last names take.
  void SetDefaultLastName(const CString& lastName);
  // relative: FIRST_PARENT or SECOND_PARENT.
  bool LinkTicked(int relative, int kind) const;
  CString FirstName(int relative) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnFirstDone1();
  afx_msg void OnFirstDone2();
  afx_msg void OnLinkAdult1();
  afx_msg void OnLinkPOC1();
  afx_msg void OnLinkMBC1();
  afx_msg void OnLinkAdult2();
  afx_msg void OnLinkPOC2();
  afx_msg void OnLinkMBC2();
  afx_msg void OnOpenAdult1();
  afx_msg void OnOpenPOC1();
  afx_msg void OnOpenMBC1();
  afx_msg void OnOpenAdult2();
  afx_msg void OnOpenPOC2();
  afx_msg void OnOpenMBC2();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnEmail3();
  afx_msg void OnEmail4();
  DECLARE_MESSAGE_MAP()

 private:
  CRelativeFields m_Parent[2];
  CString m_PendingLastName;
};
