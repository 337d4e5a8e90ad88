// The prior experience page of the scout record sheet: up to four earlier
// units, kept in the list in ascending order of their from dates.
#pragma once
#include "program/members/prior_service_list.h"
#include "program/scouts/scout_page.h"

class CScoutPriorService : public CScoutPage {
  DECLARE_DYNCREATE(CScoutPriorService)
 public:
  enum { IDD = 137 };

  CScoutPriorService();

  void ClearPage() override;
  void LoadPage() override;
  // With validate, a complete entry still in the entry fields is added
  // first; false (the user has been told) when it cannot be.
  bool StorePage(bool validate) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEdit();
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  CPriorServiceList m_List;
  bool m_bLoading = false;
};
