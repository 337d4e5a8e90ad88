// The prior experience page of the scout and adult record sheets: the earlier
// units or periods of service, kept in the list in ascending order of their
// from dates.
#pragma once
#include "program/members/member_page.h"
#include "program/members/prior_service_list.h"

// What the scout and adult pages do differently.
struct PriorServiceTraits {
  // Where the record keeps its entries, and how many it holds.
  PriorServiceFields fields;
  // "Pack", "District" and "Council" after the unit words.
  bool withBodies;
  // A pending entry with reversed dates stops the save; else it is reported
  // and left out.
  bool reversedEntryStopsSave;
};

class CPriorServicePage : public CMemberPage {
 public:
  void ClearPage() override;
  void LoadPage() override;
  // With validate, a complete entry still in the entry fields is added
  // first; false (the user has been told) when one of its dates is invalid
  // or, where the traits say so, its dates are reversed.
  bool StorePage(bool validate) override;

 protected:
  CPriorServicePage(UINT templateId, const PriorServiceTraits& traits);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEdit();
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  const PriorServiceTraits m_Traits;
  CPriorServiceList m_List;
  bool m_bLoading = false;
};
