// "Group Credit - Early Rank Requirements": chosen requirements of the Scout,
// Tenderfoot, Second Class and First Class ranks dated for many Boy Scouts
// below First Class at once. A real date already there is kept; a rank's
// completion goes only through the rank date rules; Close recomputes the
// activity totals.
#pragma once
#include "program/advancement/group_credit_base.h"

class CGroupCreditEarlyRankDlg : public CGroupCreditBase {
 public:
  enum { IDD = 153 };
  static constexpr int kRanks = 4;  // slots 1-4
  explicit CGroupCreditEarlyRankDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool ListsMember(int slot) override;

  afx_msg void OnSelectAll(UINT id);
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& Requirements(int rank);
  // One flag per requirement number of the four ranks; false after telling
  // the user why nothing can be credited.
  bool ChosenRequirements(const CString& date, bool chosen[]);
  // Credits the chosen requirements to the scout in Advancement.
  void CreditScout(int slot, const CString& date, const bool chosen[], bool& duplicate, bool& error, bool& changed);
  void ClearRequirementSelection();

  BYTE m_AllSelected[kRanks] = {};
};

// The menu command's road.
void GroupCreditEarlyRanks();
