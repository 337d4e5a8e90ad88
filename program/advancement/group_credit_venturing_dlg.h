// "Group Credit - Venturing Requirements": requirements of one Venturing
// award for many Venturers at once. Bronze Outdoor and Ranger share one run
// of requirements, each with its own completion.
#pragma once
#include "program/advancement/group_credit_award_dlg.h"

class CGroupCreditVenturingDlg : public CGroupCreditAwardDlg {
 public:
  enum { IDD = 3416 };
  explicit CGroupCreditVenturingDlg(CWnd* parent);

 protected:
  std::vector<int> Rows(int award) const override;
  int Completion(int award) const override;
  bool CompletionHolds(int award) const override;
};

// The menu command's road.
void GroupCreditVenturing();
