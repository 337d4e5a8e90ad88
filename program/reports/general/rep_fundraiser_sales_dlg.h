// "Fundraiser Individual Sales": the chosen scouts or adults, one sheet each,
// for one fundraiser, with a signature block when asked.
#pragma once
#include "program/reports/report_dialog.h"

class CRepFundraiserSales : public CReportDialog {
 public:
  enum { IDD = 292 };
  explicit CRepFundraiserSales(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  afx_msg void OnKindChanged();
  DECLARE_MESSAGE_MAP()

 private:
  int m_kind = 0;  // 0 scouts, 1 adults
  int m_signature = 0;
  int m_fundraiser = -1;
};
