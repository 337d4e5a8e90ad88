// "Group Credit - Sea Scout Requirements": requirements of one Sea Scout rank
// for many Sea Scouts at once.
#pragma once
#include "program/advancement/group_credit_award_dlg.h"

class CGroupCreditSeaScoutDlg : public CGroupCreditAwardDlg {
 public:
  enum { IDD = 3408 };
  explicit CGroupCreditSeaScoutDlg(CWnd* parent);
};

// The menu command's road.
void GroupCreditSeaScout();
