// "Select Unit(s)": the units of an LDS unit an adult belongs to.
#pragma once
#include "platform/afxwin.h"

class CSelectUnitsDlg : public CDialog {
 public:
  enum { IDD = 221 };
  explicit CSelectUnitsDlg(CWnd* parent);

  // All ticked at first; OK stores the boxes.
  int m_Troop = 1;
  int m_Team = 1;
  int m_Crew = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
