// "POC Mailing Labels": a label or envelope for each chosen point of
// contact.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepPOCLabels : public CMemberLabels {
 public:
  enum { IDD = 301 };
  explicit CRepPOCLabels(CWnd* parent);

 protected:
  bool MemberLines(int slot, CAddressLines& lines, int& household) override;
};
