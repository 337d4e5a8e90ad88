// The prior experience page of the adult record sheet: up to eight earlier
// periods of service, kept in ascending order of their from dates.
#pragma once
#include "program/adults/adult_page.h"
#include "program/members/prior_service_list.h"

class CAdultPriorService : public CAdultPage {
 public:
  enum { IDD = 121 };

  CAdultPriorService();

  void LoadPage() override;
  void ClearPage() override;
  // Adds a complete entry still in the entry area first; false only when
  // one of its dates is invalid.
  bool SavePage() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEdit();
  DECLARE_MESSAGE_MAP()

 private:
  CPriorServiceList m_List;
};
