// "Select Unit": the unit of an LDS unit a scout joins, preselected by age.
#pragma once
#include "platform/afxwin.h"

class CSelectUnitDlg : public CDialog {
 public:
  enum { IDD = 222 };
  CSelectUnitDlg(const CString& dateOfBirth, CWnd* parent);

  // After OK exactly one is true; otherwise all stay false.
  bool m_Troop = false;
  bool m_Team = false;
  bool m_Crew = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  int m_unit = 0;  // radio index: 0 Troop, 1 Team, 2 Crew
};
