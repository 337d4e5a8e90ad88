// "Fundraiser Sales Matrix": every included member's quantity of each
// product, items, sales and, with wholesale pricing, cost and profit.
#pragma once
#include "program/reports/general/fundraiser_table_dlg.h"

class CRepFundraiserMatrix : public CFundraiserTableDlg {
 public:
  enum { IDD = 294 };
  explicit CRepFundraiserMatrix(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void ApplyIncludes() override;

 private:
  int m_unitTotals = 0;
  int m_zeroSales = 0;
  int m_order = 0;  // 0 alphabetically, 1 total sales
};
