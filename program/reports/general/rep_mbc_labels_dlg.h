// "MBC Mailing Labels": a label or envelope for each chosen merit badge
// counselor.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepMBCLabels : public CMemberLabels {
 public:
  enum { IDD = 300 };
  explicit CRepMBCLabels(CWnd* parent);

 protected:
  bool MemberLines(int slot, CAddressLines& lines, int& household) override;
};
