// "Fundraiser Payment Summary": every included member's five payments, total
// paid, amount due and balance in one table.
#pragma once
#include "program/reports/general/fundraiser_table_dlg.h"

class CRepFundraiserPayments : public CFundraiserTableDlg {
 public:
  enum { IDD = 293 };
  explicit CRepFundraiserPayments(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  int m_phone = 0;
  int m_email = 0;
  int m_dates = 0;
};
