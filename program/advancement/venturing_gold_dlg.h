// The Venturing Gold award: every requirement. Its Bronze row and its
// completion become the Silver award's first two rows while those are empty.
#pragma once
#include "program/advancement/venturing_award_dlg.h"

class CVenturingGoldDlg : public CVenturingAwardDlg {
 public:
  enum { IDD = 355 };
  explicit CVenturingGoldDlg(CWnd* parent = nullptr);

 protected:
  bool CheckCompletion() override;
};
