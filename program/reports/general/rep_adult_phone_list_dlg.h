// "Adult Phone List": each chosen adult's name, phones, address and
// positions side by side, with a count of the adults at the end.
#pragma once
#include "platform/afxwin.h"

class CRepAdultPhoneList : public CDialog {
 public:
  enum { IDD = 264 };
  explicit CRepAdultPhoneList(CWnd* parent);

  // Lays the report out for the chosen adults; false when it did not start
  // or no adult qualified (the user was told).
  bool BuildReport();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelectAdults();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplySelection();
  void AddAdult(int slot, bool oaMember);

  int m_address = 0;  // 0 home, 1 mailing
  int m_includeEmail = 0;
  int m_doubleSpace = 0;
};

// Reports > Adult Members > Leader Phone List...
void AdultPhoneList();
