// "POC Mailing Labels": a label or envelope for each chosen point of
// contact.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepPOCLabels : public CLabelDialog {
 public:
  enum { IDD = 301 };
  explicit CRepPOCLabels(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_household = 0;
};
