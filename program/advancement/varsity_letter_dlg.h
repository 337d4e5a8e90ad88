// The Varsity Letter: fills its completion date by itself once the four
// requirements are dated.
#pragma once
#include "program/advancement/varsity_award_dlg.h"

class CVarsityLetterDlg : public CVarsityAwardDlg {
 public:
  enum { IDD = 3414 };
  explicit CVarsityLetterDlg(CWnd* parent = nullptr);

 protected:
  bool CheckCompletion() override;
};
