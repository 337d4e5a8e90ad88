// "Group Credit - Varsity Requirements": requirements of the Varsity Letter
// or the Denali Award for many Varsity Scouts at once.
#pragma once
#include "program/advancement/group_credit_award_dlg.h"

class CGroupCreditVarsityDlg : public CGroupCreditAwardDlg {
 public:
  enum { IDD = 353 };
  explicit CGroupCreditVarsityDlg(CWnd* parent);
};

// The menu command's road.
void GroupCreditVarsity();
