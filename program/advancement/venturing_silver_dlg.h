// The Venturing Silver award: every requirement. Its Bronze row becomes the
// Gold award's Bronze row while that is empty.
#pragma once
#include "program/advancement/venturing_award_dlg.h"

class CVenturingSilverDlg : public CVenturingAwardDlg {
 public:
  enum { IDD = 360 };
  explicit CVenturingSilverDlg(CWnd* parent = nullptr);

 protected:
  bool CheckCompletion() override;
};
