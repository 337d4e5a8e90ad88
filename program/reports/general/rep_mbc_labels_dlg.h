// "MBC Mailing Labels": a label or envelope for each chosen merit badge
// counselor.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepMBCLabels : public CLabelDialog {
 public:
  enum { IDD = 300 };
  explicit CRepMBCLabels(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_household = 0;
};
