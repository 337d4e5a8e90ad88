// The Venturing Trust award: every requirement and the crew review. Its
// religious emblem row becomes the Religious Life Bronze award's first row.
#pragma once
#include "program/advancement/venturing_award_dlg.h"

class CVenturingTrustDlg : public CVenturingAwardDlg {
 public:
  enum { IDD = 3426 };
  explicit CVenturingTrustDlg(CWnd* parent = nullptr);

 protected:
  bool CheckCompletion() override;
};
