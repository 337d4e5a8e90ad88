// "Adult Phone List": each chosen adult's name, phones, address and
// positions side by side, with a count of the adults at the end.
#pragma once
#include "program/reports/report_dialog.h"

class CRepAdultPhoneList : public CReportDialog {
 public:
  enum { IDD = 264 };
  explicit CRepAdultPhoneList(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  void AddAdult(int slot, bool oaMember);

  int m_address = 0;  // 0 home, 1 mailing
  int m_includeEmail = 0;
  int m_doubleSpace = 0;
};
