// The Venturing Quest award: the five core requirements and one of the five
// electives, with one set of answers to "credit anyway" for both.
#pragma once
#include "program/advancement/venturing_award_dlg.h"

class CVenturingQuestDlg : public CVenturingAwardDlg {
 public:
  enum { IDD = 358 };
  explicit CVenturingQuestDlg(CWnd* parent = nullptr);

 protected:
  bool CheckCompletion() override;
};
